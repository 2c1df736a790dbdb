// Elements as they are written: expressions, repeats, paints and cel shading.
#include "tools/bake/drawing/Composer.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

#include "tools/bake/drawing/Toon.h"
#include "tools/bake/text/Expression.h"
#include "tools/bake/text/Lines.h"

namespace bake {
namespace {

using Names = std::set<std::string_view>;

const Names kShapes = {"path", "rect", "circle", "ellipse", "polygon"};
const Names kOtherGraphics = {"g", "line", "polyline", "text", "tspan", "stop", "svg"};
// Drawn only where something refers to them.
const Names kDefinitions = {"defs",    "symbol", "linearGradient", "radialGradient", "clipPath",
                            "pattern", "mask",   "filter",         "marker",         "title",
                            "desc"};
// Read by the composer itself and kept out of the SVG.
const Names kDirectives = {"id", "params", "let", "repeat", "if", "bake", "xmlns", "xmlns:xlink"};
const Names kGeometry = {"d",  "x",  "y",  "width", "height", "rx",
                         "ry", "cx", "cy", "r",     "points", "fill-rule"};
constexpr std::string_view kColorAttributes[] = {"fill", "stroke", "stop-color", "flood-color"};
constexpr std::string_view kInherited[] = {"fill", "stroke", "stroke-width", "toon"};
constexpr int kMostRepeats = 10000;
// Shared by nested parts, definitions and parameters, since each of them could lead back to itself
// and recurse without end.
constexpr int kDeepest = 100;
constexpr double kToonOutline = 2;

std::string ValueOr(const Attributes& attributes, std::string_view key, std::string_view fallback) {
  const auto found = attributes.find(key);
  return found == attributes.end() ? std::string(fallback) : found->second;
}

}  // namespace

const std::string* Scope::find(std::string_view name) const {
  const auto found = values.find(name);
  // The nearest scope wins, so an inner value hides an outer one of the same name.
  if (found != values.end()) return &found->second;
  return outer ? outer->find(name) : nullptr;
}

std::string Composer::document(const Box& box) const {
  // Without an aspect ratio to preserve, the box stretches to the size it is rendered at. SVG
  // filters work in linearRGB by default, which would shift the colours they blend, hence sRGB.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
      R"(stroke-linejoin="round" stroke-linecap="round" color-interpolation-filters="sRGB">)"
      R"(<defs>{}</defs><g id="all">{}</g></svg>)",
      box.x, box.y, box.width, box.height, definitions_, body_);
}

Place Composer::placeOf(const Context& context) const {
  return context.at ? context.at.place() : origin_;
}

void Composer::fail(const Context& context, const std::string& reason) {
  // Only the first failure is reported. failed_ stays set, which also ends the repeats and parts
  // still to come.
  if (std::exchange(failed_, true)) return;
  const Place place = placeOf(context);
  // A fault inside a part from another file names that place, and adds the line that asked for the
  // drawing.
  const bool elsewhere = origin_.line > 0 && place.file != origin_.file;
  library_.job().fail(
      place, elsewhere ? fmt::format("{}, drawn from line {}", reason, origin_.line) : reason);
}

std::string Composer::newId() { return fmt::format("i{}", ids_++); }

// A file's own parameters are worked out where they are used, so they follow what was overridden.
const std::string* Composer::lookUp(std::string_view name, const Context& context) {
  // The scope comes first so that an overridden parameter wins. With size=10 and half={size/2} in
  // the file, a size of 20 in scope makes half 10.
  if (const std::string* value = context.scope->find(name)) return value;
  if (!context.at) return nullptr;
  const auto found = context.at.file->parameters.find(name);
  if (found == context.at.file->parameters.end()) return nullptr;
  if (found->second.find('{') == std::string::npos) return &found->second;
  Context inner = context;
  if (++inner.depth > kDeepest) fail(context, fmt::format("\"{}\" depends on itself", name));
  // Kept in workedOut_ because the caller receives a pointer to the text.
  return failed_ ? nullptr : &workedOut_.emplace_back(substitute(found->second, inner));
}

std::string Composer::substitute(std::string_view text, const Context& context) {
  Evaluated result = Substitute(text, [&](auto name) { return lookUp(name, context); });
  if (!result.error.empty()) fail(context, result.error);
  return std::move(result.text);
}

// The braces may be left out.
std::string Composer::evaluate(std::string_view expression, const Context& context) {
  if (expression.starts_with('{')) return substitute(expression, context);
  return substitute(fmt::format("{{{}}}", expression), context);
}

std::optional<double> Composer::takeNumber(Attributes& attributes, std::string_view key,
                                           const Context& context) {
  const auto text = Take(attributes, key);
  const auto number = text ? ToNumber(*text) : std::nullopt;
  // Missing and malformed both give nothing, but only a malformed number is a failure.
  if (text && !number) fail(context, fmt::format("{}={} is not a number", key, *text));
  return number;
}

