// Drawing one part within another: its parameters, its box and its place.
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

#include "tools/bake/drawing/Composer.h"
#include "tools/bake/text/Lines.h"

namespace bake {
namespace {

// Attributes of a <use> that mean what they do in SVG. The others are parameters.
constexpr std::string_view kPresentation[] = {
    "fill",      "fill-opacity", "stroke", "stroke-width", "stroke-opacity", "opacity", "transform",
    "clip-path", "mask",         "filter", "style",        "display",        "toon"};
// placement and recolor use these up, except for "stretch", which `use` only looks for.
constexpr std::string_view kPlacement[] = {"x",     "y",    "cx",   "cy",   "rotate",
                                           "scale", "flip", "tint", "gray", "stretch"};

// Moves the listed attributes out, so that after both lists have been taken what remains in
// `attributes` counts as parameters.
Attributes TakeAll(Attributes& attributes, const auto& keys) {
  Attributes taken;
  for (const std::string_view key : keys) {
    if (auto value = Take(attributes, key)) taken.emplace(key, std::move(*value));
  }
  return taken;
}

std::optional<double> NumberIn(const Parameters& parameters, std::string_view name) {
  const auto found = parameters.find(name);
  return found == parameters.end() ? std::nullopt : ToNumber(found->second);
}

bool IsWholeDrawing(pugi::xml_node node) {
  return node.name() == std::string_view("symbol") || node.name() == std::string_view("svg");
}

// The viewBox of a symbol or a file.
std::optional<Box> ViewOf(pugi::xml_node node) {
  const std::vector<double> n = ToNumbers(node.attribute("viewBox").value());
  // Both sizes must be above zero, as BoxOf and FitTransform divide by them.
  if (n.size() == 4 && n[2] > 0 && n[3] > 0) return Box{n[0], n[1], n[2], n[3]};
  const Box box{0, 0, node.attribute("width").as_double(), node.attribute("height").as_double()};
  // Only for a symbol or svg do width and height describe a view; on a shape such as a rect they
  // are its own size.
  if (IsWholeDrawing(node) && box.width > 0 && box.height > 0) return box;
  return std::nullopt;
}

// A side that is not given follows from the other, or from the view.
Box BoxOf(const Parameters& parameters, const std::optional<Box>& view) {
  const auto width = NumberIn(parameters, "w");
  const auto height = NumberIn(parameters, "h");
  if (!view) return {0, 0, width.value_or(0), height.value_or(0)};
  // With a view of 200 by 100 and only w=50, the scale is 0.25 and the height becomes 25. If both
  // sides are given, both stand, whatever the view's proportions.
  const double scale = width ? *width / view->width : height ? *height / view->height : 1;
  return {0, 0, width.value_or(view->width * scale), height.value_or(view->height * scale)};
}

// Read from right to left: the view's centre goes to the origin, is scaled, and goes to the box's
// centre. A view of 100 by 50 in a box of 200 by 200 gives scales of 2 and 4; without `stretch`
// the smaller one serves both axes, so the drawing fills 200 by 100 in the middle. The text starts
// with a space because it is appended to other transforms.
std::string FitTransform(const Box& view, const Box& box, bool stretch) {
  double scaleX = box.width / view.width;
  double scaleY = box.height / view.height;
  if (!stretch) scaleX = scaleY = std::min(scaleX, scaleY);
  return fmt::format(" translate({} {}) scale({} {}) translate({} {})", box.width / 2,
                     box.height / 2, scaleX, scaleY, -view.x - view.width / 2,
                     -view.y - view.height / 2);
}

}  // namespace

// What an element written in C++ sees while it draws: its box, its parameters and a way to add
// markup to the composer's body. It refers to the context instead of copying it, so it must not
// outlive the call of `use` that made it.
class Composer::ElementEasel final : public Easel {
 public:
  ElementEasel(Composer& composer, const Context& context, const Box& box)
      : composer_(composer), context_(context), box_(box) {}

  double width() const override { return box_.width; }
  double height() const override { return box_.height; }

  std::string text(std::string_view name, std::string_view fallback) override {
    // Noted even if the parameter is not given, since `rest` counts whatever was never asked for
    // as left over. Only the element's own values are searched, not the scopes around it.
    asked_.emplace(name);
    const auto found = context_.scope->values.find(name);
    return found == context_.scope->values.end() ? std::string(fallback) : found->second;
  }

