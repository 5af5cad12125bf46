#include "online/DeviceIdentity.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Digest.h"
#include "engine/storage/Preferences.h"
#include "online/protocol/LoggedInData.h"
#include "state/DataManager.h"
#include "state/DataSaver.h"

namespace wk {
namespace {

void RestoreTheFile(DataFolder& folder, const std::string& saved, std::string_view source) {
  const std::string file = folder.IdentifierFile().string(), replaced = folder.DeviceIdentifier();
  const std::filesystem::path aside = folder.SettleDeviceIdentifier(saved);
  if (!folder.DamagedIdentifierCopy().empty()) {
    Log::Error("{} is damaged. It was kept as {}, and the identity in {} is written in its place.", file,
               folder.DamagedIdentifierCopy().string(), source);
  } else if (!aside.empty()) {
    Log::Error(
        "{} held the identity {}, and the preferences {}. It was kept as {}, and the preferences' one is written "
        "in its place.",
        file, MaskedIdentity(replaced), MaskedIdentity(saved), aside.string());
  } else {
    Log::Info("The device identifier is restored from {}", source);
  }
}

// Damaged preferences start afresh, though the identity in them may be whole.
std::string IdentityInDamagedPreferences() {
  const std::string identity = DataSaver::IdentityInDamagedSave();
  return IsDigest(identity) ? identity : "";
}

}  // namespace

void MakeTheDeviceIdentitiesAgree(std::string& saved) {
  DataFolder& folder = DataFolder::Get();
  const std::string own = folder.DeviceIdentifier();
  std::string_view source = "the preferences";
  // With no identity read from either copy, what damaged preferences held is the account's last trace.
  if (saved.empty() && (own.empty() || folder.DeviceIdentifierIsNew())) {
    saved = IdentityInDamagedPreferences();
    source = "the damaged preferences";
  }
  if (saved == own) return;
  if (IsDigest(saved)) return RestoreTheFile(folder, saved, source);
  if (own.empty()) return;

  // An empty copy is what a first start or wiped preferences hold, and goes to the disk with the rest of the save.
  const bool heldNoIdentity = !saved.empty();
  if (heldNoIdentity) {
    const std::string aside = Preferences::Get().KeepFileAside("replaced").string();
    Log::Error("The preferences held {}, which is no identity. They were kept as {}, and take the identity in {}.",
               MaskedIdentity(saved), aside, folder.IdentifierFile().string());
  }
  saved = own;
  // Only now is this start's own identifier the one that is logged in with.
  if (folder.DeviceIdentifierIsNew()) folder.SettleDeviceIdentifier(own);
  if (heldNoIdentity) DataManager::SaveData();
}

std::string LostDeviceIdentity() {
  const DataFolder& folder = DataFolder::Get();
  const std::string file = folder.IdentifierFile().string();
  return fmt::format(
      "{} is damaged, and the preferences hold no other copy of the account's identity. The damaged file "
      "was kept as {}. Restore {} from a backup to play on, or delete it to begin a new account.",
      file, folder.DamagedIdentifierCopy().string(), file);
}

}  // namespace wk
