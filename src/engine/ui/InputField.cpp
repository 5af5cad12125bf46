#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"

namespace wk {
namespace {

constexpr float kCaretWidth = 3;

}  // namespace

void InputField::Focus() {
  if (focused_ && !Focused()) focused_->OnBlur();
  focused_ = this;
  caret_ = static_cast<int>(DecodeUtf8(text).size());
  blinkStart_ = Time::RealNow();
}

void InputField::OnPress(const Touch& touch) {
  Focus();
  const float x = label->Owner().Transform().Inverse().Point(touch.position).x - label->OwnBox().LocalRect().min.x;
  while (caret_ > 0 && x < (CaretX(caret_ - 1) + CaretX(caret_)) / 2) --caret_;
}

void InputField::OnBlur() {
  if (!Focused()) return;
  focused_ = nullptr;
  onEndEdit.Raise(text);
}

void InputField::OnDisable() {
  if (Focused()) focused_ = nullptr;
}

void InputField::Update() {
  for (const Input::Keystroke& stroke : Input::Get().Keystrokes()) {
    if (Focused() && Usable()) Edit(stroke);
  }
}

void InputField::Edit(const Input::Keystroke& stroke) {
  std::u32string letters = DecodeUtf8(text);
  const int length = static_cast<int>(letters.size());
  caret_ = std::min(caret_, length);
  blinkStart_ = Time::RealNow();

  std::string typed = stroke.text;
  switch (stroke.key) {
    case Key::left: caret_ = std::max(caret_ - 1, 0); break;
    case Key::right: caret_ = std::min(caret_ + 1, length); break;
    case Key::home: caret_ = 0; break;
    case Key::end: caret_ = length; break;
    case Key::erase: letters.erase(caret_, 1); break;
    case Key::backspace:
      if (caret_ > 0) letters.erase(--caret_, 1);
      break;
    case Key::paste: typed = Platform::Get().Clipboard(); break;
    case Key::escape: return OnBlur();
    case Key::enter: OnBlur(); return onSubmit.Raise(text);
    default: break;
  }
  for (const char32_t letter : DecodeUtf8(typed)) {
    const bool full = characterLimit > 0 && std::ssize(letters) >= characterLimit;
    if (letter >= ' ' && !full) letters.insert(caret_++, 1, letter);
  }

  if (std::string edited = EncodeUtf8(letters); edited != text) {
    text = std::move(edited);
    onValueChanged.Raise(text);
  }
}

float InputField::CaretX(int caret) const {
  const auto& glyphs = label->Laid().glyphs;
  caret = std::min(caret, static_cast<int>(glyphs.size()));
  return caret == 0 ? 0 : glyphs[caret - 1].pen.x + glyphs[caret - 1].advance;
}

void InputField::LateUpdate() {
  label->text = text;
  if (placeholder) placeholder->SetActive(text.empty());
  const float beyond = CaretX(caret_) + kCaretWidth - label->OwnBox().Size().x;
  label->Owner().localPosition.x = Focused() ? -std::max(beyond, 0.f) : 0;
}

void InputField::Draw(DrawList& list, const UiState& state) {
  if (!Focused() || std::fmod(Time::RealNow() - blinkStart_, 1.0) > 0.6) return;
  const Rect line = label->OwnBox().RectIn(Owner());
  const Vec2 centre{line.min.x + CaretX(caret_) + kCaretWidth / 2, line.Centre().y};
  list.AddRect(Rect::Around(centre, {kCaretWidth / 2, label->style.size * 0.55f}), state.toScreen,
               label->color * state.tint);
}

}  // namespace wk
