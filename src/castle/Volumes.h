#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "state/config/Records.h"

// Volumes and the academy's slots for them, apart from any window.
namespace wk {

// Null for a science of the academy's own, and for an empty slot.
const VolumeSetting* VolumeOf(const ScienceSetting& science);
const VolumeSetting* VolumeInSlot(int slot);
bool IsPlaced(const VolumeSetting& volume);
bool IsBeingStudied(const VolumeSetting& volume);

// Both tell the backend. A volume goes into the lowest empty slot, which is returned; with none, nothing happens.
std::optional<int> PlaceVolume(int volumeIndex);
void TakeVolumeOut(int slot);

// The levels that its sciences have reached, and those that they have.
int VolumeCurLevel(const VolumeSetting& volume);
int VolumeMaxLevel(const VolumeSetting& volume);

std::string VolumeName(const VolumeSetting& volume);
Sprite VolumeIcon(const VolumeSetting& volume);
// "Studied: 40%"
std::string VolumeProgressText(const VolumeSetting& volume);

}  // namespace wk
