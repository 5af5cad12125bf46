#include "state/DataSaver.h"

#include "engine/core/Log.h"
#include "engine/records/Json.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace wk {

WK_RECORD(SpellData, frostbite_level, fireStream_level, lightningChain_level, meteorRaint_level, divineSpear_level,
          curse_level)
WK_RECORD(Data, isFirstStartComplete, loggedInData, curSeason, spellData, dayPassedDate)

namespace {

constexpr const char* kSaveKey = "dataSave";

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
  const std::string text = Preferences::Get().Text(kSaveKey);
  if (text.empty()) {
    Log::Info("Has no save, create new empty data");
    return {};
  }
  Log::Info("Save found");
  try {
    return ReadJson<Data>(text);
  } catch (const RecordError& error) {
    Log::Error("Reading the save failed ({}), create new empty data", error.what());
    Preferences::Get().DeleteAll();
    return {};
  }
}

std::string DataSaver::IdentityInDamagedSave() {
  const std::string text = Preferences::Get().DamagedText(kSaveKey);
  if (text.empty()) return "";
  try {
    return ReadJson<Data>(text).loggedInData.device_ID;
  } catch (const RecordError&) {
    return "";
  }
}

void DataSaver::ClearSave(const std::string& fileName) {
  Preferences::Get().DeleteAll();
  if (DataFolder::Running()) std::filesystem::remove(DataFolder::Get().Path() / (fileName + ".bin"));
}

}  // namespace wk
