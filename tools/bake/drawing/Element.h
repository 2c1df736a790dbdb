// Parts that are drawn by code, such as <lettering> and the effect painters.
#pragma once

#include <string>
#include <string_view>

#include "tools/bake/drawing/Drawings.h"
#include "tools/bake/text/Color.h"

namespace bake {

// What such a part is asked, and draws with. It is placed like any other part, and draws in the box
// from (0, 0) to (width, height). A parameter that it never asks for is an error.
class Easel {
 public:
  virtual ~Easel() = default;

  virtual double width() const = 0;
  virtual double height() const = 0;
  // A parameter given to this very part.
  virtual std::string text(std::string_view name, std::string_view fallback = "") = 0;
  // Likewise, or else that of the drawing around it: for `t`, `phase` and the like.
  virtual double inherited(std::string_view name, double fallback) = 0;
  // All that have not been asked for.
  virtual Parameters rest() = 0;
  double number(std::string_view name, double fallback);
  Color color(std::string_view name, const Color& fallback);

  // Appends plain SVG.
  virtual void add(std::string_view markup) = 0;
  virtual void draw(const Part& part, const Parameters& parameters = {}) = 0;
  virtual std::string newId() = 0;

  virtual Library& library() = 0;
  virtual Place place() const = 0;
  virtual void fail(const std::string& reason) = 0;
};

// One object of this type at namespace scope adds an element, which picture lists can name too.
struct Element {
  Element(std::string_view name, void (*draw)(Easel&));

  static const Element* named(std::string_view name);

  std::string_view name;
  void (*draw)(Easel&);
};

}  // namespace bake
