#pragma once

#include <vector>

#include "castle/MobDescriptionPopup.h"

namespace wk {

class BestiaryManager;
class SkeletonImage;

class BestiaryCard : public Component {
 public:
  Handle<Image> mobIcon, elementIcon, frame;
  Handle<Text> mobNameText;
  Handle<Object> selection;
  Handle<BestiaryManager> manager;
  const EnemySetting* setting = nullptr;

  void SetupItem(BestiaryManager& owner, const EnemySetting& enemy, bool isOpen);
  void SelectCardButton();
  void SetCardSelected(bool selected) { selection->SetActive(selected); }
};

// A card for every kind of enemy, and a description of those that the player has met.
class BestiaryManager : public Component {
 public:
  Handle<Object> cardParent;
  Template cardPref;
  Handle<Text> enemiesOpenCountText;
  Handle<Object> enemySidepanel, closedSidepanel;
  Handle<MobDescriptionPopup> description;
  // The selected enemy on the march, scaled to fit into `figureRoom`.
  Handle<SkeletonImage> figure;
  Vec2 figureRoom{0, 0};
  Handle<BestiaryCard> selectedCard;
  std::vector<Handle<BestiaryCard>> cardList;
  bool cardsSetuped = false;
  std::string cardsLanguage;

  static bool EnemyIsOpen(const EnemySetting& enemy);
  void SetupCards();
  void ClearCards();
  void SelectCard(BestiaryCard& card);
  void UpdateCardsSelectionState();
  void UpdateSidepanelInfo(const EnemySetting* enemy);

  void OnEnable() override;

 private:
  void ShowFigure(const EnemySetting& enemy);
};

}  // namespace wk
