#pragma once

#include <vector>

#include "battle/units/AnimationInfo.h"
#include "battle/units/ParticleParameterData.h"
#include "battle/units/TowerFactors.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "state/config/TowerSetting.h"

namespace wk {

class AudioSource;
class Enemy;
class Particles;
class Skeleton;
class SpriteRenderer;
class TextRenderer;
class TileObject;
class Trigger;
struct ScienceEffect;

// Whether kills yield something of a deposit. Gold they yield anyway.
constexpr bool IsMined(DepositType deposit) { return deposit != DepositType::gold && deposit != DepositType::none; }

// A tower or unique building on the battlefield. An attack tower locks on, fires and reloads; a support tower keeps an
// aura on the enemies in range; a mining tower raises its neighbours' income; a unique one changes the whole battle.
class Tower : public Component {
 public:
  using Type = TowerType;
  using AttackType = wk::AttackType;
  using ProjectileType = wk::ProjectileType;
  using ModType = wk::ModType;
  using TowerDetailType = wk::TowerDetailType;
  enum class State { wait_target, lock_target, reload };

  static constexpr int kLastLevel = kTowerLevels - 1;
  static constexpr int kMaxSkillSlots = 4;

  explicit Tower(const TowerSetting& kind) : setting(&kind) { science.critChance = 0; }

  const TowerSetting* setting;
  int level = 0;
  Handle<TileObject> tile;

  State state = State::wait_target;
  std::vector<Handle<Enemy>> targetList;
  Handle<Enemy> target;
  bool locking = false;
  bool reloading = false;
  int viewSectorIndex = 5;
  bool isCrit = false;  // of the last damage roll
  TemplateName curProjectile;
  ProjectileType curProjectileType = ProjectileType::arrow;

  std::vector<Handle<Tower>> mineModList;  // the mining towers that reach this one
  float mineMult = 1;
  DepositType ownTileResource = DepositType::none;
  std::vector<DepositType> gettedResourceList;

  float experience = 0;
  std::vector<const Skill*> skillList;  // offered
  std::vector<const Skill*> skillSlot;  // learned
  std::vector<int> skillsToAddOnStart;
  bool addAirAttack = false;
  bool areaBurn = false;
  float areaBurn_duration = 0;
  float areaBurn_value = 0;

  TowerFactors skill, science, global;

  // The template's parts. Those that a kind lacks are empty.
  Handle<Skeleton> skeletonAnimation1, skeletonAnimation2, curAnimator;
  Handle<SpriteRenderer> towerRenderer_1;
  PerLevel<Sprite> towerSpriteByLevel_1;
  Handle<Object> top;  // stands on the base, at the level's topHeight
  Handle<Object> postamentSprite;
  float postamentHeight = 0;
  std::vector<Handle<Object>> objectsToUpWithPostament, objectsToEnableWithSkill;
  Handle<Trigger> collider_;
  std::vector<Handle<Object>> shotPoint;  // by view sector
  Handle<Object> detector;
  std::vector<Handle<SpriteRenderer>> mineStatusItems;
  Handle<TextRenderer> levelText;
  Handle<Object> specializationIcon;
  Handle<Object> selection;
  Handle<AudioSource> towerAudioSource;
  Handle<Particles> buildEffect, upgradeEffect;
  bool aimAttackAnimation = false;
  float attackTimePoint = 1;
  AnimationInfo aimAnimInfo, attackAnimInfo;
  std::vector<ParticleParameterData> radiusEffect;

  // Puts the tower to work, once. The builder calls it so that the panel opens on a finished tower.
  void Init();
  void ApplyLevel();
  void Select(bool select);
  // The listed prices of its levels so far, without discounts.
  Resource TowerCost() const;
  // Whether kills can be credited to it, and with them experience and income.
  bool MakesKills() const;

  // Its figures, with level, skills, research and battle-wide modifiers (TowerFigures.cpp).
  float Radius() const { return RadiusAt(level); }
  float RadiusAt(int atLevel) const;
  float LockTime() const;
  float ReloadTime() const;
  float CritChance() const;
  float BulletSpeed() const;
  float ExplosionRadius() const;
  float AuraPower() const;
  float AuraDuration() const;
  // The factor on the gold of its kills.
  float IncomeMult() const;
  // What a kill brings in of that tile's deposit, which must not be `none`.
  float MineYield(const TileObject& deposit) const;
  void SetBaseParameters();
  void SetScienceParameterByType(const ScienceEffect& effect, float value);
  void CheckGlobalMods();
  void UpdateTowerRadius();

  // Targets (TowerTargeting.cpp).
  static bool EnemyIsValid(const Handle<Enemy>& enemy);
  void DetectEnemy(Enemy& enemy);
  void LoseEnemy(Enemy& enemy);
  // A tower without a target locks on to it, if it is in range and unprotected.
  void OfferTarget(Enemy& enemy);
  void SetState(State setState);
  Enemy* NearestTarget() const;

  // Shots (TowerAttack.cpp). Damage and CritMult roll for a critical hit and leave the outcome in `isCrit`.
  void Attack();
  void ShotBallisticToTarget(Enemy& targetEnemy);
  float Damage(bool mainTarget);
  float CritMult();
  // Deals damage in this tower's name and element.
  void Strike(Enemy& enemy, float damage, bool sound, bool crit);

  // Skills (TowerSkills.cpp).
  void AddExperience(float value);
  bool CanAddSkill(int skillIndex) const;
  // How many slots its experience has opened, filled or not.
  int OpenSlotCount() const;
  bool HasLearned(const Skill& offered) const;
  bool CanLearn(const Skill& offered) const;
  // The player's learning of a skill of `skillList`; false when it cannot be learned now.
  bool LearnSkill(const Skill& offered);
  void ApplySkill(const Skill& learned);

  // Mining (TowerMining.cpp).
  void CheckMine();
  void DetectTower(Tower& other);
  // One tile for each deposit that its kills draw on: those of the mining towers, then its own.
  std::vector<const TileObject*> MinedTiles() const;

  // Looks (TowerAnimation.cpp).
  static int SectorOf(float degrees);
  void PlayAimAnimation();
  void PlayAttackAnimation();
  void PlayIdleAnimation();
  void RefreshAnimation();

  void OnEnable() override;
  void Start() override { Init(); }

 private:
  bool Is(Type type) const { return setting->type == type; }
  float Stacked(float TowerFactors::*factor) const;
  void ShowLevel();

  bool CanTarget(const Enemy& enemy) const;
  void ReleaseFromAura(Enemy& enemy);
  void LockNearestOrWait();
  void CheckTargetList();
  Routine LockCor();
  Routine ReloadCor();
  Routine DamageToEnemiesWithDelayCor(float delay);

  void SetupTowerSkills();
  void ShowSkill(const Skill& learned);
  void CheckTowerSpecializationIcon();

  void OnPurchase();
  void DetectTowersInRange();
  void OnTowerRemoving(Tower& removed);
  void ShowMinedResources();

  static void PlayOneOf(const std::vector<SoundName>& sounds);
  void SetRotationSector();
  void OnAttackAnimationComplete(const std::string& animation);
  void PlaySectorAnimation(const char* name, float speed);
  void Present(const AnimationInfo& info, const char* animation, const char* trigger, float speed);

  bool initialised_ = false;
  RoutineHandle lockCoroutine_, reloadCoroutine_;
};

}  // namespace wk
