/*
 * Runs a real backend inside the test process and checks it from outside, by the status and JSON
 * of its HTTP answers and, where needed, by the database file it leaves. Each test gets its own
 * temporary folder, database and settable clock, and begins logged in as account 1. Requests go
 * through Send, which adds the current cookie; Call, Small and Big build on it and also expect
 * status 200. Restart opens the same database with a new backend, and Store edits the saved
 * account between two runs, so a test can tell what was saved from what was only in memory. The
 * clock moves only when a test moves it, which is why times and timers can be compared exactly.
 */
#include "backend/Backend.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"
#include "online/protocol/DateTime.h"
#include "online/protocol/Endpoints.h"
#include "support/LogCapture.h"
#include "support/SmallSettings.h"
#include "support/TemporaryFolder.h"

namespace wk {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;
using testing::HasSubstr;
using testing::Not;

// Speaks to the backend as any other program would: literal JSON over HTTP.
class BackendTest : public testing::Test {
 protected:
  // The first login on an empty database creates account 1, the number that Small and Big write
  // into their bodies. Restart must come first, as Login needs a running backend to post to.
  BackendTest() {
    Restart();
    Login();
  }

  void Restart() {
    // The old backend has to let go of the database before the next one opens it: a second one on
    // the same file throws, as the test of a database in use shows.
    backend.reset();
    // The backend asks this callback for the time, so moving now takes effect without a restart.
    // The callback holds the fixture's this pointer, and now is atomic so that it can be read from
    // another thread than the test's.
    backend.emplace(settings, Backend::Options{database, folder / "bundles", [this] { return now.load(); }});
  }
  // Takes negative spans too, which put the clock back. The load and the store are two steps,
  // which is enough while the test's thread alone writes the clock.
  void Skip(std::chrono::seconds span) { now = now.load() + span; }

  // Makes one POST and returns the answer whatever its status, so tests of refusals call this
  // directly. A non-empty number goes out as the header that marks attempts of one change; without
  // it the header is left out altogether.
  httplib::Response Send(const std::string& operation, const std::string& body, const std::string& number = "") {
    // A new client for each request, since the address is that of the present backend and may
    // differ after a Restart.
    httplib::Client client(backend->Address());
    httplib::Headers headers = {{"Cookie", cookie}};
    if (!number.empty()) headers.emplace(kRequestNumberHeader, number);
    const auto result = client.Post("/api/" + operation, headers, body, "application/json");
    // Without an answer the result is empty and must not be dereferenced; a default Response makes
    // the caller's check of status or body fail instead.
    return result ? *result : httplib::Response();
  }
  // For requests that must succeed. A failed status is reported but does not stop the test, and a
  // body that is not JSON becomes a discarded value instead of an exception.
  Json Call(const std::string& operation, const std::string& body) {
    const httplib::Response response = Send(operation, body);
    EXPECT_EQ(response.status, 200) << operation << ": " << response.body;
    return Json::parse(response.body, nullptr, false);
  }
  // As player 1, with the values after the player's number.
  Json Small(const std::string& operation, const std::string& values = "") {
    // Small("spendEnergy", "\"value\":15") sends {"loginId":1,"value":15}; without values the
    // comma is left out as well, since a trailing one would not be valid JSON.
    return Call(operation, R"({"loginId":1)" + (values.empty() ? "" : "," + values) + "}");
  }
  // Differs from Small only in the spelling of the key, loginID for loginId. Operations expect one
  // or the other, so a new test has to pick the helper that fits its operation.
  Json Big(const std::string& operation, const std::string& values = "") {
    return Call(operation, R"({"loginID":1)" + (values.empty() ? "" : "," + values) + "}");
  }
  // Logs in and makes the new session the one that later requests use. The same identity leads
  // back to the same account, so tests also call this merely to read the login answer; another
  // identity switches the fixture to another account.
  Json Login(const std::string& identity = "first-device") {
    const auto response = Send("login", R"({"loginAuthIdent":")" + identity + R"(","loginEmail":"","loginLang":"ru"})");
    cookie = response.get_header_value("Set-Cookie");
    // Keeps the name=value part of Set-Cookie and drops the attributes after the semicolon. The
    // foreign cookie in front makes the backend pick out its own from several.
    cookie = "other=1; " + cookie.substr(0, cookie.find(';'));
    return Json::parse(response.body);
  }

  // Changes the account as it is stored, as a damaged database or a hand might, and starts again on it.
  void Store(const std::function<void(Json&)>& change) {
    // No backend may be running while its database is changed beneath it; the one started at the
    // end reads the changed state from the file.
    backend.reset();
    {
      // The inner block closes this connection before Restart opens the database again.
      SQLite::Database stored(database.string(), SQLite::OPEN_READWRITE);
      // Reads the first row, while the UPDATE below has no WHERE and would write that state into
      // every row. So Store suits tests with a single account.
      Json state = Json::parse(stored.execAndGet("SELECT state FROM accounts").getString());
      change(state);
      SQLite::Statement update(stored, "UPDATE accounts SET state = ?");
      update.bind(1, state.dump());
      update.exec();
    }
    Restart();
  }

  // Gathers the answers of the reading operations into one array, with the login answer first, so
  // that two snapshots can be compared whole. They include the server's time and the timers, so
  // they are equal only if the clock has stood still between them.
  Json WholeAccount() {
    Json all = Json::array({Login()});
    for (const char* read : {"getExperience", "getResources", "getCampanyProgres", "getTutorialProgres", "getVolumes",
                             "getEnergy", "getMail"}) {
      all.push_back(Small(read));
    }
    for (const char* read : {"getBuildings", "getBuildingTimers", "getSciences", "getScienceTimer"}) {
      all.push_back(Big(read));
    }
    return all;
  }

