/*
 * Reads and writes whole files, lists the source tree, and keeps one fingerprint per path for the
 * life of a SourceTree.
 */
#include "tools/bake/pipeline/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "tools/bake/pipeline/Job.h"

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  // An empty file gives an empty string, not nullopt.
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the rest, so a late write error still shows in good().
  file.close();
  return file.good();
}

std::vector<std::string> SourceTree::list(const std::string& folder) const {
  std::vector<std::string> paths;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(root_ / folder, error), end; entry != end;
       entry.increment(error)) {
    if (entry->is_regular_file(error) && !entry->path().filename().native().starts_with('.')) {
      paths.push_back(entry->path().lexically_relative(root_));
    }
  }
  // Directories are walked in no fixed order, and a folder's fingerprint needs a stable one.
  std::ranges::sort(paths);
  return paths;
}

uint64_t SourceTree::fingerprint(const std::string& path) {
  // Held while hashing too, so a second thread asking for the same path waits for the result. If
  // nothing can be read, kMissing stays as the remembered answer.
  const std::lock_guard lock(mutex_);
  const auto [entry, isNew] = fingerprints_.try_emplace(path, kMissing);
  if (!isNew) return entry->second;
  std::error_code error;
  if (fs::is_directory(root_ / path, error)) {
    entry->second = Hash(fmt::format("{}", fmt::join(list(path), "\n")));
  } else if (const auto bytes = read(path)) {
    entry->second = Hash(*bytes);
  }
  return entry->second;
}

}  // namespace bake
