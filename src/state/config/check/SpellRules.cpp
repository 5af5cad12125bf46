/*
 * Checks the catalog's spells one by one for texts, icon, cost, actions and timing, then compares
 * their indices with each other. The rules only read the settings and report through ContentCheck.
 */
#include "state/config/Settings.h"
#include "state/config/SpellSetting.h"
#include "state/config/check/ContentCheck.h"

namespace wk {
namespace {

// How long a spell's finish lasts when it states no duration.
constexpr float kDefaultFinishSeconds = 0.5f;

void CheckSpell(ContentCheck& check, const SpellSetting& spell) {
  check.Text("Spells", spell.spellName_key);
  check.Text("Spells", spell.spellDescription_key);
  check.Given(spell.spellIcon, "spellIcon");
  check.That(spell.spellIndex >= 0, spell.spellIndex, "spellIndex must not be negative");
  check.Within(spell.manacost, 0, check.settings.maxMana, "manacost");
  // One filled action list is enough, whether it is for the move or for the finish.
  check.That(!spell.moveSpellActionList.empty() || !spell.finishSpellActionList.empty(), spell,
             "the spell does nothing");
  // A duration of 0 or less counts as not stated.
  const float finish = spell.finishActionDuration > 0 ? spell.finishActionDuration : kDefaultFinishSeconds;
  for (const float* delay : {&spell.finishActionDelay, &spell.showVisualEffectDelay}) {
    // The delay must be strictly shorter: without a stated duration 0.4 passes and 0.5 fails.
    check.That(*delay < finish, *delay, fmt::format("the delay outlasts the spell's finish of {} s", finish));
  }
}

}  // namespace

void CheckSpells(ContentCheck& check) {
  const auto spells = check.settings.catalog.All<SpellSetting>();
  for (const SpellSetting* spell : spells) CheckSpell(check, *spell);
  check.Unique(spells, &SpellSetting::spellIndex, "spellIndex");
}

}  // namespace wk
