#include "battle/flow/BattleControls.h"
#include "battle/flow/TimerIndicator.h"
#include "engine/animation/Animator.h"
#include "scenes/battle/HudParts.h"

// What hangs over the field: the time limit, the first hints and the banner of a met objective under the top bar,
// and below, the notice of a tap that did nothing.
// None of it stops a touch.
namespace wk {
namespace {

Node AddPlaque(Node parent, std::string name, Sprite icon, float iconSize) {
  const Node plaque = AddImage(parent, "ui/tooltip").Named(std::move(name)).Row(14).Pad({22, 12, 30, 14});
  AddIcon(plaque, icon, iconSize);
  return plaque;
}

Node AddTimer(Node parent) {
  const Node timer = AddPlaque(parent, "MissionTimer", "icons/time", 52).CentredAt(Align::top_left, {130, -140});
  AddGlow(timer, 0, Palette::bad).Size(380, 170)->SetSiblingIndex(0);
  TimerIndicator& indicator = timer.Hidden().Add<TimerIndicator>();
  indicator.text = AddLabel(timer, {}, Style::number).FontSize(42).Width(112);
  indicator.anim = timer.Add<Animator>("hud/timer");
  return timer;
}

Node AddHint(Node parent, std::string name, Sprite icon, const char* key) {
  const Node hint = AddPlaque(parent, std::move(name), icon, 52).At(Align::top, {0, -100}).Hidden();
  AddLabel(hint, {"Hud", key}, Style::name).FontSize(32);
  hint.Add<Animator>("hud/hint");
  return hint;
}

void AddBanner(const Hud& hud) {
  const Node banner = AddPlaque(hud.controls, "ObjectiveBanner", {}, 84).At(Align::top, {0, -190});
  hud.ui.targetCompletedIcon = banner["Icon"];
  const Node words = AddColumn(banner, 0, Align::left);
  AddLabel(words, {"Hud", "objective_met"}, Style::heading).Aligned(Align::left);
  hud.ui.targetCompletedText = AddLabel(words, {}, Style::label).Named("Objective").Aligned(Align::left);
  AddIcon(banner, "icons/check", 72).Named("Check");
  hud.ui.targetCompletedAnim = banner.Add<Animator>("hud/banner");
}

// Why a tap did nothing: a locked tower, a spell before the battle runs. It stands where the aim's hint does, in the
// one place that the side panel and the corner buttons leave free on every screen.
void AddTapNotice(const Hud& hud) {
  const Node notice = AddPlaque(hud.controls, "TapNotice", {}, 52).At(Align::bottom, {0, 24});
  hud.ui.noticeIcon = notice["Icon"];
  hud.ui.noticeText = AddLabel(notice, {}, Style::name).FontSize(30).MaxWidth(560).Wrap().Named("Notice");
  hud.ui.noticeAnim = notice.Add<Animator>("hud/notice");
}

}  // namespace

void BuildNotices(const Hud& hud) {
  hud.ui.missionTimerObj = AddTimer(hud.controls);
  OpeningHints& hints = hud.controls.Add<OpeningHints>();
  hints.buildHint = AddHint(hud.controls, "BuildHint", "icons/hammer", "hint_build");
  hints.fightHint = AddHint(hud.controls, "FightHint", "icons/swords", "hint_fight");
  AddBanner(hud);
  AddTapNotice(hud);
}

}  // namespace wk
