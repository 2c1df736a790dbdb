/*
 * Shows typeset text as a sprite, and lets a field edit such a text. Label::setText shortens the
 * text if a widest width is set, has Typeset make a picture of it and installs that as the
 * sprite's frame. TextField keeps the accepted value_ apart from draft_, the characters being
 * typed, and refresh chooses which to show. focusedField is the field that has the keyboard, or
 * null.
 */
#include "engine/scene/Label.h"

#include <utility>

#include "engine/base/Text.h"
#include "engine/render/Typesetter.h"

namespace engine {
namespace {

constexpr float kCaretBlinkSeconds = 0.5f;
constexpr std::size_t kLongestDraft = 12;
constexpr int kPlaceholderOpacity = 128;

TextField* focusedField = nullptr;

// As many characters as fit, counted from the kept end, and "…" on the other.
std::string Shorten(std::string_view text, const TextStyle& style, float width, bool keepEnd) {
  if (TextWidth(text, style) <= width) return std::string(text);
  // Cutting whole characters rather than bytes keeps a UTF-8 sequence from being split.
  const std::u32string characters = DecodeUtf8(text);
  const auto cut = [&](std::size_t count) {
    return keepEnd ? EncodeUtf8(U"…" + characters.substr(characters.size() - count))
                   : EncodeUtf8(characters.substr(0, count) + U"…");
  };
  std::size_t fitting = 0;
  // Halves the range between a count that fits and one that does not. If 6 of 10 characters fit,
  // it tries 5, 7 and 6 and stops at 6. If none fit, "…" stands alone.
  for (std::size_t tooMany = characters.size(); tooMany - fitting > 1;) {
    const std::size_t count = (fitting + tooMany) / 2;
    (TextWidth(cut(count), style) <= width ? fitting : tooMany) = count;
  }
  return cut(fitting);
}

}  // namespace

Label* Label::create(std::string_view text, TextStyle style, Vec2 position) {
  auto* label = Make<Label>(std::move(style));
  label->setText(text);
  label->setPosition(position);
  return label;
}

void Label::setText(std::string_view text) { setText(text, Keep::kStart); }

void Label::setText(std::string_view text, Keep keep) {
  if (text == text_ && keep == keep_) return;
  text_ = text;
  keep_ = keep;
  const std::string shown =
      widest_ > 0 ? Shorten(text_, style_, widest_, keep == Keep::kEnd) : text_;
  Texture* texture = Typeset(shown, style_);
  setFrame(texture ? SpriteFrame::of(texture) : SpriteFrame{});
}

void Label::setWidest(float width) {
  widest_ = width;
  // Emptying text_ first gets a text past the check for unchanged text in setText, so that it is
  // typeset again at the new width.
  setText(std::exchange(text_, {}), keep_);
}

TextField* TextField::create(std::string_view placeholder, TextStyle style, Vec2 position) {
  auto* field = Make<TextField>(std::move(style));
  field->placeholder_ = placeholder;
  field->setPosition(position);
  field->refresh();
  return field;
}

TextField::~TextField() {
  // Without this, focused() would return a destroyed field.
  if (focusedField == this) focusedField = nullptr;
}

void TextField::setValue(std::string_view value) {
  value_ = value;
  refresh();
}

int TextField::characterCount() const { return CountCharacters(value_); }

void TextField::openKeyboard() {
  // This may be the same field: reopening it drops its draft and unschedules the old blinking
  // before it is scheduled anew.
  if (focusedField) focusedField->cancel();
  focusedField = this;
  caretShown_ = true;
  schedule(&TextField::blinkCaret, kCaretBlinkSeconds);
  refresh();
}

TextField* TextField::focused() { return focusedField; }

void TextField::type(std::string_view text) {
  // Characters beyond the limit are dropped from the end: with 10 typed, a further 5 add only the
  // first 2.
  draft_ = (draft_ + DecodeUtf8(text)).substr(0, kLongestDraft);
  refresh();
}

void TextField::eraseLast() {
  if (!draft_.empty()) draft_.pop_back();
  refresh();
}

void TextField::confirm() {
  // Taken before cancel, which clears the draft. The keyboard is given up before the delegate is
  // called, so the delegate may open it again.
  const std::string text = EncodeUtf8(draft_);
  cancel();
  if (!delegate_ || !delegate_->onTextFieldInsertText(this, text)) setValue(text);
}

void TextField::cancel() {
  if (focusedField != this) return;
  // Must come before refresh, which would otherwise still show the draft and caret.
  focusedField = nullptr;
  draft_.clear();
  unschedule(&TextField::blinkCaret);
  refresh();
}

void TextField::onStageChanged() {
  if (!isOnStage()) cancel();
}

void TextField::blinkCaret() {
  caretShown_ = !caretShown_;
  refresh();
}

void TextField::refresh() {
  const bool editing = focusedField == this;
  setOpacity(editing || !value_.empty() ? kOpaque : kPlaceholderOpacity);
  // What is being typed keeps its end in sight, where the caret is.
  if (editing) return setText(EncodeUtf8(draft_) + (caretShown_ ? '|' : ' '), Keep::kEnd);
  // The placeholder is only shown; value() still returns an empty text.
  setText(value_.empty() ? placeholder_ : value_);
}

}  // namespace engine
