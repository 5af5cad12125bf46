/*
 * Plays a battle without waves on the test map and checks what taps, the camera, a teleport and a
 * fading spot do there. Input goes in as screen points and is judged by the state it leaves: which
 * panel is active, what is selected, what the camera sees. World points become taps by way of the
 * camera and a flip of the y axis, so a tap depends on where the camera stands at that moment.
 */
#include "battle/flow/CameraScroller.h"
#include "battle/flow/UIManager.h"
#include "battle/terrain/MapFraming.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Castle.h"
#include "battle/units/EnemySpawner.h"
#include "battle/units/Field.h"
#include "battle/units/Spot.h"
#include "battle/units/Teleport.h"
#include "engine/animation/Skeleton.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "frame/PoolManager.h"
#include "support/BattleTest.h"

namespace wk {
namespace {

// On the proving ground, which has one of everything.
class BattlefieldTest : public BattleTest {
 protected:
  BattlefieldTest() {
    mission.sceneName = "test";
    BeginWithoutWaves();
    game.Wait(2);
  }

  static UIManager& Panels() { return *UIManager::instance; }
  static Camera& View() { return *Camera::main; }
  static Vec2 Middle() { return Screen::Get().Size() / 2.f; }
  // WorldToScreen counts y from the bottom while taps and drags count it from the top: on a screen
  // 720 high, 100 becomes 620. Applied twice, it gives the first point back.
  static Vec2 FromTop(Vec2 screen) { return {screen.x, Screen::Get().Size().y - screen.y}; }

  // With the side panel out of the way.
  void TapWorld(Vec2 point) {
    // SwitchShowSidePanel is a toggle, so calling it on a closed panel would open it.
    if (Panels().sidePanelOpen) Panels().SwitchShowSidePanel();
    game.Wait(1);
    game.Tap(FromTop(View().WorldToScreen(point)));
  }

  void TurnWheel(float notches) {
    Input::Get().Move(Input::kMouse, Middle());
    Input::Get().TurnWheel(notches);
    game.Frame();
  }

