// Whatever befalls the data folder, the player gets their own account or a message, and never a new account unasked.

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "engine/storage/Digest.h"
#include "engine/storage/Files.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "support/GameTest.h"
#include "support/Utf16.h"

// Every write that is to last, of a file or of the database, ends in one of these. Counting them finds each moment at
// which a start can stop with something new on the disk.
namespace {

int writesBeforeTheStop = 0;  // none when 0
constexpr int kStoppedAtTheWrite = 42;

void CountTheWrite() {
  if (writesBeforeTheStop > 0 && --writesBeforeTheStop == 0) _exit(kStoppedAtTheWrite);
}

}  // namespace

extern "C" int fsync(int descriptor) {
  static const auto sync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  CountTheWrite();
  return sync(descriptor);
}

extern "C" int fdatasync(int descriptor) {
  static const auto sync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  CountTheWrite();
  return sync(descriptor);
}

namespace wk {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// No file can be written while this lives.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit nothing{0, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, usualHandler_);
  }

 private:
  void (*usualHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual_;
};

// That file or folder cannot be written while this lives, even by root.
class ReadOnly {
 public:
  explicit ReadOnly(fs::path path) : path_(std::move(path)) {
    fs::permissions(path_, fs::perms::owner_write, fs::perm_options::remove);
    syscall(SYS_capget, &thisThread_, usual_.data());
    auto fewer = usual_;
    fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &thisThread_, fewer.data());
  }
  ~ReadOnly() {
    syscall(SYS_capset, &thisThread_, usual_.data());
    fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
  }

 private:
  fs::path path_;
  __user_cap_header_struct thisThread_{_LINUX_CAPABILITY_VERSION_3};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual_{};
};

class BadFilesTest : public GameTest {
 protected:
  static constexpr int kCoins = 4321;

  BadFilesTest() {
    game.UntilReady();
    loginID_ = DataManager::instance->allPlayerData.loginID;
    ResourceManager::instance->AddResources({.coins = kCoins - DataManager::instance->resources.coins});
    game.Quit();
  }

  void ExpectTheOldAccount() {
    game.Restart();
    game.UntilReady();
    EXPECT_EQ(DataManager::instance->allPlayerData.loginID, loginID_);
    EXPECT_EQ(DataManager::instance->resources.coins, kCoins);
    game.Quit();
  }

  void ExpectANewAccount() {
    game.Restart();
    game.UntilReady();
    EXPECT_NE(DataManager::instance->allPlayerData.loginID, loginID_);
    game.Quit();
  }

  // Starts the game in a process of its own, which stops as if killed at the given write of its start. Returns whether
  // it did, rather than logging in and quitting with fewer.
  bool StartStoppedAtWrite(int write) {
    constexpr int kLoggedIn = 0, kFailed = 1;
    const pid_t start = fork();
    if (start == 0) {
      writesBeforeTheStop = write;
      try {
        game.Restart();
        game.UntilReady();
        game.Quit();
      } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        _exit(kFailed);
      }
      _exit(log.TakeFaults().empty() ? kLoggedIn : kFailed);
    }
    int status = 0;
    waitpid(start, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != kFailed) << "The start at write " << write << " failed";
    return WIFEXITED(status) && WEXITSTATUS(status) == kStoppedAtTheWrite;
  }

  std::string Bytes(const std::string& file) const { return ReadFileIfPresent(folder / file).value(); }
  static std::string Replaced(std::string bytes, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = bytes.find(from, at)) != bytes.npos; at += to.size()) {
      bytes.replace(at, from.size(), to);
    }
    return bytes;
  }

 private:
  int loginID_ = 0;
};

