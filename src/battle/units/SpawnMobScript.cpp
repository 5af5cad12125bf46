/*
 * Start gives each kind of the spawner a button with its name and picture, and pressing it passes
 * that kind back to the spawner. The list is read once, so kinds added later get no button.
 */
#include "battle/units/SpawnMobScript.h"

#include "battle/units/EnemySpawner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "state/config/EnemySetting.h"

namespace wk {

void SpawnMobButton::SpawnMob() { spawner->SpawnEnemy(*setting, false); }

void SpawnMobScript::Start() {
  for (const EnemySetting* kind : spawner->allEnemies) {
    SpawnMobButton& button = buttonPref.Instantiate<SpawnMobButton>(*buttonParent);
    button.setting = kind;
    button.spawner = spawner;
    button.text->text = Localize("Mobs", kind->enemyName_key);
    button.icon->sprite = kind->icon;
    buttons.emplace_back(button);
  }
}

}  // namespace wk
