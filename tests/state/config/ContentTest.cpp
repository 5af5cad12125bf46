/*
 * Writes tiny content folders to disk and runs the real loader and checker on them. LoadSettings
 * returns linked records, while CheckContent returns a list of texts that start with the file and
 * line of each fault. Such small contents lack much that a full game needs, so tests either look
 * for one fault among others or remove the unrelated ones first. The last test adds up resources
 * and needs no files.
 */
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "state/config/ContentLoader.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"
#include "state/config/check/ContentCheck.h"
#include "support/TemporaryFolder.h"

namespace wk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using namespace std::string_literals;

// Owns the folder for as long as it lives. As a temporary argument it lasts to the end of the full
// expression, so a result that is used later must not read the files again.
class SmallContent {
 public:
  SmallContent(std::initializer_list<ContentFile> files) {
    // Written first, so a test that lists its own deployment.yaml replaces this empty one.
    WriteFileAtomically(folder_.Path() / "deployment.yaml", "");
    for (const ContentFile& file : files) {
      // Names may contain folders, which must exist before the file is written.
      std::filesystem::create_directories((folder_.Path() / file.name).parent_path());
      WriteFileAtomically(folder_.Path() / file.name, file.text);
    }
  }
  operator ContentFiles() const { return ContentFiles(folder_.Path()); }

 private:
  TemporaryFolder folder_;
};

TEST(Content, LinksRecordsAcrossFilesAndDrawsTheLists) {
  const auto settings = LoadSettings(SmallContent{
      {"settings/a.yaml", "testMission: test\nmaxMana: 7"},
      {"missions/a.yaml", "missionSceneIndex: 1\nwaveGeneratorSetting: {enemiesList: [elite]}"},
      {"missions/b.yaml", "missionSceneIndex: 0\nsceneName: ford"},
      {"missions/test.yaml", "missionSceneIndex: 1000"},
      {"enemies/fire.yaml", "imp: &imp {health: 9, mobAbilities: [{mobToSpawn: elite}]}\nelite: {<<: *imp, tir: 2}"},
      {"towers/archer.yaml", "damage: 3\ntowerRadius: [1, 2, 3, 4]"},
      {"towers/mill.yaml", "type: unique"},
      {"sciences/all.yaml", "aim: {itemIndex: 4}\nthrift: {itemIndex: 1000, isVolumeScience: true}"},
      {"volumes/all.yaml", "ledger: {itemIndex: 1, volumeSkills: [thrift]}"}});

  // Missions are sorted by missionSceneIndex, not by file: b.yaml has 0 and comes first. The one
  // named as testMission stays out of the list. A mission without a sceneName takes the name of
  // its file.
  ASSERT_EQ(settings->missions.size(), 2u);
  EXPECT_EQ(settings->missions[0]->sceneName, "ford");
  EXPECT_EQ(settings->missions[1]->sceneName, "a");
  EXPECT_EQ(settings->testMission->missionSceneIndex, 1000);

  const EnemySetting& elite = settings->catalog.At<EnemySetting>("elite");
  EXPECT_THAT(settings->missions[1]->waveGeneratorSetting.enemiesList, ElementsAre(&elite));
  // The YAML merge gives elite the health and abilities of imp. It thereby spawns itself, so links
  // must also work to a record that is still being read.
  EXPECT_EQ(elite.health, 9);
  EXPECT_EQ(elite.prefab, "elite");
  EXPECT_EQ(elite.mobAbilities.at(0).mobToSpawn, &elite);

  // The mill is of type unique and is not listed with the towers. The archer's single damage value
  // is spread over four levels.
  ASSERT_THAT(settings->towerSettings, ElementsAre(settings->catalog.Find<TowerSetting>("archer")));
  EXPECT_THAT(settings->towerSettings[0]->damage, ElementsAre(3, 3, 3, 3));
  // A volume science is missing from this list but can still be found by its index.
  EXPECT_EQ(settings->scienceSettings.size(), 1u);
  EXPECT_EQ(settings->Science(1000)->itemName, "thrift");
}

