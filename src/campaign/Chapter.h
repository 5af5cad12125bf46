#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

namespace wk {

class Animator;
class BorderDrawer;
class CanvasGroup;
class Image;
class LevelItem;
class Text;
struct ChapterSetting;

// One region of the campaign map: a name plate while the whole map is shown, and a path of flags once it is entered.
class Chapter : public Component {
 public:
  enum class ChapterState { Locked, Unlocked, Completed, Hided };
  using MethodChapter = Signal<Chapter&>;

  static inline MethodChapter OnInChapter;
  // Once its plate is back.
  static inline MethodChapter OnOutChapter;

  const ChapterSetting* setting = nullptr;
  Handle<BorderDrawer> borderDrawer;
  // Where the camera goes, and its size there.
  Handle<Object> centre, zoomPoint, zoomPoint_tablet;
  float zoomValue = 1, zoomValue_tablet = 1;

  // The flags are the children of `levels`, in the order of the path.
  Handle<Object> levels, levelLineParent;
  Handle<CanvasGroup> levelsGroup;
  Template pointPrefab;
  Sprite openPointSprite, closedPointSprite;

  // The plate fades with the first group as this chapter is entered, and goes out with the second as another is.
  Handle<Object> chapterPlate;
  Handle<CanvasGroup> chapterLabelGroup, chapterLabel;
  Handle<Animator> anim;
  std::vector<Handle<Object>> chapterMapEffects, chapterMapEffects_toDisableOnZoom;

  ChapterState chapterState = ChapterState::Locked;
  std::vector<Handle<LevelItem>> levelItems;
  int minChapterLevel = 0, maxChapterLevel = -1;
  // The dots that lead from each flag to the next.
  std::vector<std::vector<Handle<Image>>> levelPoints;

  bool Reachable() const;
  // In the player's language.
  std::string Name() const;
  // For the shape of this screen.
  Object& ZoomPoint() const;
  float ZoomValue() const;
  float FlagZoom() const;

  void UpdateChapter();
  // The chapters before this one must have been set up.
  void SetupLevels();
  // Its tap: enters the chapter, or explains why it is locked.
  void ChapterIn();
  void OnChapterIn();
  void OnChapterOut();
  void SelectLevel(const LevelItem& item);
  void SetupBorder();
  void Unlock();

  void OnEnable() override;

 private:
  void SetState(ChapterState state);
  void SetupLevelLine();
  void UpdateLevels();
  void ShowEffects(bool entered);
  void FinishFades();
  void ShowLabel(const Chapter& left);
  void HideLabel(const Chapter& entered);
  Routine ShowLevelsCor(bool show);
  Routine ShowTopChapterPlateCor(bool show);

  RoutineHandle plateFade_, levelsFade_;
};

// The look of a name plate that no chapter drives.
class ChapterPlate : public Component {
 public:
  enum class State { Locked, Unlocked, Completed };

  Handle<Text> ChapterName;
  State state = State::Locked;

  void SetState();
  void Unlock();

  void Start() override { SetState(); }
};

}  // namespace wk
