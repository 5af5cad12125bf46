/*
 * Keeps a battle running at a steady load, so that its frames can be timed. The constructor starts
 * the mission, lines the roads with towers and plays a warm-up; before each frame Play then tops
 * up the enemies, casts a spell if one is due and restores the castle. The random picks come from
 * one source with a fixed seed, so a change in their order changes the battle and the digest in
 * Account.
 */
#include "bench/Siege.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/GameManager.h"
#include "battle/flow/MissionManager.h"
#include "battle/flow/SpellManager.h"
#include "battle/flow/UIManager.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Castle.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemySpawner.h"
#include "battle/units/Field.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "engine/storage/Digest.h"
#include "playtest/bot/Caster.h"
#include "state/config/ContentLoader.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr int kWarmUpFrames = 180;
constexpr int kFramesASpell = 120;
constexpr Vec2 kRoadside{1.25f, 0.625f};

MissionManager& Runner() { return *MissionManager::instance; }

// A place on a route, from 0 at its portal to 1 at the castle.
struct RoutePlace {
  // Counts by waypoints, not by distance. On a route of 5 points, 0.3 along is 1.2 steps, so
  // waypoint 2 is ahead and the place is a fifth of the way from 1 to 2. At 1 the minimum keeps
  // the index on the last point. The route needs at least two points.
  RoutePlace(const Waypoints& route, float along) {
    const float steps = along * static_cast<float>(route.size() - 1);
    waypointAhead = std::min<int>(static_cast<int>(steps) + 1, std::ssize(route) - 1);
    position =
        Lerp(route[waypointAhead - 1]->Position(), route[waypointAhead]->Position(), steps - (waypointAhead - 1));
  }

  int waypointAhead;
  Vec2 position;
};

}  // namespace

Siege::Siege(Playtest& game, const Load& load)
    : game_(game), mission_(BakedSettings().catalog.At<MissionSetting>(load.mission)), enemies_(load.enemies) {
  mission_.missionCompleteType = MissionSetting::MissionCompleteType::endless;
  game.StartMission(mission_);
  GameManager::instance->startMission = false;
  GameManager::instance->SetGameState(GameState::game);
  BuildTowers(load.towers);
  Play(kWarmUpFrames);
}

// No map has plots enough, so one plot is carried from place to place.
void Siege::BuildTowers(int count) {
  std::vector<const TowerSetting*> kinds = BakedSettings().towerSettings;
  std::erase_if(kinds, [](const TowerSetting* kind) { return !kind->groundTarget && !kind->airTarget; });
  BuildManager& builder = *BuildManager::instance;
  TileObject& plot = *Field::instance->buildTiles.front();
  const auto& spawners = Runner().enemySpawners;
  for (int built = 0; built < count; ++built) {
    // The added half keeps towers off both ends: of 14, the first stands at 0.036 and the last at
    // 0.964.
    const RoutePlace place(spawners[built % spawners.size()]->way->pointList_ground, (built + 0.5f) / count);
    plot.Owner().SetPosition(place.position + (built % 2 == 0 ? kRoadside : -kRoadside));
    if (!builder.PlaceBuilding(builder.prefabOf(*kinds[built % kinds.size()]), plot)) {
      throw PlaytestError("two towers would stand in one place");
    }
  }
  if (UIManager::instance->sidePanelOpen) UIManager::instance->SwitchShowSidePanel();
}

void Siege::Play(int frames) {
  for (; frames > 0; --frames) {
    Reinforce();
    // The count goes up first, so the first spell falls on frame 120, within the warm-up.
    if (++frames_ % kFramesASpell == 0) CastSpell();
    Castle::instance->curHealth = Castle::instance->maxHealth = 1'000'000;
    enemyFrames_ += std::ssize(Runner().allEnemies);
    game_.Frame();
  }
  if (GameManager::instance->IsOver()) throw PlaytestError("the siege has ended");
}

void Siege::Reinforce() {
  // The size is read anew each turn, so the loop ends only as spawned enemies join the list.
  while (std::ssize(Runner().allEnemies) < enemies_) {
    const EnemySetting& kind = *chance_.Pick(mission_.waveGeneratorSetting.enemiesList);
    EnemySpawner& spawner = *chance_.Pick(Runner().enemySpawners);
    const Waypoints& route =
        kind.moveType == MoveType::fly ? spawner.way->pointList_fly : spawner.way->pointList_ground;
    const RoutePlace place(route, chance_.Range(0.f, 0.8f));
    spawner.SpawnOnPath(place.position, kind.prefab, {}, route, place.waypointAhead).isChildMob = false;
  }
}

void Siege::CastSpell() {
  const auto& known = BakedSettings().spellSettingsDict;
  // The frame picks the spell: 120 takes entry 1, 240 entry 2, and so on round the dictionary. A
  // spell that finds no target is skipped, not put off.
  const SpellSetting& spell = *std::next(known.begin(), frames_ / kFramesASpell % std::ssize(known))->second;
  SpellManager& spells = *SpellManager::instance;
  const auto target = std::ranges::find_if(Runner().allEnemies, [&](const Handle<Enemy>& enemy) {
    return enemy->OnField() &&
           (spell.spellControlType == SpellControlType::no_aim || spells.Reaches(spell, enemy->Position()));
  });
  if (target == Runner().allEnemies.end()) return;
  // Exactly the cost, whatever earlier spells have used up.
  spells.curMana = SpellManager::Cost(spell);
  Cast(spell, target->Get());
}

std::string Siege::Account() const {
  std::string state;
  for (const Handle<Enemy>& enemy : Runner().allEnemies) {
    state += fmt::format("{} {} {};", enemy->Position().x, enemy->Position().y, enemy->curHealth);
  }
  // The average is a whole number, rounded down. The warm-up's frames count too, so the divisor is
  // not zero.
  return fmt::format(
      "{} towers, {} enemies alive on average, {} killed and {} kinds of spell cast in {} frames; digest {:.8}",
      BuildManager::instance->towerList.size(), enemyFrames_ / frames_, Runner().enemiesKilled,
      SpellManager::instance->spellDict.size(), frames_, Digest(state));
}

}  // namespace wk
