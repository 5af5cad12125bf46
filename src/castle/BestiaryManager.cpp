/*
 * Builds a card for each enemy and shows the selected one in a side panel, either as a description
 * with a walking figure or as a closed panel if it has not been met. A press on a card goes to
 * SelectCard, which marks the cards and then updates the panel. The cards stay between openings
 * and are built again when the language changes, since their names are stored as finished text.
 */
#include "castle/BestiaryManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/WaveGenerator.h"
#include "engine/animation/Skeleton.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {

void BestiaryCard::SetupItem(BestiaryManager& owner, const EnemySetting& enemy, bool isOpen) {
  const Settings& settings = *DataManager::setting;
  manager = owner;
  // Kept as a pointer, so the setting has to outlive the card.
  setting = &enemy;
  Owner().name = enemy.id;
  elementIcon->Owner().SetActive(isOpen);
  elementIcon->sprite = settings.elementIcon[enemy.element];
  mobIcon->sprite = isOpen ? enemy.bestiaryOpenIcon : enemy.bestiaryClosedIcon;
  // A closed card keeps the frame of its prefab.
  if (isOpen) frame->sprite = enemy.frame;
  mobNameText->text = isOpen ? Localize("Mobs", enemy.enemyName_key) : "????????";
  mobNameText->color = isOpen ? settings.whiteTextColor : settings.greyTextColor;
}

void BestiaryCard::SelectCardButton() { manager->SelectCard(*this); }

bool BestiaryManager::EnemyIsOpen(const EnemySetting& enemy) {
  constexpr std::string_view kAlwaysMet[] = {"0", "1", "4", "5", "66", "67"};
  // The listed keys count as met from the start; other enemies need a stored mark under their
  // MetKey.
  return std::ranges::count(kAlwaysMet, enemy.enemyName_key) || Preferences::Get().Has(WaveGenerator::MetKey(enemy));
}

void BestiaryManager::OnEnable() {
  SetupCards();
  // Needs at least one enemy in the settings, as an empty list has no front.
  SelectCard(*cardList.front());
}

void BestiaryManager::SetupCards() {
  if (cardsSetuped && cardsLanguage == LocalizationManager::Language()) return;
  cardsLanguage = LocalizationManager::Language();
  ClearCards();
  int met = 0;
  for (const EnemySetting* enemy : DataManager::setting->enemySettings) {
    const bool open = EnemyIsOpen(*enemy);
    cardList.emplace_back(cardPref.Instantiate<BestiaryCard>(*cardParent))->SetupItem(*this, *enemy, open);
    // Adds 1 for an open enemy and 0 for a closed one.
    met += open;
  }
  enemiesOpenCountText->text = fmt::format("{} {}", Localize("Bestiary", "2"), met);
  cardsSetuped = true;
}

void BestiaryManager::ClearCards() {
  cardParent->DestroyChildren();
  cardList.clear();
}

void BestiaryManager::SelectCard(BestiaryCard& card) {
  // Set first, because the cards are compared with it next.
  selectedCard = card;
  UpdateCardsSelectionState();
  UpdateSidepanelInfo(card.setting);
}

void BestiaryManager::UpdateCardsSelectionState() {
  for (const Handle<BestiaryCard>& card : cardList) card->SetCardSelected(card == selectedCard);
}

void BestiaryManager::UpdateSidepanelInfo(const EnemySetting* enemy) {
  if (!enemy) return;
  const bool met = EnemyIsOpen(*enemy);
  enemySidepanel->SetActive(met);
  closedSidepanel->SetActive(!met);
  if (!met) return;
  // Hides a tooltip that may still be open from the enemy shown before.
  description->rankTooltip->SetActive(false);
  description->UpdatePopup(enemy);
  ShowFigure(*enemy);
}

void BestiaryManager::ShowFigure(const EnemySetting& enemy) {
  constexpr float kLargestScale = 2;
  const Rect bounds = Sprite(enemy.look.rig).Bounds();
  // The smallest limit wins: a room of 200 by 300 and a rig 400 wide that reaches up to 100 give
  // min(2, 0.5, 3) = 0.5. Height is measured from the rig's origin to its top, not over its full
  // size.
  const float scale = std::min({kLargestScale, figureRoom.x / bounds.Size().x, figureRoom.y / bounds.max.y});
  figure->Owner().localScale = Vec2(scale);
  figure->SetRig(enemy.look.rig);
  figure->Play("walk", true);
}

}  // namespace wk
