// fuzz: feeds damaged copies of the content pack's own files to the readers, for as long as one
// likes. Built with the sanitizers, a fault ends it with a report; the damaged file stays behind.
#include <fmt/core.h>
#include <json/json.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/armature/Armature.h"
#include "engine/base/Report.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Content.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/tilemap/TileMap.h"
#include "frontend/home/RankList.h"
#include "tools/playtest/Session.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr int kStepsPerInput = 3;

std::string Slurp(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Small changes of the kinds that damage files in the wild, and those that readers trip on.
class Mutator {
 public:
  // Every draw comes from this one generator, so the same seed and the same calls give the same
  // damage.
  explicit Mutator(std::uint64_t seed) : dice_(seed) {}

  // Makes one to four changes, each to the result of the one before. `other` only lends bytes to
  // be spliced in.
  std::string mutate(std::string bytes, const std::string& other) {
    for (int changes = 1 + below(4); changes > 0; --changes) change(bytes, other);
    return bytes;
  }

 private:
  static constexpr const char* kNumbers[] = {"0",          "-1",          "1",         "65536",
                                             "2147483647", "-2147483648", "1e39",      "nan",
                                             "-0.5",       "99999999999", "4294967295"};
  static constexpr char kMarks[] = "\"<>[]{},:/=- \n\\";

  // The zero case avoids a division by zero when a position in an empty `other` is asked for.
  std::size_t below(std::size_t bound) { return bound == 0 ? 0 : dice_() % bound; }

  void change(std::string& bytes, const std::string& other) {
    // `at` may be the very end: ten bytes give 0 to 10. Insertions then append, and the changes
    // that write to a single byte check for it first.
    const std::size_t at = below(bytes.size() + 1);
    // Half of the draws are 1 to 8 and half 1 to 256, cut to the bytes left, so `length` is 0 at
    // the end.
    const std::size_t length = std::min(bytes.size() - at, 1 + below(below(2) ? 8 : 256));
    switch (below(7)) {
      case 0:
        if (at < bytes.size()) bytes[at] ^= static_cast<char>(1 << below(8));
        break;
      case 1:
        // The `- 1` keeps the string's closing zero out of the draw.
        if (at < bytes.size()) bytes[at] = kMarks[below(sizeof kMarks - 1)];
        break;
      case 2: bytes.erase(at, length); break;
      case 3: bytes.insert(at, bytes.substr(at, length)); break;
      case 4: {
        const std::size_t from = below(other.size());
        bytes.insert(at, other.substr(from, 1 + below(64)));
        break;
      }
      case 5: bytes.resize(at); break;
      default: replaceNumber(bytes, at);
    }
  }

  // The next number from `at` on, written anew.
  void replaceNumber(std::string& bytes, std::size_t at) {
    // The search may start inside a number and does not take in a sign: in "-640" with `at` on the
    // 4, only "40" goes, and "65536" makes it "-665536".
    const std::size_t start = bytes.find_first_of("0123456789", at);
    if (start == std::string::npos) return;
    const std::size_t end = bytes.find_first_not_of("0123456789.", start);
    bytes.replace(start, (end == std::string::npos ? bytes.size() : end) - start,
                  kNumbers[below(std::size(kNumbers))]);
  }

  std::mt19937_64 dice_;
};

// Takes the place of the class at a layout's root and answers each menu or callback name with a
// handler that does nothing, so that none of the game's own screens has to be bound.
struct RootLoader : LayoutLoader {
  struct Root : Layer, LayoutListener {
    MenuItem::Handler onResolveCCBCCMenuItemSelector(Node*, std::string_view) override {
      return [](MenuItem*) {};
    }
    std::function<void()> onResolveCCBCCCallFuncSelector(Node*, std::string_view) override {
      return [] {};
    }
    void onNodeLoaded(Node*) override {}
  };
  Node* createCCNode() override { return Make<Root>(); }
};

// One reader, its real inputs, and how to read a damaged one.
struct Target {
  std::string extension;
  std::function<void(const std::string& name, const std::string& original)> read;
};

// Used on undamaged originals alone, because the stream operator of jsoncpp throws on text that it
// cannot parse.
Json::Value ParseJson(const std::string& text) {
  Json::Value root;
  std::istringstream(text) >> root;
  return root;
}

void Show(playtest::Session& session, Node* node) {
  Scene* scene = Scene::create();
  scene->addChild(node);
  Director::get().replaceScene(scene);
  session.step(kStepsPerInput);
  DrawList list;
  Director::get().draw(list);
}

// The readers hold `session` by reference, so it must outlive the map. Both names that they get
// are relative to the content directory; the original serves where undamaged facts are needed,
// such as the names to ask for. The keys must match the choices for READER in main, except
// "rankings", which has no entry here.
std::map<std::string, Target> Targets(playtest::Session& session) {
  std::map<std::string, Target> targets;
  targets["map"] = {".tmx", [&](const std::string& name, const std::string&) {
                      TileMap* map = TileMap::create(name);
                      for (const Ref<TileLayer>& layer : map->layers()) layer->tileAt(0, 0);
                      Show(session, map);
                    }};
  targets["plist"] = {".plist", [&](const std::string& name, const std::string&) {
                        ReadPropertyList(name);
                        frame_cache::Add(name);
                        frame_cache::Purge();
                      }};
  targets["armature"] = {".json", [&](const std::string& name, const std::string& original) {
                           // Only the JSON is damaged; its frame list is the real one of the same
                           // stem, as "a/b.plist" for "a/b.json".
                           const fs::path frames = fs::path(original).replace_extension(".plist");
                           armature_library::Add(frames.string(), name);
                           const Json::Value figures = ParseJson(Slurp(ContentPath(original)));
                           for (const Json::Value& figure : figures["armatures"]) {
                             if (!figure["name"].isString()) continue;
                             Armature* armature = Armature::create(figure["name"].asString());
                             for (int clip = 0; clip < 4; ++clip) armature->play(clip, 2);
                             Show(session, armature);
                           }
                           armature_library::Purge();
                           frame_cache::Purge();
                         }};
  targets["layout"] = {".ccbi", [&](const std::string& name, const std::string& original) {
                         const Json::Value layout = ParseJson(Slurp(ContentPath(original)));
                         LayoutReader reader;
                         reader.registerLoader(layout["class"].asString(), Make<RootLoader>());
                         // Holds the root through the steps below, before a scene takes it.
                         const Ref<Node> root = reader.read(name);
                         if (AnimationManager* timelines = reader.animationManager()) {
                           for (const Json::Value& timeline : layout["timelines"]) {
                             timelines->play(timeline["name"].asString());
                             session.step();
                           }
                         }
                         Show(session, root.get());
                       }};
  return targets;
}

// Replies of the leaderboard's shape, with every field in use.
std::string ARankReply(int entries) {
  std::string reply = R"({"gameChartsSingleVos": [)";
  for (int i = 1; i <= entries; ++i) {
    // Entry 3, for instance, has order 3, the name "NP0111" (3 * 37, padded to four digits) and
    // score 33333.
    reply += fmt::format(R"({}{{"order": {}, "playerNameString": "NP{:04}", "score": {}}})",
                         i > 1 ? ", " : "", i, i * 37, 100000 / i);
  }
  return reply + "]}";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Feeds damaged copies of the content to its readers.", "fuzz");
  std::string reader;
  double seconds = 10;
  std::uint64_t seed = 1;
  app.add_option("READER", reader)
      ->required()
      ->check(CLI::IsMember({"map", "plist", "armature", "layout", "rankings"}));
  app.add_option("--seconds", seconds, "For how long");
  app.add_option("--seed", seed, "Of the damage");
  CLI11_PARSE(app, argc, argv);

  // The pack, linked file by file, so that a damaged file can lie beside the real ones.
  const fs::path pack =
      fs::temp_directory_path() / fmt::format("rotfall-fuzz-{}-{}", reader, getpid());
  for (const auto& entry : fs::recursive_directory_iterator(ROTFALL_CONTENT_DIR)) {
    const fs::path place = pack / entry.path().lexically_relative(ROTFALL_CONTENT_DIR);
    // The iterator does not enter linked directories, so such a one is linked whole; real ones are
    // created, to have room for new files.
    if (entry.is_directory() && !entry.is_symlink()) {
      fs::create_directories(place);
    } else {
      fs::create_directories(place.parent_path());
      // The target must be absolute, since a relative one would be looked up from the link's own
      // directory.
      fs::create_symlink(fs::canonical(entry.path()), place);
    }
  }
  fmt::print("the damaged file lies in {}\n", pack.string());

  Mutator mutator(seed);
  // A second generator picks the inputs. A seed thus repeats the same series of inputs; only how
  // far it gets depends on the clock.
  std::mt19937_64 dice(seed);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::int64_t inputs = 0;
  std::size_t reports = 0;

  if (reader == "rankings") {
    const std::string replies[] = {ARankReply(6), ARankReply(2), ARankReply(9)};
    while (std::chrono::steady_clock::now() < deadline) {
      const std::string& reply = replies[dice() % std::size(replies)];
      const std::string damaged = mutator.mutate(reply, replies[dice() % std::size(replies)]);
      // The temporary stream closes at the end of the statement, so the whole input is written
      // before the parser sees it.
      std::ofstream(pack / "reply.txt", std::ios::binary) << damaged;
      ParseRankList(damaged);
      ++inputs;
    }
  } else {
    playtest::Session session({.contentDirectory = pack.string()});
    const auto targets = Targets(session);
    const Target& target = targets.at(reader);
    std::vector<std::string> corpus;
    for (const auto& entry : fs::recursive_directory_iterator(ROTFALL_CONTENT_DIR)) {
      if (entry.path().extension() != target.extension) continue;
      // The armature files are the ones with a frame list beside them.
      if (reader == "armature" && !fs::exists(fs::path(entry.path()).replace_extension(".plist"))) {
        continue;
      }
      corpus.push_back(entry.path().lexically_relative(ROTFALL_CONTENT_DIR).string());
    }
    if (corpus.empty()) return EXIT_FAILURE;
    // Directory order is unspecified; without sorting, one seed could pick different files on
    // different machines.
    std::ranges::sort(corpus);
    std::vector<std::string> texts;
    for (const std::string& name : corpus) texts.push_back(Slurp(pack / name));

    while (std::chrono::steady_clock::now() < deadline) {
      const std::size_t pick = dice() % corpus.size();
      const fs::path original(corpus[pick]);
      // The new name matters: writing to the original's name would follow the link and overwrite
      // the real content. Each original has one such file, overwritten whenever it is picked
      // again.
      const fs::path damaged = original.parent_path() / ("fuzzed-" + original.filename().string());
      std::ofstream(pack / damaged, std::ios::binary)
          << mutator.mutate(texts[pick], texts[dice() % texts.size()]);
      target.read(damaged.string(), original.string());
      // Reports are counted and printed, but do not change the exit status.
      reports += TakeContentReports().size();
      ++inputs;
    }
    Director::get().replaceScene(Scene::create());
    session.step();
  }
  // A fault that ends the process in a reader comes before this line, which is why its input
  // remains. Only the links are removed, not the files they lead to.
  fs::remove_all(pack);
  fmt::print("{{\"reader\": \"{}\", \"inputs\": {}, \"reports\": {}}}\n", reader, inputs, reports);
  return EXIT_SUCCESS;
}