  // Goes into every backend that Restart makes, so the limits, durations and prices that the tests
  // expect come from here.
  const Settings settings = SmallSettings();
  TemporaryFolder folder;
  const std::filesystem::path database = folder / "accounts.db";
  // A Wednesday.
  std::atomic<std::chrono::system_clock::time_point> now{ParseDateTime("2031-05-14T10:00:00")};
  // Declared after the folder, the database path and the clock, and therefore destroyed before
  // them: the backend has closed its files and stopped reading the time when those go.
  std::optional<Backend> backend;
  std::string cookie;
};

// Pins the complete answers for an account that nothing has touched. The serverTime counts units
// of 100 nanoseconds from the start of year 1: 741575 days and 10 hours give 640721160000000000,
// the same moment as the clock's 2031-05-14T10:00:00.
TEST_F(BackendTest, FurnishesANewAccount) {
  EXPECT_EQ(Login(), R"({"loginId":1,"blockDate":"","blockReason":"","loginName":"","loginInfo":"",
    "new_dailyQuest":true,"new_event":false,"new_mail":true,"new_profile":false,"new_rating":false,"new_season":false,
    "new_setting":false,"curren_level":0,"current_chapter":0,"avatarID":0,"frameID":0,"energy":20,"energyCup":20,
    "books":"","rewardLevel":0,"serverTime":640721160000000000,"advPerm":false,"chestTmr":"0001-01-01T00:00:00",
    "bonusTmr":"0001-01-01T00:00:00","everyday":0,"review":false,"achivments":"{}","everydayGet":false})"_json);
  EXPECT_EQ(Big("getBuildings"), R"([{"BuildingId":0,"Level":1}])"_json);
  EXPECT_EQ(Small("getMail"), R"([{"loginId":"1","mailId":1,"title":"Привет","updateType":"","sender":"",
    "sendDate":"2031-05-14","bodyText":"","itemsList":"","isUpdate":false,"isRead":false,"itemsReceived":false}])"_json);
}

// Makes one change of each kind, restarts, and reads everything back. The name mixes an apostrophe
// with Cyrillic letters, and the last resource is the greatest int, so quoting, encoding and width
// are covered on the way through the database.
TEST_F(BackendTest, KeepsEveryChangeAcrossARestart) {
  Call("sendPlayerData",
       R"({"LoginId":1,"LoginName":"O'Страж","LoginInfo":"{\"language\":\"en\"}","AvatarID":3,"FrameID":1})");
  Small("setResources", R"("res":[1,2,3,4,5,6,7,8,9,10,2147483647])");
  Small("setExperience", R"("value1":10,"value2":20,"value3":30)");
  Small("saveCampanyProgres", R"("CurrentLevel":6,"CurrentChapter":1)");
  Small("addCampanyProgres", R"("value1":5,"value2":2)");
  Small("addTutorialProgres", R"("value1":34,"value2":1)");
  Small("setVolumeSlots", R"("value":"{\"1\": 2}")");
  Small("setGalleryRewardLevel", R"("value":4)");
  Small("setMailRead", R"("value":1)");
  // Sent without a request number, equal requests are separate changes and both count: volume 2 is
  // owned twice, the achievement reaches 40 + 40 = 80 and its tier 1 + 1 = 2.
  for (int twice = 0; twice < 2; ++twice) {
    Small("addVolume", R"("value":2)");
    Small("addAchivementValue", R"("value1":7,"value2":40)");
    Small("addAchivementLevel", R"("value1":7,"value2":1)");
  }
  for (const char* mark : {"adsPermission", "setRateAppShown", "setAdsChestTime"}) Small(mark);
  // Sets the two stored moments apart: chestTmr stays at 10:00:00 and bonusTmr becomes 10:01:30,
  // so a mix-up of the two would show.
  Skip(90s);
  Small("setAdsMissionStartTime");
  Restart();

  EXPECT_EQ(Small("getResources"), R"({"loginId":1,"res":[1,2,3,4,5,6,7,8,9,10,2147483647]})"_json);
  EXPECT_EQ(Small("getExperience"), R"({"loginId":1,"company":10,"war":20,"gallery":30})"_json);
  EXPECT_EQ(Small("getCampanyProgres"), R"({"5":2})"_json);
  EXPECT_EQ(Small("getTutorialProgres"), R"({"34":1})"_json);
  EXPECT_EQ(Small("getVolumes"), R"({"2":2})"_json);
  // The player's settings name English, and they win over the "ru" that every login sends.
  EXPECT_EQ(Small("getMail")[0]["title"], "Hello");
  EXPECT_EQ(Small("alert")["new_mail"], false);
  const Json expected = R"({"loginName":"O'Страж","loginInfo":"{\"language\":\"en\"}","avatarID":3,"frameID":1,
    "curren_level":6,"current_chapter":1,"books":"{\"1\": 2}","rewardLevel":4,"advPerm":true,"review":true,
    "chestTmr":"2031-05-14T10:00:00","bonusTmr":"2031-05-14T10:01:30",
    "achivments":"{\"7\":{\"id\":7,\"count\":80,\"curLevel\":2}}"})"_json;
  Json login = Login();
  // Compares just the keys listed above; the rest of the login answer is not this test's concern.
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(login[key], value) << key;
}

// The settings are another client's, or another version's: the letters go by the language in them all the same.
TEST_F(BackendTest, WritesTheLettersInTheLanguageOfSettingsThatItCannotWhollyRead) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({\"language\":\"en\",\"musicVolume\":\"loud\"})", "Hello"},
      {R"({\"thirtyFPS\":7,\"language\":\"en\"})", "Hello"},
      {R"({\"language\":5,\"musicVolume\":0.1})", "Привет"},
      {"", "Привет"},
  };
  // The order matters: the last two cases follow English ones, so a Russian title shows that the
  // language is worked out from the present settings and not remembered from earlier ones. The
  // name settings hides the fixture's member inside the loop.
  for (const auto& [settings, title] : cases) {
    Call("sendPlayerData",
         R"({"LoginId":1,"LoginName":"A","LoginInfo":")" + settings + R"(","AvatarID":0,"FrameID":0})");
    EXPECT_EQ(Small("getMail")[0]["title"], title) << settings;
  }
}