TEST(Content, FaultsNameTheirFileAndLine) {
  // One file that holds a fault, the place that must be blamed and a part of the message.
  struct Fault {
    ContentFile file;
    const char* place;
    const char* what;
  };
  const Fault faults[] = {
      {{"towers/a.yaml", "\nsciences: [lost]"}, "towers/a.yaml:2: ", "there is no 'lost' in sciences/"},
      {{"tutorial/packs/a.yaml", "intro:\n  items: [{changeNickName: true}]"},
       "tutorial/packs/a.yaml:2: ",
       "must be in skipIndex"},
      {{"enemies/z.yaml", "\nimp: {}"}, "enemies/z.yaml:2: ", "another file has this id"},
      {{"settings/z.yaml", "\nmaxMana: 1"}, "settings/z.yaml:2: ", "another file gives this"},
      {{"towers/a.yaml", "\nbuildIcon: lost"}, "towers/a.yaml:2: ", "no picture art/lost.svg"},
      {{"spells/a.yaml", "\nhitEffect: spells/lost"}, "spells/a.yaml:2: ", "no particle effect 'spells/lost'"},
      {{"towers/a.yaml", "\nlook: {art: a}"}, "towers/a.yaml:2: ", "shotPoints is missing"},
      {{"enemies/z.yaml", "bat:\n  look: {scale: 2}"}, "enemies/z.yaml:2: ", "rig is missing"},
      {{"towers/a.yaml", "\nidleSound: lost"}, "towers/a.yaml:2: ", "no sound 'lost'"},
      {{"towers/a.yaml", "\ntowerName_key: lost"},
       "towers/a.yaml:2: ",
       "no text 'lost' in the category Fortifications"},
      {{"towers/a.yaml", "damage:\n- 1\n- 0\n- 1\n- 1"}, "towers/a.yaml:3: ", "damage must be above 0"},
      {{"enemies/z.yaml", "\nbat:\n  health: 2"}, "enemies/z.yaml:2: ", "needs a real element"},
      {{"spells/a.yaml", "\nfinishActionDelay: 0.5"}, "spells/a.yaml:2: ", "outlasts the spell's finish"},
      {{"missions/a.yaml", "\nmissionSceneIndex: 1"}, "missions/a.yaml:2: ", "missionSceneIndex 0 comes next"},
      {{"missions/a.yaml", "targets:\n- {wavesToWin: 2}\n- {wavesToWin: 3}"},
       "missions/a.yaml:3: ",
       "one action could meet"},
      {{"missions/a.yaml", "waveGeneratorSetting:\n  enemiesList: [imp]\n  elementPercents: {fire: 1, ice: 1}"},
       "missions/a.yaml:3: ",
       "needs an enemy of rank 1"},
      {{"missions/a.yaml", "\nsceneName: lost"}, "missions/a.yaml:2: ", "there is no maps/lost.yaml"},
      {{"buildings/a.yaml", "buildScienceLevels:\n- conditions: [{conditionBuilding: a, conditionBuildingLevel: 1}]"},
       "buildings/a.yaml:2: ",
       "level must be from 0 to 0"},
      {{"sciences/a.yaml", "a:\n  buildScienceLevels: [{price: {gold: 1}}]"},
       "sciences/a.yaml:2: ",
       "talent medals only"},
      {{"settings/z.yaml", "shop:\n  exchangeCource: {gold: {wood: 0}}"},
       "settings/z.yaml:2: ",
       "rate must be above 0"},
      {{"settings/z.yaml", "shop:\n  exchangeCource: {gold: {wood: 2}, wood: {iron: 2}, iron: {gold: 1}}"},
       "settings/z.yaml:2: ",
       "a round trip through the exchange gains"},
      {{"Localization/A.csv", "Key,ru,en\nhi,Привет,Hi, you"}, "Localization/A.csv:2: ", "more cells than the header"},
      {{"Localization/A.csv", "Key,ru,en\nhi,Привет,\nbye,Пока,Bye"}, "Localization/A.csv:2: ", "hi has no en text"},
      {{"Localization/A.csv", "Key,ru,en\n-,Menu,\nhi,При\xffвет,Hi"}, "Localization/A.csv:3: ", "not UTF-8"},
      {{"Localization/A.csv", "Key,ru,en\n\nhi,\"Привет\",\"H\0i\""s}, "Localization/A.csv:3: ", "a NUL byte"},
      {{"missions/a.yaml", ""}, "missions/a.yaml:1: ", "targets is missing"}};

  // These two files give the duplicates something to clash with. Their names sort before z.yaml,
  // so the later file is the one blamed.
  const ContentFile settings{"settings/a.yaml", "maxMana: 9"};
  const ContentFile enemies{"enemies/a.yaml", "imp: {element: fire}"};
  for (const Fault& fault : faults) {
    // Both matchers must hold for one and the same fault; other faults may stand beside it.
    EXPECT_THAT(CheckContent(SmallContent{settings, enemies, fault.file}),
                Contains(AllOf(StartsWith(fault.place), HasSubstr(fault.what))));
  }
}

