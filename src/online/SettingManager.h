#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace wk {

class Button;
class Image;
class LangButton;
class LoginItem;
class Slider;
class Text;
class ToggleSpriteSwap;

// The settings window. Each change takes effect at once, and all of them go to the backend when it closes.
class SettingManager : public Component {
 public:
  struct LangData {
    std::string langIndex;  // the language's code
    std::string langName;
    Sprite langIconSprite;
  };

  Handle<Object> settingTab, activityTab, accountTab, supportTab;
  Handle<Image> settingButtonImage, activityButtonImage, accountButtonImage, supportgButtonImage;
  Sprite deactiveButton, activeButton;
  std::vector<Handle<Object>> tabs;
  Handle<Object> lockedTab;

  Handle<Slider> effectVolumeSlider, musicVolumeSlider, baseZoomSlider;
  Handle<Text> effectVolumePercent, musicVolumePercent, baseZoomPercent;
  // The second and the last are on when their feature is off. Each stands in a row of its own.
  Handle<ToggleSpriteSwap> pushToggle, battleIndicatorsToggle, fpsToggle, adsToggle;
  Handle<Image> langIcon;
  Handle<Text> langText;
  std::vector<LangData> langDataList;
  std::vector<Handle<LangButton>> langButtonArray;
  Handle<Text> versionText, buildText;

  std::vector<Handle<LoginItem>> loginItems;
  Handle<Image> avatar;
  Handle<Text> playerAuthID_text, playerID_text;

  // Set by whoever opens the window.
  bool showTabs = false;
  bool showAdsToggle = false;

  void OpenSettingTab();
  void OpenActivityTab() { OpenTab(*activityTab); }
  void OpenAccoutTab();
  void OpenSupportTab() { OpenTab(*supportTab); }

  void OnMoveEffectVolume();
  void OnMoveMusicVolume();
  void OnMoveBaseZoom();
  void OnSwitchPushToggle(bool isOn);
  void OnSwitchBattleIndicatorsdToggle(bool isOn);
  void OnSwitchThirtyFPSToggle(bool isOn);
  void OnSwitchAdsToggle(bool isOn);
  void ChangeLanguage(const std::string& lang);

  void UpdateAccountTab();
  void CopyPlayerID_ToClipboard() const;
  void CopyPlayerAuthID_ToClipboard() const;
  void OpenURL(const std::string& url) const;
  // At once, without asking.
  void DeleteAccount() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnAppQuit() override;

 private:
  Routine OpenGuardCor();
  void OpenTab(const Object& tab);
  // Whether a switch's change is the player's; if so it sounds.
  bool PlayerSwitched() const;
  void UpdatePercents();
  void UpdateLang();

  // During its first two frames the window sets its own controls, which are no changes of the player's.
  bool isOpened_ = false;
};

// One language to choose.
class LangButton : public Component {
 public:
  Handle<Text> text;
  Handle<Image> icon, buttonImage;
  Sprite buttonSelected, buttonDeselected;
  Handle<Button> button;

  void SetupButton(const SettingManager::LangData& data);
};

}  // namespace wk
