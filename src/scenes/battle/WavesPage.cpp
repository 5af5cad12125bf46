/*
 * Lays out the side page that lists the waves, with their enemies and rewards. BuildWavesPanel
 * makes the page once and gives the panel two templates, from which wave rows and enemy entries
 * are built when needed. A row holds an empty grid as the parent for enemy entries, but its reward
 * cells are made in advance. The builders only place nodes and link them to components, which
 * supply the contents.
 */
#include "battle/flow/WavesPanel.h"
#include "castle/MobDescriptionPopup.h"
#include "scenes/battle/HudParts.h"
#include "state/ResourcePanel.h"

namespace wk {
namespace {

// The seven materials, the four items and a volume.
constexpr int kRewardSlots = 12;

void BuildEnemyEntry(Object& object) {
  const Node entry = Node(object).Size(88);
  EnemyItem& item = entry.Add<EnemyItem>();
  AddImage(entry, "ui/cell-backdrop").Fill().Tint(Palette::completed);
  // A dark copy of the icon under it. The insets 8 + 4 and 10 + 2 add up to 12, as 6 + 6 do for
  // the icon, so the copy has the same size and is only shifted.
  item.blur = AddIcon(entry).Fill({8, 10, 4, 2}).Tint(Palette::ink.WithAlpha(0.5f));
  item.icon = AddIcon(entry).Fill(6);
  AddImage(entry, "ui/cell-frame").Fill().Tint(Palette::completed);
  item.countText = AddLabel(entry, {}, Style::label).Named("Count").At(Align::bottom_right, {-4, 0});
  entry.OnClick(item, &EnemyItem::ShowMobDescription);
}

void BuildWaveRow(Object& object) {
  const Node card = AddStrip(Node(object).Row()).Grow().Column(6).Pad({16, 12, 16, 14});
  WaveInfoItem& row = object.Add<WaveInfoItem>();
  const Node header = AddRow(card, 8).Height(40);
  row.waveNumberText = AddLabel(header, {}, Style::heading).Aligned(Align::left).Grow();
  row.isCurWave = AddAmount(header, "icons/swords", {"Hud", "current_wave"}, Style::label).Named("Current");
  row.mobItemParent = AddBox(card, "Enemies").Grid({88, 88}, 6).Aligned(Align::top_left);

  const Node rewards = AddBox(card, "Rewards").Grid({52, 52}, 4).Aligned(Align::top_left);
  for (int slot = 0; slot < kRewardSlots; ++slot) {
    // Each cell starts hidden, so a wave with three rewards needs to show just three of the
    // twelve.
    const Node cell = AddImage(rewards).Named("Reward").Hidden();
    ResourceItem& item = cell.Add<ResourceItem>();
    item.back = cell;
    item.icon = AddIcon(cell).Fill(7);
    row.resourceItems.push_back(item);
  }
}

}  // namespace

void BuildWavesPanel(const Hud& hud) {
  const PageOfPanel page = AddSidePage(hud, "WavesPanel", {"Hud", "waves"});
  WavesPanel& panel = hud.sidePanel.Add<WavesPanel>();
  hud.ui.wavesPanel = panel;
  panel.panel = page.root;
  panel.waveItemParent = AddPageList(page, 8);
  panel.waveItemPref = {"Wave", BuildWaveRow};
  panel.enemyItemPref = {"EnemyEntry", BuildEnemyEntry};
  const Node back = AddSmallButton(page.body, {"Hud", "objectives"}, Face::plain, "icons/quests").Named("CloseWaves");
  back.Width(kFit).OnClick(hud.ui, &UIManager::CloseWavePanel);
}

}  // namespace wk
