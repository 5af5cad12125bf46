#include "backend/AccountStore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ranges>
#include <thread>

#include "backend/Account.h"
#include "engine/records/Json.h"
#include "online/protocol/DateTime.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace wk::backend {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(AccountStoreTest, WritesThatShareATransactionAreAllKept) {
  constexpr int kAccounts = 6, kWritersEach = 2, kWrites = 20;
  const TemporaryFolder folder;
  {
    AccountStore store(folder / "accounts.db");
    std::vector<std::jthread> writers;
    for (int id = 1; id <= kAccounts; ++id) {
      store.UpdateOrCreate(std::to_string(id), [](int, Account& account) { account.created = 1; });
      for (int writer = 0; writer < kWritersEach; ++writer) {
        writers.emplace_back([&store, id] {
          for (int write = 0; write < kWrites; ++write)
            store.Update(id, [](int, Account& account) { ++account.energy; });
        });
      }
    }
  }

  AccountStore reopened(folder / "accounts.db");
  for (int id = 1; id <= kAccounts; ++id) {
    EXPECT_TRUE(reopened.Update(id, [](int, Account& account) { EXPECT_EQ(account.energy, kWritersEach * kWrites); }));
  }
}

// As the first version of the game left it.
TEST(AccountStoreTest, OpensAnOlderDatabaseWithItsAccounts) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder / "accounts.db";
  SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(R"(
      CREATE TABLE accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, identity TEXT NOT NULL UNIQUE, state TEXT NOT NULL);
      INSERT INTO accounts (identity, state) VALUES ('someone', '{"created":1,"energy":7}');
      PRAGMA user_version = 1;
      PRAGMA journal_mode = WAL;)");
  {
    AccountStore store(file);
    EXPECT_TRUE(store.Update(1, [](int, Account& account) {
      EXPECT_EQ(account.energy, 7);
      account.erasure = Remains{.receipt = "receipt", .erased = 1};
    }));
  }

  AccountStore reopened(file);
  EXPECT_FALSE(reopened.Update(1, [](int, Account&) {}));
  EXPECT_EQ(reopened.ErasureReceipt(1), "receipt");
}

// Holds in every field something that a blank account does not, so that a field kept is told from one mended.
Account Played() {
  return {.created = 638000000000000000,
          .sessions = {"cookie"},
          .name = "Ada",
          .settings = R"({"pushOn":false})",
          .avatar = 2,
          .frame = 1,
          .adsAllowed = true,
          .rated = true,
          .mailRead = {{1, true}},
          .resources = {50, 0, 0, 0, 0, 0, 0, 300},
          .energy = 7,
          .energyCap = 40,
          .lastEnergyTick = 638000000000000001,
          .campaignLevel = 12,
          .chapter = 2,
          .difficultiesCleared = {{0, 2}},
          .tutorialPacks = {{4, 1}},
          .companyPoints = 30,
          .warPoints = 31,
          .galleryPoints = 32,
          .galleryRewardsTaken = 1,
          .achievements = {{21, {.id = 21, .count = 5, .curLevel = 1}}},
          .buildings = {.levels = {{0, 3}}, .running = {{3, {.level = 2, .ends = 638000000000000002}}}},
          .sciences = {.levels = {{1, 2}}, .running = {{2, {.level = 1, .ends = 638000000000000003}}}},
          .volumes = {{1, 2}},
          .volumeSlots = R"({"0":1})",
          .buildTimeFactors = {{0, 0.9f}},
          .quests = {{{.period = 5, .won = 1}, {.period = 6}, {.period = 7, .rewardTaken = true}}},
          .dailyReward = {.offeredOn = 8, .card = 2, .taken = true},
          .adChestOpened = 638000000000000004,
          .adMissionStarted = 638000000000000005,
          .recentRequests = {"9 digest"}};
}

// Values of another type, and of the right type in another shape, for a field of each kind.
std::vector<nlohmann::json> Damages(const Shape& shape) {
  using Json = nlohmann::json;
  switch (shape.kind) {
    using enum Shape::Kind;
    case integer: return {"3", 1.5, 2147483648, Json::array({3})};
    case integer64: return {"3", 1.5, Json::object()};
    case text: return {3, Json::array({"x"})};
    case boolean: return {1, "true"};
    case list: return {Json::object({{"0", "x"}}), Json::array({Json::array()})};
    case tuple: return {Json::object({{"0", 1}}), Json::array({1})};
    case map: return {Json::array({1, 2}), Json::object({{"1", Json::array()}})};
    case record: {
      Json everyFieldAmiss = Json::object();
      for (const Shape::Field& field : shape.fields) everyFieldAmiss[field.name] = Json::array({Json::array()});
      return {Json::array({1, 2}), everyFieldAmiss};
    }
    default: ADD_FAILURE() << "No damages for a field of kind " << static_cast<int>(shape.kind); return {};
  }
}

