#pragma once

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "state/config/MissionSetting.h"

namespace wk {

class Animator;
class Image;
class ObjectivesPanel;
class Text;
class WavesPanel;

// Switches the battle's side panel and its pages, and keeps the marks on the field in step with them.
// The objectives lie under the five pages, of which one shows at a time.
class UIManager : public Component {
 public:
  static inline Handle<UIManager> instance;

  Handle<Object> winPanel, losePanel, endPanel;
  Handle<Object> buildPanel, towerPanel, uniqueBuildingPanel, castlePanel;
  Handle<ObjectivesPanel> objectivePanel;
  Handle<WavesPanel> wavesPanel;
  Handle<Animator> sidePanelAnim, switchSidePanelButtonAnim;
  Handle<Object> ScrollPanel;  // describes the mission that is about to be played again, or next
  Handle<Animator> targetCompletedAnim;
  Handle<Text> targetCompletedText;
  Handle<Image> targetCompletedIcon;
  Handle<Object> missionTimerObj;
  Handle<Animator> noticeAnim;
  Handle<Text> noticeText;
  Handle<Image> noticeIcon;
  bool sidePanelOpen = false;
  Handle<Object> marked;  // what the page that is showing is about, on the field

  // A page that is shown again while it shows is hidden first, so that it fills itself anew.
  void ShowBuildPanel(bool show);
  void ShowTowerPanel(bool show);
  void ShowUniqueBuildingPanel(bool show);
  void ShowCastlePanel(bool show);
  void ShowWavesPanel(bool show, bool allEnemies);
  void CloseWavePanel() { ShowWavesPanel(false, false); }
  void ShowWavesInfo(bool allEnemies);
  void ShowObjectivesPanel();

  // Both toggle the side panel, which cannot open once the battle is over. The first clears the marks as it closes;
  // the second keeps them, and opens on the objectives.
  void SwitchShowSidePanel();
  void SwitchShowSidePanelButton();
  // Closes the popup if one shows, or else the side panel if it is open, as a tap on the bare field would.
  // False when there was neither.
  bool CloseFrontPanel();
  // Clears the marks on the field. What is selected stays selected.
  void DeselectAll();

  void ShowWin(bool show) { ShowResult(*winPanel, show); }
  void ShowLose(bool show) { ShowResult(*losePanel, show); }
  void ShowEnd(bool show) { ShowResult(*endPanel, show); }

  void ShowSettings();
  void ShowMissionTimer(bool show);
  void ShowTargetCompletedItem(TargetSetting::TargetType type);
  // Says for a moment why a tap on what the icon shows did nothing.
  void ShowNotice(Sprite icon, std::string text);

  // Does nothing when no mission follows.
  void OpenNextMissionDescriptionPanel();
  void OpenRestartMissionDescriptionPanel();
  void CloseNextMissionDescriptionPanel();

  void Awake() override;

 private:
  void ShowPage(Object& page, bool show, Object* (*mark)(bool));
  void HidePages();
  // False when it has to stay closed.
  bool ToggleSidePanel();
  void ShowResult(Object& panel, bool show);
  void OpenScroll(const MissionSetting& mission, bool isRestart);
  Routine CloseScroll();

  RoutineHandle closingScroll_;
};

}  // namespace wk
