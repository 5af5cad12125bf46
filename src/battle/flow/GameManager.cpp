/*
 * Runs a battle's state and ties the clock, music and events to it. Start rewinds the mission's
 * tracks, asks for a pause, hands out the start resources and sets a test mission going at once.
 * SetGameState passes each accepted change to Play, Pause or a closing routine; Time::scale is 0
 * in a pause, timeSpeed in play and 1 at the close.
 */
#include "battle/flow/GameManager.h"

#include "battle/flow/MissionManager.h"
#include "battle/flow/UIManager.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "engine/core/Time.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/ResourceManager.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

using SourceType = AudioManager::SourceType;

// What each chapter adds to the start resources.
constexpr PerMaterial<float> kChapterBonus{3.5f, 3, 2.5f, 2, 1.5f, 1, 0.5f};
constexpr float kChaptersOfModifiedMission = 5;
constexpr float kStartSoundDelay = 2;

struct Track {
  std::string clip;
  SourceType source;
};

std::array<Track, 2> MissionTracks() {
  const MissionSetting& mission = CurrentMission();
  return {Track{mission.missionMusic_name, SourceType::music},
          Track{AudioManager::ClipNameByBiomType(mission.missionBiomType), SourceType::ambient}};
}

}  // namespace

void GameManager::Start() {
  Time::scale = 1;
  AudioManager& audio = *AudioManager::instance;
  for (const Track& track : MissionTracks()) {
    if (audio.bundleAudioDict.contains(track.clip)) audio.ResetClipTime(audio.bundleAudioDict.at(track.clip));
  }
  SetGameState(GameState::pause);
  AddStartResources();
  StartRoutine(PlayStartGameSoundCor());
  if (IsTestMission(CurrentMission())) SetGameState(GameState::game);
  UIManager::instance->sidePanelOpen = true;
  UIManager::instance->SwitchShowSidePanel();
}

void GameManager::AddStartResources() {
  DataManager& data = *DataManager::instance;
  const Settings& settings = *DataManager::setting;
  for (const ScienceSetting* science : settings.scienceStartResources) {
    for (const ScienceEffect& effect : science->scienceEffects) {
      for (const ResourceType material : kMaterials) {
        // A science value works as a factor, so only its part above 1 is added: values of 1.2 and
        // 1.1 raise addStart by 0.3 in all, and do not multiply.
        if (Covers(effect.resourceType, material)) addStart[material] += data.ScienceValue(*science) - 1;
      }
    }
  }

  const MissionSetting& mission = CurrentMission();
  const Resource& base = data.isTesterBuild ? settings.testerStartMissionResources : settings.startMissionResources;
  // A mission with missionMods counts as five chapters however far the player is. Otherwise, at
  // curChapter 2, the first material gets 3 * 3.5 = 10.5 on top of its share of the base.
  const float chapters = mission.missionMods ? kChaptersOfModifiedMission : data.curChapter + 1;
  const float factor = mission.missionMods ? mission.startResMod : 1;
  for (const ResourceType material : kMaterials) {
    resultStartResource[material] = factor * (chapters * kChapterBonus[material] + addStart[material] * base[material]);
  }
  data.resourcesForMission = {};
  ResourceManager::instance->AddMissionResources(resultStartResource, false);
}

Routine GameManager::PlayStartGameSoundCor() {
  // Real time, because Start asks for a pause, and at Time::scale 0 a wait in game time would not
  // end.
  co_await RealSeconds(kStartSoundDelay);
  AudioManager::instance->PlayEffectSound(AudioManager::startBattle);
}

void GameManager::SetGameState(GameState setState) {
  // The first outcome stands: once IsOver() holds, later calls change nothing. Asking for the
  // current state does not raise its event again.
  if (setState == gameState || IsOver()) return;
  gameState = setState;
  const auto finish = [this](EventManager::Method& event, Routine sequence) {
    event.Raise();
    Time::scale = 1;
    StartRoutine(std::move(sequence));
  };
  switch (setState) {
    case GameState::game: return Play();
    case GameState::pause: return Pause();
    case GameState::win: return finish(EventManager::OnWin, Win());
    case GameState::lose: return finish(EventManager::OnLose, Lose());
    case GameState::end: return finish(EventManager::OnEnd, End());
  }
}

void GameManager::Play() {
  EventManager::OnGame.Raise();
  Time::scale = timeSpeed;
  // Resuming after a pause must not start the mission again. OnGame was raised before
  // missionStarted is set, so at the first start its listeners still find it false.
  if (!missionStarted && startMission) MissionManager::instance->StartMission();
  missionStarted = true;
  FadeMusicTo(gameMusicVolumeMult, false);
}

void GameManager::Pause() {
  EventManager::OnPause.Raise();
  Time::scale = 0;
  AudioManager& audio = *AudioManager::instance;
  for (const Track& track : MissionTracks()) {
    const AudioSource& source = track.source == SourceType::music ? *audio.musicSource : *audio.ambientSource;
    if (source.Clip().Name() == track.clip) {
      audio.FadeMusic(track.clip, pauseMusicVolumeMult, false, track.source);
    } else {
      audio.SwitchMusic(track.clip, pauseMusicVolumeMult, track.source);
    }
  }
}

void GameManager::FadeMusicTo(float volume, bool restartClips) {
  for (const Track& track : MissionTracks()) {
    AudioManager::instance->FadeMusic(track.clip, volume, restartClips, track.source);
  }
}

void GameManager::SetTimeScaleSpeed() {
  // Goes 1, 1.5, 2 and back to 1. The exact comparisons work because floats hold these values
  // without rounding.
  timeSpeed = timeSpeed == 1 ? 1.5f : timeSpeed == 1.5f ? 2 : 1;
  // While paused the clock must stay at 0; Play applies the new speed later.
  if (IsPlaying()) Time::scale = timeSpeed;
}

void GameManager::OnAppFocus(bool focused) { OnAppPause(!focused); }

void GameManager::OnAppPause(bool paused) {
  // Only a loss of focus acts: when it returns, the battle stays paused.
  if (paused && IsPlaying()) SetGameState(GameState::pause);
}

void GameManager::SelectTower(Tower& tower) {
  DeselectTower();
  selectedTower = tower;
}

void GameManager::DeselectTower() {
  if (!selectedTower) return;
  // A unique tower is deselected itself, another kind through its tile, if it has one.
  if (selectedTower->setting->type == TowerType::unique) {
    selectedTower->Select(false);
  } else if (selectedTower->tile) {
    selectedTower->tile->Select(false);
  }
}

}  // namespace wk
