// `.sounds` sources: recipes for sound effects, baked to MP3.
#include <algorithm>
#include <map>
#include <span>

#include "tools/bake/sound/Synthesis.h"
#include "tools/bake/text/Lines.h"

namespace bake {
namespace {

// `Level` looks for the loudest stretch of this length, 3528 samples at 44100 a second, and brings
// that stretch to the effect's decibels.
constexpr double kMeasuredSeconds = 0.08;
constexpr double kLongestSeconds = 10;

const std::map<std::string, Wave> kWaves = {{"sine", Wave::kSine},   {"square", Wave::kSquare},
                                            {"saw", Wave::kSaw},     {"bell", Wave::kBell},
                                            {"noise", Wave::kNoise}, {"crackle", Wave::kCrackle},
                                            {"voice", Wave::kVoice}};

// The member pointers let `Set` store any of these through one line of code; a new numeric key
// needs only an entry here.
const std::map<std::string, double SoundLayer::*> kNumbers = {
    {"at", &SoundLayer::at},           {"for", &SoundLayer::seconds},
    {"gain", &SoundLayer::gain},       {"attack", &SoundLayer::attack},
    {"decay", &SoundLayer::decay},     {"rough", &SoundLayer::rough},
    {"vibrato", &SoundLayer::vibrato}, {"tremolo", &SoundLayer::tremolo},
    {"drive", &SoundLayer::drive},     {"times", &SoundLayer::times},
    {"every", &SoundLayer::every},     {"rise", &SoundLayer::rise}};

const std::map<std::string, Glide SoundLayer::*> kGlides = {{"pitch", &SoundLayer::pitch},
                                                            {"low", &SoundLayer::low},
                                                            {"high", &SoundLayer::high},
                                                            {"band", &SoundLayer::band}};

// Their first two formants.
const std::map<char, std::pair<double, double>> kVowels = {
    {'a', {750, 1200}}, {'e', {530, 1850}}, {'i', {320, 2300}}, {'o', {500, 850}},
    {'u', {330, 750}},  {'r', {480, 1300}}, {'m', {240, 1000}}};

// An unindented line starts an effect, and the indented lines below it add its layers. The name is
// also the name of the output.
struct Effect {
  Place place;
  std::string name;
  double decibels = -16;
  double roomSeconds = 0;
  std::vector<SoundLayer> layers;
};

// Each letter adds one point to both glides, the first formant to `jaw` and the second to
// `tongue`: `ai` gives 750, 320 and 1200, 2300. An unknown letter leaves the layer half filled,
// which does not matter because the false answer fails the job.
bool SetVowels(SoundLayer& layer, const std::string& vowels) {
  layer.jaw.clear();
  layer.tongue.clear();
  for (const char vowel : vowels) {
    if (!kVowels.contains(vowel)) return false;
    layer.jaw.push_back(kVowels.at(vowel).first);
    layer.tongue.push_back(kVowels.at(vowel).second);
  }
  return !vowels.empty();
}

bool Set(SoundLayer& layer, const Word& word) {
  if (word.key == "say") return SetVowels(layer, word.text);
  const std::vector<double> numbers = ToNumbers(word.text);
  if (kNumbers.contains(word.key) && numbers.size() == 1) {
    layer.*kNumbers.at(word.key) = numbers[0];
    // The number is stored before it is judged, since a refused one fails the job and nothing is
    // baked. Only `rise` may be negative.
    return numbers[0] >= 0 || word.key == "rise";
  }
  if (!kGlides.contains(word.key) || numbers.empty()) return false;
  layer.*kGlides.at(word.key) = numbers;
  // A glide takes one or more numbers, each above zero. The test for an empty list must come
  // first, as an empty range has no minimum.
  return std::ranges::min(numbers) > 0;
}

bool Set(Effect& effect, const Word& word) {
  const auto number = ToNumber(word.text);
  // The level counts from full scale at 0 decibels, so it must be negative; 0 itself is refused.
  if (number && word.key == "level" && *number < 0) return effect.decibels = *number, true;
  if (number && word.key == "room" && *number < kLongestSeconds)
    return effect.roomSeconds = *number, true;
  return false;
}

template <class Target>
void SetAll(Job& job, const Line& line, Target& target) {
  // The first word, a name or a wave, has been used by the caller. A refused word does not end the
  // loop, so one run can report several.
  for (const Word& word : std::span(line.words).subspan(1)) {
    if (!Set(target, word))
      job.fail(line.place, "cannot use `" + word.key + "=" + word.text + "` here");
  }
}

std::vector<Effect> ReadEffects(Job& job) {
  std::vector<Effect> effects;
  for (const Line& line : ReadLines(job, job.source())) {
    const std::string& first = line.words[0].text;
    if (line.indent == 0) {
      SetAll(job, line, effects.emplace_back(Effect{line.place, first}));
    } else if (effects.empty() || !kWaves.contains(first)) {
      job.fail(line.place,
               "a layer stands under a sound's name, and `" + first + "` must be a wave");
    } else {
      SoundLayer& layer = effects.back().layers.emplace_back(SoundLayer{kWaves.at(first)});
      SetAll(job, line, layer);
      // Checked after all words of the line are set, because they may come in any order. With
      // at=1, every=0.5, times=4 and for=2 the sum is 1 + 2 + 2 = 5 seconds, which is within the
      // limit.
      if (layer.at + layer.every * layer.times + layer.seconds > kLongestSeconds) {
        job.fail(line.place, "too long for an effect");
      }
    }
  }
  return effects;
}

void BakeEffect(Job& job, const Effect& effect) {
  Recording recording(1);
  // The seed comes from the name, so neither the order of effects in the file nor the thread that
  // bakes one changes it. Each layer adds 1000, so two equal layers of an effect get different
  // seeds.
  auto seed = static_cast<unsigned>(Hash(effect.name));
  for (const SoundLayer& layer : effect.layers) Mix(layer, seed += 1000, recording[0]);
  if (effect.roomSeconds > 0) AddRoom(effect.roomSeconds, recording[0]);
  if (Level(recording, effect.decibels, kMeasuredSeconds))
    return job.write(effect.name, EncodeMp3(recording));
  job.fail(effect.place, effect.name + " is silent");
}

void BakeEffects(Job& job) {
  const std::vector<Effect> effects = ReadEffects(job);
  // Nothing is baked from a file with any mistake in it. The rounds share only the job and the
  // finished list, which stays alive because `forEach` waits for them.
  if (!job.failed()) job.forEach(effects.size(), [&](size_t i) { BakeEffect(job, effects[i]); });
}

const SourceKind kSounds(".sounds", 2, BakeEffects);

}  // namespace
}  // namespace bake
