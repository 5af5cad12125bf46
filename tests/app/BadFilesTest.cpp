// Whatever befalls the data folder, the player gets their own account or a message, and never a new account unasked.

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/Digest.h"
#include "engine/storage/Files.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "support/GameTest.h"

namespace wk {
namespace {

namespace fs = std::filesystem;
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
    ResourceManager::instance->AddResources({.coins = kCoins - DataManager::instance->resources.coins});
    game.Quit();
  }

  void ExpectTheOldAccount() {
    game.Restart();
    game.UntilReady();
    EXPECT_EQ(DataManager::instance->resources.coins, kCoins);
    game.Quit();
  }

  std::string Bytes(const std::string& file) const { return ReadFileIfPresent(folder / file).value(); }
  static std::string Replaced(std::string bytes, std::string_view from, std::string_view to) {
    for (std::size_t at; (at = bytes.find(from)) != bytes.npos;) bytes.replace(at, from.size(), to);
    return bytes;
  }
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

// Each start puts back the one of the two that is missing, so that losing the other later loses nothing.
TEST_F(BadFilesTest, TheAccountOutlivesLosingTheIdentityAndLaterThePreferences) {
  const std::string identity = Bytes("device-id");
  fs::remove(folder / "device-id");
  ExpectTheOldAccount();
  EXPECT_EQ(Bytes("device-id"), identity);

  fs::remove(folder / "preferences");
  ExpectTheOldAccount();
}

TEST_F(BadFilesTest, WhatCannotBeMadeAgainIsNamedAndLeftAlone) {
  const std::string database = Bytes("accounts.db");
  const std::size_t page = 4096;
  const std::pair<std::string, std::string> damages[] = {
      {"device-id", ""},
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

TEST_F(BadFilesTest, ADamagedAccountInASoundDatabaseIsReported) {
  const std::string damaged = Replaced(Bytes("accounts.db"), R"("created":)", R"("created"!)");
  WriteFileAtomically(folder / "accounts.db", damaged);
  game.Restart();
  game.Until("No Connection Alert");
  EXPECT_THAT(Platform::Get().LastError(), HasSubstr(folder / "accounts.db"));
  game.Quit();
  EXPECT_EQ(Bytes("accounts.db"), damaged);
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
