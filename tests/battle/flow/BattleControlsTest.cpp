/*
 * Works the battle's own controls, namely the fight, speed and menu buttons, the Escape key and
 * the camera's opening and closing moves. Most checks tap or press a key, wait for the windows to
 * move, and then compare what is on the screen with the state of the battle. The game time scale
 * is 0 until the mission starts, so a control used before that must not set the battle going.
 * Tests that change scenes hold a handle to the old battle or ask the scene loader, to be sure
 * that the new scene has come.
 */
#include <functional>

#include "battle/flow/CameraScroller.h"
#include "battle/flow/GameSceneLinks.h"
#include "battle/flow/UIManager.h"
#include "battle/units/BuildManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "frame/SceneLoader.h"
#include "state/DataManager.h"
#include "support/BattleTest.h"

namespace wk {
namespace {

using BattleControlsTest = BattleTest;

TEST_F(BattleControlsTest, FightAsksWhileNoTowerStands) {
  Begin();
  EXPECT_TRUE(game.Sees("BuildHint"));
  // Choosing to build first only closes the question; the mission stays unstarted.
  Play("tap Fight\ntap BuildFirst\nwait 0.5");
  EXPECT_FALSE(Battle().missionStarted);

  Tower& tower = PlaceTower("archer", OnRoad(3));
  game.Until("FightHint", 1);
  Play("tap Fight\nwait 1");
  EXPECT_TRUE(Battle().IsPlaying());
  EXPECT_EQ(game.TextOf("Fight"), "Pause");
  EXPECT_TRUE(game.Sees("Vignette"));
  EXPECT_FALSE(game.Sees("FightHint"));

  Play("tap Fight\nwait 1");
  EXPECT_FALSE(Battle().IsPlaying());
  // With the only tower gone, the question comes again even though the mission has started and is
  // merely paused.
  BuildManager::instance->RemoveTower(tower);
  Play("tap Fight\ntap FightAnyway\nwait 0.5");
  EXPECT_TRUE(Battle().IsPlaying());
  EXPECT_FALSE(game.Sees("StartWithoutTowersAlert"));
}

TEST_F(BattleControlsTest, SpeedGoesRoundAndAppliesOnResuming) {
  Begin();
  // The speed begins at x1, so the first tap gives x1.5 and the fourth comes round to it again.
  // The scale stays 0 throughout, because the choice takes effect only when the battle runs.
  for (const char* expected : {"x1.5", "x2", "x1", "x1.5"}) {
    game.Tap("Speed");
    EXPECT_EQ(game.TextOf("Speed"), expected);
    EXPECT_EQ(Time::scale, 0);
  }
  Fight();
  EXPECT_EQ(Time::scale, 1.5f);
}

TEST_F(BattleControlsTest, MenuPausesAndResumesOnlyAStartedMission) {
  Begin();
  // Resume returns to the state before the menu, so a mission that had not started must not be
  // started by it.
  Play("tap Menu\ntap Resume\nwait 0.5");
  EXPECT_FALSE(Battle().missionStarted);

  Fight();
  game.Tap("Menu");
  EXPECT_FALSE(Battle().IsPlaying());
  EXPECT_FALSE(CameraScroller::instance->canScroll);
  Play("tap BattleSettings\ntap Settings/Close\ntap Resume\nwait 0.5");
  EXPECT_TRUE(Battle().IsPlaying());
  EXPECT_TRUE(CameraScroller::instance->canScroll);
  EXPECT_FALSE(game.Sees("PauseWindow"));
}

TEST_F(BattleControlsTest, EscapeClosesWhatIsInFrontOrElseOpensTheMenu) {
  // The waits on both sides let windows finish opening or closing, so that the key meets a settled
  // screen.
  const auto escape = [this] {
    game.Wait(0.5);
    Input::Get().PressKey(Key::escape);
    game.Wait(0.5);
  };
  Begin();
  game.Tap("Fight");
  // The alert is in front and uses up the key, so the menu must not open as well.
  escape();
  EXPECT_FALSE(game.Sees("StartWithoutTowersAlert"));
  EXPECT_FALSE(game.Sees("PauseWindow"));

  Fight();
  escape();
  EXPECT_FALSE(Battle().IsPlaying());
  // Settings lie over the pause window: the first Escape takes away only them, and the second
  // resumes the battle.
  game.Tap("BattleSettings");
  escape();
  EXPECT_TRUE(game.Sees("PauseWindow"));
  escape();
  EXPECT_TRUE(Battle().IsPlaying());
}

TEST_F(BattleControlsTest, EachEscapeClosesOneThingOnTheFieldBeforeItOpensTheMenu) {
  Begin();
  Fight();
  // The tower panel opened below needs a selected tower to show.
  Battle().SelectTower(PlaceTower("archer", OnRoad(3)));
  // Each way opens a page and perhaps a popup over it. With a popup it takes two Escapes to clear
  // the field, without one it takes one; the next opens the menu and the last resumes. The openers
  // are functions because each must run only after the round before has cleaned up.
  const struct {
    std::function<void()> open;
    const char* page;
    const char* popup;  // over the page, or none
  } kWays[] = {
      {[this] { Play("tap WaveCounter\ntap EnemyEntry"); }, "WavesPanel", "MobDescriptionPopup"},
      {[this] {
         UIManager::instance->ShowTowerPanel(true);
         Play("tap Demolish");
       },
       "TowerPanel", "DemolishPopup"},
      {[this] { game.Tap("CastleHealth"); }, "CastlePanel", nullptr},
  };
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.page);
    way.open();
    game.Wait(0.5);
    ASSERT_TRUE(game.Sees(way.page));
    if (way.popup) {
      ASSERT_TRUE(game.Sees(way.popup));
      Play("key escape\nwait 0.5");
      EXPECT_FALSE(game.Sees(way.popup));
      EXPECT_TRUE(game.Sees(way.page));
      EXPECT_FALSE(game.Sees("PauseWindow"));
    }
    Play("key escape\nwait 1");
    EXPECT_FALSE(game.Sees(way.page));
    EXPECT_FALSE(game.Sees("PauseWindow"));
    EXPECT_TRUE(Battle().IsPlaying());

