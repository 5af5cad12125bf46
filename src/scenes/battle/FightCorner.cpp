/*
 * Lays out the fight, speed and skip buttons in the lower right corner of the controls. Each
 * builder makes the nodes, adds the component that runs them, hands it the parts it will change,
 * and connects the click to it. BuildFightCorner gives them one common box that fills the
 * controls, so their offsets are all measured from the same corner.
 */
#include "battle/flow/BattleControls.h"
#include "battle/flow/WaitWaveSkipButton.h"
#include "engine/animation/Animator.h"
#include "scenes/battle/HudParts.h"

namespace wk {
namespace {

void AddFace(Node button, std::string name, Sprite icon, const char* key) {
  const Node face = AddBox(button, std::move(name)).Fill();
  AddIcon(face, icon, 84).At(Align::centre, {0, 28});
  AddLabel(face, {"Hud", key}, Style::button).FontSize(40).Size(136, 50).At(Align::centre, {0, -36});
}

// Both faces fill the same button, one over the other; which of them shows is left to the code
// that runs it.
void AddFightButton(Node corner) {
  const Node holder = AddBox(corner, "FightHolder").Size(236).At(Align::bottom_right, {-8, 6});
  AddGlow(holder, 420, Color::Hex(0xFFC850));
  const Node button = AddImage(holder, "ui/button-fight").Named("Fight").Fill();
  AddFace(button, "ToPlay", "icons/swords", "fight");
  AddFace(button, "ToPause", "icons/pause", "pause");
  FightButton& fight = holder.Add<FightButton>();
  fight.anim = holder.Add<Animator>("hud/fight");
  // It has sounds of its own.
  button.Add<Button>().onClick.Add(&fight, &FightButton::PressButton);
}

void AddSpeedButton(Node corner) {
  // The fight holder is 236 wide and ends 8 from the edge, so an offset of 244 puts this button
  // right beside it.
  const Node button =
      AddImage(corner, "ui/button-round-blue").Named("Speed").Size(112).At(Align::bottom_right, {-244, 12});
  GameSpeedButton& speed = button.Add<GameSpeedButton>();
  speed.speedText = AddLabel(button, {}, Style::number).FontSize(36).Fill({18, 0, 18, 4});
  button.Add<Button>().onClick.Add(&speed, &GameSpeedButton::PressButton);
}

void AddSkipButton(Node corner) {
  // Sits above the speed button, which reaches up to 12 + 112 = 124; starting at 132 leaves a gap
  // of 8.
  const Node holder = AddBox(corner, "SkipHolder").Size(236, 100).At(Align::bottom_right, {-244, 132});
  const Node button = AddImage(holder, "ui/button-small-green").Named("SkipWave").Fill().Hidden();
  button.Column(0, Align::centre).Pad({14, 6, 14, 14});
  AddLabel(button, {"Hud", "next_wave"}, Style::name).FontSize(25);
  const Node countdown = AddRow(button, 8);
  AddIcon(countdown, "icons/skip", 40);

  // The component and the animator sit on the holder, which stays active while the button inside
  // it is hidden.
  WaitWaveSkipButton& skip = holder.Add<WaitWaveSkipButton>();
  skip.timerText = AddLabel(countdown, {}, Style::number).Named("Countdown").FontSize(36);
  skip.buttonObj = {button};
  skip.anim = holder.Add<Animator>("hud/skip");
  button.OnClick(skip, &WaitWaveSkipButton::SkipWaitWave);
}

}  // namespace

void BuildFightCorner(const Hud& hud) {
  const Node corner = AddBox(hud.controls, "FightCorner").Fill();
  AddFightButton(corner);
  AddSpeedButton(corner);
  AddSkipButton(corner);
}

}  // namespace wk
