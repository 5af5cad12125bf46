#pragma once

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "battle/units/Castle.h"
#include "battle/units/TileObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "playtest/Pupil.h"
#include "support/BattleTest.h"
#include "tutorial/TutorialManager.h"

namespace wk {

// The whole game, for a player who has yet to see some of the tutorial. A step that finds no target fails the test.
class TutorialTest : public BattleTest {
 protected:
  using Pack = TutorialPackType;

  explicit TutorialTest(Playtest::Options options = {}) : BattleTest(std::move(options)) {}
  void TearDown() override {
    for (const std::string& line : log.Lines())
      EXPECT_TRUE(targetMayLack || !line.starts_with("The tutorial found no")) << line;
  }

  static TutorialManager& Tutorial() { return *TutorialManager::instance; }
  static bool Runs(Pack pack) { return Tutorial().curPack == static_cast<int>(pack); }
  static bool Seen(Pack pack) { return TutorialManager::IsCompleted(pack); }
  static void Forget(Pack pack) { Data().tutorPackCompleted.erase(static_cast<int>(pack)); }

  // Loads a scene for a player who has seen all packs but one, and has had today's gift.
  void Enter(const std::string& scene, Pack unseen) {
    LogIn();
    game.SkipTutorial();
    Forget(unseen);
    Data().dailyRewardReceived = true;
    game.LoadScene(scene);
  }

  // The pack must be running or about to. It is played to its end, with those that follow it.
  void Follow(Pack pack) {
    game.Until([&] { return Runs(pack); }, "the pack", 200);
    FollowTutorial(game, [this] { CheckOverlay(); });
    EXPECT_TRUE(Seen(pack));
  }

  bool targetMayLack = false;

 private:
  // A step can be tapped only where its highlight is, so that must be on the screen, on its target and not under the
  // text.
  static void CheckOverlay() {
    const TutorialManager& tutorial = Tutorial();
    SCOPED_TRACE(tutorial.Step().text1_key);
    const Rect screen{{0, 0}, Screen::Get().Size()}, text = tutorial.textBoxRect->ScreenRect();
    const bool speaks = tutorial.textBoxRect->Live();
    EXPECT_TRUE(!speaks || (screen.Contains(text.min) && screen.Contains(text.max)));
    if (!tutorial.selectRect->Live()) return;

    const Rect highlight = tutorial.selectRect->ScreenRect();
    EXPECT_TRUE(screen.Contains(highlight.min + 1.f) && screen.Contains(highlight.max - 1.f)) << "wholly in sight";
    EXPECT_FALSE(speaks && highlight.Overlaps(text));
    if (tutorial.Step().TargetType() == ActionObjectType::button_canvas) {
      EXPECT_LT(Distance(highlight.Centre(), tutorial.buttonRect->ScreenRect().Centre()), 8);
    } else {
      EXPECT_TRUE(highlight.Contains(Camera::main->WorldToScreen(TargetInWorld().Owner().Position())));
    }
    CheckSpeakerAndHand(highlight);
  }

