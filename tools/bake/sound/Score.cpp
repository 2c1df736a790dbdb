/*
 * Turns the text of a score into a list of timed notes. `Reader` takes the lines in order: the
 * heading and voices set its state, sections gather chords and phrases, and a `play` line at once
 * appends the notes of the sections it names. Tempo, key, mode, voices and sections must therefore
 * stand before the `play` that uses them, and later changes leave finished notes alone. A mistake
 * is reported to the job and reading goes on, so one run can show several, but no score is
 * returned.
 */
#include "tools/bake/sound/Score.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "tools/bake/text/Lines.h"

namespace bake {
namespace {

constexpr int kDegrees = 7;
constexpr int kOctave = 12;
constexpr int kBeatsABar = 4;
constexpr int kChannels = 16;
constexpr double kSoundingShare = 0.9;  // Of a note's last step; the rest parts it from the next.

using Mode = std::array<int, kDegrees>;

const std::map<std::string, Mode> kModes = {
    {"major", {0, 2, 4, 5, 7, 9, 11}},    {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"harmonic", {0, 2, 3, 5, 7, 8, 11}}, {"dorian", {0, 2, 3, 5, 7, 9, 10}},
    {"phrygian", {0, 1, 3, 5, 7, 8, 10}}, {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}};
// Semitones from C. The upper three lie below it, so that changing the key moves a tune by at most
// seven semitones.
const std::map<std::string, int> kTonics = {{"C", 0}, {"D", 2},  {"E", 4},   {"F", 5},
                                            {"G", 7}, {"A", -3}, {"Bb", -2}, {"B", -1}};
const std::map<std::string, int> kDrums = {
    {"kick", 36}, {"stick", 37}, {"snare", 38}, {"clap", 39}, {"floor", 41}, {"hat", 42},
    {"open", 46}, {"tom", 47},   {"crash", 49}, {"ride", 51}, {"conga", 63}, {"shaker", 70}};
const std::map<char, int> kStrokes = {{'X', 118}, {'x', 92}, {'o', 58}};

// How a voice's steps become keys: the octave places them, and `followsChords` makes digits count
// from the bar's chord instead of the tonic.
struct Voice {
  int channel;
  int octave;
  bool followsChords;
};

// A voice's or a drum's steps, repeated until the section ends.
struct Phrase {
  Place place;
  int stepsABar;
  std::vector<std::string> steps;
};

struct Section {
  std::vector<int> chords;  // The degree of each bar's root, from 0.
  std::map<std::string, Phrase> phrases;
};

class Reader {
 public:
  explicit Reader(Job& job) : job_(job) {}

  std::optional<Score> read() {
    for (const Line& line : ReadLines(job_, job_.source())) readLine(line);
    if (score_.output.empty() || score_.notes.empty()) {
      job_.fail({job_.source()},
                "a score needs an `output` line, and a `play` line with notes in it");
    }
    return job_.failed() ? std::nullopt : std::optional(score_);
  }

 private:
  bool readLine(const Line& line) {
    const std::string& keyword = line.words[0].text;
    const auto rest = std::span(line.words).subspan(1);
    // Set before anything can fail, because `fail` and new phrases take their place from here.
    place_ = line.place;
    if (rest.empty()) return fail("something must follow `" + keyword + "`");
    if (line.indent > 0) return readPhrase(keyword, rest);
    if (keyword == "voice") return readVoice(rest);
    if (keyword == "section") return readSection(rest);
    if (keyword == "play")
      return std::ranges::all_of(rest, [this](auto& name) { return play(name.text); });
    if (keyword != "output") return fail("unknown line `" + keyword + "`");
    return readHeading(rest);
  }

  bool readHeading(std::span<const Word> words) {
    score_.output = words[0].text;
    for (const Word& word : words.subspan(1)) {
      if (word.key == "tempo") {
        // Four beats of 60 / tempo seconds: a tempo of 120 gives 2 seconds, the same as the
        // default.
        barSeconds_ = kBeatsABar * 60.0 / number(word.text, 40, 300);
      } else if (word.key == "key" && kTonics.contains(word.text)) {
        tonic_ = kTonics.at(word.text);
      } else if (word.key == "kit") {
        score_.instruments.push_back({kDrumChannel, number(word.text, 0, 127), 100, 0});
      } else if (word.is("once")) {
        score_.loops = false;
      } else if (word.bare() && kModes.contains(word.text)) {
        mode_ = kModes.at(word.text);
      } else {
        return fail("unknown setting `" + word.text + "`");
      }
    }
    return true;
  }

