#pragma once

#include <array>
#include <vector>

#include "battle/units/Way.h"
#include "battle/units/Wobble.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "state/config/EnemySetting.h"

namespace wk {

class AudioSource;
class EnemyEffect;
class EnemySpawner;
class HealthBar;
class Skeleton;
class Tower;
class Trigger;
struct ModEffect;

// A pooled monster that follows its spawner's path to the castle.
// The object is reused, so a handle stays true after the enemy has left: ask OnField(), and compare `life`.
class Enemy : public Component {
 public:
  using Element = wk::Element;
  using moveType = MoveType;
  using AbilityType = wk::AbilityType;
  using SpawnTrigger = wk::SpawnTrigger;
  using SpawnPoint = wk::SpawnPoint;
  using MobAbilityClass = wk::MobAbilityClass;
  using EvasionAbility = wk::EvasionAbility;
  using ReduceDamageAbility = wk::ReduceDamageAbility;
  using DistanceAttackAbility = wk::DistanceAttackAbility;
  enum class AnimationType { walk, death, attack };

  // The tile in which distances to the castle are counted, in world units.
  static constexpr float kTileSize = 1.4f;
  static constexpr int kUnknownDistance = 10000;
  // What an empty ability slot points at.
  static const MobAbilityClass kNoAbility;

  // What the template sets.
  const EnemySetting* setting = nullptr;
  Handle<EnemyEffect> effect;
  Handle<Skeleton> spineFront, spineBack;
  Handle<Object> parent;     // the body, which is mirrored and may wobble
  Handle<Trigger> collider;  // the body, tagged "enemy"
  Handle<Trigger> feet;      // watches for the castle
  Handle<AudioSource> source;
  Handle<Object> canvas;  // the bar and the icons
  Handle<HealthBar> healthBarFill;
  Color heathGreen, heathOrange, heathRed;
  Handle<Object> healthIcon, slowIcon, poisonIcon;  // sprites in one row, and its only children
  Sprite poisonSprite, burnSprite;                  // for poisonIcon
  Handle<Object> hitPoint;
  TemplateName resourceHint, reviveEffect, leaveEffect;
  TemplateName projectile;
  float projectileLaunchDelay = 0;
  Handle<Object> shotPointFront, shotPointBack;
  Handle<Object> mobSelection;
  Vec2 parentOffset{0, 0};  // where the body rests

  // What the spawner sets before InitEnemy.
  Handle<EnemySpawner> spawner;
  Waypoints way;
  bool isChildMob = false;  // pays no reward
  float curMoveSpeed = 0;

  int life = 0;  // counts the set-ups of this object
  float maxHealth = 0;
  float curHealth = 0;
  bool dead = false;
  bool attacked = false;  // has struck the castle and left the field
  bool canMove = false;
  bool isMoveBack = false;
  int waypointIndex = 0;  // of the next waypoint
  int distanceToCastle = kUnknownDistance;
  Handle<Object> castle;
  Handle<Tower> hitTower, tickTower;
  std::vector<Handle<Enemy>> protector;  // while there is one, towers leave this enemy alone

  // Status effects: the support towers in reach, and the strength in force.
  std::vector<Handle<Tower>> healthModList, speedModList, tickDamageList;
  float healthModValue = 1;
  float speedModValue = 1;
  float tickDamageValue = 0;
  int tickDamageCount = 0;
  float savedMaxHealth = 0;
  float savedMaxSpeed = 0;
  RoutineHandle modHealthCoroutine, modSpeedCoroutine, tickDamageCoroutine;

  // Battle-wide modifiers.
  float speedMult = 1;
  float healthMult = 1;
  float evasionAdd = 0;
  float reviveAdd = 0;
  EnumArray<ModEffectType, float, 5> effectMultDict;  // gathered, but no status effect is scaled by it

  // Never null.
  const MobAbilityClass* evasionAbility = &kNoAbility;
  const MobAbilityClass* reviveAbility = &kNoAbility;
  const MobAbilityClass* spawnMobAbility = &kNoAbility;
  const MobAbilityClass* multipleAttackAbility = &kNoAbility;
  const MobAbilityClass* areaAttackAbility = &kNoAbility;
  const MobAbilityClass* protectionAbility = &kNoAbility;
  const MobAbilityClass* distanceAttackAbility = &kNoAbility;
  const MobAbilityClass* removeAimAbility = &kNoAbility;