TEST(Content, AWrongHeaderIsBlamedOnceAndFaultsComeInTheOrderOfTheLines) {
  std::string rows = "Key,ru,en\n-,Long,\nfirst,Первый,\n";
  for (int line = 4; line < 100; ++line) rows += fmt::format("k{},Текст,Text\n", line);
  rows += "last,,Last\n";
  // The rows of the short table have one cell more than its header. With the header already
  // blamed, they must not be reported again.
  auto faults = CheckContent(SmallContent{{"Localization/Long.csv", rows},
                                          {"Localization/Short.csv", "Key,ru\n-,Short\nhi,Привет,Hi\nbye,Пока,Bye"}});
  // Drops the complaints about everything else that this content lacks.
  std::erase_if(faults, [](const std::string& fault) { return !fault.starts_with("Localization/"); });
  EXPECT_THAT(faults, ElementsAre(StartsWith("Localization/Long.csv:3: "), StartsWith("Localization/Long.csv:100: "),
                                  "Localization/Short.csv:1: the header reads Key,ru, where the game's tables have "
                                  "Key,ru,en"));
}

TEST(Content, ObjectivesAskOnlyForWhatIsUnlockedByThen) {
  // Doubled braces are fmt's way to write a single one, but this text goes through no format call
  // and keeps them single.
  const std::string build = "- {targetType: build, buildTarget: {setting: frost, count: 1, level: 1}}\n";
  // Here the braces are doubled because the text is a format string; the middle pair takes the
  // number.
  const auto learn = [](int skills) {
    return fmt::format("- {{targetType: get_skill, getSkillTarget: {{setting: frost, skillCount: {}}}}}\n", skills);
  };
  // The tower needs the cellar for 70 gold, and the cellar needs the hall for 30, so unlocking
  // frost costs 100. The first mission pays goldEarned before the second sets its targets.
  const auto faults = [](int goldEarned, const std::string& targets) {
    return CheckContent(SmallContent{
        {"settings/a.yaml", "maxMana: 9"},
        {"towers/frost.yaml", "buildScienceSetting: cellar\nskill: [{value: 2}, {value: 3}]"},
        {"buildings/hall.yaml", "buildScienceLevels: [{price: {gold: 30}}]"},
        {"buildings/cellar.yaml",
         "buildScienceLevels:\n- {price: {gold: 70}, conditions: [{conditionBuilding: hall}]}\n- {skillIndex: [1]}"},
        {"missions/a.yaml", fmt::format("missionReward: [{{resource: {{gold: {}}}}}]", goldEarned)},
        {"missions/b.yaml", "missionSceneIndex: 1\ntargets:\n" + targets}});
  };
  const auto tooDear = Contains(HasSubstr("do not pay for unlocking frost"));
  const auto tooEarly = Contains(HasSubstr("without these skills of frost"));
  // Exactly 100 gold is enough and 99 is not. A skill also needs the tower's build target before
  // it, and the second skill, index 1, is tied to the cellar's second level.
  EXPECT_THAT(faults(100, build + learn(1)), AllOf(Not(tooDear), Not(tooEarly)));
  EXPECT_THAT(faults(99, build), tooDear);
  EXPECT_THAT(faults(100, learn(1)), tooEarly);
  EXPECT_THAT(faults(100, build + learn(2)), tooEarly);
}

TEST(Content, BundlesAddUpByTypeAndByVolume) {
  Resource total;
  // For books the third argument is the volume: one book of volume 3.
  total.Add(ResourceType::sulfur, 1.5f).Add(ResourceType::coin, 2e9f).Add(ResourceType::science_book, 1, 3);
  total += Resource{.sulfur = 1, .coins = 2'000'000'000, .scienceBooks = {{5, 1}, {3, 2}}};
  // Coins would reach 4 billion and stop at INT_MAX instead of overflowing. Books are added per
  // volume, 1 + 2 for volume 3, and stay in order of volume.
  EXPECT_EQ(total, (Resource{.sulfur = 2.5f, .coins = INT_MAX, .scienceBooks = {{3, 3}, {5, 1}}}));
  EXPECT_EQ(total.Amount(ResourceType::science_book), 4);
  // Add accepts coins, but the index operator throws for them.
  EXPECT_THROW(total[ResourceType::coin], std::out_of_range);
}

}  // namespace
}  // namespace wk
