// One run of the baker: finds what has changed, bakes it, and brings the pack up to date.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Options {
  std::filesystem::path sources;
  std::filesystem::path pack;
  std::vector<std::string> only;  // beginnings of the paths to bake; all if there are none
  unsigned threads = 1;
  bool force = false;
  bool showProgress = false;
};

struct Report {
  size_t baked = 0;
  size_t upToDate = 0;
  size_t written = 0;
  std::vector<std::string> errors;
};

// A source that fails leaves what it made before as it was; the others are baked all the same.
Report Bake(const Options& options);

}  // namespace bake
