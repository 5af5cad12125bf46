#include "state/DataSaver.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/records/Json.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Digest.h"
#include "engine/storage/Preferences.h"

namespace wk {

WK_RECORD(SpellData, frostbite_level, fireStream_level, lightningChain_level, meteorRaint_level, divineSpear_level,
          curse_level)
WK_RECORD(Data, isFirstStartComplete, loggedInData, curSeason, spellData, dayPassedDate)

namespace {

constexpr const char* kSaveKey = "dataSave";

// The save is JSON held in the JSON of the preferences, so its identity follows its key after quotes and a colon,
// escaped or not and maybe spaced by a hand, any of which a damage may have changed. Whatever else the copy holds may
// be the damage and is not read: the identity is the first whole run of digits that has the form of a digest and begins
// within a few bytes of its key, even at the very end of a cut copy.
std::string IdentityAfterItsKey(std::string_view bytes) {
  constexpr std::string_view kKey = "device_ID";
  constexpr std::size_t kMostBetween = 12;
  for (std::size_t key = bytes.find(kKey); key != bytes.npos; key = bytes.find(kKey, key + 1)) {
    const std::size_t after = key + kKey.size();
    for (std::size_t digits = bytes.find_first_of(kDigestDigits, after); digits <= after + kMostBetween;) {
      const std::size_t end = std::min(bytes.find_first_not_of(kDigestDigits, digits), bytes.size());
      if (const std::string_view run = bytes.substr(digits, end - digits); IsDigest(run)) return std::string(run);
      digits = bytes.find_first_of(kDigestDigits, end);
    }
  }
  return "";
}

}  // namespace

void DataSaver::Save(const Data& data) const {
  Preferences::Get().SetText(kSaveKey, WriteJson(data));
  try {
    Preferences::Get().Save();
  } catch (const StorageError& error) {
    // The account lives on the backend, so a full disk need not stop play; the next save tries again.
    Log::Error("Saving failed: {}", error.what());
  }
}

Data DataSaver::Load() const {
  Preferences& preferences = Preferences::Get();
  const std::string text = preferences.Text(kSaveKey);
  // The save goes to the disk with the first of the other values, and a new account wipes them all with it. So a file
  // that held any value but no save has lost it, to a hand or a damage, and that is as much a save that does not read.
  if (text.empty() && !preferences.HeldValuesWhenRead()) {
    Log::Info("Has no save, create new empty data");
    return {};
  }
  std::string failure = preferences.Has(kSaveKey) ? "it holds no text" : "it is missing";
  if (!text.empty()) {
    Log::Info("Save found");
    try {
      return ReadJson<Data>(text);
    } catch (const RecordError& error) {
      failure = error.what();
    }
  }
  // Whatever the reason, the identity in it may still be whole, and the copy is searched for it as damaged preferences
  // are.
  const std::filesystem::path aside = preferences.KeepFileAsideAsDamaged();
  Log::Error("Reading the save failed ({}), create new empty data{}", failure,
             aside.empty() ? "" : fmt::format(". The preferences were kept as {}", aside.string()));
  preferences.DeleteAll();
  return {};
}

std::string DataSaver::IdentityInDamagedSave() { return IdentityAfterItsKey(Preferences::Get().DamagedCopy()); }

void DataSaver::ClearSave(const std::string& fileName) {
  Preferences::Get().DeleteAll();
  if (DataFolder::Running()) std::filesystem::remove(DataFolder::Get().Path() / (fileName + ".bin"));
}

}  // namespace wk
