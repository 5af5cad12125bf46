/*
 * Makes the choices anew from the options at each opening, so that changed options show up the
 * next time, and refreshes the caption every frame.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Text.h"

namespace wk {

void Dropdown::SetValue(int value) {
  if (value == value_) return;
  value_ = value;
  onValueChanged.Raise(value);
}

void Dropdown::OnClick(const Touch& touch) {
  list->DestroyChildren();
  list->SetActive(!list->ActiveSelf());
  for (int i = 0; list->ActiveSelf() && i < std::ssize(options); ++i) {
    Toggle& choice = item.Instantiate<Toggle>(*list);
    choice.Owner().GetInChildren<Text>()->text = options[i];
    // Quiet, since marking the current choice changes no value.
    choice.SetOnQuietly(i == value_);
    choice.onClick.Add(this, [this, i] {
      list->SetActive(false);
      SetValue(i);
    });
  }
  Button::OnClick(touch);
}

// SetValue checks no range, so the index is checked here.
void Dropdown::LateUpdate() { caption->text = value_ >= 0 && value_ < std::ssize(options) ? options[value_] : ""; }

}  // namespace wk
