/*
 * Reads SVG files on demand, indexes their elements by id and resolves references to them. Each
 * path is parsed at most once under a lock, and the files stay owned by the map, so the parts and
 * pointers handed out last as long as the Library.
 */
#include "tools/bake/drawing/Library.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/text/Lines.h"

namespace bake {
namespace {

constexpr const char* kKitFolder = "kit";

// Visits parents before children. On a repeated id the first element in the document keeps it.
void CollectIds(Job& job, SvgFile& file, pugi::xml_node node) {
  const std::string_view id = node.attribute("id").value();
  if (!id.empty() && !file.ids.emplace(id, node).second) {
    job.fail(Part{&file, node}.place(), fmt::format("the id \"{}\" is used twice", id));
  }
  for (const pugi::xml_node child : node.children()) CollectIds(job, file, child);
}

// The order of the files decides: the first one with the id wins.
Part FindAmong(const std::vector<const SvgFile*>& files, std::string_view id) {
  for (const SvgFile* file : files) {
    if (const Part part = file->part(id)) return part;
  }
  return {};
}

}  // namespace

Place Part::place() const { return file ? file->placeAt(node.offset_debug()) : Place{}; }

Part SvgFile::part(std::string_view id) const {
  const auto found = ids.find(id);
  return found == ids.end() ? Part{} : Part{this, found->second};
}

Place SvgFile::placeAt(ptrdiff_t offset) const {
  const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
  return {path, 1 + static_cast<int>(std::count(text.begin(), end, '\n'))};
}

std::unique_ptr<SvgFile> Library::parse(const std::string& path, const Place& from) {
  auto text = job_.read(path, from);
  if (!text) return nullptr;
  auto file = std::make_unique<SvgFile>();
  file->path = path;
  // Stored before parsing, because placeAt counts newlines in it to report an error's line.
  file->text = std::move(*text);
  const auto result = file->document.load_buffer(file->text.data(), file->text.size());
  if (!result) {
    job_.fail(file->placeAt(result.offset), result.description());
    return nullptr;
  }
  CollectIds(job_, *file, file->document);
  const auto words = SplitWords(file->root().node.attribute("params").value());
  if (!words) job_.fail(file->root().place(), "a quote or a brace is left open");
  for (const Word& word : words.value_or(std::vector<Word>()))
    file->parameters[word.key] = word.text;
  return file;
}

const SvgFile* Library::load(const std::string& path, const Place& from) {
  const std::lock_guard lock(mutex_);
  const auto [entry, isNew] = files_.try_emplace(path);
  // A failed parse leaves a null entry, so later calls return null without reading or reporting
  // again.
  if (isNew) entry->second = parse(path, from);
  return entry->second.get();
}

const std::vector<const SvgFile*>& Library::kit() {
  // Calls load, which takes the mutex, so this must not run with the mutex held.
  std::call_once(kitLoaded_, [this] {
    for (const std::string& path : job_.list(kKitFolder)) {
      if (!path.ends_with(".svg")) continue;
      if (const SvgFile* file = load(path, {})) kit_.push_back(file);
    }
  });
  return kit_;
}

Part Library::find(std::string_view reference, const std::string& from,
                   const std::vector<const SvgFile*>& nearby) {
  // Without a '#', npos makes the path the whole reference, and npos + 1 wraps to 0, so the id is
  // the whole too. "hero" and "#hero" both look for the id "hero"; "a.svg#hero" looks in that
  // file, and "a.svg" gives its root.
  const std::string path(reference.substr(0, reference.find('#')));
  const std::string_view id = reference.substr(reference.find('#') + 1);
  if (!path.ends_with(".svg")) {
    const Part part = FindAmong(nearby, id);
    return part ? part : FindAmong(kit(), id);
  }
  const std::string located = job_.locate(path, from);
  // Checked first, so that a missing file gives an empty part and the caller can report the
  // reference.
  const SvgFile* file = job_.exists(located) ? load(located, {from}) : nullptr;
  if (!file) return {};
  return path == reference ? file->root() : file->part(id);
}

}  // namespace bake
