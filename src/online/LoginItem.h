#pragma once

#include "engine/core/Component.h"
#include "online/protocol/LoggedInData.h"

namespace wk {

class Text;

// One row of the settings' account tab: a kind of identity, and the identifier stored under it.
class LoginItem : public Component {
 public:
  LoginType loginType = LoginType::device_id;
  Handle<Text> detailsText;
  // The first shows until an identifier is stored, the second from then on.
  Handle<Object> logInObj, loggedInObj;
  // Marks the kind in use.
  Handle<Object> selected;
  // Says that the login this row started has succeeded; a failure has a window of its own.
  Handle<Object> loggedInNote;

  void Login();
  void UpdateItem();

  void OnEnable() override;

 private:
  void OnLoggedIn();

  bool awaitingLogin_ = false;
};

}  // namespace wk
