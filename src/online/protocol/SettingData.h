#pragma once

#include <string>

#include "engine/records/Shape.h"

namespace wk {

// The player's settings. They travel with the account, as a text that the backend keeps unchanged.
struct SettingData {
  float musicVolume = 0.4f;
  float effectVolume = 0.45f;
  float voiceVolume = 1;
  float baseZoom = 0.5f;
  bool thirtyFPS = false;
  bool pushOn = true;
  bool battleIndicatorsOn = true;
  std::string language = "ru";
};
WK_RECORD(SettingData, musicVolume, effectVolume, voiceVolume, baseZoom, thirtyFPS, pushOn, battleIndicatorsOn,
          language)

}  // namespace wk
