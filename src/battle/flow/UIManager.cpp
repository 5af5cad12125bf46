/*
 * Shows the battle's panels and marks their subjects on the field. The five pages go through
 * ShowPage, which clears the old marks, hides the pages, marks the new subject and opens the side
 * panel if it is closed. The mark functions read the selection from GameManager, so it must be set
 * before a page is shown. Results close the side panel first, while the mission scroll opens and
 * closes on its own, with a routine that hides it after a delay.
 */
#include "battle/flow/UIManager.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/MissionManager.h"
#include "battle/flow/ObjectiveItem.h"
#include "battle/flow/ObjectivesPanel.h"
#include "battle/flow/PopupManager.h"
#include "battle/flow/WavesPanel.h"
#include "battle/units/Castle.h"
#include "battle/units/EnemySpawner.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "campaign/MissionDescription.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/SingletoneCanvasManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// Each switches the mark of what is selected, and returns its object; null when nothing of the kind is.
template <class Thing>
Object* Mark(const Handle<Thing>& thing, void (Thing::*select)(bool), bool on) {
  if (!thing) return nullptr;
  (*thing.*select)(on);
  return &thing->Owner();
}

Object* MarkTile(bool on) { return Mark(GameManager::instance->selectedTile, &TileObject::Select, on); }
Object* MarkTower(bool on) { return Mark(GameManager::instance->selectedTower, &Tower::Select, on); }
Object* MarkSpawner(bool on) { return Mark(GameManager::instance->selectedSpawner, &EnemySpawner::SelectSpawner, on); }
Object* MarkCastle(bool on) { return Mark(Castle::instance, &Castle::Select, on); }
// Stands in for a mark function when the waves page is about all enemies and not about one
// spawner.
Object* MarkNothing(bool /*on*/) { return nullptr; }

}  // namespace

void UIManager::Awake() {
  instance = this;
  HidePages();
}

void UIManager::ShowBuildPanel(bool show) { ShowPage(*buildPanel, show, MarkTile); }
void UIManager::ShowTowerPanel(bool show) { ShowPage(*towerPanel, show, MarkTower); }
void UIManager::ShowUniqueBuildingPanel(bool show) { ShowPage(*uniqueBuildingPanel, show, MarkTower); }
void UIManager::ShowCastlePanel(bool show) { ShowPage(*castlePanel, show, MarkCastle); }

void UIManager::ShowWavesPanel(bool show, bool allEnemies) {
  ShowPage(*wavesPanel->panel, show, allEnemies ? MarkNothing : MarkSpawner);
}

void UIManager::ShowWavesInfo(bool allEnemies) {
  // The first spawner is selected before the page is shown, because MarkSpawner takes its subject
  // from there.
  GameManager::instance->selectedSpawner = MissionManager::instance->enemySpawners.at(0);
  ShowWavesPanel(true, allEnemies);
}

void UIManager::ShowObjectivesPanel() {
  DeselectAll();
  HidePages();
  objectivePanel->ShowPanel(true, false);
}

void UIManager::ShowPage(Object& page, bool show, Object* (*mark)(bool)) {
  // This also empties marked, so it has to come before the new mark is set, or it would wipe it at
  // once.
  DeselectAll();
  if (show) HidePages();
  if (show) marked = mark(true);
  objectivePanel->ShowPanel(!show, false);
  // The call is a toggle and would close a panel that is already open. When it opens the panel it
  // leaves the marks alone, so the one just set stays.
  if (show && !sidePanelOpen) SwitchShowSidePanel();
  page.SetActive(show);
}

void UIManager::HidePages() {
  for (const Handle<Object>& page : {buildPanel, towerPanel, uniqueBuildingPanel, castlePanel, wavesPanel->panel}) {
    if (page) page->SetActive(false);
  }
}

