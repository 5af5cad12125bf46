#pragma once

#include <deque>

#include "battle/flow/GlobalEffectManager.h"
#include "battle/flow/SpellManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "state/DataManager.h"
#include "state/config/BuildScienceSetting.h"
#include "support/BattleTest.h"

namespace wk {

// A battle with spells and battle-wide modifiers.
class MagicTest : public BattleTest {
 protected:
  using GameMod = GlobalEffectSetting::GameMod;

  explicit MagicTest(Playtest::Options options = {}) : BattleTest(std::move(options)) {}
  // The game must not outlive the sets.
  ~MagicTest() override { game.Quit(); }

  static SpellManager& Spells() { return *SpellManager::instance; }
  static Vec2 Origin() { return Spells().Owner().Position(); }
  // So many world units out along the castle's road.
  static Vec2 Ahead(float distance) { return Origin() + DirectionOf(SpellManager::DefaultAngle()) * distance; }
  // For Tap and Drag.
  static Vec2 Pixel(Vec2 world) {
    const Vec2 point = Camera::main->WorldToScreen(world);
    return {point.x, Screen::Get().Height() - point.y};
  }

  static void Equip(int guildLevel, const std::vector<std::string>& ids) {
    DataManager& data = *DataManager::instance;
    data.buildScienceItemDatas[kMageGuildIndex].level = guildLevel;
    data.battleSpellList.clear();
    for (const std::string& id : ids) data.battleSpellList.push_back(Kind<SpellSetting>(id).spellIndex);
    Spells().SetBattleSpells();
  }

  static void CastAt(const SpellSetting& spell, Vec2 point) {
    Spells().StartSpellAim(spell);
    if (!Spells().isCast) return;
    Spells().AimAt(point);
    Spells().CastAtAim();
  }

  // A plain walker of the life element with 1000 health, standing still.
  Enemy& Dummy(Vec2 position) {
    Enemy& enemy = SpawnAt("sporeling", position);
    enemy.curHealth = enemy.maxHealth = enemy.savedMaxHealth = 1000;
    return enemy;
  }

  const GlobalEffectSetting& Impose(std::vector<GameMod> mods) {
    sets_.emplace_back().modList = std::move(mods);
    GlobalEffectManager::instance->AddMod(sets_.back());
    return sets_.back();
  }

 private:
  std::deque<GlobalEffectSetting> sets_;
};

}  // namespace wk