  bool readVoice(std::span<const Word> words) {
    const auto count = static_cast<int>(voices_.size());
    // Voices are numbered in order but step over the drum channel, which the kit has to itself.
    const int channel = count < kDrumChannel ? count : count + 1;
    if (channel >= kChannels) return fail("too many voices");
    Score::Instrument instrument{channel, 0, 100, 0};
    Voice voice{channel, 4, false};
    for (const Word& word : words.subspan(1)) {
      if (word.key == "program") {
        instrument.program = number(word.text, 0, 127);
      } else if (word.key == "volume") {
        instrument.volume = number(word.text, 0, 127);
      } else if (word.key == "pan") {
        instrument.pan = number(word.text, -64, 63);
      } else if (word.key == "octave") {
        voice.octave = number(word.text, 1, 7);
      } else if (word.is("follows")) {
        voice.followsChords = true;
      } else {
        return fail("unknown setting `" + word.text + "`");
      }
    }
    voices_[words[0].text] = voice;
    score_.instruments.push_back(instrument);
    return true;
  }

  bool readSection(std::span<const Word> words) {
    Section section;
    for (const Word& word : words.subspan(1)) {
      if (word.key == "like" && sections_.contains(word.text)) {
        // Copies the chords and the phrases, so later lines change only the new section. It
        // replaces everything gathered so far, so `chords=` must come after `like=` to have an
        // effect.
        section = sections_[word.text];
      } else if (word.key == "chords") {
        section.chords.clear();
        for (const char degree : word.text)
          section.chords.push_back(number({degree}, 1, kDegrees) - 1);
      } else {
        return fail("a section takes `like=` an earlier one, and `chords=`");
      }
    }
    // The indented lines that follow add phrases through this pointer. It stays valid as more
    // sections are read, since a `std::map` does not move its elements.
    section_ = &(sections_[words[0].text] = section);
    return true;
  }

  bool readPhrase(const std::string& name, std::span<const Word> words) {
    if (!section_) return fail("a phrase belongs under a section");
    const bool isDrum = kDrums.contains(name);
    if (!isDrum && !voices_.contains(name)) return fail("no voice or drum `" + name + "`");
    // Silences a player whose phrase was copied by `like=`; if there is none, nothing happens.
    if (words[0].is("off")) return section_->phrases.erase(name), true;

    // A bad count is reported and comes back as 1, never 0, so the remainder and the division made
    // with it later stay defined.
    Phrase phrase{place_, number(words[0].text, 1, 32)};
    for (const Word& word : words.subspan(1)) {
      if (word.is("|")) {
        // Bar lines add no step; they only check that the steps so far fill whole bars.
        if (phrase.steps.size() % phrase.stepsABar != 0)
          return fail("a bar line stands inside a bar");
      } else if (isDrum) {
        // A drum's word is cut into single strokes, so `x.x.` is four steps, while a voice's word
        // is one step and may hold a whole chord.
        for (const char stroke : word.text) phrase.steps.push_back({stroke});
      } else {
        phrase.steps.push_back(word.text);
      }
    }
    if (phrase.steps.empty()) return fail("a phrase needs steps");
    section_->phrases[name] = phrase;
    return true;
  }

  bool play(const std::string& name) {
    if (!sections_.contains(name)) return fail("no section `" + name + "`");
    const Section& section = sections_[name];
    for (const auto& [player, phrase] : section.phrases) play(section, player, phrase);
    // Moved on only after all players are done, so that they start together. The chords alone set
    // the length: a section without them takes no time and sounds nothing.
    score_.seconds += barSeconds_ * static_cast<double>(section.chords.size());
    return true;
  }

