// Renders SVG sources, with the baker's additions: parameters, parts from other files, cel shading,
// lettering and effect painters. docs/content.md describes them.
#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "tools/bake/image/Image.h"
#include "tools/bake/pipeline/Job.h"

namespace bake {

// Part of the version of every kind of source that renders drawings.
constexpr int kDrawingVersion = 2;

using Parameters = std::map<std::string, std::string, std::less<>>;

// While this parameter is set, an element with a `display` attribute is drawn only if they agree.
constexpr std::string_view kChosenDisplay = "chosenDisplay";

struct SvgFile;
class Library;

// An element of an SVG source. `node` is as written, for reading attributes of one's own.
struct Part {
  const SvgFile* file = nullptr;
  pugi::xml_node node;

  explicit operator bool() const { return file != nullptr; }
  Place place() const;
};

struct Cutout {
  Image image;
  Box box;  // what the image covers, in the drawing's units
};

// Each file is parsed once; every method may be called from several threads. A part is drawn as
// <use> draws it, without the transforms and styles of its ancestors. Whatever goes wrong fails the
// job and gives an empty result.
class Drawings {
 public:
  explicit Drawings(Job& job);
  ~Drawings();

  // "file.svg#id", "file.svg" for all of it, or the bare id of a part of the kit.
  Part find(const std::string& reference, const Place& from);
  bool has(const std::string& path, const std::string& id);

  // The part within `box`, at `scale` pixels to a unit. A <symbol> is fitted to the box.
  Image render(const Part& part, const Box& box, double scale, const Parameters& parameters = {});
  // All of the part, with a thin clear margin. The image's sides are even.
  Cutout cutOut(const Part& part, double scale, const Parameters& parameters = {});

  Library& library() { return *library_; }

 private:
  std::unique_ptr<Library> library_;
};

}  // namespace bake
