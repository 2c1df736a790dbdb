// What the last bake made, and from what.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "tools/bake/pipeline/Job.h"

namespace bake {

struct Record {
  int version = 0;
  std::map<std::string, uint64_t> inputs;   // path -> fingerprint
  std::map<std::string, uint64_t> outputs;  // name -> recipe
  std::map<std::string, Place> required;    // name -> who asks for it
};

using Manifest = std::map<std::string, Record>;  // by source

// Empty if there is none.
Manifest LoadManifest(const std::filesystem::path& path);
bool SaveManifest(const std::filesystem::path& path, const Manifest& manifest);

}  // namespace bake
