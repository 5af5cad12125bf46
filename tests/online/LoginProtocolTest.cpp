// The client against a backend that is not ours: one that answers literal JSON and sets no cookie.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "campaign/ExperienceManager.h"
#include "castle/EnergyManager.h"
#include "castle/UpgradeTimers.h"
#include "frame/AssetBundleManager.h"
#include "frame/EventManager.h"
#include "state/ResourceManager.h"
#include "state/TimerManager.h"
#include "support/OnlineTest.h"
#include "support/ScriptedServer.h"

namespace wk {
namespace {

using Answer = ScriptedServer::Answer;
using Fault = ScriptedServer::Fault;
using testing::ElementsAre;
using testing::ElementsAreArray;

// One usable answer for each of the sixteen paths that a login asks for, written in the order of
// the requests, though the map itself iterates by path. Tests that need an odd answer parse a
// copy, change one value and queue it, so the expectations below rest on these numbers, and the
// count of entries stands for the requests of one login. The values of loginInfo, books and
// achivments are JSON text within a JSON string, which has to be parsed a second time.
const std::map<std::string, std::string> kAnswers = {
    {"/api/login", R"({"loginId":42,"loginName":"Ada","loginInfo":"{\"musicVolume\":0.1,\"thirtyFPS\":true}",
       "curren_level":10,"avatarID":3,"frameID":1,"energy":1,"energyCup":2,"books":"{\"1\":2}","rewardLevel":4,
       "serverTime":640721160000000000,"advPerm":true,"chestTmr":"2031-05-14T08:00:00","bonusTmr":"0001-01-01T00:00:00",
       "everyday":7,"review":true,"achivments":"{\"7\":{\"id\":7,\"count\":80,\"curLevel\":2}}","everydayGet":true})"},
    {"/api/getExperience", R"({"loginId":42,"company":299,"war":10,"gallery":30})"},
    {"/api/getResources", R"({"loginId":42,"res":[10,20,30,40,50,60,122,20,9,10,11]})"},
    {"/api/getCampanyProgres", R"({"0":1,"8":2,"9":0})"},
    {"/api/getTutorialProgres", "null"},
    {"/api/getVolumes", R"({"2":5})"},
    {"/api/getEnergy", R"({"loginId":42,"PlayerEnergyCap":25,"PlayerEnergy":4,"toNextTick":61999})"},
    {"/api/getMail", R"([{"mailId":8,"title":"A","isRead":true},{"mailId":3,"title":"B"}])"},
    {"/api/getBuildings", R"([{"BuildingId":0,"Level":2},{"BuildingId":4,"Level":0}])"},
    {"/api/getBuildingTimers", R"([{"BuildingId":4,"time":500},{"BuildingId":0,"time":600}])"},
    {"/api/getSciences", R"([{"scienceId":5,"Level":1},{"scienceId":1005,"Level":2}])"},
    {"/api/getScienceTimer", R"([{"scienceId":5,"time":700}])"},
    {"/api/getPlayerDailyQuest", R"({"dailyQuest":1,"dayDate":"2031-05-14T00:00:00","getChest":false})"},
    {"/api/getPlayerWeekQuest", R"({"dailyQuest":2,"dayDate":"2031-05-12T00:00:00","getChest":true})"},
    {"/api/getPlayerMonthQuest", R"({"dailyQuest":0,"dayDate":"2031-05-01T00:00:00","getChest":false})"},
    {"/api/getDailyQuest", R"({"dayQuestId":2,"weekQuesstid":1,"curShId":6,"scrolMedal":true})"},
};

// Runs the game's login against a scripted server. A test queues answers in mishaps, calls
// Launch() and then looks at the player's state, the log and the requests that arrived. Paths
// without a queued answer fall back to kAnswers.
class LoginProtocolTest : public OnlineTest {
 protected:
  // The members are built before this body runs, so the server already has an address. Only the
  // API goes to it; the asset bundles still come from the fixture's backend.
  LoginProtocolTest() {
    deployment.serverLink_prod = server.Address();
    deployment.bundlesLink = backend.Address() + "/bundles/";
  }

  // "path body" of what has been sent since the last call.
  std::vector<std::string> Sent() {
    // The loop walks over one copy of the list, so a request that arrives meanwhile is left for
    // the next call. Since seen moves on, a call whose result is dropped serves to skip the
    // traffic of the login.
    std::vector<std::string> lines;
    for (const auto requests = server.Requests(); seen < requests.size(); ++seen) {
      lines.push_back(requests[seen].path + " " + requests[seen].body);
    }
    return lines;
  }

