// .layout sources: screens as trees of nodes, with their timelines.
#include <fmt/format.h>
#include <json/writer.h>

#include <set>

#include "tools/bake/layouts/Layout.h"
#include "tools/bake/text/Expression.h"

namespace bake {
namespace {

using Variables = std::map<std::string, std::string, std::less<>>;

constexpr double kMostRepeats = 1000;

// A word with a key, such as pressed=b.png, says itself what it is for and does not count here.
bool IsPicture(const Word& word) {
  return word.key.empty() && (word.text.ends_with(".png") || word.text.ends_with(".jpg"));
}

std::string Substituted(Job& job, const Place& place, const std::string& text,
                        const Variables& variables) {
  Evaluated value = Substitute(text, [&](std::string_view name) {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : &found->second;
  });
  // Reading goes on with whatever text came back, so one run can report several errors.
  if (!value.error.empty()) job.fail(place, value.error);
  return std::move(value.text);
}

// Carries out `set` and `repeat`, and works out every {expression}.
std::vector<Branch> Expand(Job& job, const std::vector<Branch>& branches, Variables variables) {
  std::vector<Branch> expanded;
  // Works on a copy, because a repeat expands the same children again for each pass and needs
  // their expressions intact.
  for (Branch branch : branches) {
    const bool isSet = branch.words[0].is("set");
    for (Word& word : branch.words) {
      word.text = Substituted(job, branch.place, word.text, variables);
      // Stored at once, so a later word of the same line can use it: after a=2, b={a} sees the 2.
      if (isSet && !word.key.empty()) variables[word.key] = word.text;
    }
    if (isSet) continue;
    if (!branch.words[0].is("repeat")) {
      // The call gets its own copy of the variables, so a `set` among the children ends with them.
      branch.children = Expand(job, branch.children, variables);
      expanded.push_back(std::move(branch));
      continue;
    }
    // `repeat n=3` runs its children with n as 0, 1 and 2, and `repeat 3` calls the counter k. A
    // bare `repeat` finds itself as the last word, which is no number, and fails.
    const Word& counter = branch.words.back();
    const double count = ToNumber(counter.text).value_or(0);
    if (count < 1 || count > kMostRepeats) job.fail(branch.place, "repeat needs a modest number");
    Variables inner = variables;
    // A count out of range has failed the job by now, so the loop does not start; an error inside
    // a pass ends it too.
    for (int k = 0; k < count && !job.failed(); ++k) {
      inner[counter.key.empty() ? "k" : counter.key] = std::to_string(k);
      std::ranges::move(Expand(job, branch.children, inner), std::back_inserter(expanded));
    }
  }
  return expanded;
}

std::string FolderOf(const Line& line) {
  // A bare `folder` goes back to names without a folder.
  if (line.words.size() < 2) return {};
  const std::string& folder = line.words[1].text;
  return folder.ends_with('/') ? folder : folder + '/';
}

// Builds one layout at a time in root_, with layout_ and timelines_ beside it for lookups and
// checks. The next `layout` line or the end of the source makes finish() write it out and clear
// all three for the next one, though the picture folder and the count of unnamed nodes carry on.
class LayoutReader {
 public:
  explicit LayoutReader(Job& job) : job_(job), layout_{job} {}

  void bake() {
    for (const Branch& branch : Expand(job_, Nest(ReadLines(job_, job_.source())), {})) {
      if (branch.words[0].is("layout")) {
        // Must come before heading_ changes, since the former layout is written under the former
        // heading. On the first `layout` line there is none, and finish() does nothing.
        finish();
        heading_ = branch;
      } else if (branch.words[0].is("folder")) {
        layout_.folder = FolderOf(branch);
      } else if (heading_.words.empty()) {
        job_.fail(branch.place, "begin with: layout NAME.ccbi CLASS");
      } else if (branch.words[0].is("timeline")) {
        // A timeline can only name nodes that are read already, so it has to follow them in the
        // source.
        root_["timelines"].append(ReadTimeline(layout_, branch));
        timelines_.push_back(branch);
      } else {
        addNode(root_, branch);
      }
    }
    finish();
  }

