/*
 * Keeps the tutorial's position, curPack and curItem, and moves it through a pack. An accepted
 * request reaches Begin, ShowNextTutorStep starts the routine for a story or an action step, and
 * CloseTutorialPanel ends the step and goes on until FinishPack marks the pack. LeavePack clears
 * the screen for a finished pack and for one cut short alike. Pack and Step read the position, so
 * what needs them must run before LeavePack resets it to -1.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>

#include "battle/flow/CameraScroller.h"
#include "campaign/MapScroll.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/MainMenuLinks.h"
#include "frame/SingletoneCanvasManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "store/AnalyticsManager.h"

namespace wk {
namespace {

bool WindowRefuses() {
  if (TutorialManager::CanShowTutorial()) return false;
  Log::Info("Can not show tutorial, panels open");
  return true;
}

}  // namespace

void TutorialManager::OnEnable() {
  // The kill that begins a lesson may also end the battle, and with it the panels that the lesson is about.
  for (auto* end : {&EventManager::OnWin, &EventManager::OnLose, &EventManager::OnEnd}) {
    Listen(*end, &TutorialManager::LeavePack);
  }
  // A step's target and its shade go with their scene. The camera that a close-up would give back has gone too.
  Listen(World::Get().onSceneLoaded, [this](const Scene&) {
    // Zeroed first, because LeavePack calls RestoreCamera, which would move the new scene's camera
    // for any size above 0.
    tempCameraSize_ = 0;
    LeavePack();
  });
}

bool TutorialManager::IsCompleted(TutorialPackType type) {
  return DataManager::instance->tutorPackCompleted.contains(static_cast<int>(type));
}

bool TutorialManager::CanShowTutorial() {
  return SingletoneCanvasManager::instance->PanelsIsClosed() &&
         (!MainMenuLinks::instance || MainMenuLinks::instance->PanelsIsClosed());
}

bool TutorialManager::StoryIsShowing() { return instance && instance->storyPanel->ActiveInHierarchy(); }

const TutorialPack& TutorialManager::Pack() const {
  return *FindTutorialRecord(DataManager::setting->catalog, static_cast<TutorialPackType>(curPack));
}

const TutorialCharacter& TutorialManager::Speaker() const {
  return *FindTutorialRecord(DataManager::setting->catalog, Step().character);
}

void TutorialManager::ShowTutorialPack(TutorialPackType type) {
  // The spells pack never starts this way, only through ForceShowTutorialPack. The window is asked
  // about last, so its log line does not appear for a request that a running pack refuses anyway.
  if (type == TutorialPackType::spells || IsRunning() || WindowRefuses()) return;
  if (DataManager::instance->dontShowTutorial || IsCompleted(type)) return;
  const TutorialPack& pack = *FindTutorialRecord(DataManager::setting->catalog, type);
  // Every pack named as a condition must be finished; one that is missing refuses the request.
  if (pack.hasPrewTutorPackCondition && !std::ranges::all_of(pack.prewTutorPackConditions, IsCompleted)) return;
  Begin(type);
}

void TutorialManager::ForceShowTutorialPack(TutorialPackType type) {
  if (WindowRefuses()) return;
  // Drops a running pack without marking it, so it can be asked for again.
  LeavePack();
  Begin(type);
}

void TutorialManager::Begin(TutorialPackType type) {
  if (type == TutorialPackType::intro) AudioManager::instance->SwitchMusic(AudioManager::storyMusic);
  curPack = static_cast<int>(type);
  // One before the first item, since ShowNextTutorStep adds 1 before it reads the step.
  curItem = -1;
  curSkipIndex = 0;
  storyButtonsBox->SetActive(true);
  ShowNextTutorStep();
}

void TutorialManager::ShowNextTutorStep() {
  if (fadeLocationCoroutine_) return;
  ++curItem;
  ReportStep("Start_tutorial_step", "step_name");
  // Stops what the step before may still be running, so that two steps never drive the screen
  // together.
  for (const RoutineHandle& routine : {showNextStoryCoroutine_, showNextTutorCoroutine_, autoPlayCoroutine_})
    routine.Stop();
  if (Step().IsStory()) {
    showNextStoryCoroutine_ = StartRoutine(ShowStoryStep());
  } else {
    showNextTutorCoroutine_ = StartRoutine(ShowActionStep());
  }
}

void TutorialManager::CloseTutorialPanel() {
  if (!IsRunning()) return;
  blockPanel->SetActive(false);
  ReportStep("Finish_tutorial_step", "finished_step_name");
  // The first tap on text that is still being typed only completes it; the step itself ends with
  // the next.
  if (CompleteText()) return;
  HideControls();
  ResumeTime();
  // Looks at the step that is ending, so it has to come before curItem moves on.
  RestoreCamera();

  // With 3 items the last has index 2, and 2 + 1 ends the pack.
  if (curItem + 1 == std::ssize(Pack().items)) return FinishPack();
  if (!Step().IsStory() && Pack().items[curItem + 1].showDelay > 0) tutorialPanel->SetActive(false);
  ShowNextTutorStep();
}

void TutorialManager::FinishPack() {
  // Read while curPack still names the pack. The follow-up starts after LeavePack, which stops all
  // routines and would stop it too.
  const std::optional<TutorialPackType> next = Pack().followedBy;
  MarkCompleted(curPack);
  LeavePack();
  if (next) StartRoutine(FollowWith(*next));
}

void TutorialManager::LeavePack() {
  // Makes repeated calls harmless, as when a battle's end and a scene change both ask for it.
  if (!IsRunning()) return;
  const auto type = static_cast<TutorialPackType>(curPack);
  StopAllRoutines();
  ResumeTime();
  RestoreCamera();
  LockViews(false);
  // That one ends inside a chapter, where the map stands still.
  if (MapScroll::instance && type == TutorialPackType::start_next_mission) MapScroll::instance->canScroll = false;
  HideControls();
  for (const Handle<Object>& panel : {blockPanel, tutorialPanel, storyPanel}) panel->SetActive(false);
  if (type == TutorialPackType::intro) AudioManager::instance->SwitchMusic(AudioManager::menuMusic);
  curPack = curItem = -1;
}

void TutorialManager::MarkCompleted(int pack) {
  DataManager& data = *DataManager::instance;
  // A pack that is already marked inserts nothing, so its progress is sent just once.
  if (!data.tutorPackCompleted.emplace(pack, 1).second) return;
  LoginManager& login = *LoginManager::instance;
  login.SendWebRequest(login.addTutorialProgresLink, GetInfoP2_small{data.allPlayerData.loginID, pack, 1});
}

void TutorialManager::SkipTutorial() {
  // During a fade ShowNextTutorStep returns at once, and curItem would have been moved without its
  // step being started.
  if (!IsRunning() || Pack().skipIndex.empty() || fadeLocationCoroutine_) return;
  const std::vector<int>& stops = Pack().skipIndex;
  const auto advance = [&] { curSkipIndex = std::min<int>(curSkipIndex + 1, std::ssize(stops) - 1); };
  // A skip never leads back to a stop that the player has read past.
  while (stops[curSkipIndex] < curItem && curSkipIndex + 1 < std::ssize(stops)) advance();
  skipped = true;
  storyButtonsBox->SetActive(false);
  // One short of the stop, as ShowNextTutorStep adds 1. With stops 4 and 9 and the player at item
  // 6, the loop passes 4, curItem becomes 8 and the story resumes at 9.
  curItem = stops[curSkipIndex] - 1;
  ShowNextTutorStep();
  advance();
  AnalyticsManager::instance->SendEvent("Skip_story");
}

// After a skip, a new name leads on to the next stop; otherwise it just ends the current step.
void TutorialManager::NicknameChanged() { skipped ? SkipTutorial() : CloseTutorialPanel(); }

void TutorialManager::ReportStep(const std::string& event, const std::string& parameter) const {
  AnalyticsManager::instance->SendEvent(event, parameter, fmt::format("{} step_{}", Pack().id, curItem));
}

void TutorialManager::LockViews(bool lock) {
  // The map and the battle camera are each locked only where they exist.
  if (MapScroll::instance) MapScroll::instance->canScroll = !lock;
  if (CameraScroller::instance) CameraScroller::instance->LockCamera(lock);
}

}  // namespace wk
