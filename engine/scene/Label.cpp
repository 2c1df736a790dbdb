#include "engine/scene/Label.h"

#include "engine/base/Text.h"
#include "engine/render/Typesetter.h"

namespace engine {
namespace {

constexpr float kCaretBlinkSeconds = 0.5f;
constexpr std::size_t kLongestDraft = 12;
constexpr int kPlaceholderOpacity = 128;

TextField* focusedField = nullptr;

}  // namespace

Label* Label::create(std::string_view text, TextStyle style, Vec2 position) {
  auto* label = Make<Label>(std::move(style));
  label->setText(text);
  label->setPosition(position);
  return label;
}

void Label::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Texture* texture = Typeset(text_, style_);
  setFrame(texture ? SpriteFrame::of(texture) : SpriteFrame{});
}

TextField* TextField::create(std::string_view placeholder, TextStyle style, Vec2 position) {
  auto* field = Make<TextField>(std::move(style));
  field->placeholder_ = placeholder;
  field->setPosition(position);
  field->refresh();
  return field;
}

TextField::~TextField() {
  if (focusedField == this) focusedField = nullptr;
}

void TextField::setValue(std::string_view value) {
  value_ = value;
  refresh();
}

int TextField::characterCount() const { return CountCharacters(value_); }

void TextField::openKeyboard() {
  if (focusedField) focusedField->cancel();
  focusedField = this;
  caretShown_ = true;
  schedule(&TextField::blinkCaret, kCaretBlinkSeconds);
  refresh();
}

TextField* TextField::focused() { return focusedField; }

void TextField::type(std::string_view text) {
  draft_ = (draft_ + DecodeUtf8(text)).substr(0, kLongestDraft);
  refresh();
}

void TextField::eraseLast() {
  if (!draft_.empty()) draft_.pop_back();
  refresh();
}

void TextField::confirm() {
  const std::string text = EncodeUtf8(draft_);
  cancel();
  if (!delegate_ || !delegate_->onTextFieldInsertText(this, text)) setValue(text);
}

void TextField::cancel() {
  if (focusedField != this) return;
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
  if (editing) return setText(EncodeUtf8(draft_) + (caretShown_ ? '|' : ' '));
  setText(value_.empty() ? placeholder_ : value_);
}

}  // namespace engine
