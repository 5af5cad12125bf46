// The client and our own backend together.

#include <gmock/gmock.h>
#include <httplib.h>

#include <semaphore>

#include "castle/EnergyManager.h"
#include "castle/ScienceMultipliers.h"
#include "castle/UpgradeTimers.h"
#include "frame/EventManager.h"
#include "state/ResourceManager.h"
#include "state/TimerManager.h"
#include "state/config/BuildScienceSetting.h"
#include "support/OnlineTest.h"
#include "support/ScriptedServer.h"

namespace wk {
namespace {

using namespace std::chrono_literals;

// Plays against the fixture's real backend, so that a change can be checked by launching again and
// reading it back.
class LoginTest : public OnlineTest {
 protected:
  static constexpr int kForge = 4;

  // As the city hall does.
  void BuildForge(int seconds) {
    // The level sent is the next one in the server's count: a forge not yet built is -1 here, and
    // so asks for level 1. The seconds are not sent; they set only the local countdown, which may
    // therefore end earlier than the backend's.
    Login().SendWebRequest(Login().startBuildLink, GetInfoP2_big{Login().PlayerId(), kForge, ForgeLevel() + 2});
    TimerManager::instance->StartTimer("forge", seconds);
    Builders().Occupy(*settings.Building(kForge));
  }
  static int ForgeLevel() { return Player().BuildingLevel(kForge); }
  static WorkSlots<BuildScienceSetting>& Builders() { return UpgradeTimers::instance->buildingTimers; }
};

// A new account starts with clean preferences, so what an earlier player left on the device is
// gone after the first launch.
TEST_F(LoginTest, MakesANewAccountAndFindsItAgainWithTheChangesMadeJustBeforeQuitting) {
  preferences.SetInt("leftover", 1);
  Launch();
  EXPECT_TRUE(Player().isFirstLaunch);
  EXPECT_FALSE(preferences.Has("leftover"));
  EXPECT_EQ(Player().mailDatas.at(0).title, "Hello");
  const std::string nickname = Player().allPlayerData.nickName;
  EXPECT_THAT(nickname, testing::MatchesRegex("Player[0-9]{1,4}"));

  // The first of these is on its way, and the others still queued, when the game quits.
  ResourceManager::instance->AddResources({.gold = 12.5f, .scienceBooks = {{1, 2}}});
  EnergyManager::instance->ChangeEnergy(-7);
  Frames(1);
  Launch();
  EXPECT_FALSE(Player().isFirstLaunch);
  EXPECT_EQ(Player().allPlayerData.nickName, nickname);
  EXPECT_EQ(Player().resources.gold, 12.5f);
  EXPECT_EQ(Player().volumes.at(1), 2);
  // The new account's 20 energy less the 7 spent, which shows that the queued request arrived too.
  EXPECT_EQ(Player().curEnergy, 13);
}

TEST_F(LoginTest, FallsBackToTheDeviceWhenTheSavedIdentityIsNobody) {
  Launch();
  for (const LoginType type : {LoginType::none, LoginType::facebook}) {
    // Only the type is saved, with no identity to go with it. The login then uses the device's own
    // and finds the same account, number 1, instead of making another.
    DataManager::data.loggedInData = {type};
    Launch();
    EXPECT_TRUE(Login().loggedIn);
    EXPECT_EQ(Login().PlayerId(), 1);
  }
}

// Between the game and the backend, a line that passes each change on and loses the answer to its first attempt.
TEST_F(LoginTest, AChangeWhoseAnswerWasLostCountsOnce) {
  std::set<std::string> losing;
  std::vector<std::string> numbers;
  ScriptedServer line([&](const ScriptedServer::Request& request) {
    // Cookie and request number must both be passed on: the backend sees this line as its client,
    // and the number is what marks a second attempt as the same change.
    httplib::Headers headers = {{"Cookie", request.cookie}};
    if (!request.requestNumber.empty()) headers.emplace(kRequestNumberHeader, request.requestNumber);
    const auto reply = httplib::Client(backend.Address()).Post(request.path, headers, request.body, "application/json");
    ScriptedServer::Answer answer{reply->body, reply->status, reply->get_header_value("Set-Cookie")};
    // erase() returns 1 only for the first attempt, whose change has by now been applied. The
    // second finds the path gone from the set and gets the real answer.
    if (losing.erase(request.path) > 0) {
      answer.status = 503;
      numbers.push_back(request.requestNumber);
    }
    return answer;
  });
  deployment.serverLink_prod = line.Address();
  deployment.bundlesLink = backend.Address() + "/bundles/";
  Launch();

  LoginManager& login = Login();
  const int id = login.PlayerId();
  // Changes that add or subtract, so that applying one twice would show: the cap would grow by 10
  // and not by 5.
  const std::pair<std::string, std::string> changes[] = {
      {login.addEnergyCapLink, WriteJson(GetInfoP1_small{id, 5})},
      {login.spendEnergyLink, WriteJson(GetInfoP1_small{id, 3})},
      {login.addVolumeLink, WriteJson(GetInfoP1_small{id, 2})},
      {login.addAchivementValueLink, WriteJson(GetInfoP2_small{id, 7, 40})},
      {login.addAchivementLevelLink, WriteJson(GetInfoP2_small{id, 7, 1})},
      {login.addDailyQuestProgresLink, WriteJson(GetInfo_big{id})},
      {login.addWeekQuestProgresLink, WriteJson(GetInfo_big{id})},
      {login.addMonthQuestProgresLink, WriteJson(GetInfo_big{id})},
  };
  const int cap = Player().maxEnergy, energy = Player().curEnergy;
  for (const auto& [path, body] : changes) {
    losing.insert(path);
    login.SendWebRequest(path, body);
  }
  Settle();
  ASSERT_TRUE(losing.empty());
  ASSERT_FALSE(login.Disconnected());
  // Each change has a number of its own; two changes sharing one would be taken for a repeat.
  EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), std::size(changes));
  EXPECT_THAT(numbers, testing::Each(testing::MatchesRegex("[0-9a-f]{32}")));

