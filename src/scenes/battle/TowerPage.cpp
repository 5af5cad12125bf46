// The side panel's pages for a tower and for a unique building.

#include "battle/flow/WeatherPopup.h"
#include "battle/units/SkillManager.h"
#include "battle/units/Tower.h"
#include "battle/units/UpgradeUniqueBuildingPanel.h"
#include "scenes/battle/Hud.h"
#include "scenes/battle/TowerPanels.h"
#include "scenes/kit/Readouts.h"

namespace wk {
namespace {

// The number of rows is fixed at build time, so the page can show three modifiers at most.
constexpr int kModifierRows = 3;
constexpr float kButtonHeight = 88;

// A bar of one notch a level.
void AddLevelBar(const PageOfPanel& page, UpgradePanel& panel) {
  // The page is made without a title, and the panel writes the building's name into that heading.
  panel.towerName = page.title;
  const Node bar = AddBar(page.body, "ui/bar-green").Height(30);
  UpgradeBar& levels = bar.Add<UpgradeBar>();
  // Two fills lie in one trough: the green one from the bar itself serves as the highlight, and
  // the gold one is drawn over it. Green is seen only where it reaches beyond the gold.
  levels.highLight = bar["Fill"];
  levels.fill = AddImage(bar, "ui/bar-gold").Fill(4);
  levels.fill->fill = Image::Fill::horizontal;
  for (int level = 1; level < kTowerLevels; ++level) {
    // Rivets mark the borders between levels, not the ends. With five levels, say, they would
    // stand at 0.2, 0.4, 0.6 and 0.8; without the cast the integer division would put them all at
    // 0.
    AddImage(bar, "ui/rivet").Size(22).CentredAt({static_cast<float>(level) / kTowerLevels, 0.5f});
  }
  panel.upgradeBar = levels;
}

// The CanvasGroup goes to the panel, so it can fade the button as a whole, and the button is
// returned for the caller to attach its own handler.
Node AddUpgradeButton(Node row, UpgradePanel& panel, Face face) {
  const Node button = AddSmallButton(row, {"GameplayUI", "upgrade"}, face).Named("Upgrade");
  panel.upgradeButtonGroup = button.Size(kFit, kButtonHeight).Grow().Add<CanvasGroup>();
  return button;
}

SkillSlot& AddSkillSlot(Node grid, int number) {
  const Node cell = AddImage(grid).Named("Skill" + std::to_string(number)).Row(4).Pad({9, 6, 12, 6});
  SkillSlot& slot = cell.Add<SkillSlot>();
  slot.back = cell;
  // The list is positional: each sprite stands for one state of the slot, so the order has to be
  // kept.
  slot.backSprite = {"ui/card-locked", "ui/card-selected", "ui/button-small-green", "ui/card", "ui/well"};
  slot.avaibleTextColor = Palette::main;
  slot.unavaibleTextColor = Palette::completed.WithAlpha(0.6f);
  slot.icon = AddIcon(cell, {}, 46);
  slot.text = AddLabel(cell, {}, Style::label).FontSize(25).Wrap().Height(66).Grow();
  slot.learnedMark = AddIcon(cell, "icons/check", 36).At(Align::bottom_left, {34, 2});
  slot.button = cell.OnClick(slot, &SkillSlot::PressSkill);
  // The slot shows its state by its own sprites and text colours, and the button's greying would
  // be laid over them.
  slot.button->greysOut = false;
  return slot;
}

void AddSkills(Node parent) {
  const Node block = AddColumn(parent, 6).Named("Skills");
  SkillManager& skills = block.Add<SkillManager>();

  const Node bar = AddBar(block, "ui/bar-violet");
  skills.experienceFill = bar["Fill"];
  skills.experienceText = bar["Label"].Named("Experience").FontSize(26);
  // It fills the same bar as the experience text, so only one of the two should be visible.
  skills.noneText = AddLabel(bar, {"GameplayUI", "no_skills"}, Style::note).Wrap(false).Fill({12, 0});
  skills.expActiveIcon = AddIcon(bar, "icons/experience", 46).At(Align::left, {-4, 0});
  const Node count = AddImage(bar, "ui/badge-blue").Size(44).At(Align::right, {4, 0});
  skills.slotCountObj = count;
  skills.slotCountText = AddLabel(count, {}, Style::label).Fill();

  const Node grid = AddBox(block, "Slots").Grid({199, 80}, 6, 2);
  // All the slots that a tower can ever have are made at once, in order, and named from "Skill1"
  // on.
  for (int i = 1; i <= Tower::kMaxSkillSlots; ++i) skills.skillSlots.emplace_back(AddSkillSlot(grid, i));
}

WeatherStat& AddModifierRow(Node parent) {
  const Node row = AddRow(parent, 8);
  WeatherStat& stat = row.Add<WeatherStat>();
  stat.icon = AddIcon(row, {}, 40);
  stat.stat = AddLabel(row, {}, Style::label).FontSize(25).Wrap().Aligned(Align::left).Grow();
  stat.value = AddLabel(row, {}, Style::number).FontSize(28);
  return stat;
}

}  // namespace

// The page stays hidden, as AddSidePage leaves it. Its texts are mostly empty here and belong to
// the UpgradeTowerPanel, which is reused for whichever tower is selected.
void BuildTowerPanel(const Hud& hud) {
  const PageOfPanel page = AddSidePage(hud, "TowerPanel");
  UpgradeTowerPanel& panel = page.root.Add<UpgradeTowerPanel>();
  hud.ui.towerPanel = page.root;
  page.body.Column(8);
  AddLevelBar(page, panel);

  const Node stats = AddWell(page.body).Column(0, Align::centre).Pad({10, 4}).Grow();
  panel.statsObj = stats;
  // With no height of its own, the description lives on the spare room, of which it takes four
  // shares to each stat row's one. The rows keep at least their 40.
  panel.description = AddLabel(stats, {}, Style::note).Height(0).Grow(4);
  // One row for each entry of kAttackStats, in its order, so a row's index is also that of its
  // stat.
  for (std::size_t i = 0; i < kAttackStats.size(); ++i) panel.stats.push_back(AddStatRow(stats).Height(40).Grow());
  AddBasis(stats, "before_skills_weather");
  AddSkills(page.body);

  const Node buttons = AddRow(page.body, 6);
  const Node demolish = AddRoundButton(buttons, "icons/demolish", Face::fight, kButtonHeight).Named("Demolish");
  panel.demolishButton = demolish.OnClick(panel, &UpgradeTowerPanel::SelectDemolishButton);
  panel.demolishButtonGroup = demolish.Add<CanvasGroup>();
  panel.mineButton = AddRoundButton(buttons, "icons/stat-mine-mult", Face::plain, kButtonHeight)
                         .Named("Mining")
                         .OnClick(panel, &UpgradeTowerPanel::SelectMiningButton);
  // The panel keeps the button's image to swap its sprite between the blue and the green given
  // below.
  panel.upgradeButtonImage =
      AddUpgradeButton(buttons, panel, Face::secondary).OnClick(panel, &UpgradeTowerPanel::PressUpgradeButton);
  panel.upSprite = "ui/button-small-blue";
  panel.selectedCanUpSprite = "ui/button-small-green";
}

void BuildUniqueBuildingPanel(const Hud& hud) {
  const PageOfPanel page = AddSidePage(hud, "UniqueBuildingPanel");
  UpgradeUniqueBuildingPanel& panel = page.root.Add<UpgradeUniqueBuildingPanel>();
  hud.ui.uniqueBuildingPanel = page.root;
  page.body.Column(8);
  AddLevelBar(page, panel);
  // The picture has no height of its own and takes what the other parts of the page leave over.
  panel.picture = AddIcon(page.body).Size(380, 0).Grow();
  panel.towerDescription = AddLabel(page.body, {}, Style::note);

  const Node stats = AddWell(page.body).Column(4).Pad({10, 8});
  for (int i = 0; i < kModifierRows; ++i) panel.stats.emplace_back(AddModifierRow(stats));

  const Node price = AddWell(page.body).Pad({6, 6});
  panel.priceObject = price;
  // The price is laid out as a grid four cells wide, and its well is kept apart as `priceObject`,
  // so the panel can hide the price with its frame.
  panel.price = AddPrice(price, Style::smallLabel).Grid({96, 44}, 0, 4);

  const Node buttons = AddRow(page.body, 6);
  AddRoundButton(buttons, "icons/info", Face::secondary, kButtonHeight)
      .Named("About")
      .OnClick(panel, &UpgradeUniqueBuildingPanel::ShowPopup);
  AddUpgradeButton(buttons, panel, Face::confirm).OnClick(panel, &UpgradeUniqueBuildingPanel::PressUpgradeButton);
}

}  // namespace wk