TEST_F(BadFilesTest, TheAccountOutlivesWhatCanBeMadeAgain) {
  const fs::path cached = fs::directory_iterator(folder / "bundles/scenes_android")->path();
  const std::pair<fs::path, std::string> damages[] = {
      {folder / "preferences", ""},
      {folder / "preferences", Bytes("preferences").substr(0, 40)},
      {folder / "preferences", R"({"dataSave": "{\"loggedInData\": 7"})"},
      {cached, "junk"},
      {folder / "notifications.json", "junk"},
      {folder / "accounts.db-wal", std::string(5000, 'x')}};
  for (const auto& [file, bytes] : damages) {
    SCOPED_TRACE(file.string());
    WriteFileAtomically(file, bytes);
    ExpectTheOldAccount();
  }
  for (const char* file : {"preferences", "bundles", "device-id"}) {
    SCOPED_TRACE(file);
    fs::remove_all(folder / file);
    ExpectTheOldAccount();
  }
}

// Each start makes the two copies of the identity agree again, so that losing the preferences later loses nothing. A
// copy of the file that loses is kept beside it.
TEST_F(BadFilesTest, TheAccountOutlivesLosingOrChangingTheIdentityFileAndLaterThePreferences) {
  const std::string identity = Bytes("device-id");
  const std::pair<std::optional<std::string>, std::string> changes[] = {
      {std::nullopt, ""},
      {"", "damaged"},
      {identity.substr(0, 10), "damaged"},
      {std::string("\xc3\0\xff\x7f", 4), "damaged"},
      {std::string(32, '0'), "replaced"},
  };
  for (const auto& [bytes, aside] : changes) {
    SCOPED_TRACE(aside);
    if (bytes) {
      WriteFileAtomically(folder / "device-id", *bytes);
    } else {
      fs::remove(folder / "device-id");
    }
    ExpectTheOldAccount();
    EXPECT_EQ(Bytes("device-id"), identity);
    if (bytes) {
      EXPECT_EQ(Bytes("device-id." + aside), *bytes);
    }

    fs::remove(folder / "preferences");
    ExpectTheOldAccount();
  }
}

// Only the file is left to tell whose the account is.
TEST_F(BadFilesTest, AnIdentityFileWithNoCopyIsReadDespiteBlanksAndNamedWhenDamaged) {
  const std::string identity = Bytes("device-id"), damaged = identity.substr(0, 10);
  fs::remove(folder / "preferences");
  WriteFileAtomically(folder / "device-id", " " + identity + " \r\n");
  ExpectTheOldAccount();

  fs::remove(folder / "preferences");
  WriteFileAtomically(folder / "device-id", damaged);
  game.Restart();
  EXPECT_FALSE(game.Running());
  const std::string file = (folder / "device-id").string();
  EXPECT_THAT(Platform::Get().LastError(),
              AllOf(HasSubstr(file + " is damaged"), HasSubstr("kept as " + file + ".damaged"),
                    HasSubstr("delete it to begin a new account")));
  EXPECT_EQ(Bytes("device-id"), damaged);
  EXPECT_EQ(Bytes("device-id.damaged"), damaged);

  WriteFileAtomically(folder / "device-id", identity);
  ExpectTheOldAccount();
}

