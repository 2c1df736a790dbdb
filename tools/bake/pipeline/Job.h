// The baking of one source file, and how a kind of source plugs into the baker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// Where in the sources something stands. Line 0 means the file as a whole.
struct Place {
  std::string file;
  int line = 0;
};

// All paths of sources count from the content folder, all names of outputs from the pack's. Every
// method may be called from several threads. Outputs reach the pack only if the job never failed.
class Job {
 public:
  virtual ~Job() = default;

  virtual const std::string& source() const = 0;

  // A file's text; the job runs again when it changes. A missing file fails the job at `from`.
  virtual std::optional<std::string> read(const std::string& path, const Place& from = {}) = 0;
  // These two make the answer a dependency as well.
  virtual bool exists(const std::string& path) = 0;
  virtual std::vector<std::string> list(const std::string& folder) = 0;

  // `recipe` is a hash of whatever decides the bytes, for `keep`.
  virtual void write(const std::string& name, std::string_view bytes, uint64_t recipe = 0) = 0;
  // Keeps the last bake's output, and answers true, if it was made from the same recipe.
  virtual bool keep(const std::string& name, uint64_t recipe) = 0;
  // Makes an output a link to a file of the system.
  virtual void link(const std::string& name, const std::filesystem::path& target) = 0;
  // Demands that some source bakes `name`; checked once all of them have run.
  virtual void require(const std::string& name, const Place& place) = 0;

  // Always answers false, for `return job.fail(...)`. Only the first few failures are shown.
  virtual bool fail(const Place& place, const std::string& reason) = 0;
  virtual bool failed() const = 0;

  // Calls work(0) ... work(count - 1) on whatever cores are idle, and waits for them.
  virtual void forEach(size_t count, const std::function<void(size_t)>& work) = 0;

  // Finds a path that the file `from` mentions: beside that file, or else from the content folder.
  std::string locate(const std::string& path, const std::string& from);
};

// One object of this type at namespace scope adds a kind of source:
//   const SourceKind kScores(".score", 1, BakeScore);
// Raise the version when a change of the code alters what is baked.
struct SourceKind {
  SourceKind(std::string_view extension, int version, void (*bake)(Job&));

  // The kind that bakes the file, or null for a file that is only ever included.
  static const SourceKind* of(std::string_view path);

  std::string_view extension;
  int version;
  void (*bake)(Job&);
};

uint64_t Hash(std::string_view bytes);

}  // namespace bake