    Play("key escape\nwait 0.5");
    EXPECT_TRUE(game.Sees("PauseWindow"));
    Play("key escape\nwait 0.5");
    EXPECT_TRUE(Battle().IsPlaying());
  }
}

TEST_F(BattleControlsTest, MenuRestartsForThePriceOnTheScrollAndLeavesWhenConfirmed) {
  game.StartMission(*Content().missions.at(0));
  // The handle goes false when the first battle is torn down, which tells the new battle from the
  // old.
  const Handle<GameManager> first = Battle();
  const int energy = DataManager::instance->curEnergy;
  Play("tap Menu\ntap Restart\ntap EnemyIcon\nuntil MobDescriptionPopup 1\ntap 60 400\nwait 0.5");
  const int price = std::stoi(game.TextOf("RestartMission/Energy"));
  // The label carries its minus sign, so the price is added: from 20 energy, "-4" leaves 16.
  EXPECT_LT(price, 0);
  game.Tap("RestartMission");
  game.Until([&] { return !first && !SceneLoader::instance->sceneIsLoading; }, "the new battle");
  EXPECT_EQ(DataManager::instance->curEnergy, energy + price);

  Play("wait 2\ntap Menu\ntap Exit\ntap Stay\nwait 2");
  // Stay keeps the battle's scene alive, and the menu is still there for the second Exit.
  EXPECT_TRUE(GameSceneLinks::instance);
  Play("tap Exit\ntap Leave");
  game.Until([] { return SceneLoader::curSceneName() == "MainMenu"; }, "the main menu");
}

TEST_F(BattleControlsTest, AModifiedMissionCannotBeRestartedOrLeft) {
  mission.missionMods = true;
  Begin();
  const Handle<GameManager> battle = Battle();
  Play("tap Menu\ntap Restart\ntap Surrender\ntap Exit\nwait 2");
  // The handle still holds and the battle is not over, so Restart, Surrender and Exit all did
  // nothing.
  EXPECT_TRUE(battle);
  EXPECT_FALSE(Battle().IsOver());
  EXPECT_FALSE(game.Sees("ExitToMenuModal"));
}

TEST_F(BattleControlsTest, TheCameraZoomsInToItsSizeAndOutAtTheEnd) {
  Begin();
  const float size = Camera::main->orthographicSize;
  GameSceneLinks::instance->StartAnim();
  game.Frame();
  // The view starts 1.5 wider than its own size and has closed in on it two seconds later.
  EXPECT_FLOAT_EQ(Camera::main->orthographicSize, size + 1.5f);
  game.Wait(2);
  EXPECT_FLOAT_EQ(Camera::main->orthographicSize, size);

  GameSceneLinks::instance->EndAnim();
  game.Wait(0.9);
  // The end state may come only after the zoom: not yet at 0.9 s, but by 1.1 s.
  EXPECT_FALSE(Battle().IsOver());
  EXPECT_GT(Camera::main->orthographicSize, size + 1);
  EXPECT_FALSE(game.Sees("Fight"));
  game.Wait(0.2);
  EXPECT_EQ(Battle().gameState, GameState::end);
}

TEST_F(BattleControlsTest, SurrenderEndsTheBattleAndAWinTellsOfTheNextMission) {
  Play("mission 1\ntap Menu\ntap Surrender\nuntil ToMap");
  EXPECT_EQ(Battle().gameState, GameState::end);
  EXPECT_FALSE(game.Sees("AboutNext"));
  game.Tap("Onward");
  // An ended battle stays over until it is replaced, so both conditions together mean that the
  // replay is up.
  game.Until([] { return !SceneLoader::instance->Busy() && !Battle().IsOver(); }, "the replay");

  Battle().SetGameState(GameState::win);
  Play("until AboutNext\nwait 1\ntap AboutNext\ntap NextMission");
  game.Until([] { return SceneLoader::curSceneName() == "mission-02"; }, "the next mission");
}

}  // namespace
}  // namespace wk