  // Whether it can be aimed at and hurt.
  bool OnField() const { return Live() && !dead && !attacked; }
  Vec2 Position() const { return Owner().Position(); }
  Vec2 HitPosition() const { return hitPoint->Position(); }
  Skeleton& ShownView() const;

  void InitEnemy(int firstWaypoint = 0);
  void SetupEffectsWithGlobalMods();
  void ResetEnemy();
  void SetAnimation(AnimationType anim);
  void ShowSelection(bool show) { mobSelection->SetActive(show); }
  void UpdateHealthBar();
  Color HealthBarColor() const;
  void HideAllIcons();
  // Takes the body, its effects and its bar out of sight and stops it, or undoes that: for teleports.
  void SetHidden(bool hidden);

  void SetViewDirection();
  void StopMove() { canMove = false; }
  void SendEnemyBack(float duration);

  // Every change of health; a negative value is damage. `tower` may be null.
  void ChangeLife(float value, bool byTick, Tower* tower, bool sound, bool crit, Element getDamageElement,
                  float elementAddMult);
  float ElementMult(Element getDamageElement, float addMult) const;
  void CheckTowerMods(Tower& attackTower);
  static bool ModChanceDropped(const ModEffect& modEffect, int towerLevel);
  void Death(bool byTick, bool sound);

  // With `start` the effect is an aura, which lasts until it is replaced. A weaker one than that in force is ignored.
  void ModHealth(bool start, float value, float duration, ModEffectType modEffectType, Element attackElement);
  void ModSpeed(bool start, float value, float duration, ModEffectType modEffectType, Element attackElement);
  void TickDamage(bool start, float value, float duration, ModEffectType modEffectType, Element attackElement);
  // One of the three above, and one of the three lists of towers, by kind.
  void ApplyMod(ModType type, bool start, float value, float duration, ModEffectType modEffectType,
                Element attackElement);
  std::vector<Handle<Tower>>& ModList(ModType type);
  // Applies the auras of the support towers in reach.
  void CheckMod();
  void CheckRemovedTower(Tower& tower);
  void ShowModIcon(bool show, ModType type);

  // Rolls the remove-aim ability for a tower that has just noticed this enemy, and shows a success.
  bool ShakesOffAim();
  void CheckProtectorDeath(Enemy& enemy);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  float FullHealth() const;
  void SetUpAbilities();
  void HideBarAndIcons();
  void ShowView(bool front);
  void PauseSound();
  void ResumeSound();
  void ShowAbilityEffect(const MobAbilityClass& ability) const;

  void DoMove();
  void WalkOn();
  void SortByHeight();
  void CheckDistanceToCastle();
  Routine SendBackCor(float duration);

  bool Evades(const Tower* tower);
  float RankMult(const Tower& tower) const;
  Routine DeathCor(bool byTick, bool sound);
  void GiveReward(bool byTick);
  void Revive();
  void QuitCombat();
  void SpawnBloodSpot();
  void ReturnToPool();

  bool Ignores(Element attackElement) const { return attackElement == setting->element || !OnField(); }
  Tower* ChooseAura(ModType type, float inForce);
  float ModdedMaxHealth() const;
  void SetLook(ModType type, ModEffectType look);
  void EndTicks();
  void EndMod(ModType type);
  void ShowMod(ModType type, ModEffectType look, float duration);
  Routine ModHealthCor(float duration);
  Routine ModSpeedCor(float duration);
  Routine TickDamageCor(float damage);

  void OnCastleDistanceEvent();
  void OnCastleContact();
  void BeginStrike();
  Routine AttackCastleCor();
  Routine AttackCastleOnDistanceCor(int attackCount, float attackIntervel, bool removeAfterAttack);
  void DistanceAttack();
  void AttackCastleOnArea(float distance);
  bool SpawnsOn(SpawnTrigger trigger) const;
  void SpawnEnemy(const MobAbilityClass& mobAbility);
  Routine SpawnMobsOnDistanceCor();
  Routine SpawnProtectorsAround();
  void SpawnProtector();
  void LeaveField();
  Routine ReturnLater();

  Wobble wobble_;
  RoutineHandle sendEnemyBackCoroutine_;
  std::array<ModEffectType, 3> modLooks_{};  // of the effects in force, by ModType
  float animationSpeed_ = 1;
  bool frontShown_ = true;
  bool atCastle_ = false;
  bool holdsWalkSound_ = false;
};

}  // namespace wk