std::string FieldText(const Shape::Field& field, const Account& account) {
  return WriteJson(field.shape(), reinterpret_cast<const char*>(&account) + field.offset);
}

// Gives the field at a path such as "buildings.running" what a blank account has there.
void Blank(Account& account, std::string_view path) {
  const Account blank;
  const Shape* shape = &ShapeOf<Account>();
  std::size_t at = 0;
  for (const auto part : std::views::split(path, '.')) {
    const auto field =
        std::ranges::find(shape->fields, std::string_view(part.begin(), part.end()), &Shape::Field::name);
    ASSERT_NE(field, shape->fields.end()) << path;
    at += field->offset;
    shape = &field->shape();
  }
  ReadJson(WriteJson(*shape, reinterpret_cast<const char*>(&blank) + at), *shape,
           reinterpret_cast<char*>(&account) + at, JsonMode::strict);
}

// A damaged disk, a hand or another version may leave anything in a field. Each such field used to keep the player
// out for good; now it takes what a blank account has, the rest is kept, and the state as it was is kept aside.
TEST(AccountStoreTest, MendsEachFieldThatCannotBeReadAndKeepsTheRest) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder / "accounts.db";
  const auto now = std::chrono::sys_days(std::chrono::year(2031) / 5 / 17);
  const Moment ticksNow = TicksOf(now);
  const Account played = Played(), blank;
  const std::vector<Shape::Field>& fields = ShapeOf<Account>().fields;
  for (const Shape::Field& field : fields) {
    ASSERT_NE(FieldText(field, played), FieldText(field, blank)) << "the fixture leaves " << field.name << " blank";
  }

  struct Case {
    std::string stored;
    std::string field;   // the one that takes a blank account's value, as "buildings.running"; none for a sound account
    bool mended = true;  // and so kept aside: a field that is missing, as from an older version, loses nothing
  };
  const nlohmann::json sound = nlohmann::json::parse(WriteJson(played));
  std::vector<Case> cases = {{sound.dump(), "", false}};
  const auto pointer = [](std::string_view path) {
    std::string field(path);
    std::ranges::replace(field, '.', '/');
    return nlohmann::json::json_pointer('/' + field);
  };
  const auto damaged = [&](std::string_view field, const std::optional<nlohmann::json>& value) {
    nlohmann::json state = sound;
    if (value) {
      state[pointer(field)] = *value;
    } else {
      state[pointer(field).parent_pointer()].erase(pointer(field).back());
    }
    cases.push_back({state.dump(), std::string(field), value || field == "created" || field == "name"});
  };
  // What the parser will not take, though the state has the grammar of a JSON object.
  const auto unparsable = [&](std::string_view field, std::string_view value) {
    nlohmann::json state = sound;
    state[pointer(field)] = "@";
    std::string text = state.dump();
    text.replace(text.find(R"("@")"), 3, value);
    cases.push_back({text, std::string(field)});
  };
  for (const Shape::Field& field : fields) {
    for (const nlohmann::json& damage : Damages(field.shape())) damaged(field.name, damage);
    damaged(field.name, nullptr);
    damaged(field.name, std::nullopt);
  }
  damaged("created", 0);
  for (const char* slots : {"junk", "[1,2]", R"({"0":"x"})", R"({"0":1.5})"}) damaged("volumeSlots", slots);
  damaged("buildings.running", std::nullopt);
  unparsable("chapter", "1e400");
  unparsable("mailRead", std::string(70, '[') + std::string(70, ']'));
  unparsable("name", R"("\ud800")");
  unparsable("buildings.running", R"({"3":{"level":2,"ends":1e400}})");

  AccountStore{file};
  {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    SQLite::Statement insert(database, "INSERT INTO accounts (identity, state) VALUES (?, ?)");
    for (std::size_t id = 1; id <= cases.size(); ++id) {
      insert.reset();
      SQLite::bind(insert, std::to_string(id), cases[id - 1].stored);
      insert.exec();
    }
  }

  const LogCapture log;
  std::vector<Account> opened(cases.size());
  {
    AccountStore store(file, [&] { return now; });
    for (int id = 1; id <= std::ssize(cases); ++id) {
      SCOPED_TRACE(cases[id - 1].stored);
      EXPECT_NO_THROW(store.Update(id, [&](int, Account& account) { opened[id - 1] = account; }));
      EXPECT_NO_THROW(store.Update(id, [](int, Account&) {}));
    }
  }

  SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
  SQLite::Statement kept(database, "SELECT group_concat(state, ' then '), min(found) FROM damaged WHERE id = ?");
  SQLite::Statement state(database, "SELECT state FROM accounts WHERE id = ?");
  for (int id = 1; id <= std::ssize(cases); ++id) {
    const auto& [stored, blanked, mended] = cases[id - 1];
    SCOPED_TRACE(stored);
    Account expected = played;
    if (!blanked.empty()) Blank(expected, blanked);
    if (blanked == "created") expected.created = ticksNow;
    if (blanked == "name") expected.name = fmt::format("Player{}", id);
    for (const Shape::Field& field : fields) {
      EXPECT_EQ(FieldText(field, opened[id - 1]), FieldText(field, expected)) << field.name;
    }

    kept.reset();
    kept.bind(1, id);
    ASSERT_TRUE(kept.executeStep());
    state.reset();
    state.bind(1, id);
    ASSERT_TRUE(state.executeStep());
    EXPECT_EQ(WriteJson(ReadJson<Account>(state.getColumn(0).getString(), JsonMode::strict)), WriteJson(expected));
    if (mended) {
      EXPECT_EQ(std::tuple(kept.getColumn(0).getString(), kept.getColumn(1).getInt64()), std::tuple(stored, ticksNow));
      EXPECT_TRUE(log.Contains(fmt::format("Account {}: the stored {}", id, blanked), Log::Level::error) ||
                  log.Contains(fmt::format("Account {} has no moment of creation", id), Log::Level::error));
    } else {
      EXPECT_TRUE(kept.getColumn(0).isNull());
      EXPECT_FALSE(log.Contains(fmt::format("Account {}:", id), Log::Level::error) ||
                   log.Contains(fmt::format("Account {} ", id), Log::Level::error));
      if (!blanked.empty()) {
        EXPECT_TRUE(log.Contains(fmt::format("Account {}: the stored state has no {}", id, blanked), Log::Level::info));
      }
    }
  }
}