// Damaged preferences are set aside whole, though the identity on one of their lines may have outlived the damage. When
// the file is lost or damaged too, that identity is all that is left to find the account by.
TEST_F(BadFilesTest, AnIdentityThatDamagedPreferencesStillHoldFindsTheAccountWhenTheFileIsLostToo) {
  const std::string identity = Bytes("device-id"), preferences = Bytes("preferences");
  const std::size_t identityLine = preferences.find(R"("dataSave")");
  auto changed = nlohmann::json::parse(preferences);
  changed["spellBattleSlots"] = "7,-1,-1,-1,-1,-1";
  const struct {
    const char* damage;
    std::string bytes;
    bool holdsTheIdentity;
  } damagedPreferences[] = {
      {"a changed value", changed.dump(2), true},
      {"cut after the identity", preferences.substr(0, preferences.find('\n', identityLine)), true},
      {"cut after the identity, its lines ended by an editor",
       Replaced(preferences.substr(0, preferences.find('\n', identityLine) + 1), "\n", "\r\n"), true},
      {"cut before the identity", preferences.substr(0, identityLine), false}};
  const std::pair<const char*, std::optional<std::string>> identityFiles[] = {
      {"deleted", std::nullopt}, {"empty", ""}, {"random bytes", std::string("\xc3\0\xff\x7f", 4)}};

  for (const auto& [damage, bytes, holdsTheIdentity] : damagedPreferences) {
    for (const auto& [loss, file] : identityFiles) {
      SCOPED_TRACE(fmt::format("preferences {}, device-id {}", damage, loss));
      WriteFileAtomically(folder / "preferences", bytes);
      if (file) {
        WriteFileAtomically(folder / "device-id", *file);
      } else {
        fs::remove(folder / "device-id");
      }

      if (holdsTheIdentity) {
        ExpectTheOldAccount();
        EXPECT_EQ(Bytes("device-id"), identity);
        EXPECT_THAT(Bytes("preferences"), HasSubstr(identity));
      } else if (!file) {
        ExpectANewAccount();
      } else {
        game.Restart();
        EXPECT_FALSE(game.Running());
        EXPECT_THAT(Platform::Get().LastError(), HasSubstr("the preferences hold no other copy"));
      }
      WriteFileAtomically(folder / "preferences", preferences);
      WriteFileAtomically(folder / "device-id", identity);
    }
  }
}

// Whatever else a damage has changed, an identity that stands whole after its key finds the account, and so does a
// device-id that an editor or a shell wrote in its own way. A sound device-id that holds another identity still wins.
TEST_F(BadFilesTest, TheIdentityIsFoundWhereverItStandsWholeAndHoweverDeviceIdIsWritten) {
  const std::string identity = Bytes("device-id"), preferences = Bytes("preferences"), other = RandomToken();
  const std::size_t end = preferences.find(identity) + identity.size(), save = preferences.find(R"("dataSave")");
  const auto Flipped = [&](std::size_t at) {
    std::string bytes = preferences;
    bytes[at] ^= 1;
    return bytes;
  };
  const auto CutInTheLastLine = [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 10); };
  // What a hand leaves that reads as preferences but not as a save, or without one.
  auto edited = nlohmann::json::parse(preferences), renamed = edited;
  edited.erase("#digest");
  edited["dataSave"] = Replaced(edited["dataSave"].get<std::string>(), "true", "yes");
  renamed.erase("#digest");
  renamed["dataSavf"] = renamed["dataSave"];
  renamed.erase("dataSave");
  const struct {
    const char* damage;
    std::optional<std::string> preferences, deviceId;
    std::string wins;
  } damages[] = {
      {"the preferences cut just after the identity", preferences.substr(0, end), std::nullopt, identity},
      {"a byte of the save's key changed", Flipped(save + 5), std::nullopt, identity},
      {"a byte between the identity's key and it changed", Flipped(end - identity.size() - 3), std::nullopt, identity},
      {"the byte after the identity changed", Flipped(end), std::nullopt, identity},
      {"blanks at the ends of the lines, and the last cut", CutInTheLastLine(Replaced(preferences, "\n", " \t\n")),
       std::nullopt, identity},
      {"lines ended by a carriage return alone, and the last cut", CutInTheLastLine(Replaced(preferences, "\n", "\r")),
       std::nullopt, identity},
      {"a save edited by hand that no longer reads", edited.dump(2), std::nullopt, identity},
      {"a save edited by hand that no longer reads, device-id sound", edited.dump(2), identity, identity},
      {"the save's key renamed by hand", renamed.dump(2), std::nullopt, identity},
      {"the save's key renamed by hand, device-id sound", renamed.dump(2), identity, identity},
      {"device-id with a byte-order mark and a Windows line end, the preferences gone", std::nullopt,
       "\xef\xbb\xbf" + identity + "\r\n", identity},
      {"device-id in UTF-16 LE, the preferences gone", std::nullopt, Utf16(identity + "\r\n", ByteOrder::littleEndian),
       identity},
      {"device-id in UTF-16 BE, the preferences gone", std::nullopt, Utf16(identity + "\r\n", ByteOrder::bigEndian),
       identity},
      {"device-id in UTF-16 LE without a byte-order mark, the preferences gone", std::nullopt,
       Utf16(identity + "\r\n", ByteOrder::littleEndian, ByteOrderMark::leftOut), identity},
      {"device-id in UTF-16 BE without a byte-order mark, the preferences gone", std::nullopt,
       Utf16(identity + "\r\n", ByteOrder::bigEndian, ByteOrderMark::leftOut), identity},
      {"device-id holding another identity, the preferences cut", preferences.substr(0, end), other, other},
  };
  for (const auto& [damage, damagedPreferences, deviceId, wins] : damages) {
    SCOPED_TRACE(damage);
    for (const char* file : {"preferences", "device-id", "preferences.damaged", "device-id.damaged"}) {
      fs::remove(folder / file);
    }
    if (damagedPreferences) WriteFileAtomically(folder / "preferences", *damagedPreferences);
    if (deviceId) WriteFileAtomically(folder / "device-id", *deviceId);

    game.Restart();
    if (!game.Running()) {
      ADD_FAILURE() << "The start was refused: " << Platform::Get().LastError();
      continue;
    }
    game.UntilReady();
    EXPECT_EQ(DataManager::data.loggedInData.device_ID, wins);
    EXPECT_EQ(DataManager::instance->resources.coins == kCoins, wins == identity);
    game.Quit();
    // A device-id that was read stays as it was written.
    EXPECT_EQ(Bytes("device-id"), deviceId.value_or(wins));
    EXPECT_THAT(Bytes("preferences"), HasSubstr(wins));
    EXPECT_EQ(ReadFileIfPresent(folder / "preferences.damaged"), damagedPreferences);
  }
  WriteFileAtomically(folder / "preferences", preferences);
  WriteFileAtomically(folder / "device-id", identity);
  ExpectTheOldAccount();
}

