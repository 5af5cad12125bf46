/*
 * Shows the player's settings in sliders and toggles and writes each change straight into
 * DataManager, while the post to the backend waits until the window is disabled or the app quits.
 * For two frames after opening, isOpened_ makes the handlers ignore their controls, so that
 * filling these in does not pass for the player's doing. The account tab is also redrawn when
 * OnLoggedIn is raised, and the language part when the localization changes.
 */
#include "online/SettingManager.h"

#include <fmt/format.h>

#include "battle/flow/CameraScroller.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/CustomUtilies.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "frame/ToggleSpriteSwap.h"
#include "online/LoginItem.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "store/AdsManager.h"

namespace wk {
namespace {

// A reference, so the handlers change DataManager's own record, which is the one in force.
SettingData& Chosen() { return DataManager::instance->settingData; }

}  // namespace

void SettingManager::OnEnable() {
  Listen(LocalizationManager::OnLocalizationChanged, &SettingManager::UpdateLang);
  // Comes before OpenSettingTab, whose filling of the controls it has to cover.
  StartRoutine(OpenGuardCor());
  for (const Handle<Object>& tab : tabs) tab->SetActive(showTabs);
  lockedTab->SetActive(showTabs);
  // Switches the toggle's parent, so that whatever else sits under it goes too.
  adsToggle->Owner().Parent()->SetActive(showAdsToggle);
  OpenSettingTab();

  Listen(EventManager::OnLoggedIn, &SettingManager::UpdateAccountTab);
  Listen(pushToggle->onValueChanged, &SettingManager::OnSwitchPushToggle);
  Listen(battleIndicatorsToggle->onValueChanged, &SettingManager::OnSwitchBattleIndicatorsdToggle);
  Listen(fpsToggle->onValueChanged, &SettingManager::OnSwitchThirtyFPSToggle);
  Listen(adsToggle->onValueChanged, &SettingManager::OnSwitchAdsToggle);
}

void SettingManager::OnDisable() {
  LoginManager::instance->SaveSettings();
  // The new zoom reaches the camera here, as moving the slider just stores it. There may be no
  // CameraScroller while the window is open.
  if (CameraScroller::instance) CameraScroller::instance->SetBaseZoom(Chosen().baseZoom);
}

void SettingManager::OnAppQuit() { LoginManager::instance->SaveSettings(); }

Routine SettingManager::OpenGuardCor() {
  // True means just opened, not open: it falls back to false while the window is still showing.
  isOpened_ = true;
  co_await NextFrame();
  co_await NextFrame();
  isOpened_ = false;
}

// `tab` is compared by address, so it must be one of the four pages; with any other object all
// four would close.
void SettingManager::OpenTab(const Object& tab) {
  for (const auto& [page, button] : {std::pair{settingTab, settingButtonImage},
                                     {activityTab, activityButtonImage},
                                     {accountTab, accountButtonImage},
                                     {supportTab, supportgButtonImage}}) {
    page->SetActive(page == &tab);
    button->sprite = page == &tab ? activeButton : deactiveButton;
  }
  AudioManager::instance->PlayEffectSound(AudioManager::switchElement);
}

void SettingManager::OpenSettingTab() {
  OpenTab(*settingTab);
  effectVolumeSlider->SetValueQuietly(Chosen().effectVolume);
  musicVolumeSlider->SetValueQuietly(Chosen().musicVolume);
  baseZoomSlider->SetValueQuietly(Chosen().baseZoom);
  // Reads the sliders, so it has to follow the lines that set them.
  UpdatePercents();
  pushToggle->Initialize(Chosen().pushOn);
  // This toggle is reversed: it is on when the indicators are off, and its handler turns the value
  // back.
  battleIndicatorsToggle->Initialize(!Chosen().battleIndicatorsOn);
  fpsToggle->Initialize(Chosen().thirtyFPS);
  // Reversed as well: on means that the permission for ads is not given.
  adsToggle->Initialize(!DataManager::instance->adsPermission);
  UpdateLang();
}

void SettingManager::OpenAccoutTab() {
  OpenTab(*accountTab);
  UpdateAccountTab();
}

void SettingManager::UpdatePercents() {
  // Slider values are fractions: 0.256 reads "26%".
  const auto percent = [](const Slider& slider) { return fmt::format("{}%", RoundToInt(slider.Value() * 100)); };
  effectVolumePercent->text = percent(*effectVolumeSlider);
  musicVolumePercent->text = percent(*musicVolumeSlider);
  baseZoomPercent->text = percent(*baseZoomSlider);
}

void SettingManager::OnMoveEffectVolume() {
  if (isOpened_) return;
  Chosen().effectVolume = effectVolumeSlider->Value();
  UpdatePercents();
}

void SettingManager::OnMoveMusicVolume() {
  if (isOpened_) return;
  Chosen().musicVolume = musicVolumeSlider->Value();
  // Called after the new volume is stored, so that the update can find it.
  AudioManager::instance->UpdateMusicVolume();
  UpdatePercents();
}

void SettingManager::OnMoveBaseZoom() {
  if (isOpened_) return;
  Chosen().baseZoom = baseZoomSlider->Value();
  UpdatePercents();
}

// Tells whether a toggle's change came from the player, and if so plays the tap. Each call may
// make a sound, so a handler should ask once.
bool SettingManager::PlayerSwitched() const {
  if (!isOpened_) AudioManager::instance->PlayEffectSound(AudioManager::tap);
  return !isOpened_;
}

void SettingManager::OnSwitchPushToggle(bool isOn) {
  if (PlayerSwitched()) Chosen().pushOn = isOn;
}

void SettingManager::OnSwitchBattleIndicatorsdToggle(bool isOn) {
  if (PlayerSwitched()) Chosen().battleIndicatorsOn = !isOn;
}

void SettingManager::OnSwitchThirtyFPSToggle(bool isOn) {
  if (!PlayerSwitched()) return;
  Chosen().thirtyFPS = isOn;
  // Takes effect at once, without waiting for the settings to be saved.
  Screen::Get().targetFrameRate = isOn ? 30 : 60;
}

void SettingManager::OnSwitchAdsToggle(bool isOn) {
  // This choice is not written to the settings record here; it goes through AdsManager.
  if (PlayerSwitched()) AdsManager::instance->SetAdsPermissions(!isOn);
}

// Does not redraw the window itself; UpdateLang listens to OnLocalizationChanged for that.
void SettingManager::ChangeLanguage(const std::string& lang) { LocalizationManager::SetLanguage(lang); }

void SettingManager::UpdateLang() {
  buildText->text = Localize("Setting", "25") + " " + DataManager::instance->buildNumber;
  // Contains the build line, so buildText has to be written first.
  versionText->text = Localize("Setting", "24") + " " + Platform::Get().appVersion + "\n" + buildText->text;
  for (const LangData& language : langDataList) {
    // If no entry has the chosen language, the label and the icon keep what they showed before.
    if (language.langIndex != Chosen().language) continue;
    langText->text = language.langName;
    langIcon->sprite = language.langIconSprite;
  }
  for (std::size_t i = 0; i < langButtonArray.size(); ++i) {
    // The buttons are a fixed set: with five of them and three languages, the first three are
    // filled in and the last two hidden.
    langButtonArray[i]->Owner().SetActive(i < langDataList.size());
    if (i < langDataList.size()) langButtonArray[i]->SetupButton(langDataList[i]);
  }
}

void SettingManager::UpdateAccountTab() {
  const AllPlayerData& player = DataManager::instance->allPlayerData;
  // The screen shows the identity masked, whereas CopyPlayerAuthID_ToClipboard copies it in full.
  playerAuthID_text->text = MaskedIdentity(player.authIdent);
  playerID_text->text = std::to_string(player.loginID);
  avatar->sprite = DataManager::setting->avatar.at(player.avatarID);
  for (const Handle<LoginItem>& item : loginItems) item->UpdateItem();
}

void SettingManager::CopyPlayerID_ToClipboard() const {
  // Takes the number from LoginManager and not from the label, so it does not depend on the
  // account tab having been drawn.
  CustomUtilies::CopyToClipboard(std::to_string(LoginManager::PlayerId()));
}

void SettingManager::CopyPlayerAuthID_ToClipboard() const {
  CustomUtilies::CopyToClipboard(DataManager::instance->allPlayerData.authIdent);
}

void SettingManager::OpenURL(const std::string& url) const { Platform::Get().OpenUrl(url); }

void SettingManager::DeleteAccount() const { LoginManager::instance->DeleteAccount(); }

void LangButton::SetupButton(const SettingManager::LangData& data) {
  const bool current = data.langIndex == Chosen().language;
  text->text = data.langName;
  icon->sprite = data.langIconSprite;
  buttonImage->sprite = current ? buttonSelected : buttonDeselected;
  // The language in use cannot be chosen again.
  button->interactable = !current;
}

}  // namespace wk