  // The bodies were sent directly, past the code that updates the player, so the results appear
  // only once they are read from the backend.
  Launch();
  EXPECT_EQ(Player().maxEnergy, cap + 5);
  EXPECT_EQ(Player().curEnergy, energy - 3);
  EXPECT_EQ(Player().volumes.at(2), 1);
  EXPECT_EQ(std::pair(Player().achivementDatas.at(7).count, Player().achivementDatas.at(7).curLevel), std::pair(40, 1));
  for (const DailyQuestsData* quests :
       {&Player().dailyQuestsData, &Player().weekQuestsData, &Player().monthQuestsData}) {
    EXPECT_EQ(quests->maxCompletedQuest, 1);
  }

  // By the second attempt the account is already deleted, and that must still count as success.
  losing.insert(Login().deleteAccountLink);
  Login().DeleteAccount();
  RunFor(1);
  EXPECT_TRUE(losing.empty());
  EXPECT_TRUE(world.QuitRequested());
  EXPECT_FALSE(log.Contains("Connection error!"));
}

// The backend stops while it applies one change, until the game has given up waiting for it and sends it again.
TEST_F(LoginTest, AChangeAnsweredAfterTheTimeOutCountsOnce) {
  std::atomic<bool> paused = false;
  std::binary_semaphore givenUp{0};
  Backend slow{settings, {folder / "slow.db", folder / "served", [&] {
                            // The backend's clock serves as the hook. exchange() lets only one
                            // reading wait, and the limit of 10 seconds turns a missing log line
                            // into a failed test instead of a hang.
                            if (paused.exchange(false)) {
                              EXPECT_TRUE(givenUp.try_acquire_for(10s));
                            }
                            return serverTime.load();
                          }}};
  // SetSink() hands back the sink it replaces. The new one passes each line on and wakes the
  // backend when the game reports its failed attempt.
  const Log::Sink captured = Log::SetSink(nullptr);
  Log::SetSink([&](Log::Level level, std::string_view line) {
    if (line.starts_with("Request '/api/addEnergyCap' error")) givenUp.release();
    captured(level, line);
  });
  deployment.serverLink_prod = slow.Address();
  Launch();
  const int cap = Player().maxEnergy;

  // Shortened only after the launch, so that the login keeps its usual patience.
  http.stallTimeout = 100ms;
  paused = true;
  Login().SendWebRequest(Login().addEnergyCapLink, GetInfoP1_small{Login().PlayerId(), 2});
  Settle();
  // The sink refers to locals of this test and must be taken out before they go.
  Log::SetSink(captured);
  EXPECT_EQ(
      std::ranges::count_if(
          log.Lines(), [](const std::string& line) { return line.starts_with("Request '/api/addEnergyCap' error"); }),
      1);
  ASSERT_FALSE(Login().Disconnected());

  Launch();
  EXPECT_EQ(Player().maxEnergy, cap + 2);
}

// With nothing to log in to, the settings still hold their defaults, such as the device's
// language.
TEST_F(LoginTest, EndsInTheConnectionErrorWhenTheServerIsUnreachable) {
  deployment.serverLink_test = "http://127.0.0.1:1";
  deployment.useTestServer = true;
  Launch();
  EXPECT_TRUE(log.Contains("Connection error!"));
  EXPECT_FALSE(Login().loggedIn);
  EXPECT_EQ(Player().settingData.language, platform.language);
}