// A start may stop anywhere on its way to the login: the game killed, the power cut, the database refused. Whatever it
// has written by then, the next one finds the account that the damaged preferences held, and makes up no other.
TEST_F(BadFilesTest, AStartThatStopsBeforeItsLoginLeavesTheNextTheAccountThatDamagedPreferencesHeld) {
  const std::string identity = Bytes("device-id"), preferences = Bytes("preferences"), database = Bytes("accounts.db");
  std::string refused = database;
  refused[100] = 'x';
  const std::pair<const char*, std::optional<std::string>> identityFiles[] = {
      {"deleted", std::nullopt}, {"random bytes", std::string("\xc3\0\xff\x7f", 4)}};

  for (const auto& [loss, file] : identityFiles) {
    // The same each time, with no copy kept aside by the start before.
    const auto damage = [&] {
      for (const char* aside : {"preferences.damaged", "device-id.damaged", "device-id.replaced"}) {
        fs::remove(folder / aside);
      }
      // The identity's line stays whole.
      WriteFileAtomically(folder / "preferences", preferences.substr(0, preferences.size() - 20));
      if (file) {
        WriteFileAtomically(folder / "device-id", *file);
      } else {
        fs::remove(folder / "device-id");
      }
    };
    SCOPED_TRACE(fmt::format("device-id {}", loss));
    // A refused database ends the start with a message.
    damage();
    WriteFileAtomically(folder / "accounts.db", refused);
    EXPECT_THROW(game.Restart(), StorageError);
    WriteFileAtomically(folder / "accounts.db", database);
    ExpectTheOldAccount();
    EXPECT_EQ(Bytes("device-id"), identity);

    int write = 1;
    for (bool stopped = true; stopped && write < 100; ++write) {
      SCOPED_TRACE(fmt::format("stopped at write {}", write));
      damage();
      stopped = StartStoppedAtWrite(write);
      ExpectTheOldAccount();
    }
    EXPECT_LT(write, 100) << "The start never got through";
  }
}

