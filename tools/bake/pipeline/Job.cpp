/*
 * Matches sources to the kinds that register themselves on construction, and offers path lookup
 * and hashing to the jobs.
 */
#include "tools/bake/pipeline/Job.h"

namespace bake {
namespace {

std::vector<const SourceKind*>& Kinds() {
  static std::vector<const SourceKind*> kinds;
  return kinds;
}

}  // namespace

std::string Job::locate(const std::string& path, const std::string& from) {
  const std::string beside = (std::filesystem::path(from).parent_path() / path).lexically_normal();
  // From `ui/a.pictures`, `b.svg` means `ui/b.svg`; the one at the root is taken only if that is
  // missing and the root has it.
  return beside == path || exists(beside) || !exists(path) ? beside : path;
}

SourceKind::SourceKind(std::string_view extension, int version, void (*bake)(Job&))
    : extension(extension), version(version), bake(bake) {
  Kinds().push_back(this);
}

const SourceKind* SourceKind::of(std::string_view path) {
  // The first registered kind whose extension fits wins.
  for (const SourceKind* kind : Kinds()) {
    if (path.ends_with(kind->extension)) return kind;
  }
  return nullptr;
}

// 64-bit FNV-1a.
uint64_t Hash(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

}  // namespace bake