// As when the answer to the first attempt is lost and the client sends it again, after the backend has restarted even.
TEST_F(BackendTest, AppliesTheAttemptsOfOneChangeOnce) {
  // The parameters are captured by copy, because the returned function is called after this one
  // has ended; a reference to key or kind would dangle by then.
  const auto energy = [&](const char* key) { return [&, key] { return Small("getEnergy")[key]; }; };
  const auto achievement = [&] { return Login()["achivments"]; };
  const auto quest = [&](const std::string& kind) { return [&, kind] { return Big("getPlayer" + kind + "Quest"); }; };
  const struct {
    std::string operation, body;
    std::function<Json()> read;
  } changes[] = {
      {"addEnergyCap", R"({"loginId":1,"value":5})", energy("PlayerEnergyCap")},
      {"spendEnergy", R"({"loginId":1,"value":3})", energy("PlayerEnergy")},
      {"addVolume", R"({"loginId":1,"value":2})", [&] { return Small("getVolumes"); }},
      {"addAchivementValue", R"({"loginId":1,"value1":7,"value2":40})", achievement},
      {"addAchivementLevel", R"({"loginId":1,"value1":7,"value2":1})", achievement},
      {"addDailyQuestProgres", R"({"loginID":1})", quest("Daily")},
      {"addWeekQuestProgres", R"({"loginID":1})", quest("Week")},
      {"addMonthQuestProgres", R"({"loginID":1})", quest("Month")},
  };
  // For every operation that adds to a value: the first attempt changes it, a repeat after a
  // restart does not, and the same body under a new number does. The clock stands still, so
  // restored energy cannot blur the comparison.
  for (const auto& [operation, body, read] : changes) {
    SCOPED_TRACE(operation);
    const Json before = read();
    EXPECT_EQ(Send(operation, body, operation + "-first").status, 200);
    const Json once = read();
    // If the first attempt had changed nothing, the comparisons below would prove nothing, so the
    // test ends here.
    ASSERT_NE(once, before);

    Restart();
    // Operation, body and number are all the same, so this is a repeat. It is answered with
    // success, as the client would otherwise go on trying, and the value stays as it was.
    const httplib::Response repeated = Send(operation, body, operation + "-first");
    EXPECT_EQ(repeated.status, 200);
    EXPECT_EQ(repeated.body, "{}");
    EXPECT_EQ(read(), once);
    // A number belongs to one request. On another operation it is a conflict and not a repeat, so
    // the answer is 422 and not the quiet success above.
    EXPECT_EQ(Send("setMailRead", R"({"loginId":1,"value":1})", operation + "-first").status, 422);
    EXPECT_EQ(Send(operation, body, operation + "-second").status, 200);
    // A quest counts up to 2 wins, so these two changes, from 0 to 1 and from 1 to 2, are as many
    // as its rows in the table can show.
    EXPECT_NE(read(), once);
  }
  EXPECT_EQ(Send("addVolume", R"({"loginId":1,"value":2})", std::string(65, '7')).status, 400);
}

// An earlier version kept the number alone, which says nothing of the request that came with it.
TEST_F(BackendTest, TakesANumberKeptWithoutItsRequestForARepeat) {
  EXPECT_EQ(Send("addEnergyCap", R"({"loginId":1,"value":5})", "earlier").status, 200);
  // Replaces the list with the older form, a bare string for each number. It must still be read,
  // or accounts saved in that form would apply a repeated change again.
  Store([](Json& state) { state["recentRequests"] = Json::array({"earlier"}); });

  const Json energy = Small("getEnergy");
  EXPECT_EQ(Send("addEnergyCap", R"({"loginId":1,"value":5})", "earlier").body, "{}");
  // With no request kept beside the number, another operation cannot be told from a repeat, so it
  // too is answered with success and changes nothing. Numbers used from now on are kept with their
  // request, as "later" shows with its 422.
  EXPECT_EQ(Send("spendEnergy", R"({"loginId":1,"value":3})", "earlier").body, "{}");
  EXPECT_EQ(Small("getEnergy"), energy);
  EXPECT_EQ(Send("spendEnergy", R"({"loginId":1,"value":3})", "later").status, 200);
  EXPECT_EQ(Send("addEnergyCap", R"({"loginId":1,"value":5})", "later").status, 422);
}

// Covers spending below zero, a clock that goes back, a long absence and a raised cap, in that
// order; each step starts from the energy that the last one left.
TEST_F(BackendTest, RestoresAPointOfEnergyEveryTwentyMinutes) {
  Small("spendEnergy", R"("value":15)");
  // Only 5 of the 20 points are left, and spending 6 is accepted and stops at 0. Hence the 2
  // points read below are exactly those restored since.
  Small("spendEnergy", R"("value":6)");
  // Two whole intervals of 1200 seconds give 2 points. The 200 seconds over count towards the
  // next, which leaves 1000 seconds, given in milliseconds as 1000000.
  Skip(2 * 1200s + 200s);
  EXPECT_EQ(Small("getEnergy"), R"({"loginId":1,"PlayerEnergyCap":20,"PlayerEnergy":2,"toNextTick":1000000})"_json);

  // With the clock before the last restored point, the energy stays at 2 and the wait starts over
  // at the full 1200 seconds; otherwise the player would wait for the lost hours as well.
  Skip(-5h);
  EXPECT_EQ(Small("getEnergy"), R"({"loginId":1,"PlayerEnergyCap":20,"PlayerEnergy":2,"toNextTick":1200000})"_json);

  Skip(24h);
  // A day has 72 intervals, more than enough to fill the energy. They are counted against the old
  // cap of 20 before the cap rises to 25, so the time already passed does not fill the 5 new
  // points.
  Small("addEnergyCap", R"("value":5)");
  EXPECT_EQ(Small("getEnergy")["PlayerEnergy"], 20);
  Small("setResources", R"("res":[0,0,0,0,0,0,0,0,3,0,0])");
  // Item 8 fills the energy to the new cap of 25. It does not touch the stored resources, so the
  // count of 3 at that index is still there afterwards.
  Small("useItem", R"("value":8)");
  EXPECT_EQ(Small("getEnergy")["PlayerEnergy"], 25);
  EXPECT_EQ(Small("getResources")["res"][8], 3);
}

