// Whole files in and out, and the fingerprints by which a change to a source is noticed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

// The sources, each looked at once in a bake however many jobs depend on it.
class SourceTree {
 public:
  static constexpr uint64_t kMissing = 0;

  explicit SourceTree(std::filesystem::path root) : root_(std::move(root)) {}

  std::optional<std::string> read(const std::string& path) const { return ReadFile(root_ / path); }
  // The files below a folder, sorted, as paths from the root.
  std::vector<std::string> list(const std::string& folder) const;
  // Of a file's bytes, or of the names in a folder.
  uint64_t fingerprint(const std::string& path);

 private:
  std::filesystem::path root_;
  std::mutex mutex_;
  std::map<std::string, uint64_t> fingerprints_;
};

}  // namespace bake
