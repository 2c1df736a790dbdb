// A temporary folder that is removed with the object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace support {

// Owns a uniquely named temporary folder: made on construction, deleted with everything in it on
// destruction, and never copied, since two owners would remove the same folder.
class ScratchFolder {
 public:
  // mkdtemp fills in the trailing Xs inside path_'s own buffer, so the template below must be in
  // place before this body runs.
  ScratchFolder() { path_ = mkdtemp(path_.data()); }
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + '/' + name; }

  void write(const std::string& name, std::string_view bytes) const {
    std::ofstream(*this / name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream file(*this / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "rotfall-test-XXXXXX";
};

}  // namespace support
