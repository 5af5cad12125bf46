/*
 * Edits one line of text at a caret that counts characters, not bytes. One shared handle,
 * focused_, names the field that has the keyboard. Update passes it the keystrokes, Edit applies
 * them to a decoded copy and stores the result, and LateUpdate hands the text to the label. Caret
 * position, sliding and drawing all rest on the label's laid out glyphs, through CaretX.
 */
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
constexpr Color kSelection{0.25f, 0.5f, 0.85f, 0.8f};

}  // namespace

void InputField::Focus() {
  // The old field must blur before focused_ changes, as OnBlur does nothing for a field without
  // the focus.
  if (focused_ && !Focused()) focused_->OnBlur();
  focused_ = this;
  selected_ = false;
  caret_ = static_cast<int>(DecodeUtf8(text).size());
  blinkStart_ = Time::RealNow();
}

void InputField::SelectAll() {
  Focus();
  // Has to follow Focus, which clears the mark.
  selected_ = !text.empty();
}

void InputField::OnPress(const Touch& touch) {
  Focus();
  const float x = label->Owner().Transform().Inverse().Point(touch.position).x - label->OwnBox().LocalRect().min.x;
  while (caret_ > 0 && x < (CaretX(caret_ - 1) + CaretX(caret_)) / 2) --caret_;
}

void InputField::OnBlur() {
  if (!Focused()) return;
  // Cleared first, so a handler finds the field without focus and may focus another.
  focused_ = nullptr;
  onEndEdit.Raise(text);
}

void InputField::OnDisable() {
  // Gives up the keyboard without raising onEndEdit.
  if (Focused()) focused_ = nullptr;
}

void InputField::Update() {
  for (const Input::Keystroke& stroke : Input::Get().Keystrokes()) {
    // Asked again for each keystroke, since an earlier one may have ended the focus.
    if (Focused() && Usable()) Edit(stroke);
  }
}

void InputField::Edit(const Input::Keystroke& stroke) {
  const bool replaces =
      !stroke.text.empty() || stroke.key == Key::paste || stroke.key == Key::backspace || stroke.key == Key::erase;
  // A marked text is dropped before the key is applied. The caret then falls to 0, and backspace
  // finds nothing more to remove.
  std::u32string letters = selected_ && replaces ? U"" : DecodeUtf8(text);
  // A letter's key is reported just before the text that it types.
  if (replaces || stroke.key >= Key::escape) selected_ = false;
  const int length = static_cast<int>(letters.size());
  // The text is public and may have become shorter since the last keystroke.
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
    // onEndEdit is raised before onSubmit.
    case Key::enter: OnBlur(); return onSubmit.Raise(text);
    default: break;
  }
  for (const char32_t letter : DecodeUtf8(typed)) {
    const bool full = characterLimit > 0 && std::ssize(letters) >= characterLimit;
    // Control characters are left out, so pasted line breaks do not split the line. Beyond the
    // limit, letters are dropped one by one.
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
  // The caret stands at the right end of the glyph before it.
  return caret == 0 ? 0 : glyphs[caret - 1].pen.x + glyphs[caret - 1].advance;
}

void InputField::LateUpdate() {
  label->text = text;
  if (placeholder) placeholder->SetActive(text.empty());
  // With the caret at 340 in a label 300 wide this is 43, and the label slides that far left.
  const float beyond = CaretX(caret_) + kCaretWidth - label->OwnBox().Size().x;
  label->Owner().localPosition.x = Focused() ? -std::max(beyond, 0.f) : 0;
}

void InputField::Draw(DrawList& list, const UiState& state) {
  if (!Focused()) return;
  const Rect line = label->OwnBox().RectIn(Owner());
  const auto mark = [&](float from, float to, Color color) {
    const float middle = line.Centre().y, half = label->style.size * 0.55f;
    list.AddRect({{line.min.x + from, middle - half}, {line.min.x + to, middle + half}}, state.toScreen,
                 color * state.tint);
  };
  const float caret = CaretX(caret_);
  if (selected_) {
    mark(0, caret, kSelection);
  } else if (std::fmod(Time::RealNow() - blinkStart_, 1.0) <= 0.6) {
    mark(caret, caret + kCaretWidth, label->color);
  }
}

}  // namespace wk
