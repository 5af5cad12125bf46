#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Digest.h"
#include "engine/storage/Preferences.h"
#include "support/TemporaryFolder.h"
#include "support/Utf16.h"

namespace wk {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Preferences, KeepsValuesBetweenRuns) {
  TemporaryFolder folder;
  {
    Preferences preferences(folder / "preferences");
    preferences.SetInt("wins", -3);
    preferences.SetText("name", "Страж \"1\"\n");
    preferences.SetInt("gone", 1);
    preferences.Delete("gone");
  }
  Preferences preferences(folder / "preferences");
  EXPECT_EQ(preferences.Int("wins"), -3);
  EXPECT_EQ(preferences.Text("name"), "Страж \"1\"\n");
  EXPECT_EQ(preferences.Int("name", 9), 9);
  EXPECT_FALSE(preferences.Has("gone"));
  EXPECT_EQ(preferences.Recovery(), "");
}

TEST(Preferences, SetsADamagedFileAside) {
  for (const char* damaged : {"", "{\"wins\": 3, \"na", "[1]", "{\"wins\": 3, \"x\": {}}"}) {
    TemporaryFolder folder;
    WriteFileAtomically(folder / "preferences", damaged);
    Preferences preferences(folder / "preferences");
    EXPECT_FALSE(preferences.Has("wins"));
    EXPECT_THAT(preferences.Recovery(), HasSubstr("is damaged"));
    EXPECT_EQ(ReadFileIfPresent(folder / "preferences.damaged"), damaged);
  }
}

// Only the reader of a value can tell where in a damaged file it still stands whole, so the file's bytes are handed
// back as they were. A later start still finds them in the copy that was kept aside, unless the file is gone.
TEST(Preferences, HandsBackTheBytesOfADamagedFile) {
  TemporaryFolder folder;
  const fs::path file = folder / "preferences";
  {
    Preferences preferences(file);
    preferences.SetText("a", "first");
    preferences.SetText("b", "second, \"quoted\"");
    preferences.SetInt("c", 3);
  }
  const std::string whole = ReadFileIfPresent(file).value();
  EXPECT_EQ(Preferences(file).DamagedCopy(), "");
  const auto Replaced = [](std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
      text.replace(at, from.size(), to);
    return text;
  };

  std::string changed = whole;
  changed.replace(changed.find("first"), 5, "frost");
  const std::string damages[] = {
      changed,
      whole.substr(0, whole.find("second")),
      Replaced(whole.substr(0, whole.find("\"c\"")), "\n", "\r\n"),
      whole.substr(0, whole.find("\"a\"")),
      std::string("\xc3\0\n\"a\": \"\xff\"\n\x7f", 13),
  };
  for (const std::string& damaged : damages) {
    SCOPED_TRACE(damaged);
    WriteFileAtomically(file, damaged);
    {
      const Preferences preferences(file);
      EXPECT_FALSE(preferences.Has("a"));
      EXPECT_EQ(preferences.DamagedCopy(), damaged);
    }
    EXPECT_EQ(Preferences(file).DamagedCopy(), damaged);
    fs::remove(file);
    EXPECT_EQ(Preferences(file).DamagedCopy(), "");
  }
}

// A file that reads may hold a value that its reader cannot read, and which is as much a damage.
TEST(Preferences, KeepsAFileThatReadsAsideAsDamagedWhenAsked) {
  TemporaryFolder folder;
  const fs::path file = folder / "preferences";
  EXPECT_EQ(Preferences(file).KeepFileAsideAsDamaged(), fs::path());
  Preferences(file).SetText("a", "unreadable");
  const std::string whole = ReadFileIfPresent(file).value();
  {
    Preferences preferences(file);
    EXPECT_EQ(preferences.KeepFileAsideAsDamaged(), folder / "preferences.damaged");
    EXPECT_EQ(preferences.DamagedCopy(), whole);
    EXPECT_EQ(preferences.Text("a"), "unreadable");
  }
  EXPECT_EQ(ReadFileIfPresent(folder / "preferences.damaged"), whole);
  EXPECT_EQ(Preferences(file).DamagedCopy(), whole);
}

// Only a file that a run has written holds values: those set since it was read are not its, nor are those of a file
// that was damaged or wiped.
TEST(Preferences, TellsWhetherItsFileHeldValues) {
  TemporaryFolder folder;
  const fs::path file = folder / "preferences";
  {
    Preferences inMemory;
    inMemory.SetInt("wins", 3);
    EXPECT_FALSE(inMemory.HeldValuesWhenRead());
  }
  {
    Preferences preferences(file);
    preferences.SetInt("wins", 3);
    EXPECT_FALSE(preferences.HeldValuesWhenRead());
  }
  {
    Preferences preferences(file);
    EXPECT_TRUE(preferences.HeldValuesWhenRead());
    preferences.DeleteAll();
    EXPECT_FALSE(preferences.HeldValuesWhenRead());
  }
  EXPECT_FALSE(Preferences(file).HeldValuesWhenRead());
  WriteFileAtomically(file, R"({"wins": 3, "na)");
  EXPECT_FALSE(Preferences(file).HeldValuesWhenRead());
}

