#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace wk {

class InputField;
class Text;

// The modal in which the player chooses a nickname.
class SetPlayerName : public Component {
 public:
  Handle<InputField> inputField;
  Handle<Text> topText;

  // Latin and Cyrillic letters, digits and CJK ideographs; at least one.
  static bool ValidPass(std::string_view nick);
  void SetupPlayerName();

  void OnEnable() override;

 private:
  Routine NotValidTextCor();

  RoutineHandle notValidCor_;
};

}  // namespace wk
