// The SVG sources that one job has read, and the finding of parts in them.
#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "tools/bake/drawing/Drawings.h"

namespace bake {

struct SvgFile {
  std::string path;
  std::string text;
  pugi::xml_document document;
  std::map<std::string, pugi::xml_node, std::less<>> ids;
  Parameters parameters;  // of the root, as written

  Part root() const { return {this, document.document_element()}; }
  // Empty if there is no such id.
  Part part(std::string_view id) const;
  Place placeAt(ptrdiff_t offset) const;
};

class Library {
 public:
  explicit Library(Job& job) : job_(job) {}

  Job& job() { return job_; }
  // Null if it failed the job.
  const SvgFile* load(const std::string& path, const Place& from);
  // Looks for "id" or "#id" in the `nearby` files and then in the kit. `from` is where a file that
  // the reference names is located from. Empty if no file has the id.
  Part find(std::string_view reference, const std::string& from,
            const std::vector<const SvgFile*>& nearby);

 private:
  const std::vector<const SvgFile*>& kit();
  std::unique_ptr<SvgFile> parse(const std::string& path, const Place& from);

  Job& job_;
  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<SvgFile>> files_;
  std::once_flag kitLoaded_;
  std::vector<const SvgFile*> kit_;
};

}  // namespace bake
