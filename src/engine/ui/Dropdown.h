#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/Button.h"

namespace wk {

// A button that opens a list to choose from.
class Dropdown final : public Button {
 public:
  std::vector<std::string> options;
  Signal<int> onValueChanged;

  Handle<class Text> caption;
  // Below this object, and shown while the drop-down is open. Its children are made from `item`.
  Handle<Object> list;
  // Has a Toggle, and a Text somewhere below it.
  Template item;

  int Value() const { return value_; }
  void SetValue(int value);
  void SetValueQuietly(int value) { value_ = value; }

  void OnClick(const Touch& touch) override;
  void OnBlur() override { list->SetActive(false); }
  void OnEnable() override { list->SetActive(false); }
  void LateUpdate() override;

 private:
  int value_ = 0;
};

}  // namespace wk