// A JSON object whose one field holds what the parser will not take, though SQLite reads it as an object: a number
// beyond a double, a value nested deeper than the parser goes, an escape that names half a character. That one field is
// the damage, and it should cost that field alone.
TEST(AccountStoreTest, MendsAFieldThatTheParserWillNotTake) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder / "accounts.db";
  const struct {
    const char* field;
    std::string value;
  } damages[] = {
      {"chapter", "1e400"},
      {"mailRead", std::string(70, '[') + std::string(70, ']')},
      {"name", R"("\ud800")"},
  };
  AccountStore{file};
  {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    SQLite::Statement insert(database, "INSERT INTO accounts (identity, state) VALUES (?, ?)");
    for (const auto& [field, value] : damages) {
      nlohmann::json state = nlohmann::json::parse(WriteJson(Played()));
      state[field] = "@";
      std::string text = state.dump();
      text.replace(text.find(R"("@")"), 3, value);
      insert.reset();
      SQLite::bind(insert, field, text);
      insert.exec();
      EXPECT_EQ(database.execAndGet(fmt::format("SELECT json_type(state) FROM accounts WHERE identity = '{}'", field))
                    .getString(),
                "object");
    }
  }
  AccountStore store(file);
  for (int id = 1; id <= std::ssize(damages); ++id) {
    SCOPED_TRACE(damages[id - 1].field);
    Account opened;
    EXPECT_NO_THROW(store.Update(id, [&](int, Account& account) { opened = account; }));
    EXPECT_EQ(opened.energyCap, Played().energyCap);
  }
}

// Then nothing of it can be read, and nothing is made of it: its player is told where it is.
TEST(AccountStoreTest, RefusesAStateThatIsNoJsonObjectAndLeavesItAsItIs) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder / "accounts.db";
  // The last ones hold what the parser will not take as well, and have not the grammar of an object either.
  const char* states[] = {
      "", "null", "[1]", "3", R"("x")", R"({"created":1)", R"({"created":1e400)", R"({"created":1e400,})"};
  AccountStore{file};
  {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    for (const char* state : states) {
      SQLite::Statement insert(database, "INSERT INTO accounts (identity, state) VALUES (?, ?)");
      SQLite::bind(insert, state, state);
      insert.exec();
    }
  }
  {
    AccountStore store(file);
    for (int id = 1; id <= std::ssize(states); ++id) {
      EXPECT_THAT([&] { store.Update(id, [](int, Account&) {}); },
                  ThrowsMessage<DamagedAccount>(AllOf(HasSubstr(fmt::format("account {} in {}", id, file.string())),
                                                      HasSubstr("left there as it is"))))
          << states[id - 1];
    }
  }
  SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
  EXPECT_EQ(database.execAndGet("SELECT count(*) FROM damaged").getInt(), 0);
  EXPECT_EQ(database.execAndGet("SELECT count(*) FROM accounts WHERE state = identity").getInt(), std::ssize(states));
}

}  // namespace
}  // namespace wk::backend
