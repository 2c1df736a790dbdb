/*
 * Stores the record of the last bake as plain text and reads it back. A `source` line opens a
 * record, and the lines after it fill that record, so loading relies on the order in which saving
 * writes them. Names are quoted, so they may hold spaces.
 */
#include "tools/bake/pipeline/Manifest.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "tools/bake/pipeline/Files.h"

namespace bake {

Manifest LoadManifest(const std::filesystem::path& path) {
  Manifest manifest;
  std::ifstream file(path);
  Record* record = nullptr;
  std::string keyword;
  std::string name;
  while (file >> keyword >> std::quoted(name)) {
    if (keyword == "source") {
      record = &manifest[name];
      file >> record->version;
    } else if (record && keyword == "input") {
      file >> record->inputs[name];
    } else if (record && keyword == "output") {
      file >> record->outputs[name];
    } else if (record && keyword == "requires") {
      Place& place = record->required[name];
      file >> std::quoted(place.file) >> place.line;
    } else {
      // An unknown keyword, or a detail before the first source, discards all that was read, so
      // the caller gets the same empty manifest as when no file exists.
      return {};
    }
  }
  return manifest;
}

bool SaveManifest(const std::filesystem::path& path, const Manifest& manifest) {
  std::ostringstream text;
  for (const auto& [source, record] : manifest) {
    text << "source " << std::quoted(source) << ' ' << record.version << '\n';
    for (const auto& [input, fingerprint] : record.inputs) {
      text << " input " << std::quoted(input) << ' ' << fingerprint << '\n';
    }
    for (const auto& [name, recipe] : record.outputs) {
      text << " output " << std::quoted(name) << ' ' << recipe << '\n';
    }
    for (const auto& [name, place] : record.required) {
      text << " requires " << std::quoted(name) << ' ' << std::quoted(place.file) << ' '
           << place.line << '\n';
    }
  }
  // The text goes to a draft beside the manifest and replaces it by a rename, so a failed write
  // leaves the old manifest whole.
  const std::filesystem::path draft = path.native() + ".new";
  if (!WriteFile(draft, text.str())) return false;
  std::error_code error;
  std::filesystem::rename(draft, path, error);
  return !error;
}

}  // namespace bake
