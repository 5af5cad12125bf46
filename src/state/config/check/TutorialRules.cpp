/*
 * Checks that the tutorial's packs, characters and locations exist and that their contents fit
 * together. CheckTutorial first looks for gaps in the three enumerations, then walks the catalog,
 * with CheckPack calling CheckStep for each item of a pack.
 */
#include <algorithm>

#include "state/config/Settings.h"
#include "state/config/TutorialSetting.h"
#include "state/config/check/ContentCheck.h"

namespace wk {
namespace {

template <class Id>
void CheckAllThere(ContentCheck& check, int count, std::string_view folder) {
  // The ids are taken to run from 0 without gaps: a count of 3 looks for 0, 1 and 2. Each missing
  // record adds its own fault.
  for (int number = 0; number < count; ++number) {
    if (FindTutorialRecord(check.settings.catalog, static_cast<Id>(number))) continue;
    check.faults.push_back(fmt::format("tutorial/{}: number {} of the enumeration is missing", folder, number));
  }
}

void CheckStep(ContentCheck& check, const TutorialItem& step) {
  // A story step needs only its second text and leaves here, so the rules below hold for the other
  // steps alone.
  if (step.IsStory()) return check.Text("INTRO", step.text2_key);
  check.That(!step.MakesOffer(), step, "only a story step offers the nickname or the start reward");
  // A step may have no text at all, but a second text without a first is a fault.
  if (!step.text1_key.empty() || !step.text2_key.empty()) check.Text("TUTORIAL", step.text1_key);
  check.TextIfGiven("TUTORIAL", step.text2_key);
  if (step.actionObjectType == ActionObjectType::button_next_step) check.Given(step.text1_key, "text1_key");
  // Steps aimed at the next button or at a story need no object name; other targets do.
  const bool points =
      step.TargetType() != ActionObjectType::button_next_step && step.TargetType() != ActionObjectType::story;
  check.That(!points || !step.actionObjectName.empty(), step, "actionObjectName is missing");
}

void CheckPack(ContentCheck& check, const TutorialPack& pack) {
  check.Given(pack.items, "items");
  check.That(pack.hasPrewTutorPackCondition || pack.prewTutorPackConditions.empty(), pack,
             "conditions count only with hasPrewTutorPackCondition");
  for (const int& index : pack.skipIndex) check.Within(index, 0, std::ssize(pack.items) - 1, "a skipIndex");
  // A pack with a story step needs at least one stop for skipping, though not necessarily at that
  // step.
  if (std::ranges::any_of(pack.items, &TutorialItem::IsStory)) check.Given(pack.skipIndex, "skipIndex");
  for (int index = 0; const TutorialItem& step : pack.items) {
    CheckStep(check, step);
    // The index moves on here, once per step, so this line must run exactly once in each turn.
    // With a skipIndex of 2, only the third step may make an offer.
    const bool stopsSkipping = std::ranges::count(pack.skipIndex, index++) > 0;
    check.That(stopsSkipping || !step.MakesOffer(), step, "a step with an offer must be in skipIndex");
  }
}

}  // namespace

void CheckTutorial(ContentCheck& check) {
  CheckAllThere<TutorialPackType>(check, kTutorialPackCount, "packs");
  CheckAllThere<TutorialCharacter::Id>(check, TutorialCharacter::kCount, "characters");
  CheckAllThere<TutorialLocation::Id>(check, TutorialLocation::kCount, "locations");

  const Catalog& catalog = check.settings.catalog;
  for (const TutorialPack* pack : catalog.All<TutorialPack>()) CheckPack(check, *pack);
  for (const auto* character : catalog.All<TutorialCharacter>()) check.Text("PERSONS", character->characterName_key);
  for (const auto* location : catalog.All<TutorialLocation>()) check.Text("SCENES", location->locationName_key);
}

}  // namespace wk