  static bool ViewInsideBounds() {
    const CameraScroller& scroller = *CameraScroller::instance;
    // Rect::Around takes half extents; the extra 0.001 absorbs rounding when the view lies right
    // on the edge. A union that equals the bounds means that nothing of the view sticks out.
    const Rect bounds = Rect::Around(scroller.center, scroller.maxDistance + 0.001f);
    return bounds.Union(View().VisibleArea()) == bounds;
  }
};

TEST_F(BattlefieldTest, ATapOpensThePanelOfWhatItHits) {
  ASSERT_EQ(Field::instance->mineTiles.size(), kMaterialCount) << "gold is a deposit too";
  TileObject& tile = *Field::instance->mineTiles.front();
  const Vec2 corner = tile.Owner().Position() + Vec2(1.1f, 0);
  TapWorld(corner);
  EXPECT_EQ(Battle().selectedTile.Get(), &tile);
  EXPECT_TRUE(Panels().buildPanel->ActiveSelf() && tile.selectObject->ActiveSelf());

  Tower& tower = PlaceTower(Kind<TowerSetting>("archer"), tile);
  EXPECT_FALSE(tile.tileResourceObj->ActiveSelf());
  TapWorld(BuildManager::instance->towerList.front()->Owner().Position());
  EXPECT_TRUE(Panels().uniqueBuildingPanel->ActiveSelf());
  TapWorld(corner);
  EXPECT_EQ(Battle().selectedTower.Get(), &tower) << "a taken tile stands for its tower";
  EXPECT_TRUE(Panels().towerPanel->ActiveSelf() && !Panels().buildPanel->ActiveSelf());

  TapWorld(Castle::instance->Owner().Position());
  EXPECT_TRUE(Panels().castlePanel->ActiveSelf());
  EnemySpawner& spawner = *Runner().enemySpawners.front();
  TapWorld(spawner.Owner().Position());
  EXPECT_TRUE(spawner.selectedObj->ActiveSelf() && Panels().sidePanelOpen);

  // Tapped directly, since TapWorld would close the side panel itself and leave nothing to check.
  game.Tap(FromTop(View().WorldToScreen(OnRoad(4))));
  EXPECT_FALSE(Panels().sidePanelOpen);
}

TEST_F(BattlefieldTest, TheCameraFollowsFingersAndWheelButNeverLeavesItsBounds) {
  const Rect action = MapFraming(LoadMap("test")).Action();
  // Half of the view's size would give its exact area; 0.501 leaves a little slack for rounding.
  // The action lies wholly inside when the intersection gives it back unchanged.
  EXPECT_EQ(action.Intersection(Rect::Around(View().Owner().Position(), View().VisibleArea().Size() * 0.501f)), action);

  TurnWheel(100);
  EXPECT_EQ(View().orthographicSize, CameraScroller::instance->fovMinMax.x);
  const Vec2 held = View().ScreenToWorld(Middle());
  game.Drag(FromTop(Middle()), FromTop(Middle() + Vec2(-90, 40)));
  EXPECT_LT(Distance(View().WorldToScreen(held), Middle() + Vec2(-90, 40)), 1) << "the ground stays under the finger";

  for (int drag = 0; drag < 6; ++drag) game.Drag(Middle(), Middle() - Vec2(300, 200));
  EXPECT_TRUE(ViewInsideBounds());

  // Two fingers 200 pixels apart close to 100, which widens the view by one unit from the smallest
  // size that the wheel left it at.
  Input::Get().Press(0, Middle() - Vec2(200, 0));
  Input::Get().Press(1, Middle());
  Input::Get().Move(1, Middle() - Vec2(100, 0));
  game.Wait(0.1);
  Input::Get().CancelTouches();
  game.Frame();
  EXPECT_FLOAT_EQ(View().orthographicSize, CameraScroller::instance->fovMinMax.x + 1);

  TurnWheel(-100);
  EXPECT_TRUE(ViewInsideBounds());
  const Rect chosen = View().VisibleArea();
  // The list is filled before the first Resize, so its last entry is the window's starting size.
  for (const Vec2 size : {Vec2(2600, 720), Vec2(700, 800), Screen::Get().Size()}) {
    Screen::Get().Resize(size.x, size.y);
    game.Frame();
    EXPECT_TRUE(ViewInsideBounds()) << "after the window has changed its shape";
  }
  EXPECT_LT(Distance(View().VisibleArea().min, chosen.min), 0.01f) << "the view comes back with the old shape";
}

// Whatever the window's shape, a scripted move shows all that it is about, and where there is room it stands as asked.
TEST_F(BattlefieldTest, AFramedMoveShowsItsSightWhole) {
  CameraScroller& scroller = *CameraScroller::instance;
  const Vec2 beside{6.25f, 3.2f};
  // With its centre 2 and 1.5 units in from the corner and half extents of 1.5 and 1, it stays 0.5
  // inside the bounds on both sides.
  const Rect nearCorner = Rect::Around(scroller.center - scroller.maxDistance + Vec2(2, 1.5f), Vec2(1.5f, 1));
  for (const Vec2 size : {Vec2(1280, 720), Vec2(720, 1280), Vec2(1080, 1920), Vec2(2340, 1080), Vec2(400, 1400)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    Screen::Get().Resize(size.x, size.y);
    game.Frame();
    scroller.Frame(nearCorner.Centre() + beside, 8, nearCorner);
    EXPECT_EQ(View().VisibleArea().Intersection(nearCorner), nearCorner);
    EXPECT_TRUE(ViewInsideBounds());
  }

  Screen::Get().Resize(1280, 720);
  game.Frame();
  // Capped, because a size above the camera's maximum could not be met exactly below.
  const float size = std::min(8.f, scroller.fovMinMax.y);
  scroller.Frame(scroller.center, size, Rect::Around(scroller.center - beside, Vec2(1, 0.5f)));
  EXPECT_EQ(View().Owner().Position(), scroller.center);
  EXPECT_EQ(View().orthographicSize, size);

  // It reaches two sizes to either side, while a 1280 by 720 view reaches about 1.78.
  const Rect wide = Rect::Around(scroller.center, Vec2(size * 2, 1));
  scroller.Frame(scroller.center + beside, size, wide);
  EXPECT_EQ(View().VisibleArea().Intersection(wide), wide) << "a sight wider than the view widens it";
}

TEST_F(BattlefieldTest, TheCameraStandsStillWhenLockedOrAfterTheBattle) {
  const Rect before = View().VisibleArea();
  const auto meddle = [&] {
    TurnWheel(3);
    game.Drag(Middle(), Middle() - Vec2(50, 50));
  };
  CameraScroller::instance->LockCamera(true);
  meddle();
  EXPECT_EQ(View().VisibleArea(), before);

  // Unlocked first, so that only the game state can hold the camera still in the second half.
  CameraScroller::instance->LockCamera(false);
  Battle().gameState = GameState::lose;
  meddle();
  EXPECT_EQ(View().VisibleArea(), before);
}

TEST_F(BattlefieldTest, ATeleportCarriesOnlyItsOwnKindAndLeavesTheDeadWhereTheyFell) {
  const Teleport& teleport = *Runner().enemySpawners.front()->Owner().GetInChildren<Teleport>();
  const Vec2 entry = teleport.Owner().Position();
  const Vec2 exit = teleport.outPoint->Position();
  const Enemy& imp = SpawnAt("imp", entry);
  const Enemy& penguin = SpawnAt("penguin", entry);
  const Enemy& dragon = SpawnAt("dragon", entry);
  Enemy& doomed = SpawnAt("imp", entry);
  game.Wait(0.3);
  EXPECT_LT(Distance(imp.Position(), entry), 0.5f);
  // The other imp is carried between 0.3 and 0.65 seconds, so this death falls before the jump.
  Kill(doomed);

  game.Wait(0.35);
  EXPECT_LT(Distance(imp.Position(), exit), 0.5f);
  // as_const gives all three pointers one type, without which the list would not compile. The
  // margin of 2 leaves the living some room to walk.
  for (const Enemy* left : {&penguin, &dragon, &std::as_const(doomed)}) EXPECT_LT(Distance(left->Position(), entry), 2);

  game.Wait(1);
  EXPECT_LT(Distance(imp.Position(), Castle::instance->Owner().Position()),
            Distance(exit, Castle::instance->Owner().Position()));
}

TEST_F(BattlefieldTest, ASpotFadesToAStainAndIsFreshAgainForItsNextUse) {
  Object& object = *PoolManager::GetObject("spot-fire", {0, 0});
  const Spot& spot = object.Require<Spot>();
  game.Wait(spot.startDelay - 0.1);
  EXPECT_EQ(spot.anim->color.a, 0.7f);
  game.Wait(10);
  EXPECT_NEAR(spot.anim->color.a, spot.finishTreshold, 0.01f);
  game.Wait(30);
  EXPECT_FALSE(object.ActiveSelf());
  // The pool hands out used objects again, so switching one on must undo the fade.
  object.SetActive(true);
  EXPECT_EQ(spot.anim->color.a, 0.7f);
}

}  // namespace
}  // namespace wk