// The aim takes 3600 seconds and the hall's second level 7200, so one skip finishes the first
// while the second is half done. Until its time has passed a level appears among the timers and
// not among the levels.
TEST_F(BackendTest, ShowsALevelOnlyOnceItsTimeHasPassed) {
  Big("startBuild", R"("value1":0,"value2":2)");
  Big("startLearn", R"("value1":5,"value2":1)");
  Skip(3599s);
  // Asking again for the work that is already running must not start it anew: the timer goes on at
  // 1 second instead of 3600.
  Big("startLearn", R"("value1":5,"value2":1)");
  EXPECT_EQ(Big("getScienceTimer"), R"([{"loginId":1,"scienceId":5,"level":1,"time":1}])"_json);
  EXPECT_EQ(Big("getSciences"), Json::array());

  Skip(1s);
  // Work is stored by its end, so what ended before or during a restart is finished afterwards,
  // and what is running has the right time left.
  Restart();
  EXPECT_EQ(Big("getScienceTimer"), Json::array());
  EXPECT_EQ(Big("getSciences"), R"([{"scienceId":5,"Level":1}])"_json);
  EXPECT_EQ(Big("getBuildingTimers"), R"([{"loginId":1,"BuildingId":0,"level":2,"time":3600}])"_json);
  EXPECT_EQ(Big("getBuildings"), R"([{"BuildingId":0,"Level":1}])"_json);

  // The client's countdown ended first.
  Skip(3599s);
  // The hall has 1 second left for level 2. A request for level 3 implies that level 2 is done, so
  // it is finished early instead of the request being refused.
  Big("startBuild", R"("value1":0,"value2":3)");
  EXPECT_EQ(Big("getBuildings"), R"([{"BuildingId":0,"Level":2}])"_json);
}

