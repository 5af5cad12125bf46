/*
 * Builds two pieces of interface as trees of nodes and hands the parts that change later to the
 * components that drive them. AddRewardPanel puts a GiveRewardManager on the menu canvas and hangs
 * a dim panel among the popups, with a chest above a grid of prizes. The prizes are not built
 * here: the manager receives a template whose builder is BuildPrize. AddChests puts the
 * ChestRewardGenerator on the same canvas and builds the chest details window, whose lists of
 * labels follow the order of the settings.
 */
#include "campaign/ChestRewardGenerator.h"
#include "campaign/GiveRewardManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"
#include "frame/MenuManager.h"
#include "frame/PanelAudioLink.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/rewards/RewardPieces.h"
#include "state/DataManager.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// Both the prize and the cells of its grid take this size, so the two stay in step.
constexpr Vec2 kPrizeSize{186, 218};

void BuildPrize(Object& object) {
  GiveRewardItem& item = Node(object).Size(kPrizeSize.x, kPrizeSize.y).Add<GiveRewardItem>();
  // The component sits on the outer object and the look on this hidden child, so hiding or
  // animating the look leaves the place in the grid alone.
  const Node prize = AddBox(object, "Prize").Fill().Hidden();
  prize.Add<CanvasGroup>();
  prize.Add<Animator>("reward-prize");
  const Node cell = AddBox(prize, "Cell").At(Align::top);
  AddGlow(cell, 290, Color::Hex(0xFFC850, 0.5f));
  FillRewardCell(cell, item, 150);
  AddParticleImage(cell, "Burst", "ui/burst");
  item.nameText = AddLabel(prize, {}, Style::label).Wrap().Along(Align::bottom, 62).Aligned(Align::top);
}

// It rattles while the panel waits, and bursts open with the first prize.
void AddBurstingChest(Node column, GiveRewardManager& manager) {
  const Node stage = AddBox(column, "Stage").Size(330, 290);
  AddShine(stage, 1100);
  manager.shutChestImage = AddIcon(stage).Named("Shut").Fill();
  // Both pictures fill the same stage. The open one starts hidden, and its burst, being its child,
  // stays out of sight with it.
  const Node open = AddIcon(stage).Named("Open").Fill().Hidden();
  manager.openChestImage = open;
  manager.ordinaryChest = {"items/chest", "items/chest-open"};
  manager.premiumChest = {"items/chest-premium", "items/chest-premium-open"};
  AddParticleImage(open, "Burst", "ui/burst")->localScale = {2, 2};
  stage.Add<Animator>("reward-chest");
}

}  // namespace

void AddRewardPanel(const Menu& menu) {
  GiveRewardManager& manager = menu.canvas.Add<GiveRewardManager>();
  const Node panel = AddTint(menu.popups, "RewardPanel");
  panel.Get<Backdrop>().color = Palette::dim.WithAlpha(0.9f);
  panel.Add<PanelAudioLink>(PanelAudioLink::PanelType::panel);
  manager.rewardPanel = panel;
  AddParticleImage(panel, "Motes", "ui/motes");

  const Node column = AddColumn(panel, 22, Align::centre).At(Align::centre).Pad({0, 110, 0, 0});
  AddBurstingChest(column, manager);
  AddRibbon(column, {"Modals", "reward"}).At(Align::top);
  manager.itemParent = AddBox(AddRow(column), "Prizes").Grid(kPrizeSize, 4, 9).Aligned(Align::top_left);
  // A name and a builder, from which prizes can be made later under itemParent.
  manager.itemPref = {"Reward", BuildPrize};
  AddButton(AddRow(column), {"Modals", "take"})
      .Named("TakeReward")
      .MinWidth(400)
      .OnClick(manager, &GiveRewardManager::GetRewardAndClose);
}

void AddChests(const Menu& menu) {
  menu.canvas.Add<ChestRewardGenerator>();

  // The settings are dereferenced while the menu is being built, so DataManager::setting must be
  // set by then.
  const Settings& settings = *DataManager::setting;
  const WindowParts modal = menu.Modal("Modal Chest Details", {}, 1040);
  ChestDescriptionPopup& popup = modal.root.Add<ChestDescriptionPopup>();
  menu.manager.chestRewardPopup = popup;
  popup.titleText = modal.title;
  modal.body.Column(16);

  const Node figures = AddWell(modal.body).Pad(18);
  popup.rewardNumberText = AddLabel(figures, {}, Style::name).Named("Slots").Grow();
  popup.itemDropChanceText = AddLabel(figures, {}, Style::name).Named("ItemChance").Grow();

  AddHeading(modal.body, {"Modals", "chest_volumes"});
  const Node qualities = AddRow(modal.body, 40).Named("Qualities");
  for (int quality = 0; quality < kVolumeQualityCount; ++quality) {
    const Node column = AddColumn(qualities, 4);
    AddIcon(AddImage(column, settings.itemBackByQuality[quality]).Size(128), settings.volumeIconsByQuality[quality])
        .Fill(18);
    // One label for each quality, pushed in ascending order, so the index in rarityChancesTexts is
    // the quality.
    popup.rarityChancesTexts.push_back(AddLabel(column, {}, Style::number));
  }

  AddHeading(modal.body, {"Modals", "chest_bonuses"});
  // The assignment replaces the list and the copy below appends to it, so the medal sciences come
  // first and the drawing sciences after them.
  popup.sciences = settings.talantMedalChanceSciences;
  std::ranges::copy(settings.drawingChanceSciences, std::back_inserter(popup.sciences));
  const Node bonuses = AddBox(modal.body, "Bonuses").Grid({440, 42}, 8, 2);
  // The bound is inclusive, which gives one label more than there are sciences: five sciences make
  // six labels, and an empty list still makes one.
  for (std::size_t line = 0; line <= popup.sciences.size(); ++line) {
    popup.activeBonusesTexts.push_back(AddLabel(bonuses, {}, Style::label).Aligned(Align::left));
  }
}

}  // namespace wk
