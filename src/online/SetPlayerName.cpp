/*
 * Checks the typed nickname and, if it is valid and new, stores it, posts it with the settings and
 * raises OnProfileUpdate before closing the modal. A refused name keeps the modal open, returns
 * the focus to the field and changes the heading for a second.
 */
#include "online/SetPlayerName.h"

#include <algorithm>

#include "engine/text/RichText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "frame/MenuManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "store/AnalyticsManager.h"
#include "tutorial/TutorialManager.h"

namespace wk {

bool SetPlayerName::ValidPass(std::string_view nick) {
  static constexpr std::pair<char32_t, char32_t> kAllowed[] = {
      {U'A', U'Z'}, {U'a', U'z'}, {U'0', U'9'}, {0x0400, 0x04FF}, {0x4E00, 0x9FA5}};
  const auto allowed = [](char32_t character) {
    return std::ranges::any_of(kAllowed,
                               [&](auto range) { return character >= range.first && character <= range.second; });
  };
  // Compares decoded characters, not bytes, as a Cyrillic letter takes two bytes in UTF-8. One
  // character outside the ranges refuses the whole name: "a b" fails on its space.
  return !nick.empty() && std::ranges::all_of(DecodeUtf8(nick), allowed);
}

void SetPlayerName::OnEnable() {
  inputField->text = DataManager::instance->allPlayerData.nickName;
  inputField->SelectAll();
  topText->text = Localize("Modals", "3");
}

void SetPlayerName::SetupPlayerName() {
  if (!ValidPass(inputField->text)) {
    inputField->Focus();
    // Without this, a second refusal 0.6 seconds after the first would lose its heading after 0.4
    // seconds, when the older routine puts the usual one back.
    notValidCor_.Stop();
    notValidCor_ = StartRoutine(NotValidTextCor());
    return;
  }
  if (TutorialManager::StoryIsShowing()) TutorialManager::instance->NicknameChanged();
  // Stores the new name and compares the old one with it, so confirming an unchanged name posts
  // nothing. SaveSettings must come after, since it posts the stored nickname.
  if (std::exchange(DataManager::instance->allPlayerData.nickName, inputField->text) != inputField->text) {
    LoginManager::instance->SaveSettings();
    AnalyticsManager::instance->SendEvent("Enter_nickname");
    EventManager::OnProfileUpdate.Raise();
  }
  MenuManager::instance->CloseModal();
}

Routine SetPlayerName::NotValidTextCor() {
  topText->text = Localize("Modals", "48");
  co_await Seconds(1);
  topText->text = Localize("Modals", "3");
}

}  // namespace wk
