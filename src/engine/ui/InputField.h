#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace wk {

// One line of text for the player to edit.
class InputField final : public Control {
 public:
  std::string text;
  // In characters; 0 is none.
  int characterLimit = 0;
  // Raised by the player's edits only.
  Signal<const std::string&> onValueChanged;
  // The field lost the keyboard: by Enter, which also submits, or by a touch elsewhere.
  Signal<const std::string&> onEndEdit, onSubmit;

  // Left-aligned and unwrapped. It slides to keep the caret in view, so its parent should be a mask.
  Handle<class Text> label;
  // Shown while the text is empty.
  Handle<Object> placeholder;

  bool Focused() const { return focused_ == this; }
  void Focus();
  // Takes the keyboard with the text marked: typing replaces it, and an arrow key or a touch keeps it.
  void SelectAll();

  void OnPress(const Touch& touch) override;
  void OnBlur() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void Draw(DrawList& list, const UiState& state) override;

 private:
  void Edit(const Input::Keystroke& stroke);
  // From the label's left edge.
  float CaretX(int caret) const;

  static inline Handle<InputField> focused_;

  int caret_ = 0;
  bool selected_ = false;
  double blinkStart_ = 0;
};

}  // namespace wk