  // The speaker stands clear of the target, the speaker and the text leave in sight what the lesson speaks of, and the
  // hand covers neither that nor any other control, which it would seem to point at.
  static void CheckSpeakerAndHand(const Rect& highlight) {
    const TutorialManager& tutorial = Tutorial();
    const bool speaks = tutorial.textBoxRect->Live(), stands = tutorial.characterImage->Owner().ActiveInHierarchy();
    const Rect text = tutorial.textBoxRect->ScreenRect(), figure = tutorial.characterImage->OwnBox().ScreenRect();
    EXPECT_FALSE(stands && figure.Overlaps(highlight)) << "the speaker stands on the target";
    const std::vector<Rect> subjects = Shown(SpokenOf(tutorial.Step().actionObjectName));
    for (const Rect& subject : subjects) {
      EXPECT_FALSE(speaks && text.Overlaps(subject)) << "the text covers what it speaks of";
      EXPECT_FALSE(stands && figure.Overlaps(subject)) << "the speaker covers what the lesson speaks of";
    }
    if (!tutorial.pointer->ActiveInHierarchy()) return;

    const Rect hand = Box::Of(*tutorial.pointer->Children().front()).ScreenRect();
    for (const Rect& subject : subjects) EXPECT_FALSE(hand.Overlaps(subject)) << "the hand covers what it speaks of";
    // Over the edge of a control, a tenth of the hand does not seem to point at it.
    const auto covered = [&](const Rect& rect) {
      const Rect both = hand.Intersection(rect);
      return !both.Empty() && both.Size().x * both.Size().y > 0.1f * hand.Size().x * hand.Size().y;
    };
    const Object& target = tutorial.buttonRect ? tutorial.buttonRect->Owner() : TargetInWorld().Owner();
    const auto within = [](const Object& object, const Object& ancestor) {
      for (const Object* at = &object; at; at = at->Parent()) {
        if (at == &ancestor) return true;
      }
      return false;
    };
    for (const Ui::Shown& shown : Ui::Get().AllShown()) {
      const Object& object = *shown.object;
      const Button* button = object.Get<Button>();
      const bool behind = shown.rect.Intersection(highlight) == highlight;
      if (!button || !button->Usable() || within(object, tutorial.Owner()) || behind) continue;
      if (within(object, target) || within(target, object)) continue;
      // A window before it hides it.
      const std::vector<Ui::Hit> hits = Ui::Get().HitsAt(shown.rect.Centre());
      const auto top =
          std::ranges::find_if(hits, [&](const Ui::Hit& hit) { return !within(*hit.object, tutorial.Owner()); });
      if (top == hits.end() || !within(*top->object, object)) continue;
      EXPECT_FALSE(covered(shown.rect)) << "the hand points at " << object.Path() << " too";
    }
  }

  // What a lesson on each target speaks of besides it: the tooltip that the first tap opens, or the rest of a result.
  static std::vector<std::string_view> SpokenOf(std::string_view actionName) {
    static const std::map<std::string_view, std::vector<std::string_view>> spokenOf{
        {"build_archer", {"/BuildPopup"}},
        {"upgrade", {"/UpgradePopup"}},
        {"first_skill", {"/SkillPopup"}},
        {"spoils", {"/Arms/Title", "/WinPanel/Trophies", "/Board/Figures"}},
        {"to_map", {"/Arms/Title", "/WinPanel/Trophies", "/Board/Figures", "/Board/Spoils"}}};
    const auto found = spokenOf.find(actionName);
    return found == spokenOf.end() ? std::vector<std::string_view>{} : found->second;
  }

  // On the screen, of the objects whose paths end so.
  static std::vector<Rect> Shown(const std::vector<std::string_view>& pathEnds) {
    std::vector<Rect> rects;
    for (const Ui::Shown& shown : Ui::Get().AllShown()) {
      const std::string path = shown.object->Path();
      if (std::ranges::any_of(pathEnds, [&](std::string_view end) { return path.ends_with(end); }))
        rects.push_back(shown.rect);
    }
    return rects;
  }

  static const Component& TargetInWorld() {
    const TutorialManager& tutorial = Tutorial();
    switch (tutorial.Step().TargetType()) {
      case ActionObjectType::tower_slot: return *tutorial.buildingSlot;
      case ActionObjectType::tower: return *tutorial.tower;
      case ActionObjectType::castle: return *tutorial.castle;
      default: return *tutorial.buttonRect;
    }
  }
};

// The same on each shape of screen, and in both languages.
class TutorialScreensTest : public TutorialTest, public testing::WithParamInterface<std::tuple<int, int, std::string>> {
 public:
  static auto Screens() {
    return testing::Values(ParamType{1280, 720, "en"}, ParamType{1024, 768, "ru"}, ParamType{2340, 1080, "ru"},
                           ParamType{720, 1280, "en"}, ParamType{1080, 1920, "ru"});
  }

 protected:
  TutorialScreensTest()
      : TutorialTest({.game = {.width = std::get<0>(GetParam()), .height = std::get<1>(GetParam())},
                      .language = std::get<2>(GetParam())}) {}
};

}  // namespace wk