// The system signals a process whose file outgrows its limit, which stops a write exactly half-way.
void SaveMoreThanFits(const fs::path& file, void (*whenFull)(int)) {
  const rlimit limit{4096, 4096};
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, whenFull);
  Preferences preferences(file);
  preferences.SetText("story", std::string(8192, 'x'));
  try {
    preferences.Save();
  } catch (const StorageError& error) {
    std::fputs(error.what(), stderr);
    _exit(1);
  }
}

TEST(Preferences, SurvivesAKillOrAFullDiskInTheMiddleOfAWrite) {
  TemporaryFolder folder;
  const fs::path file = folder / "preferences";
  Preferences(file).SetText("story", "old");

  EXPECT_EXIT(SaveMoreThanFits(file, [](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Preferences(file).Text("story"), "old");
  EXPECT_EXIT(SaveMoreThanFits(file, SIG_IGN), testing::ExitedWithCode(1), "Cannot write");
  EXPECT_EQ(Preferences(file).Text("story"), "old");

  Preferences(file).SetText("story", "new");
  EXPECT_EQ(Preferences(file).Text("story"), "new");
}

// A made identifier is on the disk only once it is the one that is logged in with.
TEST(DataFolder, KeepsOnePrivateIdentifierAndSetsADamagedOneAside) {
  TemporaryFolder home;
  const std::string unused = DataFolder(home / "a/game").DeviceIdentifier();
  EXPECT_FALSE(fs::exists(home / "a/game/device-id"));
  std::string identifier;
  {
    DataFolder folder(home / "a/game");
    identifier = folder.DeviceIdentifier();
    EXPECT_NE(identifier, unused);
    EXPECT_TRUE(folder.DeviceIdentifierIsNew());
    EXPECT_EQ(folder.SettleDeviceIdentifier(identifier), fs::path());
  }
  EXPECT_EQ(DataFolder(home / "a/game").DeviceIdentifier(), identifier);
  EXPECT_FALSE(DataFolder(home / "a/game").DeviceIdentifierIsNew());
  EXPECT_NE(DataFolder(home / "other").DeviceIdentifier(), identifier);
  EXPECT_EQ(fs::status(home / "a/game").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(home / "a/game/device-id").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  const fs::path file = home / "a/game/device-id";
  // As a hand, an editor or a shell may have written it.
  for (const std::string& readable :
       {" " + identifier + " \r\n\t", "\xef\xbb\xbf" + identifier + "\r\n",
        Utf16(identifier + "\r\n", ByteOrder::littleEndian), Utf16(identifier, ByteOrder::bigEndian),
        Utf16(identifier + "\r\n", ByteOrder::littleEndian, ByteOrderMark::leftOut),
        Utf16(identifier + "\n", ByteOrder::bigEndian, ByteOrderMark::leftOut)}) {
    WriteFileAtomically(file, readable);
    EXPECT_EQ(DataFolder(home / "a/game").DeviceIdentifier(), identifier) << readable;
    EXPECT_EQ(ReadFileIfPresent(file), readable);
  }
  for (const std::string& damaged :
       {identifier.substr(0, 10), identifier + "0", std::string("\xff\0\x7f", 3), std::string(),
        "\xff\xfe" + identifier, Utf16(identifier, ByteOrder::littleEndian) + "\n",
        Utf16(identifier, ByteOrder::littleEndian) + std::string("\0\xd8", 2),
        // Zeros, but not every second byte.
        Utf16(identifier.substr(0, 16), ByteOrder::littleEndian, ByteOrderMark::leftOut) +
            Utf16(identifier.substr(16), ByteOrder::bigEndian, ByteOrderMark::leftOut)}) {
    WriteFileAtomically(file, damaged);
    const DataFolder folder(home / "a/game");
    EXPECT_EQ(folder.DeviceIdentifier(), "");
    EXPECT_EQ(folder.DamagedIdentifierCopy(), home / "a/game/device-id.damaged");
    EXPECT_EQ(ReadFileIfPresent(folder.DamagedIdentifierCopy()), damaged);
    EXPECT_EQ(ReadFileIfPresent(file), damaged);
  }
}

// An identifier that this start made has never been used, and one that was read may be an account's.
TEST(DataFolder, KeepsAsideARestoredIdentifierThatWasRead) {
  TemporaryFolder home;
  const std::string first = RandomToken(), second = RandomToken();
  EXPECT_EQ(DataFolder(home.Path()).SettleDeviceIdentifier(first), fs::path());
  EXPECT_EQ(DataFolder(home.Path()).SettleDeviceIdentifier(first), fs::path());
  EXPECT_EQ(DataFolder(home.Path()).SettleDeviceIdentifier(second), home / "device-id.replaced");
  EXPECT_EQ(ReadFileIfPresent(home / "device-id.replaced"), first);
  EXPECT_EQ(DataFolder(home.Path()).DeviceIdentifier(), second);
  EXPECT_THROW(DataFolder(home.Path()).SettleDeviceIdentifier("not-an-id"), StorageError);
}

TEST(DataFolder, RefusesAFolderThatIsInUseOrCannotBeMade) {
  TemporaryFolder folder;
  const FileLock otherCopy(folder / "lock");
  EXPECT_THAT([&] { DataFolder{folder.Path()}; }, ThrowsMessage<StorageError>(HasSubstr("Another copy")));
  EXPECT_THAT([&] { DataFolder(folder / "lock/game"); }, ThrowsMessage<StorageError>(HasSubstr("Cannot make")));
}

}  // namespace
}  // namespace wk
