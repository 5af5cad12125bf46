#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "frame/Windows.h"
#include "state/config/Records.h"

namespace wk {

class Animator;
class BlurSource;
class Chapter;
class ChestDescriptionPopup;
class Image;
class InputGate;
class LevelItem;
class MobDescriptionPopup;
class Text;
struct ChestRewardSetting;
enum class ShopOpenPlacement;

// The main menu's controller. It opens the menu's four kinds of window by name, keeps the header up to date, and leads
// from the campaign map into a chapter and on into a mission.
class MenuManager : public Component {
 public:
  static inline Handle<MenuManager> instance;

  // Normal windows show one at a time; pages turn inside the book and the scroll; modals lie over all of them.
  WindowList NormalPanels, BookPanels, ScrollPanels, ModalPanels;
  Handle<Object> Tint, modalTint;
  Handle<BlurSource> UICamera;
  Handle<Object> BookPanel, ScrollPanel;
  std::vector<Color> BookColors;
  Handle<Image> noResourceIcon, buyConfirmationIcon;
  Handle<Text> buyConfirmationCountText, modalInfoText;
  Handle<MobDescriptionPopup> mobDescriptionPopup;
  Handle<ChestDescriptionPopup> chestRewardPopup;

  // The header.
  Handle<Text> energyText, energyTooltipText, energyTooltipNote;
  Handle<Object> energyTooltip, energyTooltipCountdown;
  Handle<Animator> energyAnimator;
  Handle<Text> playerNickname;
  Handle<Image> playerAvatar, playerFrame;
  Handle<Image> dailyQuestIcon;
  Sprite dailyQuest_completed, dailyQuest_notCompleted;

  // The campaign map.
  std::vector<Handle<Chapter>> chapters;
  // Chapters up to this one are always drawn; later ones appear as the player comes near.
  int maxStartOpenChapter = 0;
  float missionFlagSizeMult = 1;
  bool inChapter = false;
  Handle<Animator> menuInterfaceAnim;
  Handle<Text> chapterLabelText;
  Handle<InputGate> eventSystem;

  // What the map view shows, and what the castle view shows.
  std::vector<Handle<Object>> menuObjects, castleObjects;

  static bool IsTabletScreen();

  // Windows: MenuManagerWindows.cpp.

  void OpenNormalPanel(std::string panelName) { StartRoutine(OpenNormalPanelCor(std::move(panelName))); }
  // Ends when the windows before it have closed and this one has begun to open, or, without opening it, when another
  // open has begun while it waited.
  Routine OpenNormalPanelCor(std::string panelName);
  // Closes the book if it is open, and otherwise the normal windows.
  void ClosePanels();
  void OpenBookPanel(const std::string& panelName);
  void OpenScrollPanel(const std::string& panelName);
  void CloseScrollPanel();
  void OpenModal(const std::string& panelName);
  // Closes every modal.
  void CloseModal() { StartRoutine(CloseModalCor()); }
  Routine CloseModalCor();

  // The index is that of a material, or else of a game item.
  void OpenNoResource(int resourceIndex, bool isResoure);
  void OpenBuyConfirmation(int resourceIndex, bool isResoure, int count);
  void ShowChestDetailPopup(const ChestRewardSetting& setting);
  void ShowModalInfo(std::string text);
  void ShowMobDetails(const EnemySetting& setting);
  void OpenShop(ShopOpenPlacement placement);
  void OpenSettings();
  // The city hall, with that building selected.
  void ShowBuilding(const std::string& itemName);
  void ShowAcademyBuilding() { ShowBuilding("Академия"); }
  void ShowMageGuildBuilding() { ShowBuilding("Гильдия магов"); }

  // The campaign: MenuManagerCampaign.cpp.

  void UpdateChaptersAndLevels();
  void UpdateChapters();
  void SelectLevel(int level);
  // Selects that flag's mission on its next difficulty, and fills the card.
  void ShowMission(const LevelItem& flag);
  // Enters DataManager::curChapter.
  void ChapterIn();
  void ChapterOut();
  // Starts the selected mission, or opens the window that says why not.
  void LoadLevel();
  bool CheckMissionBuildings(const MissionSetting& missionSetting);

  // The header and the two views: MenuManager.cpp.

  // Sets the menu up for the account, once that is logged in.
  void StartCheck();
  void ShowMenuPanelsOnLoadedScene();
  void ShowDailyRewardPanel();
  void UpdateEnergyText();
  void PlayRestoreEnergyEffect();
  void ShowEnergyTooltip();
  void UpdatePlayerProfile();
  void CheckAllQuestsComplete();
  void PlayMenuMusic();
  void ShowCastle(bool show);

  void Awake() override { instance = this; }
  void OnEnable() override;
  void Start() override;

 private:
  Routine Close();
  Routine EnergyTooltipCor();
  void FillMissionCard();

  Handle<const LevelItem> shownFlag_;
  RoutineHandle closeNormalPanelsCoroutine_;
  RoutineHandle closeScrollCoroutine_;
  // Counts the opens of normal windows that have begun to close what was shown.
  int openRequests_ = 0;
};

}  // namespace wk
