// Text in a TrueType font, and the field in which a player types it.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

enum class Align { kStart, kCentre };  // Start: the left, or the top.

struct TextStyle {
  std::string font;
  float size = 0;
  Size box;  // The text wraps in it and is cut off at it. Empty: as large as the text.
  Align horizontal = Align::kCentre;
  Align vertical = Align::kStart;
};

// White until it is given a colour; anchored at its centre.
class Label : public Sprite {
 public:
  static Label* create(std::string_view text, TextStyle style, Vec2 position = {});
  explicit Label(TextStyle style) : style_(std::move(style)) {}

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  // A text wider than this is shown cut short, on one line, with "…" where it is cut. 0: any.
  void setWidest(float width);

 protected:
  enum class Keep { kStart, kEnd };
  void setText(std::string_view text, Keep keep);

 private:
  TextStyle style_;
  std::string text_;
  float widest_ = 0;
  Keep keep_ = Keep::kStart;
};

class TextField;

class TextFieldDelegate {
 public:
  // The player confirmed `text`. Returning true keeps the field from taking it itself.
  virtual bool onTextFieldInsertText(TextField* field, std::string_view text) = 0;

 protected:
  ~TextFieldDelegate() = default;
};

// One line. While it has the keyboard it shows what is being typed, with a caret.
class TextField : public Label {
 public:
  static TextField* create(std::string_view placeholder, TextStyle style, Vec2 position = {});
  using Label::Label;
  ~TextField() override;

  const std::string& value() const { return value_; }
  void setValue(std::string_view value);
  int characterCount() const;
  // The delegate outlives the field: as a rule it is an ancestor.
  void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
  void openKeyboard();

  // The host's side: the field that has the keyboard, if any, and the keys.
  static TextField* focused();
  void type(std::string_view text);
  void eraseLast();
  void confirm();
  void cancel();

 protected:
  void onStageChanged() override;

 private:
  void blinkCaret();
  void refresh();

  std::string placeholder_;
  std::string value_;
  std::u32string draft_;
  bool caretShown_ = false;
  TextFieldDelegate* delegate_ = nullptr;
};

}  // namespace engine
