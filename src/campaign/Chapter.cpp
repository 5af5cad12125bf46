/*
 * Drives one chapter of the campaign map, from its setup through entering and leaving it. A tap
 * calls ChapterIn, which records the chosen chapter and passes control to the menu; OnChapterIn
 * and OnChapterOut each start one fade for the flags and one for the plate. Static signals tell
 * the other chapters, which hide or show their own labels. SetupLevels must run before a chapter
 * is entered, since the later steps work on the flags, numbers and dots that it makes.
 */
#include "campaign/Chapter.h"

#include <algorithm>
#include <array>

#include "campaign/BorderDrawer.h"
#include "campaign/LevelItem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/FightButtonMenu.h"
#include "frame/InputGate.h"
#include "frame/LocalizationManager.h"
#include "frame/MenuManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// Indexed by the values of both ChapterState and ChapterPlate::State, so the three must keep the
// same order.
constexpr std::array kPlateStates = {"Chapter Locked", "Chapter Unlocked", "Chapter Completed"};
constexpr const char* kUnlockState = "Chapter Unlock";
constexpr float kDotSpacing = 30;
constexpr float kTabletFlagScale = 0.7f;
constexpr float kFadeSpeed = 2.3f;
constexpr float kFadeInDelay = 0.2f;

// What cannot be seen cannot be tapped either.
void SetAlpha(CanvasGroup& group, float alpha) {
  group.alpha = alpha;
  group.takesTouches = alpha > 0;
}

// MoveTowards stops exactly at the target, so the float comparison does end the loop. A full fade
// takes 1 / 2.3, about 0.43 seconds, and a group already at its target ends at once.
Routine Fade(Handle<CanvasGroup> group, float target) {
  while (group->alpha != target) {
    SetAlpha(*group, MoveTowards(group->alpha, target, kFadeSpeed * Time::Delta()));
    co_await NextFrame();
  }
}

std::string NameOf(const ChapterSetting& chapter) { return Localize("MapObjects", chapter.chapterName_key); }

}  // namespace

void Chapter::OnEnable() {
  Listen(OnInChapter, &Chapter::HideLabel);
  Listen(OnOutChapter, &Chapter::ShowLabel);
  FinishFades();
}

// The castle hides the map, and with it stops any fade that was under way. The map shows again as the fades would have
// left it, or a flag could stay half shown and take taps outside its chapter.
void Chapter::FinishFades() {
  // Without flags there is nothing to restore: the chapter is not open, or SetupLevels has not run
  // yet.
  if (levelItems.empty()) return;
  const MenuManager& menu = *MenuManager::instance;
  // `inChapter` only tells that some chapter is entered, so the index must match too.
  const bool entered = menu.inChapter && DataManager::instance->curChapter == setting->chapterIndex;
  SetAlpha(*levelsGroup, entered ? 1 : 0);
  levelsGroup->Owner().SetActive(entered);
  SetAlpha(*chapterLabelGroup, entered ? 0 : 1);
  // With chapter 2 entered, chapter 1's plate is hidden by this group and chapter 2's by the one
  // above. On the whole map both groups show.
  SetAlpha(*chapterLabel, entered || !menu.inChapter ? 1 : 0);
}

bool Chapter::Reachable() const {
  return setting->isOpen && setting->chapterIndex <= DataManager::instance->maxChapter;
}

std::string Chapter::Name() const { return NameOf(*setting); }

Object& Chapter::ZoomPoint() const { return MenuManager::IsTabletScreen() ? *zoomPoint_tablet : *zoomPoint; }

// The tablet's zoom is made for 4:3; a narrower window keeps that width in view, or it would cut the chapter's missions
// off, and a chapter cannot be dragged. The flags keep the size that they have on a tablet.
float Chapter::ZoomValue() const {
  constexpr float kTabletAspect = 4 / 3.f;
  // A 1000 by 750 window gives a factor of 1, and a 900 by 900 one 4/3, so the view grows by a
  // third.
  return FlagZoom() * std::max(1.f, kTabletAspect * Screen::Get().Size().y / Screen::Get().Size().x);
}