  void play(const Section& section, const std::string& player, const Phrase& phrase) {
    const double stepSeconds = barSeconds_ / phrase.stepsABar;
    size_t firstSounding = score_.notes.size();
    for (int i = 0; i < phrase.stepsABar * std::ssize(section.chords); ++i) {
      // The phrase wraps without regard to bars: three steps at four a bar, over two bars, play as
      // 0 1 2 0 1 2 0 1.
      const std::string& step = phrase.steps[i % phrase.steps.size()];
      const double start = score_.seconds + i * stepSeconds;
      // A `-` leaves this index alone, so the loop below lengthens the notes already sounding; a
      // rest moves it past the last note, so nothing is lengthened. With steps of 0.25 seconds, `1
      // - .` from 0 ends first at 0.225, then at 0.475, and the rest leaves it there.
      if (step != "-") firstSounding = score_.notes.size();
      if (step != "-" && step != ".") {
        // True for every second step at 8 a bar, and for steps 0 and 3 at 6 a bar. Voices play
        // these louder.
        const bool onBeat = i * kBeatsABar % phrase.stepsABar == 0;
        const bool known =
            kDrums.contains(player)
                ? strike(kDrums.at(player), step[0], start)
                : sound(voices_[player], step, section.chords[i / phrase.stepsABar], start, onBeat);
        if (!known) job_.fail(phrase.place, "`" + step + "` is no step");
      }
      for (auto& note : std::span(score_.notes).subspan(firstSounding)) {
        note.end = start + stepSeconds * kSoundingShare;
      }
    }
  }

  bool strike(int drum, char stroke, double start) {
    if (!kStrokes.contains(stroke)) return false;
    // The end is only a placeholder, which `play` sets as soon as this returns.
    score_.notes.push_back({start, start, kDrumChannel, drum, kStrokes.at(stroke)});
    return true;
  }

  // Each digit is a degree of the scale; the marks after it shift it.
  bool sound(const Voice& voice, const std::string& step, int chord, double start, bool onBeat) {
    static const std::map<char, int> kShifts = {
        {'\'', kOctave}, {',', -kOctave}, {'#', 1}, {'b', -1}};
    // Chords on the upper degrees are taken an octave down, to stay near the tonic.
    const int root = !voice.followsChords ? 0 : chord > 3 ? chord - kDegrees : chord;
    const size_t first = score_.notes.size();
    for (const char mark : step) {
      if (mark >= '1' && mark <= '7') {
        // The added octave of degrees keeps the sum from going below zero, where division and
        // remainder would go wrong; it also puts the tonic of octave 4 in C at key 60. For a voice
        // that follows chord 5 there, the root is 4 - 7 = -3, and `135` gives degrees 4, 6 and 8,
        // which are keys 55, 59 and 62.
        const int degree = root + mark - '1' + kDegrees;
        const int key =
            (voice.octave + degree / kDegrees) * kOctave + tonic_ + mode_[degree % kDegrees];
        score_.notes.push_back({start, start, voice.channel, key, onBeat ? 104 : 90});
      } else if (kShifts.contains(mark) && score_.notes.size() > first) {
        // Shifts only the latest note of this step, so `13b5` lowers just the 3. A mark with no
        // digit before it is refused, or it would alter a note of an earlier step.
        score_.notes.back().key += kShifts.at(mark);
      } else {
        return false;
      }
    }
    return true;
  }

  int number(const std::string& text, int least, int most) {
    const auto value = ToNumber(text);
    // The range is checked before the fraction is cut off, so with a limit of 127 a value of 7.9
    // becomes 7, but 127.5 is refused.
    if (value && *value >= least && *value <= most) return static_cast<int>(*value);
    fail("`" + text + "` must be a number from " + FromNumber(least) + " to " + FromNumber(most));
    // A value within the range lets the reader carry on after the failure without a special case.
    return least;
  }

  bool fail(const std::string& reason) { return job_.fail(place_, reason); }

  Job& job_;
  Place place_;
  Score score_;
  double barSeconds_ = 2;
  int tonic_ = 0;
  Mode mode_ = kModes.at("major");
  std::map<std::string, Voice> voices_;
  std::map<std::string, Section> sections_;
  Section* section_ = nullptr;
};

}  // namespace

std::optional<Score> ReadScore(Job& job) { return Reader(job).read(); }

}  // namespace bake
