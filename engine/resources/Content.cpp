/*
 * Finds, checks and reads content files under one directory. Lookups go through ContentPath(), so
 * a call of SetContentDirectory() holds for those that come after it.
 */
#include "engine/resources/Content.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Report.h"

namespace engine {
namespace {

std::string contentDirectory = ".";

}  // namespace

void SetContentDirectory(std::string directory) { contentDirectory = std::move(directory); }

std::string ContentPath(std::string_view name) {
  return contentDirectory + '/' + std::string(name);
}

bool ContentExists(std::string_view name) {
  std::error_code error;
  return std::filesystem::is_regular_file(ContentPath(name), error);
}

std::optional<std::string> ReadContent(std::string_view name) {
  const std::string path = ContentPath(name);
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    ReportContent(name, error.message());
    return std::nullopt;
  }
  std::string bytes(size, '\0');
  // A file that yields fewer bytes than its measured size fails here too. An empty file gives an
  // empty string, not nullopt.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    ReportContent(name, "cannot be read");
    return std::nullopt;
  }
  return bytes;
}

std::string ContentBeside(std::string_view name, std::string_view sibling) {
  // For "ui/menu.json" and "../a.png" this gives "a.png".
  return (std::filesystem::path(name).parent_path() / sibling).lexically_normal();
}

}  // namespace engine