  double inherited(std::string_view name, double fallback) override {
    const std::string* outer = context_.scope->find(name);
    // An outer value only replaces the fallback, and only if it reads as a number.
    return number(name, outer ? ToNumber(*outer).value_or(fallback) : fallback);
  }

  Parameters rest() override {
    Parameters rest;
    for (const auto& [name, value] : context_.scope->values) {
      // insert succeeds just for names not asked for before, and marks them as asked. A second
      // call therefore answers nothing, so an element that calls this itself, say to hand the
      // parameters on, keeps `use` from reporting them as unknown.
      if (asked_.insert(name).second) rest.emplace(name, value);
    }
    return rest;
  }

  void add(std::string_view markup) override { composer_.body_ += markup; }
  void draw(const Part& part, const Parameters& parameters) override {
    // Lives on the stack and is linked to the element's own scope; `use` is done with it before
    // this returns.
    const Scope scope{context_.scope, parameters};
    Context context = context_;
    context.scope = &scope;
    if (part) composer_.use({part}, parameters, context);
  }
  std::string newId() override { return composer_.newId(); }
  Library& library() override { return composer_.library_; }
  Place place() const override { return composer_.placeOf(context_); }
  void fail(const std::string& reason) override { composer_.fail(context_, reason); }

 private:
  Composer& composer_;
  const Context& context_;
  Box box_;
  // The box was made from these two, so they are never left over.
  std::set<std::string, std::less<>> asked_ = {"w", "h"};
};

void Composer::draw(const Drawable& drawable, Attributes attributes, const Scope& scope) {
  // The context starts without a part, with only the caller's scope to look names up in.
  use(drawable, std::move(attributes), {{}, &scope});
}

// Draws one part or element as a <g>. The attributes are sorted first: presentation goes onto the
// group, placement becomes a transform or a filter, and the rest are parameters. From then on two
// contexts are in use: `context` is the caller's, for what was written on the <use>, and `inner`
// has the new scope, for what lies within the part.
void Composer::use(const Drawable& drawable, Attributes attributes, Context context) {
  const pugi::xml_node node = drawable.part.node;
  Attributes group = TakeAll(attributes, kPresentation);
  Attributes placing = TakeAll(attributes, kPlacement);
  // From here on only w and h count; a width replaces a w that was given as well.
  if (auto width = Take(attributes, "width")) attributes["w"] = *width;
  if (auto height = Take(attributes, "height")) attributes["h"] = *height;
  if (drawable.part) checkParameters(drawable.part, attributes, context);
  // Nothing has been added to the body yet, so no group is left open.
  if (failed_) return;

  Scope scope{context.scope, std::move(attributes)};
  Context inner = context;
  inner.scope = &scope;
  if (drawable.part) {
    inner.at = drawable.part;
    if (node != node.root().first_child()) declare("params", scope, inner);
    declare("let", scope, inner);
  }
  const std::optional<Box> view = ViewOf(node);
  // Read after the declarations, so that whatever they leave in the scope under w or h shapes the
  // box too.
  const Box box = BoxOf(scope.values, view);
  // Appended from the outside in: the given transform, then the placing of the box, then the
  // fitting of the view into it. The drawing itself thus goes through them in reverse. Without a
  // view there is no fitting, and the contents draw in the box's own units.
  group["transform"] += placement(placing, box.width, box.height, context);
  if (view) group["transform"] += FitTransform(*view, box, placing.contains("stretch"));
  resolvePaints(group, context);
  recolor(placing, group, context);
  inherit(group, inner);

  body_ += fmt::format("<g{}>", Format(group));
  if (drawable.element) {
    ElementEasel easel(*this, inner, box);
    drawable.element->draw(easel);
    // Only after drawing is it known which parameters the element asked for; the others, such as
    // misspelt ones, fail here.
    for (const auto& [name, value] : easel.rest()) {
      fail(context, fmt::format("{} has no parameter \"{}\"", drawable.element->name, name));
    }
  } else if (IsWholeDrawing(node)) {
    addWholeDrawing(inner);
  } else {
    addUsed(inner);
  }
  body_ += "</g>";
}

// The drawing's own presentation attributes get a second group inside the one from `use`. An
// inherited one such as fill thus wins over the same attribute on the <use>, while opacity and
// transform add to it. Whatever else is written on the node, such as its viewBox, does not reach
// the output.
void Composer::addWholeDrawing(Context context) {
  Attributes written = readAttributes(context);
  Attributes group = TakeAll(written, kPresentation);
  resolvePaints(group, context);
  inherit(group, context);
  body_ += fmt::format("<g{}>", Format(group));
  addChildren(context);
  body_ += "</g>";
}

// A part that declares its parameters takes no others, but for those that are known around it.
void Composer::checkParameters(const Part& part, const Parameters& given, const Context& context) {
  const pugi::xml_attribute declared = part.node.attribute("params");
  // Without a declaration a part takes any parameter.
  if (!declared) return;
  const std::vector<Word> words = SplitWords(declared.value()).value_or(std::vector<Word>());
  for (const auto& [name, value] : given) {
    const bool known = name == "w" || name == "h" || lookUp(name, {part, context.scope}) ||
                       std::ranges::count(words, name, &Word::key) > 0;
    if (known) continue;
    fail(context, fmt::format("\"{}\" has no parameter \"{}\"; it has: {}",
                              part.node.attribute("id").value(), name, declared.value()));
  }
}

// The box is put with its corner at x, y or its centre at cx, cy, and turns about its centre.
std::string Composer::placement(Attributes& attributes, double width, double height,
                                const Context& context) {
  const auto number = [&](std::string_view key) { return takeNumber(attributes, key, context); };
  // cx wins over x. With x=10 and a width of 40 the centre is at 30. The argument of value_or is
  // worked out in any case, so x is taken out of the attributes even when cx is given.
  const double x = number("cx").value_or(number("x").value_or(0) + width / 2);
  const double y = number("cy").value_or(number("y").value_or(0) + height / 2);
  std::vector<double> scale = ToNumbers(Take(attributes, "scale").value_or("1"));
  // front() and back() below need at least one number. If there is just one, it serves both axes.
  if (scale.empty()) {
    fail(context, "scale takes one or two numbers");
    return {};
  }
  const std::string flip = Take(attributes, "flip").value_or("");
  // flip="x" mirrors left and right, "xy" both axes. As the box's centre is at the origin by then,
  // a flipped box stays in its place.
  const auto sign = [&](char axis) { return flip.find(axis) == std::string::npos ? 1 : -1; };
  return fmt::format(" translate({} {}) rotate({}) scale({} {}) translate({} {})", x, y,
                     number("rotate").value_or(0), scale.front() * sign('x'),
                     scale.back() * sign('y'), -width / 2, -height / 2);
}

// gray="0..1" drains the colours, and tint="colour,share" then mixes one in.
void Composer::recolor(Attributes& attributes, Attributes& group, const Context& context) {
  if (!attributes.contains("gray") && !attributes.contains("tint")) return;
  const double gray = takeNumber(attributes, "gray", context).value_or(0);
  // Without a tint the share is 0, which leaves only the gray to act.
  const std::vector<std::string> tint = Split(Take(attributes, "tint").value_or("#000,0"), ',');
  const auto color = ToColor(tint[0]);
  // A colour without a share replaces the drawing's colours entirely.
  const auto share = tint.size() > 1 ? ToNumber(tint[1]) : 1.0;
  if (!color || !share) return fail(context, "tint takes a colour and a share, such as red,0.5");
  // Neither would change anything, so the output is spared a filter.
  if (gray == 0 && *share == 0) return;
  const std::string id = newId();
  // The second matrix mixes each channel as c * (1 - share) + colour * share: with a share of
  // 0.25, a channel of 0.8 and a tint of 0.4 give 0.7. Its last row leaves alpha as it is. The
  // region reaches half a box beyond each side, since strokes lie partly outside the bounding box
  // and would be cut off.
  definitions_ += fmt::format(
      R"(<filter id="{0}" x="-50%" y="-50%" width="200%" height="200%">)"
      R"(<feColorMatrix type="saturate" values="{1}"/>)"
      R"(<feColorMatrix values="{2} 0 0 0 {3} 0 {2} 0 0 {4} 0 0 {2} 0 {5} 0 0 0 1 0"/></filter>)",
      id, 1 - gray, 1 - *share, color->r * *share, color->g * *share, color->b * *share);
  // Takes the place of a filter that the group already has.
  group["filter"] = fmt::format("url(#{})", id);
}

}  // namespace bake