float Chapter::FlagZoom() const { return MenuManager::IsTabletScreen() ? zoomValue_tablet : zoomValue; }

void Chapter::UpdateChapter() {
  const int index = setting->chapterIndex;
  const int reached = DataManager::instance->maxChapter;
  // With maxStartOpenChapter 2 and chapter 3 reached, chapter 4 is shown as locked and chapter 5
  // is hidden.
  if (index > MenuManager::instance->maxStartOpenChapter && index - 1 > reached) return SetState(ChapterState::Hided);
  if (!Reachable()) return SetState(ChapterState::Locked);
  SetState(index < reached ? ChapterState::Completed : ChapterState::Unlocked);
}

void Chapter::SetState(ChapterState state) {
  chapterState = state;
  const bool shown = state != ChapterState::Hided;
  borderDrawer->Owner().SetActive(shown);
  chapterPlate->SetActive(shown);
  // Hided has no entry in `kPlateStates`, so at() would throw without this check.
  if (shown) anim->Play(kPlateStates.at(static_cast<int>(state)));
}

void Chapter::SetupLevels() {
  if (!setting->isOpen) return;
  const MenuManager& menu = *MenuManager::instance;
  levelItems = levels->AllInChildren<LevelItem>();
  // Levels are numbered through the whole campaign. With 10 and 12 flags in the two chapters
  // before, this one starts at 22, and with 8 flags of its own it ends at 29.
  minChapterLevel = 0;
  for (int before = 0; before < setting->chapterIndex; ++before) {
    minChapterLevel += std::ssize(menu.chapters.at(before)->levelItems);
  }
  maxChapterLevel = minChapterLevel + std::ssize(levelItems) - 1;

  const float scale = FlagZoom() * menu.missionFlagSizeMult * (MenuManager::IsTabletScreen() ? kTabletFlagScale : 1);
  for (int position = 0; position < std::ssize(levelItems); ++position) {
    LevelItem& flag = *levelItems[position];
    flag.Owner().localScale = {scale, scale};
    flag.levelIndex = minChapterLevel + position;
    flag.levelNumber = position + 1;
    flag.chapter = this;
    flag.UpdateItem();
  }
  SetupLevelLine();
  // Leaves the chapter as it looks from the whole map: the flags hidden and closed to taps, the
  // plate shown.
  SetAlpha(*levelsGroup, 0);
  SetAlpha(*chapterLabelGroup, 1);
}

void Chapter::SetupLevelLine() {
  levelLineParent->DestroyChildren();
  levelPoints.clear();
  for (std::size_t next = 1; next < levelItems.size(); ++next) {
    const Vec2 from = levelItems[next - 1]->Owner().localPosition;
    const Vec2 to = levelItems[next]->Owner().localPosition;
    // A distance of 100 gives 3 dots, at a third, two thirds and the end of the leg. Under 30
    // there are none, and the loop's division by `count` is never reached.
    const int count = static_cast<int>(Distance(from, to) / kDotSpacing);
    // Added even when the leg gets no dots, so that leg n still leads to flag n + 1 in
    // UpdateLevels.
    auto& dots = levelPoints.emplace_back();
    for (int dot = 1; dot <= count; ++dot) {
      dots.push_back(pointPrefab.Instantiate<Image>(*levelLineParent));
      dots.back()->Owner().localPosition = Lerp(from, to, static_cast<float>(dot) / count);
    }
  }
}

void Chapter::UpdateLevels() {
  // The flags come first, because the dots below take their look from the state of the flag they
  // lead to.
  for (const Handle<LevelItem>& flag : levelItems) flag->UpdateItem();
  for (std::size_t leg = 0; leg < levelPoints.size(); ++leg) {
    const bool closed = levelItems[leg + 1]->state == LevelItem::State::closed;
    for (const Handle<Image>& dot : levelPoints[leg]) dot->sprite = closed ? closedPointSprite : openPointSprite;
  }
}

