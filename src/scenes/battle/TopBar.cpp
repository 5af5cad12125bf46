/*
 * Lays out the bar at the top of the battle: resources on the left, then a spring that pushes the
 * castle's health and the wave counter to the right. Each readout gets a component holding the
 * labels and animators that it updates, and the last two also answer clicks, the health by opening
 * the castle's panel and the counter by showing the waves.
 */
#include <algorithm>

#include "battle/flow/IndicatorWaweCount.h"
#include "battle/units/HealthIndicator.h"
#include "engine/animation/Animator.h"
#include "scenes/ResourceBar.h"
#include "scenes/battle/HudParts.h"
#include "state/MissionProgress.h"

namespace wk {
namespace {

void AddCastleHealth(Node row) {
  // The sizes fit into each other. The trough is 8 wider than kSlide and the window is inset by 4
  // on each side, so the window is exactly kSlide wide and 34 high, the size of the fill. The bar
  // empties by sliding, and the mask cuts off what leaves the window, so a change to one size must
  // be carried through the others.
  const Node health = AddBox(row, "CastleHealth").Size(HealthIndicator::kSlide + 60, 64);
  const Node trough = AddImage(health, "ui/bar-trough").Size(HealthIndicator::kSlide + 8, 42).At(Align::right);
  const Node window = AddBox(trough, "Window").Fill(4);
  window.Add<Mask>();

  HealthIndicator& indicator = health.Add<HealthIndicator>();
  indicator.barType = HealthIndicator::BarType::move;
  indicator.hp_bar = AddImage(window, "ui/bar-red").Named("Fill").Size(HealthIndicator::kSlide, 34).At(Align::centre);
  indicator.text = AddLabel(trough, {}, Style::number).Named("Health").Fill();
  AddIcon(health, "icons/shield", 80).At(Align::left, {-2, -2});
  indicator.anim = health.Add<Animator>("hud/health");
  health.OnClick(indicator, &HealthIndicator::OpenCastlePanel);
}

void AddWaveCounter(Node row, UIManager& ui) {
  const Node counter = AddCounter(row, "icons/skull", {"GameplayUI", "36"}).Named("WaveCounter").Row(10).MinWidth(250);
  counter.Pad({70, 0, 18, 0})["Label"].Tint(Palette::highlight).Get<Text>().style = Style::heading.text;
  const Node number = AddLabel(counter, "0", Style::number).Named("WaveNumber");

  const std::vector<TargetSetting>& targets = CurrentMission().targets;
  // The goal is shown only if clearing waves is the mission's sole objective: with wavesToWin at
  // 10 the counter starts as "0 / 10", while with a second objective it shows the number alone.
  const auto goal = std::ranges::find(targets, TargetSetting::TargetType::kill_waves, &TargetSetting::targetType);
  // With other objectives open, the waves go on past their own.
  if (goal != targets.end() && targets.size() == 1)
    AddLabel(counter, "/ " + std::to_string(goal->wavesToWin), Style::number);

  // The glow is made last but moved to second place among the children, so that it lies behind the
  // texts.
  AddGlow(counter, 190).At(Align::left, {-64, 0})->SetSiblingIndex(1);
  IndicatorWaweCount& indicator = counter.Add<IndicatorWaweCount>();
  indicator.text = number;
  indicator.anim = counter.Add<Animator>("hud/wave");
  counter.OnClick(ui, [&ui] { ui.ShowWavesInfo(true); });
}

}  // namespace

void BuildTopBar(const Hud& hud) {
  const Node safe = AddSafeArea(hud.topBar, "Readouts");
  // The menu's button hangs over the right end.
  const Node row = AddRow(safe, 12, Align::left).Fill({14, 0, 128, 6});
  AddResourceBar(row, kMaterials, true);
  AddSpring(row);
  AddCastleHealth(row);
  AddWaveCounter(row, hud.ui);
}

}  // namespace wk