// Adds the `name=value` list in an attribute to `scope`, except for what is there already.
void Composer::declare(const char* list, Scope& scope, const Context& context) {
  const auto words = SplitWords(context.at.node.attribute(list).value());
  if (!words) return fail(context, "a quote or a brace is left open");
  for (const Word& word : *words) {
    if (word.key.empty()) return fail(context, fmt::format("\"{}\" needs =value", word.text));
    if (scope.values.contains(word.key)) continue;
    // When context.scope is this very scope, as in addElement, each value can use the ones listed
    // before it.
    scope.values.emplace(word.key, substitute(word.text, context));
  }
}

void Composer::addChildren(const Context& context) {
  Context inner = context;
  for (const pugi::xml_node child : context.at.node.children()) {
    inner.at.node = child;
    if (child.type() == pugi::node_pcdata) {
      // Escaped after the substitution, so that a parameter holding an ampersand stays plain text.
      body_ += Escape(substitute(child.value(), context));
    } else if (child.type() == pugi::node_element && !kDefinitions.contains(child.name())) {
      addRepeated(inner);
    }
  }
}

// repeat="5" counts `k` from 0; repeat="row=5" counts `row`.
void Composer::addRepeated(const Context& context) {
  std::string_view repeat = context.at.node.attribute("repeat").value();
  if (repeat.empty()) return addElement(context);
  std::string counter = "k";
  // Only an equals sign that comes before any bracket or comparison ends a counter's name, so
  // {a==b} and n>=3 are whole expressions.
  const size_t nameEnd = repeat.find_first_of("={(<>!");
  if (nameEnd != std::string_view::npos && repeat[nameEnd] == '=') {
    counter = repeat.substr(0, nameEnd);
    repeat.remove_prefix(nameEnd + 1);
  }
  const auto count = ToNumber(evaluate(repeat, context));
  if (!count || *count > kMostRepeats) return fail(context, "repeat needs a modest number");
  // Zero or less draws nothing, and a fraction rounds up: 2.5 gives rounds 0, 1 and 2.
  for (int i = 0; i < *count && !failed_; ++i) {
    const Scope scope{context.scope, {{counter, std::to_string(i)}}};
    Context round = context;
    round.scope = &scope;
    addElement(round);
  }
}

void Composer::addElement(Context context) {
  const pugi::xml_node node = context.at.node;
  if (const pugi::xml_attribute display = node.attribute("display")) {
    // Where no display was chosen, none is left out here.
    const std::string* chosen = context.scope->find(kChosenDisplay);
    if (chosen && *chosen != display.value()) return;
  }
  // Lives until the element is done, as context points to it. Params come before let, and both
  // before if, so each can use the earlier names; a name in both keeps the value from params.
  Scope scope{context.scope};
  context.scope = &scope;
  if (node.attribute("params")) declare("params", scope, context);
  if (node.attribute("let")) declare("let", scope, context);
  if (node.attribute("if") && !IsTrue(evaluate(node.attribute("if").value(), context))) return;
  addUsed(context);
}

// An element whose parameters are settled.
void Composer::addUsed(Context context) {
  // The context is a copy, so the depth counts nesting and not the number of elements drawn.
  if (++context.depth > kDeepest) fail(context, "a part uses itself");
  if (failed_) return;
  const std::string_view name = context.at.node.name();
  if (name == "use") {
    Attributes attributes = readAttributes(context);
    const Part part = findPart(Take(attributes, "href").value_or(""), context);
    if (part) use({part}, std::move(attributes), context);
  } else if (const Element* element = Element::named(name)) {
    use({.element = element}, readAttributes(context), context);
  } else if (kShapes.contains(name) || kOtherGraphics.contains(name) || name.starts_with("fe")) {
    addAsWritten(context);
  } else {
    fail(context, fmt::format("<{}> cannot be drawn", name));
  }
}

Attributes Composer::readAttributes(const Context& context) {
  Attributes attributes;
  for (const pugi::xml_attribute attribute : context.at.node.attributes()) {
    const std::string_view key = attribute.name();
    if (kDirectives.contains(key)) continue;
    // A figure's display names its frame and sheet for the rig, not as parameters of what it uses.
    if (context.at.node.attribute("display") && (key == "frame" || key == "sheet")) continue;
    std::string value = substitute(attribute.value(), context);
    // A parameter named like a colour stands in for that colour.
    const std::string* swapped = value.starts_with('#') ? context.scope->find(value) : nullptr;
    // emplace keeps the first, so of href and xlink:href the one written earlier holds.
    attributes.emplace(key == "xlink:href" ? "href" : key, swapped ? *swapped : std::move(value));
  }
  return attributes;
}

Part Composer::findPart(std::string_view reference, const Context& context) {
  const SvgFile* file = context.at.file;
  // Looked up from the file that holds the element, or from the origin when the element belongs to
  // no file.
  const Part part = file ? library_.find(reference, file->path, {file})
                         : library_.find(reference, origin_.file, {});
  if (!part) fail(context, fmt::format("there is no \"{}\"", reference));
  return part;
}