// A hand that edits the preferences drops their digest, and may leave anything where the identity was.
TEST_F(BadFilesTest, ASavedIdentityThatIsNoIdentityGivesWayToTheFile) {
  const std::string identity = Bytes("device-id");
  const std::pair<std::string, std::string> edits[] = {{"device_ID", "not-an-id"}, {"facebook_ID", "not-an-id"}};
  for (const auto& [field, value] : edits) {
    SCOPED_TRACE(field);
    auto preferences = nlohmann::json::parse(Bytes("preferences"));
    preferences.erase("#digest");
    auto save = nlohmann::json::parse(preferences["dataSave"].get<std::string>());
    save["loggedInData"]["loginType"] = field == "device_ID" ? 0 : 1;
    save["loggedInData"][field] = value;
    preferences["dataSave"] = save.dump();
    WriteFileAtomically(folder / "preferences", preferences.dump());

    ExpectTheOldAccount();
    EXPECT_THAT(Bytes("preferences"), HasSubstr(R"(\"device_ID\":\")" + identity));
  }
  EXPECT_THAT(Bytes("preferences.replaced"), HasSubstr("not-an-id"));
}

TEST_F(BadFilesTest, WhatCannotBeMadeAgainIsNamedAndLeftAlone) {
  const std::string database = Bytes("accounts.db");
  const std::size_t page = 4096;
  const std::pair<std::string, std::string> damages[] = {
      {"accounts.db", ""},
      {"accounts.db", "not a database"},
      {"accounts.db", database.substr(0, database.size() / 2)},
      {"accounts.db", database.substr(0, page) + std::string(database.size() - page, '\0')}};
  for (const auto& [file, damaged] : damages) {
    const std::string whole = Bytes(file);
    WriteFileAtomically(folder / file, damaged);
    EXPECT_THAT([&] { game.Restart(); }, ThrowsMessage<StorageError>(HasSubstr(folder / file)));
    EXPECT_EQ(Bytes(file), damaged);
    WriteFileAtomically(folder / file, whole);
  }
  ExpectTheOldAccount();
}

// The login would find nobody of that identity.
TEST_F(BadFilesTest, ADamagedIdentityInTheDatabaseDoesNotBeginANewAccount) {
  std::string database = Bytes("accounts.db");
  database[database.rfind(Digest(Bytes("device-id")))] = '?';
  WriteFileAtomically(folder / "accounts.db", database);
  EXPECT_THAT([&] { game.Restart(); }, ThrowsMessage<StorageError>(HasSubstr("damaged")));
}

TEST_F(BadFilesTest, ADamagedIdentityInThePreferencesDoesNotBeginANewAccount) {
  WriteFileAtomically(folder / "preferences", Replaced(Bytes("preferences"), Bytes("device-id"), RandomToken()));
  ExpectTheOldAccount();
}

// No attempt would get further, and the no-connection window would blame the network.
TEST_F(BadFilesTest, AnAccountThatCannotBeReadAtAllStopsTheGameWithAMessage) {
  const std::string damaged = Replaced(Bytes("accounts.db"), R"("created":)", R"("created"!)");
  WriteFileAtomically(folder / "accounts.db", damaged);
  game.Restart();
  game.Until([this] { return !game.Running() || game.Sees("No Connection Alert"); }, "the game to stop");
  EXPECT_FALSE(game.Running());
  EXPECT_THAT(Platform::Get().LastError(),
              AllOf(HasSubstr("The saved account is damaged"), HasSubstr(folder / "accounts.db")));
  EXPECT_EQ(Bytes("accounts.db"), damaged);
}

