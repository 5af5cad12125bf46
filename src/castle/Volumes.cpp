/*
 * Answers questions about volumes and changes which slot holds which one. The slots are a map in
 * DataManager from slot number to volume index, where an empty slot has no entry. PlaceVolume and
 * TakeVolumeOut edit that map and then post it, while the other functions only read the settings,
 * levels and timers.
 */
#include "castle/Volumes.h"

#include <fmt/format.h>

#include <algorithm>

#include "frame/LocalizationManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/TimerManager.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

void PostSlots() {
  LoginManager& login = *LoginManager::instance;
  // The whole map is sent, not the single change, so this must run after the map has been edited.
  const std::string slots = LoginManager::SerializeDictionary(DataManager::instance->volumeSlots);
  login.SendWebRequest(login.setVolumeSlots, GetInfoP1_small_string{login.PlayerId(), slots});
}

}  // namespace

const VolumeSetting* VolumeOf(const ScienceSetting& science) {
  for (const VolumeSetting* volume : DataManager::setting->volumeSettings) {
    // The match is by address, so a copy of a science would seem to belong to no volume.
    if (std::ranges::count(volume->volumeSkills, &science) > 0) return volume;
  }
  return nullptr;
}

const VolumeSetting* VolumeInSlot(int slot) {
  const auto& slots = DataManager::instance->volumeSlots;
  return slots.contains(slot) ? DataManager::setting->Volume(slots.at(slot)) : nullptr;
}

bool IsPlaced(const VolumeSetting& volume) {
  return std::ranges::any_of(DataManager::instance->volumeSlots,
                             [&](const auto& slot) { return slot.second == volume.itemIndex; });
}

bool IsBeingStudied(const VolumeSetting& volume) {
  return std::ranges::any_of(volume.volumeSkills, [](const ScienceSetting* science) {
    return TimerManager::instance->IsRunning(science->itemName);
  });
}

std::optional<int> PlaceVolume(int volumeIndex) {
  DataManager& data = *DataManager::instance;
  // Slots are tried from 0 up and only below volumeSlotCount. With a count of 3 and slots 0 and 2
  // taken, the volume goes into slot 1.
  for (int slot = 0; slot < data.volumeSlotCount; ++slot) {
    if (VolumeInSlot(slot)) continue;
    data.volumeSlots[slot] = volumeIndex;
    PostSlots();
    return slot;
  }
  return std::nullopt;
}

void TakeVolumeOut(int slot) {
  DataManager::instance->volumeSlots.erase(slot);
  PostSlots();
}

int VolumeCurLevel(const VolumeSetting& volume) {
  int levels = 0;
  // Level is an index that is -1 before the first level, so 1 is added to count the finished
  // levels. Sciences at -1, 0 and 2 give 0 + 1 + 3 = 4.
  for (const ScienceSetting* science : volume.volumeSkills) levels += DataManager::instance->Level(*science) + 1;
  return levels;
}

int VolumeMaxLevel(const VolumeSetting& volume) {
  int levels = 0;
  for (const ScienceSetting* science : volume.volumeSkills) levels += std::ssize(science->buildScienceLevels);
  return levels;
}

std::string VolumeName(const VolumeSetting& volume) { return Localize("BookScience", volume.itemName_key); }

Sprite VolumeIcon(const VolumeSetting& volume) {
  return DataManager::setting->volumeIconsByQuality.at(volume.volumeQuality);
}

std::string VolumeProgressText(const VolumeSetting& volume) {
  // The cast avoids integer division, which would give 0 for any unfinished volume: 4 levels of 10
  // become 0.4 and then 40.
  const int percent = RoundToInt(static_cast<float>(VolumeCurLevel(volume)) / VolumeMaxLevel(volume) * 100);
  return fmt::format("{}: <color='#85C942'></color>{}<color='#85C942'>%</color>", Localize("Academy", "17"), percent);
}

}  // namespace wk