void UIManager::DeselectAll() {
  // All four kinds are switched off whichever page shows; a kind with nothing selected is passed
  // over.
  for (const auto mark : {MarkCastle, MarkSpawner, MarkTile, MarkTower}) mark(false);
  marked = nullptr;
}

bool UIManager::ToggleSidePanel() {
  // Only opening is refused after the battle. An open panel can still be closed, which ShowResult
  // relies on.
  if (!sidePanelOpen && GameManager::instance->IsOver()) return false;
  sidePanelOpen = !sidePanelOpen;
  for (const auto& anim : {sidePanelAnim, switchSidePanelButtonAnim})
    anim->SetTrigger(sidePanelOpen ? "open" : "close");
  if (!sidePanelOpen) PopupManager::instance->ClosePopup();
  return true;
}

void UIManager::SwitchShowSidePanel() {
  // A refused toggle leaves the panel closed too, so the return value is needed to tell it from a
  // real closing; without it, a refusal would clear the marks.
  if (ToggleSidePanel() && !sidePanelOpen) DeselectAll();
}

bool UIManager::CloseFrontPanel() {
  // The popup goes first and ends the call, so one call closes one layer, and a second one reaches
  // the side panel.
  if (PopupManager::instance->Showing()) {
    PopupManager::instance->ClosePopup();
    return true;
  }
  if (!sidePanelOpen) return false;
  SwitchShowSidePanel();
  return true;
}

void UIManager::SwitchShowSidePanelButton() {
  if (ToggleSidePanel() && sidePanelOpen) ShowObjectivesPanel();
}

void UIManager::ShowResult(Object& panel, bool show) {
  if (sidePanelOpen) SwitchShowSidePanel();
  panel.SetActive(show);
}

void UIManager::ShowSettings() { SingletoneCanvasManager::instance->ShowGameplaySettings(); }

void UIManager::ShowMissionTimer(bool show) { missionTimerObj->SetActive(show); }

void UIManager::ShowTargetCompletedItem(TargetSetting::TargetType type) {
  AudioManager::instance->PlayEffectSound(AudioManager::targetComplete, 0.5f);
  targetCompletedAnim->Play("QuestAlertAnim");
  // The time limit has no title here; the icon alone stands for it.
  targetCompletedText->text = type == TargetSetting::TargetType::timer_to_complete_mission ? "" : ObjectiveTitle(type);
  targetCompletedIcon->sprite = DataManager::setting->targetIconData[type].icon;
}

void UIManager::ShowNotice(Sprite icon, std::string text) {
  noticeIcon->sprite = icon;
  noticeText->text = std::move(text);
  noticeAnim->Play("show");
}

void UIManager::OpenNextMissionDescriptionPanel() {
  if (const MissionSetting* next = NextMission(CurrentMission())) OpenScroll(*next, false);
}

void UIManager::OpenRestartMissionDescriptionPanel() { OpenScroll(CurrentMission(), true); }

void UIManager::OpenScroll(const MissionSetting& mission, bool isRestart) {
  // A closing that is still waiting would otherwise hide the scroll that has just been opened
  // again.
  closingScroll_.Stop();
  ShowWindow(*ScrollPanel);
  ScrollPanel->Require<MissionDescription>().UpdatePanel(mission, isRestart, !isRestart);
  AudioManager::instance->PlayEffectSound(AudioManager::openScroll);
}

void UIManager::CloseNextMissionDescriptionPanel() {
  // While a closing runs, a second call is ignored, so the sound does not play twice and the wait
  // does not start afresh.
  if (!closingScroll_) closingScroll_ = StartRoutine(CloseScroll());
}

Routine UIManager::CloseScroll() {
  PopupManager::instance->ClosePopup();
  BeginClosing(*ScrollPanel);
  AudioManager::instance->PlayEffectSound(AudioManager::closeScroll);
  // The scroll stays active for 0.6 seconds after its closing has begun, and is hidden only then.
  co_await RealSeconds(0.6f);
  ScrollPanel->SetActive(false);
}

}  // namespace wk