  // Answers that come before the usual one.
  std::map<std::string, std::deque<Answer>> mishaps;
  // Declared after mishaps, which its handler uses, so that the map is built before the server and
  // outlives it. A queued answer is used up by one request, after which the path gets its usual
  // answer again; a path that is in neither place gets an empty body.
  ScriptedServer server{[this](const ScriptedServer::Request& request) {
    std::deque<Answer>& queued = mishaps[request.path];
    if (queued.empty()) return Answer{kAnswers.contains(request.path) ? kAnswers.at(request.path) : ""};
    // A copy, because pop_front() ends the life of the element that front() refers to.
    const Answer answer = queued.front();
    queued.pop_front();
    return answer;
  }};
  std::size_t seen = 0;
};

TEST_F(LoginProtocolTest, LogsInAndThenReadsFifteenThingsInOrder) {
  std::size_t sentWhenLoggedIn = 0;
  // Notes how many requests have arrived at the moment of the event. That this equals the full
  // count shows that OnLoggedIn waits for the last read and not just for the answer to /api/login.
  EventManager::OnLoggedIn.Add(&scene, [&] { sentWhenLoggedIn = server.Requests().size(); });
  Launch();

  const std::string& identity = dataFolder.DeviceIdentifier();
  const std::vector<std::string> expected = {
      R"(/api/login {"loginAuthIdent":")" + identity + R"(","loginEmail":"","loginLang":"ru"})",
      R"(/api/getExperience {"loginId":42})",
      R"(/api/getResources {"loginId":42})",
      R"(/api/getCampanyProgres {"loginId":42})",
      R"(/api/getTutorialProgres {"loginId":42})",
      R"(/api/getVolumes {"loginId":42})",
      R"(/api/getEnergy {"loginId":42})",
      R"(/api/getMail {"loginId":42})",
      R"(/api/getBuildings {"loginID":42})",
      R"(/api/getBuildingTimers {"loginID":42})",
      R"(/api/getSciences {"loginID":42})",
      R"(/api/getScienceTimer {"loginID":42})",
      R"(/api/getPlayerDailyQuest {"loginID":42})",
      R"(/api/getPlayerWeekQuest {"loginID":42})",
      R"(/api/getPlayerMonthQuest {"loginID":42})",
      "/api/getDailyQuest "};
  // Compares the exact bytes and the order, and allows no further request. The spelling of the key
  // is part of the protocol: the first seven reads send loginId, the next seven loginID, and the
  // last has no body, which leaves just the space that Sent() puts after the path.
  EXPECT_THAT(Sent(), ElementsAreArray(expected));
  EXPECT_EQ(sentWhenLoggedIn, expected.size());
  // The log may show the last four characters of the device's identity, but not the whole.
  EXPECT_TRUE(log.Contains("AuthIdent = ..." + identity.substr(identity.size() - 4)));
  EXPECT_FALSE(log.Contains(identity));
}

TEST_F(LoginProtocolTest, PutsTheAnswersIntoThePlayersState) {
  Launch();
  const DataManager& player = Player();
  EXPECT_EQ(player.allPlayerData.nickName, "Ada");
  EXPECT_FALSE(player.isFirstLaunch);
  EXPECT_EQ(player.settingData.musicVolume, 0.1f);
  EXPECT_EQ(screen.targetFrameRate, 30);
  // The server counts levels from one and the game from zero, so 10 becomes 9. The current mission
  // comes from the campaign progress instead: mission 9 is listed there with 0, which leaves 8 as
  // the last one won.
  EXPECT_EQ(player.maxCompletedLevel, 9);
  EXPECT_EQ(player.curMissionSetting, settings.missions[8]);
  // The answer says 7, which is brought down to 5, the top of the range for this field.
  EXPECT_EQ(player.dailyRewardDay, 5);
  EXPECT_EQ(player.achivementDatas.at(7).count, 80);
  EXPECT_EQ(std::tuple(player.curCompanyLeagueIndex, player.curWarLeagueIndex), std::tuple(1, -1));
  EXPECT_EQ(std::tuple(player.curEnergy, player.maxEnergy), std::tuple(4, 25));
  EXPECT_EQ(std::tuple(player.volumes.at(2), player.volumeSlots.at(1)), std::tuple(5, 2));
  // The first seven numbers of res are tenths and the last four are whole. Their order is wood,
  // stone, crystal, gem, sulfur, iron, gold, coins, energyPotion, talantMedal, drawing: 122 in
  // seventh place becomes 12.2 gold, 60 in sixth place becomes 6 iron, and 20 in eighth place
  // stays 20 coins.
  EXPECT_EQ(player.resources, (Resource{.gold = 12.2f,
                                        .wood = 1,
                                        .stone = 2,
                                        .iron = 6,
                                        .sulfur = 5,
                                        .crystal = 3,
                                        .gem = 4,
                                        .coins = 20,
                                        .energyPotion = 9,
                                        .talantMedal = 10,
                                        .drawing = 11}));
  // Levels drop by one on the way in, so the server's 2 is 1 here and its 0 is -1, a building that
  // is not built yet. Science ids are shifted only in part: 5 is found under 4, while 1005 keeps
  // its number.
  EXPECT_EQ(std::tuple(player.BuildingLevel(0), player.BuildingLevel(4)), std::tuple(1, -1));
  EXPECT_EQ(std::tuple(player.scienceItemDatas.at(4).level, player.scienceItemDatas.at(1005).level), std::tuple(0, 1));
  EXPECT_EQ(std::tuple(player.weekQuestsData.maxCompletedQuest, player.weekQuestsData.rewardReceived),
            std::tuple(2, true));
  EXPECT_EQ(std::tuple(player.curDailyQuestPackIndex, player.curWeekQuestPackIndex, player.shopOfferResourceID),
            std::tuple(2, 1, 6));

  const UpgradeTimers& work = *UpgradeTimers::instance;
  // Works take their slots in the order of the answer, which names building 4 before building 0.
  EXPECT_EQ(work.buildingTimers.at(0), settings.Building(4));
  EXPECT_EQ(work.buildingTimers.at(1), settings.Building(0));
  EXPECT_EQ(work.scienceTimers.at(0), settings.Science(4));
  // The quest and chest lengths follow from a server time of 10:00 on 14 May 2031: 14 hours to
  // midnight, 110 hours to 19 May, seven days after the week's date, 398 hours to 31 May, thirty
  // days after the month's date, and 6 hours to 16:00, eight hours after chestTmr.
  const std::pair<const char*, int> timers[] = {{"forge", 500},
                                                {"aim", 700},
                                                {"dailyQuest", 14 * 3600},
                                                {"weekQuest", 110 * 3600},
                                                {"monthQuest", 398 * 3600},
                                                {"chest_reward", 6 * 3600}};
  for (const auto& [name, seconds] : timers) EXPECT_NEAR(TimerManager::instance->SecondsLeft(name), seconds, 1) << name;
  // toNextTick is in milliseconds and the fraction is cut off: 61999 gives 61 seconds, not 62.
  EXPECT_EQ(TimerManager::instance->timeToRestoreEnergy, 61);
}

TEST_F(LoginProtocolTest, PostsChangesInTheirWireForm) {
  Launch();
  // Drops the sixteen requests of the login from the list compared below.
  Sent();
  // Amounts beyond the range of the wire. Wood at 1e30 and coins at 20 plus the largest integer
  // are both sent as 2147483647, while gold at about 12.25 still goes out as 122 tenths. The
  // larger energy cap travels in a request of its own, ahead of the resources.
  ResourceManager::instance->AddResources({.gold = 0.05f, .wood = 1e30f, .coins = INT32_MAX, .add_energy = 5});
  // Taking away more than there is leaves 0, as with 99 gold out of about 12. The add_energy given
  // here causes no request, so the cap stays raised.
  ResourceManager::instance->RemoveResources({
      .gold = 99,
      .wood = 1e30f,
      .coins = INT32_MAX,
      .add_energy = 5,
  });
  // Only 4 energy is left, so the request reports 4 spent and not 6.
  EnergyManager::instance->ChangeEnergy(-6);
  EnergyManager::instance->UseEnergyPotion();
  Login().SaveSettings();
  Login().SendReadAllMails();
  Settle();

  // The settings travel as JSON text inside the JSON body, hence the escaped quotes, and 0.1f has
  // to be written as 0.1 without the digits of its binary value. Reading all mails sends one
  // request for each mail in the order received, including mail 8, which was already read.
  EXPECT_THAT(
      Sent(),
      ElementsAre(
          R"(/api/addEnergyCap {"loginId":42,"value":5})",
          R"(/api/setResources {"loginId":42,"res":[2147483647,20,30,40,50,60,122,2147483647,9,10,11]})",
          R"(/api/setResources {"loginId":42,"res":[0,20,30,40,50,60,0,0,9,10,11]})",
          R"(/api/spendEnergy {"loginId":42,"value":4})",
          R"(/api/setResources {"loginId":42,"res":[0,20,30,40,50,60,0,0,8,10,11]})",
          R"(/api/useItem {"loginId":42,"value":8})",
          R"(/api/sendPlayerData {"LoginId":42,"LoginName":"Ada","LoginInfo":"{\"musicVolume\":0.1,\"effectVolume\":0.45,)"
          R"(\"voiceVolume\":1,\"baseZoom\":0.5,\"thirtyFPS\":true,\"pushOn\":true,\"battleIndicatorsOn\":true,)"
          R"(\"language\":\"en\"}","AvatarID":3,"FrameID":1})",
          R"(/api/setMailRead {"loginId":42,"value":8})", R"(/api/setMailRead {"loginId":42,"value":3})"));
  // The cap of 25 was raised by 5, and the potion lifts the energy from 0 to that new cap of 30.
  EXPECT_EQ(Player().curEnergy, 30);
  EXPECT_EQ(LoginManager::SerializeDictionary(std::map<int, int>{{0, 3}, {1, 5}}), "{\n  \"0\": 3,\n  \"1\": 5\n}");
}

TEST_F(LoginProtocolTest, TriesThreeTimesAndThenEndsAllTraffic) {
  Launch();
  Sent();
  // Two ways for an attempt to fail: an error status with a whole body, and an answer whose
  // connection is cut.
  const Answer failure{"Busy", 503}, cut{.body = "{...}", .fault = Fault::cut};
  mishaps["/lucky"] = {failure, cut};
  // The third failure uses up the last attempt. /lucky has only two queued, so its third attempt
  // gets the usual empty answer and completes.
  mishaps["/unlucky"] = {failure, cut, failure};
  std::vector<std::string> completed;
  for (const std::string path : {"/lucky", "/unlucky", "/behind"}) {
    // The path is captured by value because the callback runs in Settle(), after the loop's
    // variable is gone.
    Login().SendWebRequest(path, "", [&completed, path](const std::string&) { completed.push_back(path); });
  }
  Settle();
  // Sent after the traffic has ended, so it must neither reach the server nor complete, just like
  // /behind, which was already queued. Quitting afterwards adds no request and no second error
  // line.
  Login().SendWebRequest("/later", "");
  Settle();
  world.NotifyQuit();

  EXPECT_THAT(Sent(), ElementsAre("/lucky ", "/lucky ", "/lucky ", "/unlucky ", "/unlucky ", "/unlucky "));
  EXPECT_THAT(completed, ElementsAre("/lucky"));
  EXPECT_EQ(std::ranges::count(log.Lines(), "Connection error!"), 1);
}

// An answer that arrives whole but makes no sense is not tried again. Each case queues a single
// bad answer, so a second attempt would get the good one and the login would succeed.
TEST_F(LoginProtocolTest, StopsAtAnAnswerThatItCannotUse) {
  std::vector<std::pair<std::string, std::string>> cases = {
      {"/api/login", "{}"},
      {"/api/login", R"({"loginName":"","loginInfo":"","books":"","achivments":"","chestTmr":"soon","bonusTmr":""})"},
      {"/api/getExperience", ""},
      {"/api/getResources", R"({"loginId":42})"},
      {"/api/getResources", R"({"loginId":42,"res":[1,2,3]})"},
      {"/api/getBuildings", "null"},
      {"/api/getBuildings", R"([{"BuildingId":4,"Level":"2"}])"},
      {"/api/getPlayerWeekQuest", "{}"}};
  // A page of HTML in place of JSON, as a network with a sign-in page returns it, is tried for
  // each of the sixteen paths.
  for (const auto& [path, answer] : kAnswers) cases.emplace_back(path, "<html>Sign in to this network</html>");

  for (const auto& [path, garbage] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", path, garbage));
    // A new account clears the preferences. An unusable answer must not be mistaken for one, so
    // this entry has to survive.
    preferences.SetInt("keepsake", 1);
    mishaps[path] = {{garbage}};
    Launch();
    EXPECT_TRUE(Login().Disconnected());
    EXPECT_FALSE(Login().loggedIn);
    // The bad answer ends the login on the spot: no later read is sent.
    EXPECT_EQ(server.Requests().back().path, path);
    EXPECT_TRUE(preferences.Has("keepsake"));
  }
}

TEST_F(LoginProtocolTest, TakesTheDefaultForEachSettingThatItCannotRead) {
  // The default language is the device's, not a fixed one, so it has to be filled in here.
  const SettingData defaults{.language = platform.language};
  // Each setting is judged by itself: in the first row the number 5 is refused as a language, yet
  // the volume beside it is kept. Text that holds no JSON object gives the defaults for all of
  // them. A number too large for a float, such as 1e99, counts as unreadable, and language codes
  // must match exactly, including their case and any zero character inside.
  const struct {
    std::string stored;
    SettingData expected;
    std::string logged;
  } cases[] = {
      {R"({"language":5,"musicVolume":0.1})", {.musicVolume = 0.1f, .language = defaults.language}, "'language'"},
      {R"({"musicVolume":"loud","thirtyFPS":true,"language":"en"})",
       {.thirtyFPS = true, .language = "en"},
       "'musicVolume'"},
      {R"({"pushOn":null,"baseZoom":[1],"voiceVolume":1e99,"language":"en"})", {.language = "en"}, "'baseZoom'"},
      {"[1, 2]", defaults, "no JSON object"},
      // A language that the game has no texts in is no better than a number.
      {R"({"language":"de","pushOn":false})", {.pushOn = false, .language = defaults.language}, "no language \"de\""},
      {R"({"language":"RU"})", defaults, "no language \"RU\""},
      {R"({"language":""})", defaults, "no language \"\""},
      {R"({"language":"e\u0000n"})", defaults, "no language \"e\\x00n\""},
      {"loud and clear", defaults, "no JSON object"},
  };
  for (const auto& [stored, expected, logged] : cases) {
    SCOPED_TRACE(stored);
    auto answer = nlohmann::json::parse(kAnswers.at("/api/login"));
    answer["loginInfo"] = stored;
    mishaps["/api/login"] = {{answer.dump()}};
    Launch();
    // Bad settings, unlike the answers in the test above, do not stop the login.
    EXPECT_TRUE(Login().loggedIn);
    EXPECT_EQ(WriteJson(Player().settingData), WriteJson(expected));
    EXPECT_TRUE(log.Contains(logged));
  }
}

// What an older version finds once a newer one, or another client, has played the account.
TEST_F(LoginProtocolTest, LeavesOutWhatTheContentLacks) {
  auto answer = nlohmann::json::parse(kAnswers.at("/api/login"));
  answer["avatarID"] = 4;
  answer["frameID"] = -1;
  // Slot 0 is kept. Slot 1 names volume 3, which the content lacks, and slot 2 is one that the
  // academy lacks, though volume 1 exists. Each entry is dropped alone, so the map ends with a
  // single pair.
  answer["books"] = R"({"0":2,"1":3,"2":1})";
  answer["achivments"] = R"({"7":{"id":7,"count":80,"curLevel":2},"8":{"id":8,"count":1,"curLevel":0}})";
  mishaps["/api/login"] = {{answer.dump()}};
  Launch();

  EXPECT_TRUE(Login().loggedIn);
  const DataManager& player = Player();
  EXPECT_EQ(std::tuple(player.allPlayerData.avatarID, player.allPlayerData.frameID), std::tuple(0, 0));
  EXPECT_EQ(player.volumeSlots, (std::map<int, int>{{0, 2}}));
  EXPECT_EQ(player.achivementDatas.at(7).count, 80);
  EXPECT_FALSE(player.achivementDatas.contains(8));
  for (const char* logged :
       {"avatar 4 is left at its default", "frame -1 is left at its default", "volume 3 is left out of academy slot 1",
        "volume 1 is left out of academy slot 2", "achievement 8 is left out"}) {
    EXPECT_TRUE(log.Contains(logged)) << logged;
  }
}

// A damaged database, or another server, may hand back any number. Each is brought into the range in which the game
// uses it, and the login goes on.
TEST_F(LoginProtocolTest, BringsEachNumberOfAnAnswerIntoItsRange) {
  using Json = nlohmann::json;
  constexpr int kTop = std::numeric_limits<int>::max();
  // Sets the number in the answer, at a pointer into it, or into the JSON text at `inner` within it.
  const auto at = [](const char* pointer, const char* inner = nullptr) {
    // Returns the setter that a row of the table stores. Capturing by value is enough, as both
    // pointers lead to string literals.
    return [=](Json& answer, int value) {
      if (!inner) return void(answer[Json::json_pointer(pointer)] = value);
      // For a number inside embedded text, the text is parsed, changed and written back as a
      // string, so that the answer keeps its shape.
      Json text = Json::parse(answer[Json::json_pointer(pointer)].get<std::string>());
      text[Json::json_pointer(inner)] = value;
      answer[Json::json_pointer(pointer)] = text.dump();
    };
  };
  const struct {
    std::string path;
    std::function<void(Json&, int)> set;
    // Both bounds are on the server's scale and included in the range. For /curren_level, 11 is
    // taken as 10 and read in the game as 9, by the offset of -1.
    int least, most;
    std::function<int()> read;
    int offset = 0;  // from the server's count to the game's
  } fields[] = {
      // The first mission is won.
      {"/api/login", at("/curren_level"), 1, 10, [] { return Player().maxCompletedLevel; }, -1},
      {"/api/login", at("/rewardLevel"), 0, 5, [] { return Player().rewardGalleryReceived; }},
      {"/api/login", at("/everyday"), 0, 5, [] { return Player().dailyRewardDay; }},
      {"/api/login", at("/achivments", "/7/count"), 0, kTop, [] { return Player().achivementDatas.at(7).count; }},
      {"/api/login", at("/achivments", "/7/curLevel"), 0, 3, [] { return Player().achivementDatas.at(7).curLevel; }},
      {"/api/getExperience", at("/company"), 0, kTop, [] { return Player().companyPoints; }},
      {"/api/getExperience", at("/war"), 0, kTop, [] { return Player().warPoints; }},
      {"/api/getExperience", at("/gallery"), 0, kTop, [] { return Player().rewardGalleryPoints; }},
      {"/api/getResources", at("/res/7"), 0, kTop, [] { return Player().resources.coins; }},
      {"/api/getResources", at("/res/10"), 0, kTop, [] { return Player().resources.drawing; }},
      {"/api/getCampanyProgres", at("/8"), 0, 3, [] { return Player().maxCompletedDifficulty.at(8); }},
      {"/api/getVolumes", at("/2"), 0, kTop, [] { return Player().volumes.at(2); }},
      // A new account's.
      {"/api/getEnergy", at("/PlayerEnergyCap"), 20, kTop, [] { return Player().maxEnergy; }},
      {"/api/getEnergy", at("/PlayerEnergy"), 0, kTop, [] { return Player().curEnergy; }},
      {"/api/getEnergy", at("/toNextTick"), 0, 1'200'000,
       [] { return EnergyManager::instance->secondsToNextAddEnergy; }},
      {"/api/getBuildings", at("/1/Level"), 0, 3, [] { return Player().BuildingLevel(4); }, -1},
      {"/api/getSciences", at("/0/Level"), 0, 2, [] { return Player().scienceItemDatas.at(4).level; }, -1},
      {"/api/getPlayerDailyQuest", at("/dailyQuest"), 0, 2, [] { return Player().dailyQuestsData.maxCompletedQuest; }},
      {"/api/getPlayerMonthQuest", at("/dailyQuest"), 0, 2, [] { return Player().monthQuestsData.maxCompletedQuest; }},
      {"/api/getDailyQuest", at("/dayQuestId"), 0, 2, [] { return Player().curDailyQuestPackIndex; }},
      {"/api/getDailyQuest", at("/weekQuesstid"), 0, 2, [] { return Player().curWeekQuestPackIndex; }},
      {"/api/getDailyQuest", at("/curShId"), 0, 6, [] { return Player().shopOfferResourceID; }},
  };
  for (const auto& [path, set, least, most, read, offset] : fields) {
    std::vector<int> values = {-1, std::numeric_limits<int>::min(), kTop};
    // One above the top is worth trying only where the top is not the largest integer, for there
    // the addition would overflow.
    if (most < kTop) values.push_back(most + 1);
    for (const int value : values) {
      SCOPED_TRACE(fmt::format("{} {}", path, value));
      Json answer = Json::parse(kAnswers.at(path));
      set(answer, value);
      mishaps[path] = {{answer.dump()}};
      // The log goes on from one launch to the next, so only lines from here on may count for this
      // value.
      const std::size_t logged = log.Lines().size();
      Launch();
      ASSERT_TRUE(Login().loggedIn);
      const int expected = std::clamp(value, least, most);
      EXPECT_EQ(read(), expected + offset);
      const std::string line = fmt::format(" is {}, and is taken as {}", value, expected);
      const bool said = std::any_of(log.Lines().begin() + logged, log.Lines().end(),
                                    [&](const std::string& text) { return text.find(line) != text.npos; });
      // The change is logged exactly when there is one: the largest integer passes in silence
      // where it is itself the top.
      EXPECT_EQ(said, expected != value);
    }
  }
}

// The least of a number is the least that the game gives: a new account's energy cap, 20, and as many missions as are
// won in a row from the first.
TEST_F(LoginProtocolTest, TakesNoNumberBelowWhatTheGameGives) {
  constexpr int kLeast = std::numeric_limits<int>::min();
  const struct {
    const char* path;
    const char* pointer;
    // For levels, taken is in the server's count, which is why the readers add 1 to
    // maxCompletedLevel.
    int value, taken;
    std::function<int()> read;
  } cases[] = {
      {"/api/getEnergy", "/PlayerEnergyCap", kLeast, 20, [] { return Player().maxEnergy; }},
      {"/api/getEnergy", "/PlayerEnergyCap", -1, 20, [] { return Player().maxEnergy; }},
      {"/api/getEnergy", "/PlayerEnergyCap", 0, 20, [] { return Player().maxEnergy; }},
      {"/api/getEnergy", "/PlayerEnergyCap", 19, 20, [] { return Player().maxEnergy; }},
      {"/api/getEnergy", "/PlayerEnergyCap", 21, 21, [] { return Player().maxEnergy; }},
      {"/api/login", "/curren_level", kLeast, 3, [] { return Player().maxCompletedLevel + 1; }},
      {"/api/login", "/curren_level", -1, 3, [] { return Player().maxCompletedLevel + 1; }},
      {"/api/login", "/curren_level", 0, 3, [] { return Player().maxCompletedLevel + 1; }},
      {"/api/login", "/curren_level", 2, 3, [] { return Player().maxCompletedLevel + 1; }},
      {"/api/login", "/curren_level", 3, 3, [] { return Player().maxCompletedLevel + 1; }},
      {"/api/login", "/curren_level", 5, 5, [] { return Player().maxCompletedLevel + 1; }},
      {"/api/login", "/curren_level", 11, 10, [] { return Player().maxCompletedLevel + 1; }},
  };
  for (const auto& [path, pointer, value, taken, read] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", pointer, value));
    nlohmann::json answer = nlohmann::json::parse(kAnswers.at(path));
    answer[nlohmann::json::json_pointer(pointer)] = value;
    mishaps[path] = {{answer.dump()}};
    // Missions 0 to 2 are won, and 4; 9 is not.
    mishaps["/api/getCampanyProgres"] = {{R"({"0":1,"1":3,"2":2,"4":1,"9":0})"}};
    // The level comes with the first answer and the progress only with the fourth, so the least
    // can be known only then. Missions 0, 1 and 2 make a row of three; mission 4 does not lengthen
    // it, since 3 is missing. So 2 is raised to 3, while 5 stands.
    Launch();
    ASSERT_TRUE(Login().loggedIn);
    EXPECT_EQ(read(), taken);
  }
}

// A work is always for the level after the one reached: one for another level is taken as that one, and at the top
// there is none. So finishing a work never lowers a level, nor raises one past the top.
TEST_F(LoginProtocolTest, TakesEachWorkForTheLevelAfterTheOneReached) {
  const struct {
    // Both levels are the server's; works tells whether a builder should be busy after the login.
    int reached, inWork;
    bool works;
  } cases[] = {
      // The hall has three levels.
      {2, -1, true},
      {2, 0, true},
      {2, 1, true},
      {2, 3, true},
      {2, 4, true},
      {2, std::numeric_limits<int>::min(), true},
      {0, -1, true},
      // Our own countdown may have ended a moment before the backend's.
      {2, 2, false},
      // At the top there is no work.
      {3, 0, false},
      {3, -1, false},
      {3, 3, false},
      {3, 4, false},
  };
  for (const auto& [reached, inWork, works] : cases) {
    SCOPED_TRACE(fmt::format("at {} in work to {}", reached, inWork));
    mishaps["/api/getBuildings"] = {{fmt::format(R"([{{"BuildingId":0,"Level":{}}}])", reached)}};
    // One second of work, which the three seconds run below outlast, so a work that was kept also
    // finishes.
    mishaps["/api/getBuildingTimers"] = {{fmt::format(R"([{{"BuildingId":0,"level":{},"time":1}}])", inWork)}};
    Launch();
    ASSERT_TRUE(Login().loggedIn);
    EXPECT_EQ(UpgradeTimers::instance->buildingTimers.Holds(*settings.Building(0)), works);
    RunFor(3);
    // The game's level is one below the server's, and a finished work adds one. Reached 2 with
    // work to 4 ends at 2, one step up; reached 3 ends at 2 as well, without a step.
    EXPECT_EQ(Player().BuildingLevel(0), reached - 1 + works);
  }
  EXPECT_TRUE(log.Contains("the level in work of hall is 0, and the work is dropped: level 3 is the top"));
}

// What a newer version, or another server, knows of: the rest of the answer is read all the same.
TEST_F(LoginProtocolTest, LeavesOutRowsThatNameWhatTheContentLacks) {
  mishaps["/api/getCampanyProgres"] = {{R"({"0":1,"10":1,"-1":2,"4":2})"}};
  mishaps["/api/getTutorialProgres"] = {{R"({"2":1,"35":1,"-1":1})"}};
  mishaps["/api/getVolumes"] = {{R"({"2":5,"3":1,"0":4})"}};
  mishaps["/api/getBuildings"] = {{R"([{"BuildingId":9,"Level":1},{"BuildingId":0,"Level":2}])"}};
  mishaps["/api/getBuildingTimers"] = {{R"([{"BuildingId":-1,"time":500},{"BuildingId":4,"time":600}])"}};
  mishaps["/api/getSciences"] = {{R"([{"scienceId":0,"Level":2},{"scienceId":5,"Level":1}])"}};
  // The smallest integer is a trap for code that lowers a science id by one before checking it, as
  // 5 becomes 4: the subtraction would overflow.
  mishaps["/api/getScienceTimer"] = {{R"([{"scienceId":-2147483648,"time":1},{"scienceId":1005,"time":700}])"}};
  Launch();

  ASSERT_TRUE(Login().loggedIn);
  const DataManager& player = Player();
  EXPECT_EQ(player.maxCompletedDifficulty, (std::map<int, int>{{0, 1}, {4, 2}}));
  EXPECT_EQ(player.curMissionSetting, settings.missions[4]);
  EXPECT_EQ(player.tutorPackCompleted, (std::map<int, int>{{2, 1}}));
  EXPECT_EQ(player.volumes, (OrderedMap<int, int>{{2, 5}}));
  EXPECT_EQ(std::tuple(player.BuildingLevel(0), player.scienceItemDatas.at(4).level), std::tuple(1, 0));
  // Rows left out take no slot, so the work that follows one is still first.
  EXPECT_EQ(UpgradeTimers::instance->buildingTimers.at(0), settings.Building(4));
  EXPECT_EQ(UpgradeTimers::instance->scienceTimers.at(0), settings.Science(1005));
  for (const char* logged :
       {"mission 10 is left out", "mission -1 is left out", "tutorial pack 35 is left out",
        "tutorial pack -1 is left out", "volume 3 is left out", "volume 0 is left out", "building 9 is left out",
        "building -1 is left out", "science 0 is left out", "science -2147483648 is left out"}) {
    EXPECT_TRUE(log.Contains(logged)) << logged;
  }
}

// The backend stops each count at the largest integer. Whatever the game adds to one there leaves it there.
TEST_F(LoginProtocolTest, CountsHandedBackAtTheTopStayThere) {
  constexpr int kTop = std::numeric_limits<int>::max();
  mishaps["/api/getVolumes"] = {{R"({"2":2147483647})"}};
  mishaps["/api/getExperience"] = {{R"({"loginId":42,"company":2147483647,"war":10,"gallery":2147483647})"}};
  mishaps["/api/getEnergy"] = {{R"({"loginId":42,"PlayerEnergyCap":2147483647,"PlayerEnergy":4,"toNextTick":61999})"}};
  settings.seasonDatas.emplace_back();
  Launch();
  // The cases use ExperienceManager::instance, so the object has to exist before they run.
  scene.AddChild("Experience", [](Object& object) { object.Add<ExperienceManager>(); });

  ResourceManager& resources = *ResourceManager::instance;
  ExperienceManager& experience = *ExperienceManager::instance;
  const Resource threeCopies{.scienceBooks = {{2, 3}}};
  const struct {
    const char* count;
    std::function<void()> add;
    std::function<int()> read;
  } cases[] = {
      {"copies of a volume", [&] { resources.AddResources(threeCopies); }, [] { return Player().volumes.at(2); }},
      {"campaign points", [&] { experience.AddExperience(40, true); }, [] { return Player().companyPoints; }},
      {"gallery points", [&] { experience.AddExperience(40, false); }, [] { return Player().rewardGalleryPoints; }},
      {"the energy cap", [&] { resources.AddResources({.add_energy = 5}); }, [] { return Player().maxEnergy; }},
  };
  for (const auto& [count, add, read] : cases) {
    add();
    EXPECT_EQ(read(), kTop) << count;
  }
  // Over two thousand million points are missing at 1200 seconds each, far more than an int holds,
  // so the time stops at the top too.
  EXPECT_EQ(EnergyManager::instance->TimeToFullEnergyRestored(), kTop) << "seconds, with nearly all the energy missing";
}

TEST_F(LoginProtocolTest, GivesUpOnAStalledServerWhenQuitting) {
  Launch();
  // A server that begins its answer and then falls silent. Quitting must not wait for the rest.
  mishaps["/stalls"] = {{.body = "....", .fault = Fault::stall}};
  Login().SendWebRequest("/stalls", "");
  world.NotifyQuit();
  EXPECT_TRUE(log.Contains("Quit with 1 requests unanswered"));
  // The sixteen requests of the login and the stalled one, which is not sent again.
  EXPECT_EQ(server.Requests().size(), kAnswers.size() + 1);
}

}  // namespace
}  // namespace wk
