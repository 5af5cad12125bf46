#pragma once

#include "engine/records/Shape.h"
#include "state/config/AchivementSetting.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Deployment.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/SpellSetting.h"
#include "state/config/TowerSetting.h"
#include "state/config/TutorialSetting.h"

namespace wk {

// The keys and words that content files may use. A new field of a record is listed here too. This stands apart from the
// records because it is slow to compile and few files need it.

WK_ENUM(Element, life, death, air, earth, fire, ice, none)
WK_ENUM(ModType, health_mod, speed_mod, tick_damage)
WK_ENUM(ModEffectType, none, burn, curse, poison, frost)
WK_ENUM(ProjectileType, arrow, harpoon, magical_projectile, other, all)
WK_ENUM(TowerType, attack, support, mining, unique)
WK_ENUM(TowerDetailType, shot, mechanical, magical)

WK_ENUM(TutorialPackType, build_stratogun, up_archer, build_colossus, intro, start_mission_1, win_mission_1,
        build_smithy, learn_tower_damage, set_tower_specialization, exit_to_menu, start_next_mission, build_on_mine,
        volumes, market, spells, ads_chest, rain, nomad_camp, belltower, black_outpost, old_bridge,
        cradleland_of_zeyney, memory_lake, council_circle, cave, ice_outpost, first_tree, silent_chapel,
        crater_of_estil, burning_totem, camp_of_yavor, reward_gallery, random_spawner, moving_spawner,
        tower_destruction)

WK_ENUM(ActionObjectType, story, button_world, button_canvas, tower_slot, tower, castle, button_next_step)
WK_ENUM(TutorialCharacter::Id, prisoner, terens, queen, volmut, volmut_tutor)
WK_ENUM(TutorialLocation::Id, eritan_prison, throne_room, city_gate)
WK_ENUM(TutorialItem::Side, right, left)
WK_RECORD(TutorialCharacter, characterName_key, sprite, position_Y)
WK_RECORD(TutorialLocation, locationName_key, background)
WK_RECORD(TutorialItem, actionObjectType, showDelay, character, text1_key, text2_key, location, side, changeNickName,
          giveStartReward, actionObjectName, selectionRectObjectType, buttonTextAllright, stopTime, hideCharacter,
          character_X, textPosition)
WK_RECORD(TutorialPack, hasPrewTutorPackCondition, prewTutorPackConditions, items, skipIndex, followedBy)

WK_RECORD(ItemCount, index, count)
WK_ENUM(Resource::ResourceType, gold, wood, stone, iron, sulfur, crystal, gem, coin, talant_medal, drawing,
        science_book, energy_potion, add_energy, scroll, artifact)
WK_RECORD(Resource, gold, wood, stone, iron, sulfur, crystal, gem, coins, energyPotion, talantMedal, drawing,
          add_energy, scienceBooks, scrolls, artifacts)
WK_RECORD(PerMaterial<int>, gold, wood, stone, iron, sulfur, crystal, gem)
WK_RECORD(PerMaterial<float>, gold, wood, stone, iron, sulfur, crystal, gem)
WK_RECORD(PerMaterial<IntRange>, gold, wood, stone, iron, sulfur, crystal, gem)
WK_RECORD(PerMaterial<PerPack<int>>, gold, wood, stone, iron, sulfur, crystal, gem)
WK_RECORD(PerMaterial<PerMaterial<float>>, gold, wood, stone, iron, sulfur, crystal, gem)
WK_ENUM(DepositType, gold, wood, stone, iron, sulfur, crystal, gem, none)
WK_ENUM(SkillResourceType, wood, stone, iron, sulfur, crystal, gem)
WK_ENUM(ScienceResourceType, all, gold, wood, stone, iron, sulfur, crystal, gem)

WK_ENUM(MoveType, walk, fly)
WK_ENUM(AbilityType, none, evasion, mob_spawn, multiple_attacks, area_attack_on_death, revive, protection,
        distance_attack, remove_aim, reduce_damage)
WK_ENUM(SpawnTrigger, on_death, on_get_damage, on_distance)
WK_ENUM(SpawnPoint, spawner, myself, around, on_distance)
WK_RECORD(EvasionAbility, evasionProjectileType, evasionChance)
WK_RECORD(ReduceDamageAbility, abilityDescription_key, projectileType, value)
WK_RECORD(DistanceAttackAbility, distance, attackCount, attackInterval, removeAfterAttack)
WK_RECORD(MobAbilityClass, abilityName_key, abilityDescription_key, type, evasionAbility, mobToSpawn, mobSpawnTrigger,
          mobSpawnPoint, doMobSpawnDistance, mobSpawnDistanceToCastle, mobCount, spawnTimeInterval, spawnDistance,
          attackCount, attackInterval, attackRaduis, reviveChance, protectorToSpawn, distanceAttackAbilities,
          removeAimChance, reduceDamageAbilities, abilityEffect)
WK_RECORD(EnemyLook, rig, backRig, scale, projectile, projectileLaunchDelay)
WK_RECORD(EnemySetting, enemyName_key, icon, frame, previewIcon, bestiaryOpenIcon, bestiaryClosedIcon, prefab, look,
          health, damage, moveType, moveSpeed, deathEffect, reward, element, tir, rank, mobAbilities,
          moveSpeedToAnimMult, hasRandMovement, randMoveRadius, randMoveSpeed, walkSound, attackSound, getDamageSound,
          deathSound)

WK_ENUM(GlobalModType, tower, effect, spell, enemy, castle_health, start_wave_delay)
WK_ENUM(TowerStat, damage, radius, attack_speed, mod_power, mod_duration, crit_chance, mine)
WK_ENUM(EnemyStat, speed, health, evasion, revive)
WK_RECORD(GlobalEffectSetting::GameMod, icon, descriptionIndex, value, isPositive, modType, towerType,
          needTowerDetailType, towerDetailType, needProjectileType, projectileType, towerStat, modEffect,
          needEnemyElement, element, enemyEffect)
WK_RECORD(GlobalEffectSetting, effectNameIndex, icon, paperIcon, modList, effectPrefab)

WK_ENUM(AttackType, ballistic, area, chain, group_ballistic)
WK_RECORD(ModEffect, modPower, modDuration, hasModChance, modChance)
WK_ENUM(Skill::SkillType, damage, mod_power, mod_duration, explosion_radius, attack_radius, attack_per_second,
        lock_speed, bullet_speed, crit_chance, element_index, mining_index, mining_resource, add_air_attack, area_burn)
WK_RECORD(Skill, skillName_key, skillDescription_key, icon, skillType, modType, resourceType, secondTargetDamageMult,
          duration, value, addPostament, changeAnimation, changeProjectiles, enableObjects, switchProjectileType,
          projectileType)
WK_RECORD(TowerLook, art, topHeight, shotPoints, needRefreshAnimation, noAimAnim)
WK_RECORD(TowerSetting::UniqueTowerUpgrade, descriptionKey, modSetting)
WK_RECORD(TowerSetting, towerIndex, towerName_key, towerDescription_key, prefab, buildIcon, previewIcon, look, type,
          attackType, chainAttackCount, chainDamageReduce, towerDetailType, groundTarget, airTarget, element, modEffect,
          modEffectDict, towerRadius, projectile, projectileType, isAreaDamage, damage, areaDamageRadius,
          damageToSecondaryTargetMult, attackPerSecond, bulletSpeed, lockTargetTime, critChance, supportType, mineMult,
          disbonusIndex, disableDisbonusIndex, bonusIndex, uniqueTowerUpgrades, uniqueBuildingTutorial, price, skill,
          skillSlotCost, buildScienceSetting, mineSkillScienceSetting, sciences, priceReduceSciences, canRotate,
          hasIdle, attackAnimToBulletSpeed, idleSound, lockSound, attackSound)

WK_ENUM(SpellControlType, point, line, mob, no_aim, tower)
WK_ENUM(SpellAction::SpellActionType, once_damage, mod, add_castle_health, send_enemy_back)
WK_RECORD(SpellAction, spellActionType, damage, addHealth, sendBackDuration, modType, modPower, modDuration)
WK_RECORD(SpellSetting, spellName_key, spellDescription_key, spellIndex, spellIcon, spellFrame, spellPrefab, element,
          oppositeElementMult, spellControlType, manacost, distance, areaRadius, speed, finishActionDelay,
          finishActionDuration, showVisualEffectDelay, targetCount, nextTargetDamageMult, moveSpellActionList,
          finishSpellActionList, scienceSettings, manacostReduceSciences, onEnemyEffect, mustRotateEffect,
          mustRotateProjectile, mustMoveEffectOnPosition, startEffect, flyEffect, hitEffect, startSound, finishSound)

WK_ENUM(WaveGeneratorSetting::SpawnerType, onceStable, multipleStable, multipleRandom)
WK_ENUM(WaveGeneratorSetting::SpawnerTypeChange, constant, variable)
WK_ENUM(WaveGeneratorSetting::EnemySort, chaotic, ascending, descending)
WK_RECORD(WaveGeneratorSetting::WaveAmountAdd, step, amount)
WK_RECORD(WaveGeneratorSetting::SpawnerTypeByWave, maxWave, spawnerType)
WK_RECORD(WaveGeneratorSetting, enemiesList, isBossFight, waveAmount, mobInWaveBaseAmountDispersion, waveAmountAdd,
          elementPercents, spawnerTypeChange, spawnerType, spawnerTypeByWave, isMovingSpawners, moveSpawnersInterval,
          enemySort, rankPercents)

WK_ENUM(RewardSetting::RewardSetupType, manual, auto_)
WK_ENUM(RewardSetting::RewardType, resource, artifact)
WK_RECORD(RewardSetting, rewardSetupType, rewardType, resource, artifact, resourceVsArtifactChance, artifactLevel,
          artifactCount, resourcesChance, resourceRandomCount)

WK_RECORD(BuildTarget, count, setting, level)
WK_RECORD(GetSkillTarget, setting, skillCount, towerCount)
WK_RECORD(EnemiesTypeTarget, setting, count)
WK_ENUM(TargetSetting::TargetType, kill_waves, survive_time, build, get_skill, kill_enemies, kill_enemies_type,
        resource_grab, timer_to_complete_mission)
WK_RECORD(TargetSetting, targetType, wavesToWin, secondsToSurvive, buildTarget, getSkillTarget, enemiesToWin,
          enemieTypeTarget, resourceToWin)
WK_ENUM(MissionSetting::MissionType, company, daily_quest, week_quest, month_quest)
WK_ENUM(MissionSetting::MissionCompleteType, target, endless)
WK_ENUM(MissionSetting::MissionBiomType, valley, forest, meadow, snow, rocks, lava, thicket, cave)
WK_RECORD(MissionSetting, missionLocalizeCategory, missionName_key, missionDescription_key, sceneName,
          missionSceneIndex, missionChapter, missionIndexInChapter, energyPrice, missionType, missionCompleteType,
          targets, missionTimer, missionTimerSeconds, missionMusic_name, globalModSetting, missionBiomType,
          waveGeneratorSetting, missionReward, diffCoinReward, missionMods, startResMod, enemyHealthMod, towersOpenMod,
          castleHealthMod)

WK_ENUM(BuildScienceType, townhall, castle_health, tower, exchange, barracks, unlock_science, unlock_spells,
        unlock_exchange)
WK_ENUM(BuildScienceUpType, none, up_value, unlock_tower, unlock_spell, wall, market, unlock_sciences, unlock_volumes,
        magic, unlock_skill, unlock_exchange)
WK_RECORD(BuildScienceLevelItem, upType, spell)
WK_RECORD(BuildScienceCondition, conditionBuilding, conditionBuildingLevel)
WK_RECORD(BuildScienceLevel, upType, addUpType, levelItemList, levelDescription_key, price, upTimeHours, value,
          skillIndex, spellToUnlock, resources, conditions)
WK_RECORD(BuildScienceSetting, itemIndex, itemName, itemName_key, itemIcon, type, towerSetting, buildScienceLevels,
          priceReduceSciences, timeReduceSciences, startLevel)

WK_ENUM(ParameterType, damage, area_damage, attack_radius, area_radius, attack_per_second, lock_speed, bullet_speed,
        crit_chance, mod_power, mod_duration, element_mult, exchange, start_resources, earn_resources, energy, luck)
WK_RECORD(ScienceEffect, parameterType, resourceType)
WK_RECORD(ScienceCondition, conditionScience, conditionScienceLevel)
WK_RECORD(ScienceLevel, value, price, upTimeHours, conditions)
WK_RECORD(ScienceSetting, itemIndex, isVolumeScience, itemName, itemName_key, itemBonusName, icon, scienceEffects,
          buildScienceLevels)
WK_RECORD(VolumeSetting, itemIndex, itemName, itemName_key, itemDescription_key, addIcon, volumeQuality, volumeSkills)

WK_ENUM(AchivementGroup, retribution, archeology, building, science, war)
WK_ENUM(AchivementType, kill, crit, burn, sick, kill_contrElement, mine, build_tower, up_tower, add_tower_skill,
        up_center_fortification, demolish_tower, use_resource, learn_science, learn_volume, use_spell)
WK_RECORD(AchivementSetting::AchivementLevelData, levelTarget, rewardType, volumeSetting, rewardAmount)
WK_RECORD(AchivementSetting, index, nameIndex, descriptionIndex, achivementGroup, achivementType, enemiesToKill,
          resourceToMine, towersToBuild, towersToUp, towersToAddSkill, resourceToUse, sciencesToLearn, spellToUse,
          levelDatas)

WK_ENUM(StatType, attack_radius, damage, attack_speed, bullet_speed, lock_speed, crit, slow, sick, tick_damage,
        mine_mult, mod_duration, aoe_radius)
WK_RECORD(StatIconData, statType, icon, nameIndex)
WK_RECORD(TargetIconData, targetType, icon, scrollIcon)
WK_RECORD(ResourceData, resourceName_key, icon, quality)
WK_ENUM(GameItemData::GameItemType, coin, talant_medal, drawing, energy_potion, science_book, add_energy, scroll,
        artifact)
WK_RECORD(GameItemData, type, itemName_key, itemDescription_key, icon, quality)
WK_RECORD(EffectSound, teleportSound, reviveSound)
WK_RECORD(LookSettings, statIconData, targetIconData, resourceDatas, gameItemDatas, elementIcon, elementActionIcon,
          elementName_key, elementColor, elementBloodColor, elementLight, elementMedium, volumeIconsByQuality,
          storageBackByQuality, itemBackByQuality, itemBackByQualitySmall, itemBackResources, itemBackResourcesSmall,
          greenColor, redColor, whiteTextColor, greyTextColor, avatar, avatarFrame, effectSound)

WK_RECORD(DifficultyData, enemyHealthMultiplier, rewardMultiplier)
WK_RECORD(ChapterSetting, chapterIndex, chapterName_key, isOpen)
WK_RECORD(DailyQuestPackSetting, missions, reward)
WK_RECORD(ChestRewardSetting, chestTitle_key, slotAmount, minLeague)
WK_RECORD(SeasonData, seasonName, seasonMultiplier)
WK_RECORD(LeagueData, leagueName_key, description_key, icon)
WK_DERIVED_RECORD(WarLeagueData, LeagueData, pointsToGet, experienceMultiplier)
WK_DERIVED_RECORD(CompanyLeagueData, WarLeagueData, waveRewardChanceBonus, rewardItemQualityProbability)
WK_RECORD(RewardGallery_ItemData, gameItemType, volumeIndex, count)
WK_RECORD(RewardGallery_RewardData, experienceTrashold, itemDatas)

WK_RECORD(ShopSetting, priceInCoins, materialCount, talantMedalAndDrawingCount, coinCount, coinPrice,
          chestForCoinsPrice, exchangeCource)

WK_RECORD(BuildSettings, buildNumber, isTesterBuild, openAllLevels, noEnergyForMissions, rotateDailyQuests,
          dontShowTutorial, openAllTowers, useTestServer, unlockMagic)

WK_RECORD(NewAccount::Letter, title, sender, bodyText, updateType)
WK_RECORD(NewAccount::Mail, ru, en)
WK_RECORD(NewAccount, energyCap, mails)

WK_DERIVED_RECORD(Deployment, BuildSettings, serverLink_prod, serverLink_test, bundlesLink, paths, storePageLink,
                  supportLink, privacyLink, loginMail, useTestAuthIdent, testAuthIdent, loadTestBundle,
                  testerAuthIdentList)

WK_DERIVED_RECORD(Settings, LookSettings, startMissionResources, testerStartMissionResources, maxMana, difficultyDatas,
                  oppositeElementMult, sameElementMult, rankAbilities, chapters, startTutorialMission, testMission,
                  dailyQuestPackSettings, weekQuestPackSettings, monthQuestPackSettings, newAccount, seasonDatas,
                  companyLeagueDatas, warLeagueDatas, buildLeagueDatas, scienceLeagueDatas, startGameResources,
                  testerStartGameResources, chestSetting, possibleRewardList, rewardDatas, shop, buildScienceSettings,
                  scienceStartResources, scienceCource, talantMedalChanceSciences, drawingChanceSciences,
                  manapulSciences)

}  // namespace wk
