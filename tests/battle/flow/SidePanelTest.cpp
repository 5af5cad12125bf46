/*
 * Checks the side panel's pages, the selection marks on the field, the popups and the floating
 * reward hint. Opening a page hides the one before it and moves the mark to whatever the new page
 * is about, so the tests look at pages and marks together. Some calls go straight to the panel's
 * manager and others through taps, because the two can differ. Waits let the panel or the camera
 * finish sliding before anything is measured.
 */
#include "battle/flow/PopupManager.h"
#include "battle/flow/ResourceHint.h"
#include "battle/flow/UIManager.h"
#include "battle/units/Castle.h"
#include "battle/units/EnemySpawner.h"
#include "battle/units/TileObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Box.h"
#include "frame/PoolManager.h"
#include "support/BattleTest.h"

namespace wk {
namespace {

class SidePanelTest : public BattleTest {
 protected:
  // No Fight here, so game time stands still until a test asks for it.
  SidePanelTest() { Begin(); }

  static UIManager& Panels() { return *UIManager::instance; }
};

TEST_F(SidePanelTest, OnePageShowsAtATimeWithItsOwnMark) {
  EXPECT_FALSE(game.Sees("ObjectivesPanel"));
  TileObject& towerTile = FreeTileNear(OnRoad(3));
  PlaceTower(Kind<TowerSetting>("archer"), towerTile);
  Panels().ShowTowerPanel(true);
  EXPECT_TRUE(towerTile.selectObject->ActiveSelf());

  TileObject& tile = FreeTileNear(OnRoad(10));
  // Set by hand, as the build page marks the selected tile.
  Battle().selectedTile = tile;
  Panels().ShowBuildPanel(true);
  game.Until("BuildPanel", 1);
  EXPECT_FALSE(Panels().towerPanel->ActiveSelf());
  EXPECT_FALSE(towerTile.selectObject->ActiveSelf());
  EXPECT_TRUE(tile.selectObject->ActiveSelf());

  game.Tap("CastleHealth");
  EXPECT_TRUE(Panels().castlePanel->ActiveSelf());
  EXPECT_FALSE(Panels().buildPanel->ActiveSelf());
  EXPECT_FALSE(tile.selectObject->ActiveSelf());
  EXPECT_TRUE(Castle::instance->selectObject->ActiveSelf());

  const Object& spawnerMark = *Runner().enemySpawners.at(0)->selectedObj;
  // Called twice on purpose: showing the waves again must leave the spawner's mark on and not
  // toggle it off.
  Panels().ShowWavesInfo(false);
  Panels().ShowWavesInfo(false);
  EXPECT_TRUE(spawnerMark.ActiveSelf());
  game.Tap("WaveCounter");
  EXPECT_TRUE(game.Sees("WavesPanel"));
  EXPECT_FALSE(spawnerMark.ActiveSelf());
}

TEST_F(SidePanelTest, TheSwitchKeepsMarksAsItClosesAndOpensOnTheObjectives) {
  const Object& mark = *Castle::instance->selectObject;
  // The switch on the screen closes the panel but leaves the castle marked. Opening again leads to
  // the objectives and not back to the castle's page, and that drops the mark.
  Play("tap CastleHealth\nwait 0.5\ntap SidePanelSwitch\nwait 0.5");
  EXPECT_FALSE(game.Sees("ObjectivesPanel"));
  EXPECT_TRUE(mark.ActiveSelf());

  Play("tap SidePanelSwitch\nuntil ObjectivesPanel 1");
  EXPECT_FALSE(Panels().castlePanel->ActiveSelf());
  EXPECT_FALSE(mark.ActiveSelf());

  game.Tap("CastleHealth");
  // Called directly, the switch clears the mark as it closes, unlike the tap above.
  Panels().SwitchShowSidePanel();
  EXPECT_FALSE(mark.ActiveSelf());
}

TEST_F(SidePanelTest, TheViewSlidesAsideForAPlotUnderThePanelAndComesBack) {
  // Aiming far to the right finds a free plot near that side, where the panel will open.
  const Vec2 plot = FreeTileNear({1000, 0}).Owner().Position();
  const Vec2 before = Camera::main->WorldToScreen(plot);
  // Tap counts y from the top and WorldToScreen from the bottom, hence the flip: on a screen 720
  // high, 500 becomes 220.
  game.Tap(Vec2{before.x, Screen::Get().Size().y - before.y});
  game.Wait(1);
  const float panelEdge = Box::Of(*Panels().buildPanel).ScreenRect().min.x;
  // Without this the next check would prove nothing, since a plot clear of the panel needs no
  // slide.
  ASSERT_GT(before.x, panelEdge);
  EXPECT_LT(Camera::main->WorldToScreen(plot).x, panelEdge);

  Play("tap SidePanelSwitch\nwait 1");
  EXPECT_NEAR(Camera::main->WorldToScreen(plot).x, before.x, 0.5f);
}

TEST_F(SidePanelTest, AResultClosesItForGood) {
  game.Tap("CastleHealth");
  Battle().SetGameState(GameState::lose);
  game.Until("LosePanel");
  EXPECT_FALSE(Panels().sidePanelOpen);
  // After a result neither the switch nor a call for a certain page may open the panel.
  Panels().SwitchShowSidePanelButton();
  Panels().ShowCastlePanel(true);
  EXPECT_FALSE(Panels().sidePanelOpen);
}

TEST_F(SidePanelTest, OnePopupShowsAtATimeUntilTheFieldIsTapped) {
  PopupManager& popups = *PopupManager::instance;
  popups.ShowUniqueBuildingPopup("An old mill");
  game.Frame();
  EXPECT_EQ(game.TextOf("UniqueBuildingPopup"), "An old mill");

  popups.ShowMobDescriprionPopup(Kind<EnemySetting>("treant"));
  // A tap inside the popup opens its tooltip and does not close it. The building popup is gone
  // because the mob's took its place.
  game.Tap("RankInfo");
  EXPECT_FALSE(game.Sees("UniqueBuildingPopup"));
  EXPECT_TRUE(game.TextOf("RankTooltip").starts_with("Damage from arrows: -"));

  // A spot on the bare field: the tap closes the popup together with its backdrop.
  game.Tap(Vec2{100, 400});
  EXPECT_FALSE(game.Sees("MobDescriptionPopup"));
  EXPECT_FALSE(popups.back->ActiveSelf());
}

TEST_F(SidePanelTest, ARewardHintDriftsInGameTime) {
  Object& object = *PoolManager::GetObject("ResourceHint", {0, 0});
  ResourceHint& hint = object.Require<ResourceHint>();
  hint.SetHint("icons/gold", 2.5f, 90, 2);
  EXPECT_EQ(hint.text->text, "+2.5");
  // The scale grows with the camera's view, so the hint keeps its size on the screen: a view size
  // of 5 gives 0.01.
  EXPECT_FLOAT_EQ(object.localScale.x, 0.002f * Camera::main->orthographicSize);
  // The battle has not started, so these two seconds must not move the hint. Once it runs, half a
  // second carries it about one unit to the left, and after a second and a half it is switched
  // off.
  game.Wait(2);
  EXPECT_EQ(object.Position(), Vec2(0, 0));

  Fight();
  game.Wait(0.5);
  EXPECT_LT(Distance(object.Position(), {-1, 0}), 0.1f);
  game.Wait(1);
  EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace wk
