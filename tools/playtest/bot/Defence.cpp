#include "playtest/bot/Defence.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "battle/flow/GameManager.h"
#include "battle/flow/GlobalEffectManager.h"
#include "battle/flow/MissionManager.h"
#include "battle/flow/WaveGenerator.h"
#include "battle/units/BuildManager.h"
#include "battle/units/ElipsRadius.h"
#include "battle/units/EnemySpawner.h"
#include "battle/units/Teleport.h"
#include "battle/units/Tower.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr float kStepLength = 0.7f;
// Keeps the logarithm of an undefended road finite.
constexpr float kLeastHarm = 10;
// The higher ranks outlast their column, and then a blast hits no more than an arrow does.
constexpr std::array kCrowdingByRank{1.f, 0.8f, 0.3f};
// Slowing gives no more shots to a tower that has a target all the time.
constexpr float kUseOfSlowing = 0.75f;

std::vector<Vec2> StepsAlong(const Waypoints& way) {
  std::vector<Vec2> steps;
  for (std::size_t index = 1; index < way.size(); ++index) {
    const Vec2 to = way[index]->Position();
    for (Vec2 at = way[index - 1]->Position(); !SamePosition(at, to); at = MoveTowards(at, to, kStepLength)) {
      steps.push_back(at);
    }
  }
  return steps;
}

// Without the stretches that teleports spare this kind of enemy.
std::vector<Vec2> StepsOf(const EnemySetting& enemy, EnemySpawner& spawner) {
  const Way& way = *spawner.way;
  std::vector<Vec2> steps = StepsAlong(enemy.moveType == MoveType::fly ? way.pointList_fly : way.pointList_ground);
  const auto nearest = [&steps](const Object& place) {
    return std::ranges::min_element(steps, std::less(), [&](Vec2 step) { return Distance(step, place.Position()); });
  };
  for (const Handle<Teleport>& teleport : spawner.Owner().AllInChildren<Teleport>()) {
    if (teleport->element != enemy.element || teleport->moveType != enemy.moveType) continue;
    const auto entry = nearest(teleport->Owner()), exit = nearest(*teleport->outPoint);
    if (entry < exit) steps.erase(entry, exit);
  }
  return steps;
}

float ElementFactor(Element attack, Element enemy) {
  if (attack == Element::none) return 1;
  if (attack == enemy) return DataManager::setting->sameElementMult;
  return GameManager::elementPair.at(attack) == enemy ? DataManager::setting->oppositeElementMult : 1;
}

float ArmourFactor(const TowerSetting& kind, const EnemySetting& enemy) {
  for (const ReduceDamageAbility& armour :
       DataManager::setting->rankAbilities.at(enemy.rank - 1).reduceDamageAbilities) {
    if (armour.projectileType == kind.projectileType) return armour.value;
  }
  return 1;
}

float HitChance(const TowerSetting& kind, const EnemySetting& enemy) {
  float chance = 1;
  for (const MobAbilityClass& ability : enemy.mobAbilities) {
    for (const EvasionAbility& evasion : ability.evasionAbility) {
      if (evasion.evasionProjectileType == kind.projectileType) chance *= 1 - evasion.evasionChance / 100;
    }
  }
  return chance;
}

// Roughly how many enemies of a column one attack is worth.
float Victims(const TowerSetting& kind, int level) {
  if (kind.type == TowerType::support) return 3;
  switch (kind.attackType) {
    case AttackType::ballistic: return kind.isAreaDamage ? 2.2f : 1;
    case AttackType::chain: return 1 + 0.08f * kind.chainAttackCount[level];  // it leaps only from a kill
    case AttackType::group_ballistic: return 4.8f;                            // every enemy in a wide range
    case AttackType::area: break;
  }
  return 4;
}

// The power of one of its status effects, or `otherwise`.
float EffectPower(const Emplacement& tower, ModType type, const EnemySetting& enemy, float otherwise) {
  if (tower.kind->element == enemy.element) return otherwise;
  for (const auto& [effectType, effect] : tower.kind->modEffectDict) {
    if (effectType == type) return effect.modPower[tower.level];
  }
  return otherwise;
}

// What the weather and the like make of its health, as the mission's card tells.
float Toughness(const EnemySetting& enemy) {
  float factor = 1;
  for (const auto* mod : GlobalEffectManager::instance->Mods(GlobalModType::enemy)) {
    const bool applies = !mod->needEnemyElement || mod->element == enemy.element;
    if (applies && mod->enemyEffect == EnemyStat::health) factor *= mod->value;
  }
  return factor;
}