void Chapter::ChapterIn() {
  MenuManager& menu = *MenuManager::instance;
  if (chapterState == ChapterState::Locked) {
    const ChapterSetting& before = DataManager::setting->chapters.at(setting->chapterIndex - 1);
    // Players count chapters from 1: for index 2 the text names chapter 3 and the one before it,
    // 2.
    return menu.ShowModalInfo(Localize("Modals", "43",
                                       {{"<num1>", setting->chapterIndex + 1},
                                        {"<name1>", Name()},
                                        {"<num2>", before.chapterIndex + 1},
                                        {"<name2>", NameOf(before)}}));
  }
  if (menu.inChapter) return;
  // Recorded before the menu acts, so that what it does on entry already finds the new chapter.
  // FinishFades also tells the entered chapter by it.
  DataManager::instance->curChapter = setting->chapterIndex;
  menu.ChapterIn();
}

void Chapter::OnChapterIn() {
  // The old fade must stop first, or two would pull the same alpha opposite ways and neither might
  // end.
  plateFade_.Stop();
  plateFade_ = StartRoutine(ShowTopChapterPlateCor(false));
  levelsFade_.Stop();
  levelsFade_ = StartRoutine(ShowLevelsCor(true));
  ShowEffects(true);
  UpdateLevels();
  OnInChapter.Raise(*this);
}

void Chapter::OnChapterOut() {
  levelsFade_.Stop();
  levelsFade_ = StartRoutine(ShowLevelsCor(false));
  plateFade_.Stop();
  plateFade_ = StartRoutine(ShowTopChapterPlateCor(true));
  ShowEffects(false);
}

void Chapter::ShowEffects(bool entered) {
  FightButtonMenu::instance->SwitchToChapter(entered);
  for (const Handle<Object>& effect : chapterMapEffects) effect->SetActive(entered);
  // These effects belong to the whole map, so they run the opposite way to the chapter's own.
  for (const Handle<Object>& effect : chapterMapEffects_toDisableOnZoom) effect->SetActive(!entered);
}

// The entered chapter keeps this group shown, since its plate goes out with `chapterLabelGroup`
// instead.
void Chapter::HideLabel(const Chapter& entered) { SetAlpha(*chapterLabel, &entered == this ? 1 : 0); }

void Chapter::ShowLabel(const Chapter& left) {
  if (&left != this) SetAlpha(*chapterLabel, 1);
}

// The menu takes no taps while the flags fade, and takes them again when the fade ends however it ends: it may be
// replaced by the next, or dropped when the castle hides the map.
Routine Chapter::ShowLevelsCor(bool show) {
  // Held as a local, so it is released with the coroutine itself, whether that finishes or is
  // stopped.
  const InputGate::Hold shut = MenuManager::instance->eventSystem->Shut();
  if (show) {
    co_await Seconds(kFadeInDelay);
    levelsGroup->Owner().SetActive(true);
  }
  co_await Fade(levelsGroup, show);
  // Switched off only after the fade; done earlier, the flags would vanish at once.
  levelsGroup->Owner().SetActive(show);
}

Routine Chapter::ShowTopChapterPlateCor(bool show) {
  if (show) {
    co_await Seconds(kFadeInDelay);
    // Brings back the plate that fading out had made inactive, with its present state, before it
    // fades in. If the chapter is entered again during the delay, this routine is stopped and the
    // signal is not raised.
    UpdateChapter();
    OnOutChapter.Raise(*this);
  }
  co_await Fade(chapterLabelGroup, show);
  if (!show) chapterPlate->SetActive(false);
}

void Chapter::SelectLevel(const LevelItem& item) {
  // Clears the other flags in the same pass, so at most one of the chapter's flags stays selected.
  for (const Handle<LevelItem>& flag : levelItems) flag->SetSelected(flag == &item);
}

void Chapter::SetupBorder() { borderDrawer->CreateShapeAndBorder(); }

void Chapter::Unlock() { anim->Play(kUnlockState); }

void ChapterPlate::SetState() { Owner().Require<Animator>().Play(kPlateStates.at(static_cast<int>(state))); }

void ChapterPlate::Unlock() { Owner().Require<Animator>().Play(kUnlockState); }

}  // namespace wk
