#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "state/config/Records.h"
#include "state/config/TutorialSetting.h"

namespace wk {

class Box;
class Castle;
class Graphic;
class Image;
class Text;
class TileObject;
class Tower;

// Plays the tutorial's packs, one at a time and each once for a player. docs/tutorial.md tells who asks for which.
class TutorialManager : public Component {
 public:
  using TutorialPackType = wk::TutorialPackType;
  using ActionObjectType = wk::ActionObjectType;
  using Character = TutorialCharacter::Id;
  using Location = TutorialLocation::Id;
  using Side = TutorialItem::Side;

  static inline Handle<TutorialManager> instance;

  // The story's screen.
  Handle<Object> storyPanel, storyInterface, storyTextBox, storyButtonsBox, changeNamePanel, giveStartRewardPanel;
  Handle<Image> storyBackground, characterImage_story, autoPlayImage;
  Handle<Text> storyLocationText, storyNameText, storyText;
  Handle<Object> storyTapHint;
  std::array<Sprite, 2> autoPlaySprite;  // on, off

  // The overlay of the action steps.
  Handle<Object> blockPanel, tutorialPanel, buttonNextStep, pointer;
  Handle<Image> characterImage;
  Handle<Box> textBoxRect, selectRect, maskRect;
  Handle<Text> text1, text2, buttonNextStep_text;
  Handle<Graphic> buttonNextStep_panel;

  const BuildScienceSetting* smithySetting = nullptr;
  const BuildScienceSetting* academySetting = nullptr;
  const ScienceSetting* towerDamageSetting = nullptr;

  bool switchToNextStep = true;
  bool autoPlayEnabled = false;
  bool skipped = false;
  int curPack = -1;
  int curItem = -1;
  int curSkipIndex = 0;

  // The step's target, as its marker has registered it, and what the lesson says of it besides.
  Handle<Box> buttonRect;
  Handle<Tower> tower;
  Handle<Castle> castle;
  Handle<TileObject> buildingSlot;
  std::vector<Handle<Object>> spokenOf;

  // The text box's width, and a narrower one for where it finds no room to leave in sight what the lesson is about.
  std::array<float, 2> lessonWidths{};

  static bool IsCompleted(TutorialPackType type);
  // No window is open.
  static bool CanShowTutorial();
  static bool StoryIsShowing();
  bool IsRunning() const { return curPack != -1 && curItem != -1; }
  const TutorialItem& Step() const { return Pack().items.at(curItem); }

  // Packs and steps: TutorialManager.cpp. The controls do nothing while no pack runs.

  // Refused while a pack runs or a window is open, and when the pack is finished or not yet due.
  void ShowTutorialPack(TutorialPackType type);
  // Refused only by an open window.
  void ForceShowTutorialPack(TutorialPackType type);
  void ShowNextTutorStep();
  // Finishes the step, or only its text while that is being typed.
  void CloseTutorialPanel();
  void SkipTutorial();
  void NicknameChanged();

  // The story: TutorialStory.cpp.

  void TapStory();
  void SwitchAutoPlay();
  void ChangeNickName();
  void GiveStartReward();
  void PrintText(std::string textToPrint);

  // The action steps: TutorialActions.cpp.

  // Does what a tap on the target would.
  void DoAction();
  void TapHighlight();

  // Who asks for what: TutorialChecks.cpp. A check is true when it has asked, whether or not the pack started.

  bool CheckShowIntro();
  void CheckOnSceneLoaded(const std::string& sceneName);
  bool CheckAdsChest();
  bool CheckBuildSmithy();
  bool CheckLearnTowerDamage();
  bool CheckLearnVolume();
  // Points a pack's steps at that tower, and asks for the pack.
  void ShowPackAbout(Tower& subject, const std::string& actionName, TutorialPackType type);
  // The pack of a unique building calls that building by the pack's own name.
  void IntroduceLandmark(Tower& landmark);
  void ForceShowDemolishTowerStep();

  void Awake() override { ClaimPersistent(instance); }
  void OnEnable() override;
  void LateUpdate() override;

 private:
  const TutorialPack& Pack() const;
  const TutorialCharacter& Speaker() const;
  void Begin(TutorialPackType type);
  void FinishPack();
  // Takes the pack off the screen. Unless it is marked as finished, it plays again when it is next asked for.
  void LeavePack();
  static void MarkCompleted(int pack);
  void ReportStep(const std::string& event, const std::string& parameter) const;
  static void LockViews(bool lock);
  Routine FollowWith(TutorialPackType type);

  Routine ShowStoryStep();
  Routine FadeLocation(bool toDark);
  void ShowOffers();
  Routine TypeText(std::u32string text);
  bool CompleteText();
  void RestartAutoPlay();
  Routine AutoPlay();
  Routine WatchNicknameModal();

  Routine ShowActionStep();
  void LoseTarget();
  bool FindTarget();
  void WatchTarget();
  void BringTargetIntoView();
  void ShowLesson();
  void HideControls();
  void ResumeTime();
  void RestoreCamera();
  // Null while there is none.
  const Object* Target() const;

  // TutorialHighlight.cpp. Rectangles on the overlay are in its units, from the middle of its lower edge.
  Rect OnOverlay(const Rect& onScreen) const;
  Vec2 OverlayOrigin() const;
  // The whole screen.
  Rect Overlay() const;
  std::optional<Rect> TargetRect() const;
  // Of those shown.
  std::vector<Rect> SpokenOfRects() const;
  // In pixels.
  std::optional<Rect> TargetOnScreen() const;
  // Wholly on the screen.
  bool TargetInSight() const;
  // Of a target in the world, in world units.
  Rect HighlightInWorld() const;
  // The shown controls that are not the target's, on the overlay.
  void FindOtherControls();
  void PlaceHighlight();
  Rect PlacePointer(const Rect& target);
  void PlaceSpeaker();
  // As the step puts the figure.
  Vec2 FigureFoot() const;
  // Of the screen, where the figure and the text hide less of the highlight.
  float SpeakerSide() const;
  // Those and the other controls, with room around them.
  std::vector<Rect> AndControls(std::vector<Rect> rects) const;
  // Where the figure stands, by its foot.
  Vec2 PlaceFigure(Vec2 wanted, Vec2 figure, const std::vector<Rect>& keep, const Rect& screen) const;
  void PlaceText(Vec2 wanted, const std::vector<Rect>& keep, const Rect& screen);

  RoutineHandle showNextTutorCoroutine_, showNextStoryCoroutine_;
  RoutineHandle printTextCoroutine_, autoPlayCoroutine_, fadeLocationCoroutine_;
  // Not 0 only while the step itself holds the time.
  float tempTimescale_ = 0;
  float tempCameraSize_ = 0;
  Vec2 tempCameraPosition_{0, 0};
  // With its frame and its pointer.
  Rect highlighted_;
  std::vector<Rect> controls_;
  // Real seconds for which the shown target has been out of sight.
  float outOfSight_ = 0;
};

}  // namespace wk