TEST_F(LoginTest, GainsEachLevelOnceHoweverOftenTheTimersAreReadAgain) {
  Launch();
  BuildForge(3600);
  Settle();
  Skip(600s);
  world.NotifyFocus(true);
  Login().LoginByType(LoginType::device_id);
  Settle();
  // Both the return of focus and the second login read the timers. The work must stay in one slot,
  // with 3600 - 600 seconds left.
  EXPECT_EQ(Builders().size(), 1u);
  EXPECT_NEAR(TimerManager::instance->SecondsLeft("forge"), 3000, 1);

  // It ends on the backend while the game is suspended.
  Skip(1h);
  Login().LoginByType(LoginType::device_id);
  RunFor(3);
  EXPECT_EQ(ForgeLevel(), 0);
  EXPECT_TRUE(Builders().empty());

  // It is begun while a read that cannot know of it is on its way.
  world.NotifyFocus(true);
  BuildForge(4);
  RunFor(2);
  // Two of the four seconds have passed. An answer that does not list the forge must not be taken
  // for the end of its work.
  EXPECT_EQ(ForgeLevel(), 0);

  // It ends here before it does on the backend.
  RunFor(3);
  world.NotifyFocus(true);
  RunFor(2);
  EXPECT_EQ(ForgeLevel(), 1);
  EXPECT_TRUE(Builders().empty());
}

TEST_F(LoginTest, KeepsTheBackendsTimeAfterALateSecondLogin) {
  Launch();
  RunFor(100);
  Skip(100s);
  Login().LoginByType(LoginType::device_id);
  Settle();
  // The 100 seconds the game counted by itself are not added to the time in the new answer, which
  // would give 10:03:20.
  EXPECT_EQ(DateTimeText(Player().Now()), "2031-05-14T10:01:40");
}

TEST_F(LoginTest, FreesTheBuilderBeforeAnnouncingTheBuilding) {
  Launch();
  // Optional, so that an event that never came is not mistaken for zero busy builders.
  std::optional<std::size_t> busyWhenAnnounced;
  EventManager::OnBuyBuilding.Add(&scene, [&] { busyWhenAnnounced = Builders().size(); });
  BuildForge(1);
  RunFor(2);
  EXPECT_EQ(busyWhenAnnounced, 0u);
}

TEST_F(LoginTest, AppliesTheResearchOfPlacedVolumesFromTheNextLogin) {
  Launch();
  for (const int science : {5, 1005}) Login().SendWebRequest(Login().startLearnLink, GetInfoP2_big{1, science, 1});
  Settle();
  Skip(1h);
  Launch();
  // Both sciences are learned by now, but with no volume in a slot they have no effect.
  EXPECT_EQ(ScienceMultipliers::instance->BuildingTimeMult(*settings.Building(kForge)), 1);

  Login().SendWebRequest(Login().setVolumeSlots, GetInfoP1_small_string{1, R"({"0":2,"1":1})"});
  Launch();
  EXPECT_EQ(ScienceMultipliers::instance->BuildingTimeMult(*settings.Building(kForge)), 0.75f);
  EXPECT_EQ(ScienceMultipliers::instance->BuildingTimeMult(*settings.Building(0)), 1);
}

TEST_F(LoginTest, CountsEnergyBackUpAsTheBackendDoes) {
  Launch();
  EnergyManager::instance->ChangeEnergy(-3);
  Settle();
  Skip(1198s);
  Launch();
  // 3 points are missing at 1200 seconds each, and 1198 seconds have passed: 2 seconds remain for
  // the first and 1200 for each of the other two.
  EXPECT_EQ(EnergyManager::instance->TimeToFullEnergyRestored(), 2 + 2 * 1200);
  RunFor(3);
  EXPECT_EQ(Player().curEnergy, 18);

  EnergyManager::instance->ChangeEnergy(9);
  Player().noEnergyForMissions = true;
  EnergyManager::instance->ChangeEnergy(-5);
  EnergyManager::instance->TimeRestoreEnergy();
  // Plain sums would give 18 + 9 - 5 = 22, but the energy ends at the cap of 20.
  EXPECT_EQ(Player().curEnergy, 20);
}

TEST_F(LoginTest, DeletingTheAccountWipesTheDeviceAndQuits) {
  Launch();
  preferences.SetInt("keepsake", 1);
  Login().DeleteAccount();
  // Settings saved for an account that is being deleted must not end in a connection error.
  Login().SaveSettings();
  RunFor(1);
  EXPECT_TRUE(world.QuitRequested());
  EXPECT_FALSE(preferences.Has("keepsake"));
  EXPECT_FALSE(log.Contains("Connection error!"));

  Launch();
  EXPECT_TRUE(Player().isFirstLaunch);
}

}  // namespace
}  // namespace wk