 private:
  // The words of a node that need no key.
  Word spellOut(const Word& word, const Json::Value& node) const {
    if (!word.key.empty()) return word.key == "down" ? Word{"pressed", word.text} : word;
    // Depends on the words before it: in `button a.png b.png` the first becomes picture and the
    // second pressed.
    if (IsPicture(word)) return {node.isMember("picture") ? "pressed" : "picture", word.text};
    if (word.text.starts_with('@')) return {"position", word.text.substr(1)};
    if (word.is("hidden")) return {"visible", "0"};
    if (word.is("flipX") || word.is("additive")) return {word.text, "1"};
    if (!ToNumbers(word.text).empty()) return {"size", word.text};
    // The first word left over on a button is its action. Elsewhere the word serves as its own
    // key, so that value() rejects an unknown one by name.
    return {node["type"] == "button" && !node.isMember("action") ? "action" : word.text, word.text};
  }

  // [ID:] TYPE ...; answers the ids of the node and of all below it.
  std::vector<std::string> addNode(Json::Value& parent, const Branch& branch) {
    // The nodes map will keep the address of this value. It holds while siblings are added,
    // because jsoncpp stores array elements in a map.
    Json::Value& node = parent["children"].append(Json::objectValue);
    auto word = branch.words.begin();
    // Counts named nodes too, so the second node of a source is _1 if it has no name, whatever the
    // first is called.
    std::string id = fmt::format("_{}", unnamed_++);
    if (word->text.ends_with(':') && branch.words.size() > 1) {
      id = word->text.substr(0, word->text.size() - 1);
      ++word;
    }
    // A picture is not stepped over: it makes the node a sprite here and is read again below as
    // its picture.
    const std::string type = IsPicture(*word) ? "sprite" : (word++)->text;
    node["id"] = id;
    node["type"] = type;
    node["position"] = JsonPair(0, 0);
    for (; word != branch.words.end(); ++word) {
      const Word property = spellOut(*word, node);
      node[property.key] = layout_.value(property.key, property.text, branch.place);
    }
    check(node, branch.place);

    std::vector<std::string> family{id};
    for (const Branch& child : branch.children) {
      std::ranges::move(addNode(node, child), std::back_inserter(family));
    }
    // Registered only after its children, when the family is complete.
    if (!layout_.nodes.emplace(id, LayoutNode{&node, family}).second) {
      job_.fail(branch.place, fmt::format("two nodes are named \"{}\"", id));
    }
    return family;
  }

  void check(const Json::Value& node, const Place& place) {
    const std::string type = node["type"].asString();
    const auto needs = [&](const char* property) {
      if (!node.isMember(property))
        job_.fail(place, fmt::format("a {} needs its {}", type, property));
    };
    if (type == "button") needs("action");
    if (type == "button" || type == "sprite") return needs("picture");
    if (type == "color") return needs("size");
    if (type != "node") job_.fail(place, fmt::format("unknown kind of node \"{}\"", type));
  }

  void checkTimelineNames() {
    std::set<std::string> names;
    // Collects all names before checking any, so next= may point to a timeline further down.
    for (const Line& line : timelines_) {
      if (line.words.size() > 1 && !names.insert(line.words[1].text).second) {
        job_.fail(line.place, "there is a timeline of this name already");
      }
    }
    // The heading joins only now, to have its play= checked by the loop below; its second word is
    // a file name and must not count as a timeline.
    timelines_.push_back(heading_);
    for (const Line& line : timelines_) {
      for (const Word& word : line.words) {
        if (word.key.empty() || names.contains(word.text)) continue;
        job_.fail(line.place, fmt::format("there is no timeline \"{}\"", word.text));
      }
    }
  }

  // layout NAME CLASS [play=TIMELINE]
  void finish() {
    const std::vector<Word>& words = heading_.words;
    if (words.empty()) return;
    if (words.size() != 3 && (words.size() != 4 || words[3].key != "play")) {
      job_.fail(heading_.place, "expected: layout NAME.ccbi CLASS [play=TIMELINE]");
      return;
    }
    checkTimelineNames();
    root_["class"] = words[2].text;
    if (words.size() == 4) root_["autoPlay"] = words[3].text;
    for (const char* list : {"children", "timelines"}) {
      if (!root_.isMember(list)) root_[list] = Json::arrayValue;
    }
    Json::StreamWriterBuilder style;
    style["indentation"] = "";
    // Significant digits, so a third is written as 0.3333333.
    style["precision"] = 7;
    job_.write(words[1].text, Json::writeString(style, root_));
    // The nodes point into root_, so they go before it does.
    layout_.nodes.clear();
    timelines_.clear();
    root_ = Json::Value();
  }

  Job& job_;
  Layout layout_;
  Line heading_;
  std::vector<Line> timelines_;
  Json::Value root_;
  int unnamed_ = 0;
};

const SourceKind kLayouts(".layout", 1, [](Job& job) { LayoutReader(job).bake(); });

}  // namespace
}  // namespace bake
