// Turns parts, with their parameters and the baker's other additions, into one plain SVG document.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "tools/bake/drawing/Element.h"
#include "tools/bake/drawing/Library.h"
#include "tools/bake/drawing/Markup.h"

namespace bake {

// Parameters, and those of the parts around them.
struct Scope {
  const Scope* outer = nullptr;
  Parameters values;

  const std::string* find(std::string_view name) const;
};

// What a <use> or a layer of a picture draws: one or the other.
struct Drawable {
  Part part;
  const Element* element = nullptr;
};

class Composer {
 public:
  // `origin` is blamed for mistakes outside any SVG source.
  Composer(Library& library, Place origin) : library_(library), origin_(std::move(origin)) {}

  // Draws like a <use> with these attributes.
  void draw(const Drawable& drawable, Attributes attributes, const Scope& scope);
  // All that was drawn, showing `box`.
  std::string document(const Box& box) const;

 private:
  class ElementEasel;

  // What an element inherits.
  struct Context {
    Part at;  // the element in hand
    const Scope* scope;
    Attributes style;
    cairo_matrix_t toPicture{1, 0, 0, 1, 0, 0};
    int depth = 0;
  };

  Place placeOf(const Context& context) const;
  void fail(const Context& context, const std::string& reason);
  const std::string* lookUp(std::string_view name, const Context& context);
  std::string substitute(std::string_view text, const Context& context);
  std::string evaluate(std::string_view expression, const Context& context);
  std::optional<double> takeNumber(Attributes& attributes, std::string_view key,
                                   const Context& context);
  void declare(const char* list, Scope& scope, const Context& context);
  std::string newId();

  void addChildren(const Context& context);
  void addRepeated(const Context& context);
  void addElement(Context context);
  void addUsed(Context context);
  void addWholeDrawing(Context context);
  void addAsWritten(Context context);
  void addToon(Attributes attributes, const Context& context);
  Attributes readAttributes(const Context& context);
  void resolvePaints(Attributes& attributes, const Context& context);
  std::string define(std::string_view reference, const Context& context);
  Part findPart(std::string_view reference, const Context& context);
  static void inherit(Attributes& attributes, Context& context);

  void use(const Drawable& drawable, Attributes attributes, Context context);
  void checkParameters(const Part& part, const Parameters& given, const Context& context);
  std::string placement(Attributes& attributes, double width, double height,
                        const Context& context);
  void recolor(Attributes& attributes, Attributes& group, const Context& context);

  Library& library_;
  Place origin_;
  std::string body_;
  std::string definitions_;
  std::map<std::string, std::string> definedIds_;  // by markup
  std::deque<std::string> workedOut_;              // keeps what lookUp points to
  int ids_ = 0;
  bool failed_ = false;
};

}  // namespace bake