// Each of these used to keep the player out for good. An unreadable name is not taken for a new account's, which would
// wipe the device.
TEST_F(BadFilesTest, AnAccountWithFieldsThatCannotBeReadLogsInWithTheRest) {
  std::string stored;
  {
    SQLite::Database database((folder / "accounts.db").string(), SQLite::OPEN_READWRITE);
    auto state = nlohmann::json::parse(database.execAndGet("SELECT state FROM accounts").getString());
    state["campaignLevel"] = "3";
    state["name"] = 5;
    state["volumeSlots"] = "junk";
    state.erase("created");
    stored = state.dump();
    SQLite::Statement update(database, "UPDATE accounts SET state = ?");
    update.bind(1, stored);
    update.exec();
  }
  ExpectTheOldAccount();

  SQLite::Database database((folder / "accounts.db").string(), SQLite::OPEN_READONLY);
  SQLite::Statement account(database, "SELECT id, json_extract(state, '$.name') FROM accounts");
  ASSERT_TRUE(account.executeStep());
  EXPECT_EQ(account.getColumn(1).getString(), fmt::format("Player{}", account.getColumn(0).getInt()));
  EXPECT_EQ(database.execAndGet("SELECT group_concat(state) FROM damaged").getString(), stored);
}

// Numbers edited by hand into the stored account: each used to keep the player out, or to break a window that shows it.
TEST_F(BadFilesTest, AnAccountWhoseNumbersAreOutOfRangeStillOpensItsWindows) {
  {
    SQLite::Database stored((folder / "accounts.db").string(), SQLite::OPEN_READWRITE);
    auto state = nlohmann::json::parse(stored.execAndGet("SELECT state FROM accounts").getString());
    state["campaignLevel"] = -1;
    state["buildings"]["levels"]["0"] = -1;
    state["adChestOpened"] = -1;
    state["achievements"]["21"] = {{"id", 21}, {"count", 0}, {"curLevel", -1}};
    state["quests"][0]["won"] = -1;
    state["energy"] = std::numeric_limits<int>::min();
    state["energyCap"] = std::numeric_limits<int>::max();
    state["resources"][6] = std::numeric_limits<int>::min();
    SQLite::Statement update(stored, "UPDATE accounts SET state = ?");
    update.bind(1, state.dump());
    update.exec();
  }
  game.Restart();
  game.UntilReady();
  Play(
      "scene MainMenu\nwait 4\nkey escape\nwait 1\ntap AchievementsButton\nwait 1\ntap Book/Close\nwait 1\n"
      "tap QuestsButton\nwait 1\ntap Book/Close\nwait 1\n");

  const DataManager& player = *DataManager::instance;
  EXPECT_EQ(player.resources.coins, kCoins);
  EXPECT_EQ(std::tuple(player.maxCompletedLevel, player.resources.gold), std::tuple(-1, 0.f));
  EXPECT_EQ(std::tuple(player.achivementDatas.at(21).curLevel, player.dailyQuestsData.maxCompletedQuest),
            std::tuple(0, 0));
  EXPECT_TRUE(game.Sees("0/2147483647"));
  game.Quit();
}

TEST_F(BadFilesTest, WhatIsReadOnlyIsNamed) {
  for (const fs::path& path : {folder.Path(), folder / "lock", folder / "accounts.db"}) {
    const ReadOnly readOnly(path);
    EXPECT_THAT([&] { game.Restart(); }, ThrowsMessage<StorageError>(HasSubstr(path))) << path;
  }
  ExpectTheOldAccount();
}

TEST_F(BadFilesTest, ADiskThatIsFullAtTheStartIsReported) {
  {
    const FullDisk fullDisk;
    game.Restart();
    game.Until("No Connection Alert");
  }
  EXPECT_THAT(Platform::Get().LastError(), HasSubstr(folder / "accounts.db"));
  ExpectTheOldAccount();
}

TEST_F(BadFilesTest, ADiskThatFillsUpInPlayIsReportedAndLosesOnlyTheLastChange) {
  game.Restart();
  game.UntilReady();
  {
    const FullDisk fullDisk;
    ResourceManager::instance->AddResources({.coins = 1});
    game.Until("No Connection Alert");
  }
  EXPECT_THAT(Platform::Get().LastError(), HasSubstr("Cannot read or save the account"));
  ExpectTheOldAccount();
}

}  // namespace
}  // namespace wk
