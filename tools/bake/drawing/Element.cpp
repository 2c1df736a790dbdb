/*
 * Keeps the registry of parts drawn by code and reads their typed parameters. Elements enter
 * themselves by name when constructed, and are later looked up by that name.
 */
#include "tools/bake/drawing/Element.h"

#include <fmt/format.h>

#include "tools/bake/text/Lines.h"

namespace bake {
namespace {

// Created on first use, so that elements in other source files can register during static
// initialization, whatever its order.
std::map<std::string_view, const Element*>& Elements() {
  static std::map<std::string_view, const Element*> elements;
  return elements;
}

}  // namespace

// An empty value counts as not given. A malformed one fails and still yields the fallback, so
// drawing can go on.
double Easel::number(std::string_view name, double fallback) {
  const std::string value = text(name);
  const auto number = value.empty() ? fallback : ToNumber(value);
  if (!number) fail(fmt::format("{}={} is not a number", name, value));
  return number.value_or(fallback);
}

Color Easel::color(std::string_view name, const Color& fallback) {
  const std::string value = text(name);
  const auto color = value.empty() ? fallback : ToColor(value);
  if (!color) fail(fmt::format("{}={} is not a colour", name, value));
  return color.value_or(fallback);
}

// The map keeps this address and a view of the name, so both must outlive every lookup. A repeated
// name replaces the earlier element.
Element::Element(std::string_view name, void (*draw)(Easel&)) : name(name), draw(draw) {
  Elements()[name] = this;
}

const Element* Element::named(std::string_view name) {
  const auto found = Elements().find(name);
  return found == Elements().end() ? nullptr : found->second;
}

}  // namespace bake
