// The packs beyond the first launch, each from the state in which the game asks for it.

#include <algorithm>
#include <set>

#include "battle/flow/CastlePanel.h"
#include "battle/flow/SpellManager.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Field.h"
#include "castle/UpgradeTimers.h"
#include "castle/Upgrades.h"
#include "castle/Volumes.h"
#include "engine/core/World.h"
#include "engine/ui/ScrollView.h"
#include "state/MissionProgress.h"
#include "state/ResourceManager.h"
#include "state/config/BattleMap.h"
#include "store/LocalNotificationManager.h"
#include "support/TutorialTest.h"
#include "tutorial/TutorialActionElement.h"

namespace wk {
namespace {

class PacksTest : public TutorialScreensTest {
 protected:
  PacksTest() { LogIn(); }

  // A test may call this several times in a row, so it first waits until the game is ready to
  // leave the scene that it is in.
  void EnterBattle(const MissionSetting& battle, Pack unseen) {
    game.UntilReady();
    ChooseMission(battle, 0);
    Enter(battle.sceneName, unseen);
  }
  // Takes the first match in campaign order and throws when there is none, so a change of content
  // shows up as a clear error. The reference points into the shared content; copy it before
  // changing anything.
  static const MissionSetting& FirstMission(const std::function<bool(const MissionSetting&)>& suits) {
    for (const MissionSetting* candidate : Content().missions) {
      if (suits(*candidate)) return *candidate;
    }
    throw std::logic_error("the campaign has no such mission");
  }
  static void SetLevel(const std::string& building, int level) {
    Data().buildScienceItemDatas[Kind<BuildScienceSetting>(building).itemIndex].level = level;
  }
  static void GiveGift() { ResourceManager::instance->AddResources(Content().startGameResources); }
};

TEST_P(PacksTest, ThoseOfOneMission) {
  // Only the first element spells out std::pair; the type of the list is deduced from it and the
  // others are converted.
  for (const auto& [index, pack] : {std::pair(3, Pack::build_on_mine), {5, Pack::rain}, {19, Pack::random_spawner}}) {
    EnterBattle(*Content().missions.at(index), pack);
    Follow(pack);
  }
}

TEST_P(PacksTest, EachUniqueBuildingIsIntroduced) {
  std::set<Pack> introduced;
  for (const TowerSetting* kind : Content().catalog.All<TowerSetting>()) {
    if (!kind->uniqueBuildingTutorial) continue;
    SCOPED_TRACE(kind->id);
    const auto standsThere = [&](const MissionSetting& battle) {
      return std::ranges::count(LoadMap(battle.sceneName).towers, kind->id, &StandingTower::tower) > 0;
    };
    EnterBattle(FirstMission(standsThere), *kind->uniqueBuildingTutorial);
    Follow(*kind->uniqueBuildingTutorial);
    introduced.insert(*kind->uniqueBuildingTutorial);
  }
  // Holds as long as the packs of unique buildings stand together in the enum, from nomad_camp to
  // camp_of_yavor, with nothing else between them. If the two were 10 and 14, the set would need
  // 14 - 10 + 1 = 5 packs. Being a set, it counts a pack shared by two buildings once.
  EXPECT_EQ(std::ssize(introduced), static_cast<int>(Pack::camp_of_yavor) - static_cast<int>(Pack::nomad_camp) + 1);
}

TEST_P(PacksTest, TheFirstMovingPortal) {
  mission = FirstMission([](const MissionSetting& battle) { return battle.waveGeneratorSetting.isMovingSpawners; });
  EnterBattle(mission, Pack::moving_spawner);
  // Jumps to the wave at which the portals are due to move, instead of fighting through those
  // before it.
  Runner().wave = mission.waveGeneratorSetting.moveSpawnersInterval;
  Fight();
  Follow(Pack::moving_spawner);
}

TEST_P(PacksTest, ABuiltTileAndAnEmptyPurseStopNothing) {
  game.StartMission(*Content().missions.at(3));
  const auto& deposits = Field::instance->mineTiles;
  ASSERT_GT(deposits.size(), 1u);
  PlaceTower(Kind<TowerSetting>("archer"), *deposits.back());
  // The scene is already loaded, so the pack is made unseen again and the check that follows a
  // scene load is repeated by hand, now with one deposit taken.
  Forget(Pack::build_on_mine);
  Tutorial().CheckOnSceneLoaded({});
  Follow(Pack::build_on_mine);
  // One tower from the test and one from the lesson, which must therefore have found a free
  // deposit.
  EXPECT_EQ(BuildManager::instance->towerList.size(), 2u);

  EnterBattle(*Content().startTutorialMission, Pack::up_archer);
  const Tower& tower = PlaceTower("archer", OnRoad(4));
  Fight();
  game.Until([] { return Runs(Pack::up_archer); }, "the first wave's end", 200);
  // The purse is emptied after the lesson has begun, so its upgrade cannot be paid for. The lesson
  // must still come to its end, and the tower stays at level 0.
  Pool() = {};
  Follow(Pack::up_archer);
  EXPECT_EQ(tower.level, 0);
}

TEST_P(PacksTest, ATowerEarnsItsFirstSkillWhileTheSidePanelPushesTheCamera) {
  BeginWithoutWaves();
  Forget(Pack::set_tower_specialization);
  // The far corner of the view is where the side panel and the limits of the camera matter most
  // for reaching the tower.
  Tower& tower = PlaceTower("archer", Camera::main->VisibleArea().max);
  tower.AddExperience(tower.setting->skillSlotCost[0]);
  Follow(Pack::set_tower_specialization);
  EXPECT_EQ(tower.skillSlot.size(), 1u);
}

TEST_P(PacksTest, TheForcedOnes) {
  BeginWithoutWaves();
  // With no tower standing there is nothing to demolish, so the request must be refused. The same
  // call works once a tower is placed.
  Tutorial().ForceShowDemolishTowerStep();
  EXPECT_FALSE(Tutorial().IsRunning());
  PlaceTower("archer", OnRoad(4));
  Tutorial().ForceShowDemolishTowerStep();
  Follow(Pack::tower_destruction);
  EXPECT_TRUE(BuildManager::instance->towerList.empty());

  // The order matters: SetBattleSpells comes after the guild's level and the chosen spells are in
  // the data, and the lesson comes after the spells are in the battle.
  Data().buildScienceItemDatas[kMageGuildIndex].level = 1;
  Data().battleSpellList = {0, 1, 2};
  SpellManager::instance->SetBattleSpells();
  Tutorial().ForceShowTutorialPack(Pack::spells);
  Follow(Pack::spells);
  // Setting the panel up once more must not leave a second tutorial mark on it.
  CastlePanel::instance->SetupPanel();
  EXPECT_EQ(CastlePanel::instance->Owner().AllInChildren<TutorialActionElement>().size(), 1u);
}

TEST_P(PacksTest, TheSmithyWaitsForItsPriceAndIsFoundInAScrolledWindow) {
  Enter("MainMenu", Pack::build_smithy);
  EXPECT_FALSE(Tutorial().IsRunning());
  GiveGift();
  game.LoadScene("MainMenu");
  // Answers at most two steps, to get the castle as far as the window with the smithy in it, and
  // stops early if no lesson comes.
  for (int step = 0; step < 2 && AwaitLesson(game); ++step) AnswerLesson(game);
  ScrollView& tree = *World::Get().SceneRoot().Find("smithy")->GetInParents<ScrollView>();
  game.Wait(0.2);
  // Scrolls to the far end, so the lesson cannot rely on the window being where it was when it
  // opened.
  tree.ScrollTo(tree.Range());
  Follow(Pack::build_smithy);
  EXPECT_EQ(UpgradeStateOf(Kind<BuildScienceSetting>("smithy")), UpgradeState::Building);
}

TEST_P(PacksTest, TheAcademyTeachesItsFirstScienceAndVolume) {
  GiveGift();
  Enter("MainMenu", Pack::learn_tower_damage);
  EXPECT_FALSE(Tutorial().IsRunning());
  // Money alone does not start the lesson: the academy has to stand, and level 0 already counts as
  // standing.
  SetLevel("academy", 0);
  game.LoadScene("MainMenu");
  Follow(Pack::learn_tower_damage);
  EXPECT_EQ(UpgradeStateOf(Kind<ScienceSetting>("tower-damage")), UpgradeState::Learning);

  // One book of volume 1, which is the volume expected in the first slot at the end.
  ResourceManager::instance->AddResources({.scienceBooks = {{1, 1}}});
  Enter("MainMenu", Pack::volumes);
  Follow(Pack::volumes);
  game.Wait(1);
  EXPECT_EQ(VolumeInSlot(0), Content().Volume(1));
}

TEST_P(PacksTest, TheMarketComesAfterItsNotice) {
  Enter("MainMenu", Pack::market);
  // The notice goes first. The lesson must stay hidden until it is dismissed, or the two would lie
  // over each other.
  LocalNotificationManager::instance->TestMarket();
  game.Until("Notification");
  EXPECT_FALSE(game.Sees("TutorialPanel"));
  game.Tap("Dismiss");
  Follow(Pack::market);
}

TEST_P(PacksTest, TheGallery) {
  Data().rewardGalleryPoints = 100000;
  Enter("MainMenu", Pack::reward_gallery);
  Follow(Pack::reward_gallery);
  game.Until("StoryManager");
}

INSTANTIATE_TEST_SUITE_P(On, PacksTest, PacksTest::Screens());

}  // namespace
}  // namespace wk