// The research is finished before the first build, yet that build takes the full 3600 seconds,
// because no login has come in between. Only the build started after the next login is shortened,
// so both sides reckon with the same research.
TEST_F(BackendTest, ShortensBuildsByTheResearchKnownAtLogin) {
  Small("setVolumeSlots", R"("value":"{\"0\":1}")");
  Big("startLearn", R"("value1":1005,"value2":1)");
  Skip(1h);
  Big("startBuild", R"("value1":4,"value2":1)");
  EXPECT_EQ(Big("getBuildingTimers")[0]["time"], 3600);

  Skip(1h);
  Login();
  Big("startBuild", R"("value1":4,"value2":2)");
  EXPECT_EQ(Big("getBuildingTimers")[0]["time"], 5400);
}

TEST_F(BackendTest, WalksTheDailyRewardThroughConsecutiveDays) {
  // Claims today's card, lets the given time pass and returns the card then offered. Logging in
  // twice after the skip also shows that a login alone does not move the card on.
  const auto claimAndReturnAfter = [&](std::chrono::hours span) -> Json {
    Small("setDailyRewardReceived");
    EXPECT_EQ(Login()["everydayGet"], true);
    Skip(span);
    EXPECT_EQ(Login()["everydayGet"], false);
    return Login()["everyday"];
  };
  // Starts from card 0. Claims on consecutive days lead through cards 1 to 5, then back to 0 and
  // on to 1, so the round has six cards.
  for (const int card : {1, 2, 3, 4, 5, 0, 1}) EXPECT_EQ(claimAndReturnAfter(24h), card);
  // Two days on, one day has gone by without a claim, so the walk begins again at card 0.
  EXPECT_EQ(claimAndReturnAfter(48h), 0);
  EXPECT_EQ(claimAndReturnAfter(24h), 1);
  // The card offered here was not claimed, and a day without a claim breaks the row just as a day
  // without a login does.
  Skip(24h);
  EXPECT_EQ(Login()["everyday"], 0) << "yesterday's card was left lying";
}

// The start of each period is read from the account and not assumed, and the clock is then set to
// the last second of the period and to the first of the next.
TEST_F(BackendTest, ResetsEachKindOfQuestWhenItsPeriodEnds) {
  const std::pair<std::string, std::chrono::hours> kinds[] = {{"Daily", 24h}, {"Week", 168h}, {"Month", 720h}};
  for (const auto& [kind, period] : kinds) {
    const std::string read = "getPlayer" + kind + "Quest";
    const DateTime began = ParseDateTime(Big(read)["dayDate"].get<std::string>());
    // Three wins against a limit of 2: the answer below must show 2.
    for (int win = 0; win < 3; ++win) Big("add" + kind + "QuestProgres");
    Big("set" + kind + "QuestRewardReceived");

    now = began + period - 1s;
    EXPECT_EQ(Big(read), (Json{{"dailyQuest", 2}, {"dayDate", DateTimeText(began)}, {"getChest", true}}));
    Skip(1s);
    // A claim from a run that has outlasted the period belongs to the old one.
    Big("set" + kind + "QuestRewardReceived");
    EXPECT_EQ(Big(read), (Json{{"dailyQuest", 0}, {"dayDate", DateTimeText(began + period)}, {"getChest", false}}));
  }
}

// Reads seven days in a row, so the offers go through all seven. The days start on a Wednesday and
// thus cross into a second week, which gives two different week packs.
TEST_F(BackendTest, RotatesThePacksAndTheOffer) {
  std::set<int> dayPacks, offers, weekPacks;
  for (int day = 0; day < 7; ++day, Skip(24h)) {
    const Json today = Call("getDailyQuest", "");
    dayPacks.insert(today["dayQuestId"].get<int>());
    offers.insert(today["curShId"].get<int>());
    weekPacks.insert(today["weekQuesstid"].get<int>());
  }
  EXPECT_EQ(dayPacks, (std::set{0, 1, 2}));
  EXPECT_EQ(offers, (std::set{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(weekPacks.size(), 2u);
}

// A damaged database, or a hand, may leave any number in an account. Each is brought into the range in which the
// operations use it, and kept so; the account is still the player's.
TEST_F(BackendTest, BringsEachStoredNumberIntoItsRange) {
  constexpr int kTop = std::numeric_limits<int>::max();
  const auto login = [this](const char* pointer) { return [=, this] { return Login()[Json::json_pointer(pointer)]; }; };
  const auto small = [this](const char* read, const char* pointer) {
    return [=, this] { return Small(read)[Json::json_pointer(pointer)]; };
  };
  const auto big = [this](const char* read, const char* pointer) {
    return [=, this] { return Big(read)[Json::json_pointer(pointer)]; };
  };
  // Each row names a place in the stored state, the range allowed there, and an operation that
  // shows the value. The expected answer is the stored number clamped to that range.
  const struct {
    const char* stored;
    int least, most;
    std::function<Json()> read;
  } fields[] = {
      {"/avatar", 0, 3, login("/avatarID")},
      {"/frame", 0, 1, login("/frameID")},
      {"/campaignLevel", 0, 10, login("/curren_level")},
      {"/chapter", 0, 1, login("/current_chapter")},
      {"/galleryRewardsTaken", 0, 5, login("/rewardLevel")},
      {"/dailyReward/card", 0, 5, login("/everyday")},
      {"/resources/0", 0, kTop, small("getResources", "/res/0")},
      {"/resources/10", 0, kTop, small("getResources", "/res/10")},
      // A new account's, 20.
      {"/energyCap", 20, kTop, small("getEnergy", "/PlayerEnergyCap")},
      // Restoring energy brings it down to the cap, 20.
      {"/energy", 0, 20, small("getEnergy", "/PlayerEnergy")},
      {"/companyPoints", 0, kTop, small("getExperience", "/company")},
      {"/warPoints", 0, kTop, small("getExperience", "/war")},
      {"/galleryPoints", 0, kTop, small("getExperience", "/gallery")},
      {"/difficultiesCleared/4", 1, 3, small("getCampanyProgres", "/4")},
      {"/volumes/2", 0, kTop, small("getVolumes", "/2")},
      {"/achievements/7/count", 0, kTop,
       [this] { return Json::parse(Login()["achivments"].get<std::string>())["7"]["count"]; }},
      {"/achievements/7/curLevel", 0, 3,
       [this] { return Json::parse(Login()["achivments"].get<std::string>())["7"]["curLevel"]; }},
      {"/buildings/levels/0", 0, 3, big("getBuildings", "/0/Level")},
      {"/sciences/levels/5", 0, 2, big("getSciences", "/0/Level")},
      // The forge has no level yet, so a work on it is for the first.
      {"/buildings/running/4/level", 1, 1, big("getBuildingTimers", "/0/level")},
      {"/quests/0/won", 0, 2, big("getPlayerDailyQuest", "/dailyQuest")},
  };
  Json original;
  // Adds an achievement and a work on the forge, so that the rows about them have something whole
  // to damage. The work ends one tick after the account was created, and the clock stands still
  // here, so it is still running at every read.
  Store([&](Json& state) {
    state["achievements"]["7"] = {{"id", 7}, {"count", 0}, {"curLevel", 0}};
    state["buildings"]["running"]["4"] = {{"level", 1}, {"ends", state["created"].get<std::int64_t>() + 1}};
    original = state;
  });
  const Json name = Login()["loginName"];
  for (const auto& [stored, least, most, read] : fields) {
    std::vector<int> values = {-1, std::numeric_limits<int>::min(), kTop};
    // One past the limit catches a check that is off by one. It is skipped where the limit is the
    // greatest int, since adding 1 would overflow.
    if (most < kTop) values.push_back(most + 1);
    for (const int value : values) {
      SCOPED_TRACE(fmt::format("{} {}", stored, value));
      Store([&](Json& state) {
        // Each case starts from the undamaged state, but keeps the present sessions: logins made
        // since then have changed the cookie, and with the old sessions the next read would be
        // refused.
        const Json sessions = state["sessions"];
        state = original;
        state["sessions"] = sessions;
        state[Json::json_pointer(stored)] = value;
      });
      EXPECT_EQ(read(), std::clamp(value, least, most));
      // Shows that the damaged number was mended in place and that the account was not replaced by
      // a new one.
      EXPECT_EQ(Login()["loginName"], name);
    }
  }
}

// A work is always for the level after the one reached: one stored for another level is taken as that one, and one at
// the top is dropped. So finishing a work never lowers a level.
TEST_F(BackendTest, TakesEachStoredWorkForTheLevelAfterTheOneReached) {
  constexpr int kLeast = std::numeric_limits<int>::min();
  constexpr int kNone = 0;
  const struct {
    const char* kind;
    int id, reached, stored;
    int work;  // the level in work, or kNone
  } cases[] = {
      // The hall has three levels.
      {"buildings", 0, 2, -1, 3},
      {"buildings", 0, 2, 0, 3},
      {"buildings", 0, 2, 1, 3},
      {"buildings", 0, 2, 2, 3},
      {"buildings", 0, 2, 3, 3},
      {"buildings", 0, 2, 4, 3},
      {"buildings", 0, 2, kLeast, 3},
      {"buildings", 0, 1, 3, 2},
      {"buildings", 0, 0, -1, 1},
      {"buildings", 0, 3, -1, kNone},
      {"buildings", 0, 3, 3, kNone},
      {"buildings", 0, 3, 4, kNone},
      // The aim has two.
      {"sciences", 5, 1, -1, 2},
      {"sciences", 5, 1, 1, 2},
      {"sciences", 5, 2, 2, kNone},
  };
  // Expects work to be reached + 1, whatever level was stored, or none at the top. With 2 of the
  // hall's 3 levels reached, a stored -1, 2 or 4 all become work for level 3; with 3 reached,
  // nothing is left to work on.
  for (const auto& [kind, id, reached, stored, work] : cases) {
    SCOPED_TRACE(fmt::format("{} {} at {} in work to {}", kind, id, reached, stored));
    const bool building = std::string_view(kind) == "buildings";
    Store([&](Json& state) {
      const std::string key = std::to_string(id);
      state[kind]["levels"][key] = reached;
      // Ends one second from the present clock, so the work is running at the first read and
      // finished after the skip of two seconds below.
      const auto ends = TicksOf(std::chrono::floor<Ticks>(now.load()) + 1s);
      state[kind]["running"] = {{key, {{"level", stored}, {"ends", ends}}}};
    });
    // Starts after Store has restarted the backend, so the message about a dropped work has to
    // come with the first read and not with the start.
    const LogCapture log;
    const Json timers = Big(building ? "getBuildingTimers" : "getScienceTimer");
    EXPECT_EQ(timers.empty() ? kNone : timers[0]["level"].get<int>(), work);
    EXPECT_EQ(log.Contains("the work is dropped"), work == kNone);
    Skip(2s);
    // Finishing gives the level that was in work; a dropped work leaves the level reached, 3 for
    // the hall or 2 for the aim.
    EXPECT_EQ(Big(building ? "getBuildings" : "getSciences")[0]["Level"], work == kNone ? reached : work);
  }
}

// The least of a stored number is the least that the game gives: a new account's energy cap, 20, and as many missions
// as are won in a row from the first.
TEST_F(BackendTest, TakesNoStoredNumberBelowWhatTheGameGives) {
  constexpr int kLeast = std::numeric_limits<int>::min();
  const struct {
    const char* stored;
    int value, taken;
  } cases[] = {
      {"/energyCap", kLeast, 20}, {"/energyCap", -1, 20},        {"/energyCap", 0, 20},     {"/energyCap", 19, 20},
      {"/energyCap", 21, 21},     {"/campaignLevel", kLeast, 3}, {"/campaignLevel", -1, 3}, {"/campaignLevel", 0, 3},
      {"/campaignLevel", 2, 3},   {"/campaignLevel", 3, 3},      {"/campaignLevel", 5, 5},  {"/campaignLevel", 11, 10},
  };
  // A win counts at once, before the client posts its level, so that no sound account is ever brought up to it.
  {
    const LogCapture log;
    Small("addCampanyProgres", R"("value1":0,"value2":1)");
    EXPECT_EQ(Login()["curren_level"], 1);
    EXPECT_FALSE(log.Contains("campaignLevel"));
  }
  // Missions 0 to 2 are won, and 4.
  Store([](Json& state) { state["difficultiesCleared"] = {{"0", 1}, {"1", 3}, {"2", 2}, {"4", 1}}; });
  for (const auto& [stored, value, taken] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", stored, value));
    Store([&](Json& state) { state[Json::json_pointer(stored)] = value; });
    const Json login = Login();
    EXPECT_EQ(std::string_view(stored) == "/energyCap" ? Small("getEnergy")["PlayerEnergyCap"] : login["curren_level"],
              taken);
  }
}

// The moments of a stored account are subtracted from the clock. One from before the earliest date, or after the clock,
// is taken as the nearest that can be.
TEST_F(BackendTest, AnswersAnAccountWhoseMomentsAreOutOfRange) {
  // Gives a stored moment at an offset from the present clock. The clock does not move in this
  // test, so the value stays right up to the case that uses it.
  const auto moment = [this](std::int64_t offset) { return TicksOf(std::chrono::floor<Ticks>(now.load())) + offset; };
  const std::pair<const char*, std::int64_t> cases[] = {
      {"/lastEnergyTick", -1},
      {"/lastEnergyTick", INT64_MIN},
      {"/lastEnergyTick", moment(Ticks(24h).count())},
      {"/adChestOpened", -1},
      {"/adChestOpened", INT64_MAX},
      {"/adMissionStarted", INT32_MIN},
      {"/created", -1},
      {"/created", INT64_MAX},
      {"/buildings/running/0/ends", -1},
      {"/buildings/running/0/ends", INT64_MAX},
      {"/quests/1/period", INT32_MAX},
      {"/dailyReward/offeredOn", INT32_MAX},
  };
  Store([](Json& state) { state["buildings"]["running"]["0"] = {{"level", 2}, {"ends", 1}}; });
  // Reading everything after each change shows that no operation fails on such a moment; the
  // bounds that follow show that the differences reckoned from it are sensible too.
  for (const auto& [stored, value] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", stored, value));
    Store([&](Json& state) { state[Json::json_pointer(stored)] = value; });
    const Json account = WholeAccount();
    EXPECT_EQ(account[0]["loginId"], 1);
    const Json energy = Small("getEnergy");
    EXPECT_GE(energy["toNextTick"], 0);
    // One interval of twenty minutes in milliseconds is the longest wait there can be for a point,
    // even if the last one was stored as lying in the future.
    EXPECT_LE(energy["toNextTick"], 1'200'000);
    for (const Json& timer : Big("getBuildingTimers")) EXPECT_LE(timer["time"], 2 * 3600);
    EXPECT_LE(Big("getPlayerWeekQuest")["dailyQuest"], 2);
  }
}

// They may be a later version's, whose content has more, and go on to the game, which leaves them out. No operation
// reads them, so their numbers may be anything.
TEST_F(BackendTest, KeepsStoredRowsThatTheContentLacks) {
  // The rows here have keys unknown to the settings or numbers outside the range that known rows
  // are held to. All are passed on as stored, and the work on science -1, long ended, even shows
  // as a finished level.
  Store([](Json& state) {
    state["buildings"]["levels"]["9"] = -1;
    state["sciences"]["running"]["-1"] = {{"level", 1}, {"ends", 1}};
    state["difficultiesCleared"] = {{"10", 99}, {"2", 1}};
    state["volumes"] = {{"3", -1}, {"1", 2}};
    state["achievements"]["8"] = {{"id", 8}, {"count", -1}, {"curLevel", 99}};
  });
  // The achievements travel as text inside the JSON, so this compares characters: the order id,
  // count, curLevel counts here, unlike in the comparisons of parsed JSON below.
  EXPECT_EQ(Login()["achivments"], R"({"8":{"id":8,"count":-1,"curLevel":99}})");
  EXPECT_EQ(Big("getBuildings"), R"([{"BuildingId":0,"Level":1},{"BuildingId":9,"Level":-1}])"_json);
  EXPECT_EQ(Big("getSciences"), R"([{"scienceId":-1,"Level":1}])"_json);
  EXPECT_EQ(Small("getCampanyProgres"), R"({"10":99,"2":1})"_json);
  EXPECT_EQ(Small("getVolumes"), R"({"1":2,"3":-1})"_json);
}

// Every tier taken and more: another tier taken leaves it at the last.
TEST_F(BackendTest, AddsTakenTiersUpToTheLastOne) {
  // The tier is already the greatest int, so adding 1 to it as it stands would overflow. It has to
  // be limited to the last tier, 3, before or while adding.
  Store([](Json& state) { state["achievements"]["7"] = {{"id", 7}, {"count", 100}, {"curLevel", 2147483647}}; });
  Small("addAchivementLevel", R"("value1":7,"value2":1)");
  EXPECT_EQ(Login()["achivments"], R"({"7":{"id":7,"count":100,"curLevel":3}})");
}

// Each case must give its status, name the reason in the body and leave the account as it was.
// Among the numbers, 4294967297 is 2 to the 32nd plus 1, which would pass for 1 if cut to 32 bits,
// and -2147483648 has no positive counterpart in an int.
TEST_F(BackendTest, RefusesBadRequestsAndChangesNothing) {
  const struct {
    std::string operation, body;
    int status;
    std::string why;
    // Empty for most rows, in which case Send leaves the header out.
    std::string number = "";
  } cases[] = {
      {"login", R"({"loginAuthIdent":"","loginEmail":"","loginLang":"ru"})", 400, "loginAuthIdent"},
      {"setExperience", R"({"loginId":1,"value1":)", 400, "malformed"},
      {"setExperience", "", 400, ""},
      {"setExperience", R"({"loginId":1,"value1":5,"value2":5})", 400, "value3"},
      {"setExperience", R"({"loginId":1,"value1":5,"value2":5,"value3":-1})", 400, "value3"},
      {"spendEnergy", R"({"loginId":1,"value":1.7})", 400, "value"},
      {"spendEnergy", R"({"loginId":1,"value":4294967297})", 400, "value"},
      {"spendEnergy", R"({"loginId":1,"value":-2147483648})", 400, "value"},
      {"setResources", R"({"loginId":1,"res":[1,2,3]})", 400, "res"},
      {"setResources", R"({"loginId":1,"res":[1,2,3,4,5,6,7,8,9,10,-1]})", 400, "res"},
      {"startBuild", R"({"loginID":1,"value1":9,"value2":1})", 400, "value1"},
      {"startBuild", R"({"loginID":1,"value1":4,"value2":2})", 400, "value2"},
      {"startLearn", R"({"loginID":1,"value1":4,"value2":1})", 400, "value1"},
      {"addCampanyProgres", R"({"loginId":1,"value1":10,"value2":1})", 400, "value1"},
      {"addCampanyProgres", R"({"loginId":1,"value1":1,"value2":4})", 400, "value2"},
      {"addVolume", R"({"loginId":1,"value":0})", 400, "volume"},
      {"setVolumeSlots", R"({"loginId":1,"value":"{\"0\":3}"})", 400, "volume"},
      {"setVolumeSlots", R"({"loginId":1,"value":"{"})", 400, "malformed"},
      {"addAchivementValue", R"({"loginId":1,"value1":7,"value2":-1})", 400, "value2"},
      {"useItem", R"({"loginId":1,"value":7})", 400, "value"},
      {"sendPlayerData", R"({"LoginId":1,"LoginName":"","LoginInfo":"","AvatarID":0,"FrameID":0})", 400, "LoginName"},
      {"sendPlayerData", R"({"LoginId":1,"LoginName":"A","LoginInfo":"","AvatarID":4,"FrameID":0})", 400, "AvatarID"},
      {"sendPlayerData", R"({"LoginId":1,"LoginName":"A","LoginInfo":"loud","AvatarID":0,"FrameID":0})", 400,
       "LoginInfo"},
      {"sendPlayerData", R"({"LoginId":1,"LoginName":"A","LoginInfo":"[5]","AvatarID":0,"FrameID":0})", 400,
       "LoginInfo"},
      {"sendPlayerData", R"({"LoginId":1,"LoginName":"A","LoginInfo":"{\"a\":","AvatarID":0,"FrameID":0})", 400,
       "LoginInfo"},
      {"setRateAppShown", R"({"loginId":1})" + std::string(20'000, ' '), 413, "longer"},
      {"grantEverything", R"({"loginId":1})", 404, "no such"},
      // Kept as it came, a number that is not text would never match its repeat, and might match another's.
      {"addVolume", R"({"loginId":1,"value":2})", 400, "request number", "\xff\xfe-bad"},
      {"addVolume", R"({"loginId":1,"value":2})", 400, "request number", "\xff\xfe-bad"},
      {"addVolume", R"({"loginId":1,"value":2})", 400, "request number", "\xef\xbf\xbd\xef\xbf\xbd-bad"},
      {"addVolume", R"({"loginId":1,"value":2})", 400, "request number", "two words"},
      {"getVolumes", R"({"loginId":1})", 400, "request number", "caf\xc3\xa9"},
      // The number of a change already applied, on another change or with another body.
      {"addEnergyCap", R"({"loginId":1,"value":5})", 422, "already used", "used"},
      {"spendEnergy", R"({"loginId":1,"value":3})", 422, "already used", "used"},
      {"deleteAccount", R"({"loginId":1})", 422, "already used", "used"},
  };
  // Uses up the number "used" with value 1. The last rows send it with value 5 or on other
  // operations, so they are conflicts and not repeats. This has to come before the snapshot, since
  // it does change the account.
  EXPECT_EQ(Send("addEnergyCap", R"({"loginId":1,"value":1})", "used").status, 200);
  const Json before = WholeAccount();
  for (const auto& [operation, body, status, why, number] : cases) {
    // Uses Send even for the login case, because Login would replace the cookie that the following
    // cases need.
    const httplib::Response response = Send(operation, body, number);
    EXPECT_EQ(response.status, status) << operation << body.substr(0, 80);
    EXPECT_THAT(response.body, HasSubstr(why)) << operation << body.substr(0, 80);
  }
  EXPECT_EQ(WholeAccount(), before);
}

// A valid session for one account gets 403 for another's number, and the same for a number that
// does not exist, so the answer does not tell the two apart. A request without a session gets 401.
TEST_F(BackendTest, ServesAnAccountOnlyToItsOwnCookie) {
  EXPECT_EQ(Login("second-device")["loginId"], 2);
  EXPECT_EQ(Send("deleteAccount", R"({"loginId":1})").status, 403);
  EXPECT_EQ(Send("getResources", R"({"loginId":99})").status, 403);
  // The last cookie in the header is the backend's own, so the text after the last equals sign is
  // the session as the client holds it.
  const std::string session = cookie.substr(cookie.rfind('=') + 1);
  cookie = "other=1";
  EXPECT_EQ(Send("getResources", R"({"loginId":2})").status, 401);

  // Closes the database, so that what is read next is the finished file.
  backend.reset();
  const std::string stored = *ReadFileIfPresent(database);
  // Shows that stored text can be found in the file as it is; without this the two checks below
  // could pass for the wrong reason.
  EXPECT_THAT(stored, HasSubstr("energyCap"));
  EXPECT_THAT(stored, Not(HasSubstr("second-device")));
  EXPECT_THAT(stored, Not(HasSubstr(session)));
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(database).permissions(), perms::owner_read | perms::owner_write);
}

// The old cookie now gets 403, and the same device logging in again gets account 2. If number 1
// were given out again, late requests meant for the deleted account would reach a new one.
TEST_F(BackendTest, NeverGivesOutADeletedAccountsNumberAgain) {
  Small("deleteAccount");
  EXPECT_EQ(Send("getResources", R"({"loginId":1})").status, 403);
  EXPECT_EQ(Login()["loginId"], 2);
}

// The answer to the deletion was lost, and the client sends it again, after the backend has restarted even.
TEST_F(BackendTest, AnswersTheRepeatOfADeletionAndKeepsNothingElseOfTheAccount) {
  Call("sendPlayerData", R"({"LoginId":1,"LoginName":"Keepsake","LoginInfo":"","AvatarID":0,"FrameID":0})");
  const std::string deletion = R"({"loginId":1})";
  // The number is what lets the same deletion succeed once more after the account is gone. A new
  // number, another operation or another session with the old number all get 403.
  EXPECT_EQ(Send("deleteAccount", deletion, "first").body, "{}");
  Restart();
  const httplib::Response repeated = Send("deleteAccount", deletion, "first");
  EXPECT_EQ(repeated.status, 200);
  EXPECT_EQ(repeated.body, "{}");
  EXPECT_EQ(Send("deleteAccount", deletion, "second").status, 403);
  EXPECT_EQ(Send("getResources", deletion, "first").status, 403);
  EXPECT_EQ(Send("setMailRead", R"({"loginId":1,"value":1})", "first").status, 403);
  const std::string deletedOnesCookie = cookie;
  // This login is account 2, with its own cookie: knowing the number is not enough, the repeat has
  // to come from the session that made the deletion.
  Login("second-device");
  EXPECT_EQ(Send("deleteAccount", deletion, "first").status, 403);

  backend.reset();
  EXPECT_THAT(*ReadFileIfPresent(database), Not(HasSubstr("Keepsake")));
  // The request number is not in the file as plain text either, although the repeat was recognised
  // after a restart.
  EXPECT_THAT(*ReadFileIfPresent(database), Not(HasSubstr("first")));

  // Once the client has long stopped trying, not even that is kept.
  Restart();
  Skip(25h);
  Login("third-device");
  // The third device has account 3, as numbers 1 and 2 are used up. This is another deletion 25
  // hours after the first, and after it the first one's repeat is refused like any request for a
  // missing account.
  EXPECT_EQ(Send("deleteAccount", R"({"loginId":3})", "third").body, "{}");
  cookie = deletedOnesCookie;
  EXPECT_EQ(Send("deleteAccount", deletion, "first").status, 403);
}

TEST_F(BackendTest, ServesBundlesFromTheirFolderOnly) {
  // The folder is made while the backend is already running, so bundles are looked up when they
  // are asked for and need no restart.
  MakePrivateFolder(folder / "bundles");
  WriteFileAtomically(folder / "bundles/scenes_android.manifest", "text");
  // Lies right beside the bundle folder, where a name that climbs one step up would find it. The
  // names below try this plainly, with encoded dots, with an encoded slash and through a
  // subfolder; the empty one asks for the folder itself.
  WriteFileAtomically(folder / "secret", "secret");
  httplib::Client client(backend->Address());
  EXPECT_EQ(client.Get("/bundles/scenes_android.manifest")->body, "text");
  for (const char* name : {"missing", "../secret", "%2e%2e/secret", "..%2fsecret", "Test/../../secret", ""}) {
    EXPECT_EQ(client.Get(std::string("/bundles/") + name)->status, 404) << name;
  }
}

TEST_F(BackendTest, RefusesADatabaseThatIsInUseOrDamagedAndLeavesItAlone) {
  // Builds a second backend on the fixture's database as a temporary; its constructor is where the
  // error is expected.
  const auto start = [&] { Backend(settings, {database}); };
  EXPECT_THAT(start, testing::ThrowsMessage<StorageError>(HasSubstr("already using")));

  backend.reset();
  const std::string whole = *ReadFileIfPresent(database);
  // An empty file, one cut in half, and one whose beginning is shifted by foreign bytes. The empty
  // one matters because SQLite by itself would take it for a new database, and every account would
  // seem to be gone without an error.
  for (const std::string& damaged : {std::string(), whole.substr(0, whole.size() / 2), "garbage" + whole}) {
    WriteFileAtomically(database, damaged);
    EXPECT_THAT(start, testing::ThrowsMessage<StorageError>(HasSubstr("Cannot open the accounts")));
    // The refused file must be byte for byte as before, so that it can still be rescued.
    // EXPECT_TRUE keeps a failure from printing the whole database.
    EXPECT_TRUE(ReadFileIfPresent(database) == damaged);
  }
}

}  // namespace
}  // namespace wk