float DamagePerSecond(const Emplacement& tower, const EnemySetting& enemy, float toughness) {
  const TowerSetting& kind = *tower.kind;
  float blows = 0;
  if (kind.type == TowerType::attack) {
    const float blow = kind.damage[tower.level] * (1 + kind.critChance[tower.level] / 100) * ArmourFactor(kind, enemy);
    // The last blow on each enemy is half wasted, which matters to heavy towers against small fry.
    blows = HitChance(kind, enemy) * blow / (1 + blow / (2 * toughness * enemy.health)) /
            (1 / kind.attackPerSecond[tower.level] + kind.lockTargetTime[tower.level]);
  }
  const float victims = Lerp(1.f, Victims(kind, tower.level), kCrowdingByRank.at(enemy.rank - 1));
  return (blows + EffectPower(tower, ModType::tick_damage, enemy, 0)) * victims *
         ElementFactor(kind.element, enemy.element);
}

// The health of each kind in the waves that are known. Kinds that are yet to come count a little.
std::map<std::string, float> ComingHealth() {
  const WaveGenerator& generator = *WaveGenerator::instance;
  std::map<std::string, float> health;
  for (const EnemySetting* enemy : generator.waveSetting->enemiesList) health[enemy->id] = 10;
  for (std::size_t wave = MissionManager::instance->wave; wave < generator.waveDataList.size(); ++wave) {
    for (const EnemySetting* enemy : generator.waveDataList[wave].allEnemyList) health[enemy->id] += enemy->health;
  }
  return health;
}

}  // namespace

Emplacement Emplacement::Of(const Tower& tower) { return {tower.setting, tower.level, tower.Owner().Position()}; }

bool Emplacement::Reaches(Vec2 point) const {
  return glm::length((point - position) / ElipsRadius::kUnitRange) <= kind->towerRadius[level];
}

Defence::Defence() {
  float total = 0;
  for (const auto& [id, health] : ComingHealth()) {
    const EnemySetting& enemy = DataManager::setting->catalog.At<EnemySetting>(id);
    for (const Handle<EnemySpawner>& spawner : MissionManager::instance->enemySpawners) {
      Stream& stream = streams_.emplace_back(Stream{&enemy, health, Toughness(enemy)});
      for (const Vec2 step : StepsOf(enemy, *spawner)) stream.steps.push_back({step});
      for (const Handle<Tower>& tower : BuildManager::instance->towerList) stream.Add(Emplacement::Of(*tower));
      total += health;
    }
  }
  for (Stream& stream : streams_) stream.weight /= total;
}

void Defence::Stream::Add(const Emplacement& tower, float sign) {
  const TowerSetting& kind = *tower.kind;
  if (kind.type != TowerType::attack && kind.type != TowerType::support) return;
  if (!(enemy->moveType == MoveType::fly ? kind.airTarget : kind.groundTarget)) return;
  const auto covered = std::ranges::count_if(steps, [&](const Step& step) { return tower.Reaches(step.position); });
  if (covered == 0) return;
  // Twice the road in range is not twice the damage: a busy tower can shoot no faster.
  const float damage = sign * DamagePerSecond(tower, *enemy, toughness) / std::pow(static_cast<float>(covered), 0.25f);
  const float slow = EffectPower(tower, ModType::speed_mod, *enemy, 1);
  // A curse takes its share of the kind's plain health.
  const float curse = 1 - (1 - EffectPower(tower, ModType::health_mod, *enemy, 1)) / std::max(toughness, 1.f);
  for (Step& step : steps) {
    if (!tower.Reaches(step.position)) continue;
    if (kind.type == TowerType::attack) step.damage += damage;
    if (kind.type == TowerType::support) step.poison = std::max(step.poison, damage);
    step.slow = std::min(step.slow, slow);
    step.curse = std::min(step.curse, curse);
  }
}

float Defence::Stream::Harm() const {
  float harm = kLeastHarm;
  for (const Step& step : steps)
    harm += (step.damage + step.poison) / (Lerp(1.f, step.slow, kUseOfSlowing) * step.curse);
  return harm;
}

float Defence::Gain(const Emplacement& added, const Emplacement* replaced) const {
  float gain = 0;
  for (const Stream& before : streams_) {
    Stream after = before;
    if (replaced) after.Add(*replaced, -1);
    after.Add(added);
    gain += before.weight * std::log(after.Harm() / before.Harm());
  }
  return gain;
}

float Defence::Earliness(const Emplacement& tower) const {
  float earliness = 0;
  for (const Stream& stream : streams_) {
    const auto& steps = stream.steps;
    const auto first = std::ranges::find_if(steps, [&](const Step& step) { return tower.Reaches(step.position); });
    earliness += stream.weight * (steps.end() - first) / steps.size();
  }
  return earliness;
}

float Defence::KillShare(const Emplacement& tower, bool standing) const {
  float share = 0;
  for (const Stream& stream : streams_) {
    Stream alone{stream.enemy, 0, stream.toughness, stream.steps};
    for (Step& step : alone.steps) step.damage = step.poison = 0;
    alone.Add(tower);
    const float own = alone.Harm() - kLeastHarm;
    share += stream.weight * own / (stream.Harm() + (standing ? 0 : own));
  }
  return share;
}

}  // namespace wk
