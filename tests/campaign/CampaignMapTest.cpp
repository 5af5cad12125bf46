/*
 * Plays the campaign map as a player would: it wins missions, taps chapters and flags, drags the
 * view and checks what is shown and chosen. Win sets the progress, from which the menu derives the
 * chapter states, the borders and the mission it opens on. Entering and leaving a chapter zooms
 * the camera and fades the flags over some tenths of a second, so the waits either let that end or
 * stop inside it on purpose. Two kinds of screen point are in use: game.Tap and game.Drag take
 * them as in a screenshot, while Input and the camera take them the other way up, and FlipY
 * converts between the two. The last test checks the map's data and pictures without any play.
 */
#include "campaign/BorderDrawer.h"
#include "campaign/Chapter.h"
#include "campaign/LevelItem.h"
#include "campaign/MapScroll.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/triggers/Outline.h"
#include "engine/ui/Image.h"
#include "playtest/Targets.h"
#include "scenes/menu/Kingdom.h"
#include "support/CampaignTest.h"

namespace wk {
namespace {

using CampaignMapTest = CampaignTest;
using ChapterState = Chapter::ChapterState;
using FlagState = LevelItem::State;

Vec2 CameraPosition() { return Camera::main->Owner().Position(); }

// A point of the chapter's land beside its name plate, as in a screenshot.
Vec2 LandOf(const Chapter& chapter) {
  // The offset of 3 world units clears the plate, which matters because a tap on the plate and one
  // on the land differ for a locked chapter.
  return FlipY(Camera::main->WorldToScreen(chapter.centre->Position() + Vec2{0, 3}));
}

TEST_F(CampaignMapTest, OpensOnTheNextMissionAndItsChapter) {
  struct Case {
    int won, mission, chapter;
  };
  // With 25 missions won the next is index 25, in chapter index 2. With all 70 won there is no
  // next one, so the map stays on the last, index 69 in chapter index 6.
  for (const Case& it : {Case{0, 0, 0}, Case{10, 10, 1}, Case{25, 25, 2}, Case{70, 69, 6}}) {
    Win(it.won);
    EXPECT_EQ(Selected(), it.mission);
    EXPECT_EQ(data().maxChapter, it.chapter);
    game.Tap("Fight");
    game.Wait(0.7);
    EXPECT_EQ(game.TextOf("ChapterTitle"), chapter(it.chapter).Name());
    // Flags are named by their number in the whole campaign but labelled within the chapter:
    // mission 25 is Flag26 and shows 25 % 10 + 1 = 6.
    EXPECT_EQ(game.TextOf("Flag" + std::to_string(it.mission + 1)), std::to_string(it.mission % 10 + 1));
  }
}

TEST_F(CampaignMapTest, ChaptersAndBordersShowHowFarThePlayerHasCome) {
  // Twelve wins finish the first ten missions and leave two in the second chapter. The chapter
  // after it is shown as locked, and the one after that is hidden.
  Win(12);
  menu().maxStartOpenChapter = 1;
  menu().UpdateChapters();
  EXPECT_EQ(chapter(0).chapterState, ChapterState::Completed);
  EXPECT_EQ(chapter(1).chapterState, ChapterState::Unlocked);
  EXPECT_EQ(chapter(2).chapterState, ChapterState::Locked);
  EXPECT_EQ(chapter(3).chapterState, ChapterState::Hided);
  EXPECT_FALSE(game.Sees("Chapter4"));

  const auto border = [](int index) -> BorderDrawer& { return *chapter(index).borderDrawer; };
  // The border tells the state: none for a completed chapter, a thick line for the unlocked one,
  // and a thin line with a filled shape for the locked one.
  EXPECT_FALSE(border(0).line->Live() || border(0).shape->Live() || border(1).shape->Live());
  EXPECT_EQ(border(1).line->stroke.startWidth, 0.25f);
  EXPECT_EQ(border(2).line->stroke.startWidth, 0.05f);
  EXPECT_TRUE(border(2).shape->Live());
}

TEST_F(CampaignMapTest, FlagsShowTheirStarsAndOnlyOpenOnesCanBeChosen) {
  // Win keeps this higher value for the first mission, hence three stars on the first flag and one
  // on the second.
  data().maxCompletedDifficulty[0] = 3;
  Win(2);
  game.Tap("Chapter1");
  game.Tap("Flag1");
  const auto& flags = chapter(0).levelItems;
  const std::pair<FlagState, int> expected[] = {
      {FlagState::mastered, 3}, {FlagState::completed, 1}, {FlagState::open, 0}, {FlagState::closed, 0}};
  for (int index = 0; index < 4; ++index) {
    const auto stars = std::ranges::count_if(flags[index]->stars, [](auto& star) { return star->ActiveSelf(); });
    EXPECT_EQ(std::pair(flags[index]->state, int(stars)), expected[index]);
    EXPECT_EQ(flags[index]->selected->ActiveSelf(), index == 0);
  }
  // Points turn from open to closed between index 1 and 2, flags between 2 and 3. A row of points
  // thus goes with the flag one index above it.
  EXPECT_EQ(chapter(0).levelPoints[1].front()->sprite, chapter(0).openPointSprite);
  EXPECT_EQ(chapter(0).levelPoints[2].front()->sprite, chapter(0).closedPointSprite);

  // Taps by position, since the closed flag is there to be touched but must not take the choice
  // from the first.
  game.Tap(FlipY(flags[3]->Owner().Position() + Vec2{0, 30}));
  EXPECT_EQ(Selected(), 0);
}

TEST_F(CampaignMapTest, AnEarlierChapterOpensOnItsLastMissionAndLeavingRestoresTheView) {
  Win(25);
  // The view is noted before entering, because leaving has to bring back both the place and the
  // size, not a default view.
  const Vec2 position = CameraPosition();
  const float size = Camera::main->orthographicSize;
  game.Tap(LandOf(chapter(0)));
  game.Wait(0.7);
  // The chapter is finished, so there is no open mission to offer and its tenth, index 9, is
  // chosen.
  EXPECT_EQ(Selected(), 9);
  EXPECT_EQ(CameraPosition(), chapter(0).zoomPoint->Position());
  EXPECT_FALSE(game.Sees("Chapter2"));

  game.Tap("BackButton");
  game.Wait(0.7);
  EXPECT_EQ(CameraPosition(), position);
  EXPECT_EQ(Camera::main->orthographicSize, size);
  EXPECT_EQ(data().curChapter, 2);
  EXPECT_TRUE(game.Sees("Chapter1") && game.Sees("Chapter2"));
}

TEST_F(CampaignMapTest, EnteringAgainBeforeTheZoomHasEndedStillZoomsIn) {
  game.Tap("Fight");
  game.Tap("BackButton");
  // Shorter than the 0.7 that other tests allow for a zoom, so the way out is still running when
  // the chapter is entered again. The older zoom must not have the last word on the camera's size.
  game.Wait(0.4);
  menu().ChapterIn();
  game.Wait(1);
  EXPECT_EQ(Camera::main->orthographicSize, chapter(0).zoomValue);
}

TEST_F(CampaignMapTest, ALoginThatEndsWhileTheFlagsFadeInLeavesTheMenuUsable) {
  menu().ChapterIn();
  // Stops within the fade, where the update has to work on flags that are half shown.
  game.Wait(0.4);
  menu().UpdateChaptersAndLevels();
  // No expectation follows; being able to make this tap is what the test asks for.
  game.Tap("CastleButton");
}

// One tap on the castle button's edge, just after a tap on the map, could also enter the chapter beneath it: the castle
// then hid the map while the flags were fading, and the menu took no taps until a restart.
TEST_F(CampaignMapTest, TheCastleOpeningWhileTheFlagsFadeLeavesTheMenuUsable) {
  for (const bool entering : {true, false}) {
    SCOPED_TRACE(entering ? "fading in" : "fading out");
    // Fading out needs a chapter that has been fully entered. The first round ends outside the
    // chapter, so Fight can enter it here.
    if (!entering) {
      game.Tap("Fight");
      game.Wait(1);
    }
    entering ? menu().ChapterIn() : menu().ChapterOut();
    game.Wait(0.3);
    menu().ShowCastle(true);
    game.Wait(1);
    // An offer may open over the castle and would cover the map button.
    if (game.Sees("CloseAd")) game.Tap("CloseAd");
    game.Tap("MapButton");
    // The map shows as the fades would have left it.
    EXPECT_EQ(chapter(0).levelsGroup->alpha, entering ? 1 : 0);
    EXPECT_EQ(chapter(0).levelsGroup->Owner().ActiveSelf(), entering);
    EXPECT_EQ(chapter(0).chapterLabelGroup->alpha, entering ? 0 : 1);
    // Goes the opposite way from the interrupted fade, which shows that the menu takes taps and
    // can still change its state.
    game.Tap(entering ? "BackButton" : "Fight");
    game.Wait(1);
    EXPECT_EQ(menu().inChapter, !entering);
  }
}

// A pressed button shrinks before the map asks whether the touch is its own. Just after a tap on the map, which makes
// the next touch a double tap, a touch at the castle button's edge used to enter the chapter beneath it as well.
TEST_F(CampaignMapTest, ATouchAtTheEdgeOfAButtonIsTheButtonsAlone) {
  Screen::Get().Resize(1080, 1920);
  game.Wait(0.1);
  const Rect button = FindTargets("CastleButton").at(0).rect;
  // Lies 98 percent of the way from the centre to the corner. With a half width of 100 that is 98,
  // so a button that shrinks by more than 2 percent no longer covers the point.
  const Vec2 edge = Lerp(button.Centre(), button.min, 0.98f);
  const auto land = [](int index) { return chapter(index).centre->Position() + Vec2{0, 3}; };
  Object& view = MapScroll::instance->Owner();
  // Shifts the view by the gap between the two world points, so that the first chapter's land
  // comes to lie right under the edge point. Without this the touch could not enter the chapter at
  // all.
  view.SetPosition(view.Position() + land(0) - Camera::main->ScreenToWorld(edge));

  // The first touch falls on a locked chapter's land, which does nothing itself but makes the next
  // touch a double tap. Both points are worked out after the view has moved.
  for (const Vec2 point : {Camera::main->WorldToScreen(land(2)), edge}) {
    Input::Get().Press(Input::kMouse, point);
    Input::Get().Release(Input::kMouse, point);
    // Two frames per touch keep the pair close enough together to count as a double tap.
    game.Frame();
    game.Frame();
  }
  game.Wait(1);
  EXPECT_FALSE(menu().inChapter);
  // The map button shows that the castle did open, so the touch was not simply lost.
  EXPECT_TRUE(game.Sees("MapButton"));
}

TEST_F(CampaignMapTest, ALockedChapterExplainsItselfOnlyFromItsPlate) {
  game.Tap(LandOf(chapter(2)));
  EXPECT_FALSE(menu().inChapter || game.Sees("Modal Info"));
  game.Tap("Chapter3");
  game.Until("NoticeText");
  EXPECT_EQ(game.TextOf("NoticeText"),
            "Chapter 3, Honey Meadows, is still closed.\nFirst finish chapter 2, Elderwood.");
}

TEST_F(CampaignMapTest, PansWithinItsBoundsButNotFromTheInterfaceAndALongTouchIsNoTap) {
  const Vec2 start = CameraPosition();
  // Starts on the interface, so the map must not move at all.
  game.Drag({640, 20}, {200, 500});
  EXPECT_EQ(CameraPosition(), start);

  game.Drag({900, 300}, {200, 600});
  const MapScroll& scroll = *MapScroll::instance;
  // The limit holds for the corner of what is visible, not for the camera's centre. The drag goes
  // left and down, which carries the view to its upper right limit.
  const Vec2 corner = Camera::main->VisibleArea().max;
  EXPECT_LT(Distance(corner, scroll.center + scroll.maxDistance), 0.01f);

  const Vec2 plate = FlipY(Camera::main->WorldToScreen(chapter(0).centre->Position()));
  // Begins on the plate, but a move of 40 makes it a pan and not a tap.
  game.Drag(plate, plate - Vec2{0, 40});
  EXPECT_FALSE(menu().inChapter);

  // LandOf is already flipped for game.Tap; flipping again gives the form that Input takes.
  const Vec2 land = FlipY(LandOf(chapter(0)));
  Input::Get().Press(Input::kMouse, land);
  game.Wait(0.2);
  Input::Get().Release(Input::kMouse, land);
  game.Wait(0.1);
  EXPECT_FALSE(menu().inChapter);
}

TEST_F(CampaignMapTest, TheMapNeedsNoBundleAndEveryFlagStandsInItsChapter) {
  for (const MapScenery& kind : KingdomScenery()) {
    const auto folder = (Assets::BuiltInFolder() / "art" / kind.picture).parent_path();
    // Compares names without the file's extension, so a picture may be of any format.
    const auto isPicture = [&](const auto& file) { return file.path().stem() == (folder / kind.picture).filename(); };
    // The folder is tested first because a directory iterator throws on a folder that does not
    // exist.
    EXPECT_TRUE(exists(folder) && std::ranges::any_of(std::filesystem::directory_iterator(folder), isPicture))
        << kind.picture;
  }
  for (const ChapterLayout& layout : KingdomMap().chapters) {
    EXPECT_EQ(std::ssize(layout.flags), kMissionsPerChapter);
    const Outline border = Outline::Polygon(layout.border);
    for (const Vec2 flag : layout.flags) EXPECT_TRUE(PlacedOutline(border, {}).Contains(flag));
  }
}

}  // namespace
}  // namespace wk