// Copies a gradient, clip path or the like, with the parameters in force, and answers its new id.
std::string Composer::define(std::string_view reference, const Context& context) {
  // The finished text is the key of definedIds_: equal definitions with equal parameters share one
  // id, and the same gradient with another colour gets its own. The style starts empty, so nothing
  // is inherited from the element that refers to it.
  const Context inner{
      findPart(reference, context), context.scope, {}, context.toPicture, context.depth + 1};
  if (inner.depth > kDeepest) fail(context, "a definition refers to itself");
  if (failed_) return {};
  // addAsWritten appends to body_, so the picture so far is set aside and put back by the exchange
  // below.
  std::string outerBody = std::exchange(body_, {});
  addAsWritten(inner);
  const auto [entry, isNew] = definedIds_.try_emplace(std::exchange(body_, std::move(outerBody)));
  if (isNew) {
    entry->second = newId();
    // The id goes in after the tag's name, and only now, as it would have made each key unique.
    const size_t afterName = entry->first.find_first_of(" >");
    definitions_ += std::string(entry->first).insert(afterName, Format({{"id", entry->second}}));
  }
  return entry->second;
}

void Composer::resolvePaints(Attributes& attributes, const Context& context) {
  for (auto& [key, value] : attributes) {
    constexpr std::string_view kUrl = "url(";
    if (value.starts_with(kUrl)) {
      // In url(#glow) the bracket closes at index 9, so 9 - 4 = 5 characters from index 4 give
      // #glow.
      const std::string reference = value.substr(kUrl.size(), value.find(')') - kUrl.size());
      value = fmt::format("url(#{})", define(reference, context));
    } else if (key == "href") {
      value = '#' + define(value, context);
    } else if (std::ranges::count(kColorAttributes, key) > 0) {
      value = std::string(PaletteColor(value).value_or(value));
    }
  }
}

void Composer::inherit(Attributes& attributes, Context& context) {
  for (const std::string_view key : kInherited) {
    if (const auto found = attributes.find(key); found != attributes.end()) {
      context.style[found->first] = found->second;
    }
  }
  // toon is no SVG attribute, so it is taken out once the style has recorded it for the children.
  Take(attributes, "toon");
  ApplyTransform(ValueOr(attributes, "transform", ""), context.toPicture);
}

void Composer::addAsWritten(Context context) {
  const std::string_view name = context.at.node.name();
  Attributes attributes = readAttributes(context);
  resolvePaints(attributes, context);
  // Asked before inherit() takes the attribute away.
  const bool asksForToon = ValueOr(attributes, "toon", "off") != "off";
  inherit(attributes, context);
  // A toon set by a group passes over shapes without a plain fill, such as a gradient, which are
  // drawn as usual. On the shape itself the same case is an error.
  if (kShapes.contains(name) && ValueOr(context.style, "toon", "off") != "off") {
    if (ToColor(ValueOr(context.style, "fill", ""))) return addToon(std::move(attributes), context);
    if (asksForToon) return fail(context, "toon needs a plain fill: #rrggbb or a palette name");
  }
  body_ += fmt::format("<{}{}>", name, Format(attributes));
  addChildren(context);
  body_ += fmt::format("</{}>", name);
}

void Composer::addToon(Attributes attributes, const Context& context) {
  Attributes geometry;
  for (const std::string_view key : kGeometry) {
    if (auto value = Take(attributes, key)) geometry.emplace(key, std::move(*value));
  }
  // clip-rule does for a clip path what fill-rule does for a fill, so holes stay holes if the
  // geometry is used to clip.
  if (geometry.contains("fill-rule")) geometry["clip-rule"] = geometry["fill-rule"];
  Attributes style = context.style;
  // addAsWritten has already found that the fill reads as a colour.
  const Color fill = *ToColor(style["fill"]);
  // Numbers are taken from the copied style, and shadow and highlight out of the attributes, so
  // that what is left, such as a transform, can go on the group below. The value of toon is the
  // depth, and the geometry stays an open tag for CelShade to finish.
  const ToonShape shape{
      .geometry = fmt::format("<{}{}", context.at.node.name(), Format(geometry)),
      .fill = fill,
      .shadow = ToColor(Take(attributes, "shadow").value_or("")).value_or(Shade(fill)),
      .highlight = ToColor(Take(attributes, "highlight").value_or("")).value_or(Light(fill)),
      .depth = takeNumber(style, "toon", context).value_or(0),
      .outline = ValueOr(style, "stroke", *PaletteColor("ink")),
      .outlineWidth = takeNumber(style, "stroke-width", context).value_or(kToonOutline),
      .toPicture = context.toPicture};
  body_ += fmt::format("<g{}>{}</g>", Format(attributes), CelShade(shape, newId()));
}

}  // namespace bake
