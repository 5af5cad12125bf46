// The tutorial's story steps: a place, a speaker and a typed line.

#include "campaign/GiveRewardManager.h"
#include "engine/core/Time.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "frame/MenuManager.h"
#include "frame/ScreenFitting.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "store/AnalyticsManager.h"
#include "tutorial/TutorialManager.h"

namespace wk {
namespace {

// Plays one story step as a set of coroutines that meet in shared handles. ShowStoryStep changes
// the place if needed, then starts the typing and, when enabled, the autoplay, which watches the
// typing handle to know when the line is out. Taps and the autoplay both lead to
// CloseTutorialPanel, but a step that makes an offer gets no autoplay, and a tap there only
// finishes its text.
constexpr float kLetterSeconds = 0.01f;
// Counted from the end of the typing, not from the start of the step.
constexpr float kAutoPlaySeconds = 1;
// Brightness a second.
constexpr float kFadeSpeed = 0.75f;
// A full fade takes 5 seconds at this speed, against about 1.3 at the usual one.
constexpr float kOpeningFadeSpeed = 0.2f;
constexpr float kSpeakerX = 530;

}  // namespace

Routine TutorialManager::ShowStoryStep() {
  const TutorialItem& step = Step();
  const TutorialLocation& place = *FindTutorialRecord(DataManager::setting->catalog, step.location);
  co_await RealSeconds(step.showDelay);
  LockViews(true);
  storyPanel->SetActive(true);

  // Must be taken before the new sprite is assigned below, after which the two would always match.
  // Steps that stay in one place skip both fades.
  const bool moves = storyBackground->sprite != Sprite(place.background);
  if (moves) {
    characterImage_story->SetEnabled(false);
    storyInterface->SetActive(false);
    if (curItem > 0) {
      fadeLocationCoroutine_ = StartRoutine(FadeLocation(true));
      while (fadeLocationCoroutine_) co_await NextFrame();
    }
  }

  // One sign both places the speaker, at 530 or -530, and mirrors the figure through its x scale.
  const float side = step.side == Side::right ? 1 : -1;
  characterImage_story->sprite = Speaker().sprite;
  characterImage_story->OwnBox().offset = {side * kSpeakerX, Speaker().position_Y};
  characterImage_story->Owner().localScale.x = side;
  storyNameText->text = Localize("PERSONS", Speaker().characterName_key);
  storyBackground->sprite = place.background;
  storyBackground->Owner().Require<BackgroundFiller>().Resize();
  storyLocationText->text = Localize("SCENES", place.locationName_key);
  if (moves) {
    fadeLocationCoroutine_ = StartRoutine(FadeLocation(false));
    while (fadeLocationCoroutine_) co_await NextFrame();
  }

  characterImage_story->SetEnabled(true);
  storyInterface->SetActive(true);
  ShowOffers();
  PrintText(Localize("INTRO", step.text2_key));
  // Comes after PrintText, because AutoPlay waits on the typing handle and could otherwise find it
  // empty and start its countdown early.
  RestartAutoPlay();
}

Routine TutorialManager::FadeLocation(bool toDark) {
  if (!storyBackground->sprite) co_return;
  const bool opening = curItem == 0 && curPack == static_cast<int>(TutorialPackType::intro);
  const float goal = toDark ? 0 : 1;
  // Starts from the opposite end, so a fade to dark runs from 1 to 0. The exact comparison relies
  // on MoveTowards stopping at the goal instead of passing it.
  for (float brightness = 1 - goal; brightness != goal;) {
    brightness = MoveTowards(brightness, goal, Time::Delta() * (opening ? kOpeningFadeSpeed : kFadeSpeed));
    storyBackground->color = {brightness, brightness, brightness, 1};
    co_await NextFrame();
  }
}

// Also called by WatchNicknameModal, to bring back what ChangeNickName hid.
void TutorialManager::ShowOffers() {
  storyTextBox->SetActive(true);
  changeNamePanel->SetActive(Step().changeNickName);
  giveStartRewardPanel->SetActive(Step().giveStartReward);
  storyTapHint->SetActive(!Step().MakesOffer());
}

void TutorialManager::PrintText(std::string textToPrint) {
  // Two typing routines would overwrite each other's text.
  printTextCoroutine_.Stop();
  printTextCoroutine_ = StartRoutine(TypeText(DecodeUtf8(textToPrint)));
}

// By the clock, since a frame is longer than a letter.
Routine TutorialManager::TypeText(std::u32string text) {
  // With frames of 0.02 seconds the count goes 0, 2, 4 and the text shows 1, 3, 5 letters. Working
  // on decoded code points keeps a cut from splitting a UTF-8 sequence.
  for (float letters = 0; letters < text.size(); letters += Time::Delta() / kLetterSeconds) {
    storyText->text = EncodeUtf8(text.substr(0, static_cast<std::size_t>(letters) + 1));
    co_await NextFrame();
  }
  // The loop can end short of the last letters: four letters at two a frame stop at three shown.
  storyText->text = EncodeUtf8(text);
}

// False when there was nothing left to type.
bool TutorialManager::CompleteText() {
  if (!printTextCoroutine_) return false;
  printTextCoroutine_.Stop();
  // Looked up again through Step(), so this has to run while the typed step is still the current
  // one.
  storyText->text = Localize(Step().IsStory() ? "INTRO" : "TUTORIAL", Step().text2_key);
  return true;
}

void TutorialManager::TapStory() {
  if (!IsRunning() || showNextStoryCoroutine_) return;
  if (Step().MakesOffer()) {
    CompleteText();
  } else {
    CloseTutorialPanel();
  }
}

void TutorialManager::SwitchAutoPlay() {
  if (!IsRunning()) return;
  autoPlayEnabled = !autoPlayEnabled;
  autoPlayImage->sprite = autoPlaySprite[autoPlayEnabled ? 0 : 1];
  RestartAutoPlay();
}

void TutorialManager::RestartAutoPlay() {
  // Leaves at most one countdown running, and is also what makes switching autoplay off take
  // effect.
  autoPlayCoroutine_.Stop();
  if (autoPlayEnabled && !Step().MakesOffer()) autoPlayCoroutine_ = StartRoutine(AutoPlay());
}

Routine TutorialManager::AutoPlay() {
  while (printTextCoroutine_) co_await NextFrame();
  co_await Seconds(kAutoPlaySeconds);
  CloseTutorialPanel();
}

void TutorialManager::ChangeNickName() {
  if (!IsRunning()) return;
  CompleteText();
  storyTextBox->SetActive(false);
  MenuManager::instance->OpenModal("Modal Nickname Change");
  changeNamePanel->SetActive(false);
  // Started after the modal is opened, since a tint that is not yet active would end the wait at
  // once.
  StartRoutine(WatchNicknameModal());
}

// A modal that is closed without a name leaves the question open.
Routine TutorialManager::WatchNicknameModal() {
  const int asked = curItem;
  const Handle<Object> tint = MenuManager::instance->modalTint;
  while (tint && tint->ActiveSelf()) co_await NextFrame();
  // If the tutorial has moved on meanwhile, the offers of the step that asked must not be
  // refreshed over the new one.
  if (curItem == asked) ShowOffers();
}

void TutorialManager::GiveStartReward() {
  if (!IsRunning() || !Step().giveStartReward) return;
  const Settings& settings = *DataManager::setting;
  const bool tester = DataManager::instance->isTesterBuild;
  GiveRewardManager::instance->GiveReward({tester ? settings.testerStartGameResources : settings.startGameResources});
  // Whatever becomes of the rest of the story, it never hands the gift out again.
  MarkCompleted(curPack);
  giveStartRewardPanel->SetActive(false);
  CompleteText();
  AnalyticsManager::instance->SendEvent("Get_Sovereign_bonus");
  CloseTutorialPanel();
}

}  // namespace wk
