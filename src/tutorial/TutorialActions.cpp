// The tutorial's action steps: finding the target, bringing it into view and acting on it.

#include <algorithm>
#include <utility>

#include "battle/flow/CameraScroller.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/UIManager.h"
#include "battle/units/Castle.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "frame/SceneLoader.h"
#include "frame/SingletoneCanvasManager.h"
#include "tutorial/TutorialManager.h"

namespace wk {
namespace {

using enum ActionObjectType;

// How long a step waits for a target that is still on its way.
constexpr float kTargetPatience = 4;
constexpr float kCloseUpSize = 8;
constexpr Vec2 kCameraBesideTower{6.25f, 3.2f};
constexpr Vec2 kCameraBesideCastle{-5, 3.2f};
// World units around a world button that must be on the screen.
constexpr Vec2 kWorldButtonRoom{2.5f, 3};
// World units around a close-up's highlight that must be on the screen as well, for its frame and its pointer.
constexpr float kCloseUpRoom = 1;

// By the loading screen or a global window.
bool IsCovered() { return SceneLoader::instance->Busy() || !SingletoneCanvasManager::instance->PanelsIsClosed(); }

bool GetsCloseUp(ActionObjectType type) { return type == tower_slot || type == tower || type == castle; }

}  // namespace

Routine TutorialManager::ShowActionStep() {
  const TutorialItem& step = Step();
  blockPanel->SetActive(true);
  if (step.stopTime) tempTimescale_ = std::exchange(Time::scale, 0);

  // A pack that was asked for behind the loading screen gives way to the windows that the scene opens with.
  const bool early = SceneLoader::instance->Busy();
  while (IsCovered()) co_await NextFrame();
  co_await RealSeconds(step.showDelay);
  while (IsCovered()) co_await NextFrame();
  if (early && !CanShowTutorial()) co_return LeavePack();
  LockViews(true);

  for (float waited = 0; !FindTarget(); waited += Time::RealDelta()) {
    if (waited > kTargetPatience) {
      LoseTarget();
      co_return;
    }
    co_await NextFrame();
  }
  ShowLesson();
}

// A lesson that points at what cannot be tapped would hold the player under its shade for good.
void TutorialManager::LoseTarget() {
  const char* const trouble = Target() ? "cannot show" : "found no";
  Log::Error("The tutorial {} '{}' for {} step_{}", trouble, Step().actionObjectName, Pack().id, curItem);
  LeavePack();
}

// The side panel or a resized window may move the camera, and a highlight off the screen could never be tapped.
void TutorialManager::WatchTarget() {
  if (!Target()) return;
  BringTargetIntoView();
  outOfSight_ = TargetInSight() ? 0 : outOfSight_ + Time::RealDelta();
  if (outOfSight_ > kTargetPatience) LoseTarget();
}

// True as well for a step that points at nothing.
bool TutorialManager::FindTarget() {
  buildingSlot = nullptr;
  buttonRect = nullptr;
  tower = nullptr;
  spokenOf.clear();
  const ActionObjectType type = Step().TargetType();
  if (type == button_next_step || type == story) return true;

  EventManager::OnShowTutorStep.Raise(Step().actionObjectName);
  if (!Target()) return false;
  if (type != button_canvas) {
    tempCameraSize_ = Camera::main->orthographicSize;
    tempCameraPosition_ = Camera::main->Owner().Position();
  }
  BringTargetIntoView();
  return TargetInSight();
}

const Object* TutorialManager::Target() const {
  const auto ownerOf = [](const auto& target) { return target ? &target->Owner() : nullptr; };
  switch (Step().TargetType()) {
    case button_world:
    case button_canvas: return ownerOf(buttonRect);
    case tower_slot: return ownerOf(buildingSlot);
    case ActionObjectType::tower: return ownerOf(tower);
    case ActionObjectType::castle: return ownerOf(castle);
    default: return nullptr;
  }
}

void TutorialManager::BringTargetIntoView() {
  const ActionObjectType type = Step().TargetType();
  const Object& target = *Target();
  if (type == button_canvas) {
    const std::optional<Rect> seen = Ui::Get().VisibleRect(target);
    const bool whole = seen && Distance(seen->Size(), buttonRect->ScreenRect().Size()) < 1;
    if (ScrollView* view = target.GetInParents<ScrollView>(); view && !whole) view->Show(*buttonRect);
    return;
  }
  // Outside a battle the world holds still; whatever is not in sight there is given up.
  if (!CameraScroller::instance) return;
  CameraScroller& scroller = *CameraScroller::instance;
  const Camera& camera = *Camera::main;
  const Rect room = Rect::Around(target.Position(), kWorldButtonRoom);
  if (GetsCloseUp(type)) {
    const Vec2 beside = type == ActionObjectType::castle ? kCameraBesideCastle : kCameraBesideTower;
    const Rect highlight = HighlightInWorld();
    scroller.Frame(target.Position() + beside, kCloseUpSize,
                   {highlight.min - kCloseUpRoom, highlight.max + kCloseUpRoom});
  } else if (camera.VisibleArea().Intersection(room) != room) {
    scroller.Frame(target.Position(), camera.orthographicSize, room);
  }
}

void TutorialManager::ShowLesson() {
  const TutorialItem& step = Step();
  tutorialPanel->SetActive(true);
  characterImage->Owner().SetActive(!step.hideCharacter);
  characterImage->sprite = Speaker().sprite;

  const bool speaks = !step.text1_key.empty();
  textBoxRect->Owner().SetActive(speaks);
  text1->text = speaks ? Localize("TUTORIAL", step.text1_key) : "";
  text2->text = step.text2_key.empty() ? "" : Localize("TUTORIAL", step.text2_key);
  text2->Owner().SetActive(!text2->text.empty());

  const bool explains = step.actionObjectType == button_next_step;
  buttonNextStep->SetActive(explains);
  buttonNextStep_text->text = Localize("MainMenuInterface", step.buttonTextAllright ? "21" : "20");
  pointer->SetActive(!explains);

  const bool points = Target() != nullptr;
  selectRect->Owner().SetActive(points);
  maskRect->Owner().SetActive(points);
  buttonNextStep_panel->SetEnabled(!points);
  highlighted_ = {};
  outOfSight_ = 0;
  textBoxRect->LayoutNow();
}

// The shade stays until the next step moves it, so that the screen does not blink between the two.
void TutorialManager::HideControls() {
  selectRect->Owner().SetActive(false);
  buttonNextStep->SetActive(false);
}

// A battle that was paused meanwhile, by a lost focus, stays paused.
void TutorialManager::ResumeTime() {
  const float before = std::exchange(tempTimescale_, 0);
  const bool paused = GameManager::instance && !GameManager::instance->IsPlaying();
  if (before != 0 && Time::scale == 0 && !paused) Time::scale = before;
}

// A step that only explains leaves its close-up for the next.
void TutorialManager::RestoreCamera() {
  const float size = std::exchange(tempCameraSize_, 0);
  const bool stays = Step().actionObjectType == button_next_step && GetsCloseUp(Step().TargetType());
  if (size > 0 && !stays && CameraScroller::instance) {
    CameraScroller::instance->Frame(tempCameraPosition_, size, Rect::Around(tempCameraPosition_, {0, 0}));
  }
}

void TutorialManager::DoAction() {
  if (!IsRunning() || !switchToNextStep || !Target()) return;
  const ActionObjectType type = Step().TargetType();
  if (!GetsCloseUp(type)) {
    Button* button = buttonRect->Owner().Get<Button>();
    if (button && button->Usable()) button->onClick.Raise();
    return;
  }
  UIManager& ui = *UIManager::instance;
  if (type == tower_slot) {
    ui.ShowBuildPanel(false);
    GameManager::instance->selectedTile = buildingSlot;
    ui.ShowBuildPanel(true);
  } else if (type == ActionObjectType::tower) {
    const auto show =
        tower->setting->type == TowerType::unique ? &UIManager::ShowUniqueBuildingPanel : &UIManager::ShowTowerPanel;
    (ui.*show)(false);
    GameManager::instance->SelectTower(*tower);
    (ui.*show)(true);
  } else {
    ui.ShowCastlePanel(true);
  }
}

void TutorialManager::TapHighlight() {
  // Whatever becomes of the action, the step ends.
  Guarded(Owner(), [this] { DoAction(); });
  CloseTutorialPanel();
}

}  // namespace wk
