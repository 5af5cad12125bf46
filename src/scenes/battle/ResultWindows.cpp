/*
 * Builds the windows that end a battle: three outcome panels for a win, a loss and a retreat, each
 * with a shade and an animated herald, and one ResultPanel with the figures, spoils and buttons
 * that serve them all. Most parts are made hidden with a "pop" animator, so a panel reveals them
 * one after another just by activating them. The builders only lay out objects and store them in
 * the panels' fields; the texts and figures are left empty for the panels to fill. All the heights
 * come from the constants below, so that the separately built windows fit together on one screen.
 */
#include "scenes/battle/ResultWindows.h"

#include "battle/flow/AddCounter.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/ResultPanel.h"
#include "battle/flow/WinPanel.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/particles/Particles.h"
#include "frame/LocalizationManager.h"
#include "scenes/battle/Hud.h"
#include "scenes/kit/Kit.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// The kit has a function of the same name.
using CountUp = class AddCounter;

// Heights above the middle of the screen.
constexpr float kEmblemY = 340;
constexpr float kTitleY = 178;
// The trophies, the "no trophies" text and the reason for a loss all stand at this height, so only
// one of them should be shown at a time.
constexpr float kTrophiesY = 42;
// With a board 320 high this spans -36 to -356. The trophy cells, 128 high around 42, reach down
// to -22 and so just clear it; a change to one of these numbers has to keep that gap.
constexpr float kBoardY = -196;
constexpr float kButtonsY = -440;

constexpr float kEmblemScale = 0.88f;
constexpr Vec2 kBoardSize{1280, 320};
// Eight cells of 128 with gaps of 20 take 1164, which stays within the board's width of 1280.
constexpr int kTrophyCells = 8;

// Unfolds the coat of arms when it is shown, and then lets it sway.
class EmblemPlayer : public Component {
 public:
  // Runs at every activation, so the emblem unfolds anew each time its panel is shown. The looped
  // "idle" starts only once "appear" has reported its end.
  void OnEnable() override {
    SkeletonImage& emblem = Owner().Require<SkeletonImage>();
    emblem.Play("appear");
    Listen(emblem.onComplete, [&emblem] { emblem.Play("idle", true); });
  }
};

// What sets one outcome's herald apart from another's. The title is a key in the "Results" texts,
// and the emblem names a skeleton.
struct Mood {
  const char* emblem;
  const char* title;
  Sprite ribbon;
  Color light;
  const char* air;  // particles
};

// Centres the node at a height measured from the middle of its parent, which is the middle of the
// screen only for parents that fill it.
Node Place(Node node, float y) { return node.CentredAt(Align::centre, {0, y}); }

// Hidden, and springs up when it is shown.
Node Popping(Node node) {
  node.Hidden().Add<Animator>("pop");
  return node;
}

// The emblem over its title. It opens in the middle of the screen, and a result with figures then makes room for them.
Node AddHerald(Node parent, const Mood& mood, const char* clipSet = "result-herald") {
  const Node herald = AddBox(parent, "Herald").Fill();
  AddParticleImage(herald, "Particles", mood.air);
  // The rays, glow, emblem and title all hang from this point, so a clip can move them as one.
  const Node arms = AddPoint(herald, "Arms", {0, kEmblemY});
  Place(AddGlow(arms, 1000, mood.light, "ui/rays").Named("Rays"), 0).Add<Animator>("turning");
  Place(AddGlow(arms, 760, mood.light), 0);
  const Node emblem = AddPoint(arms, "Emblem");
  emblem->localScale = Vec2{kEmblemScale};
  emblem.Add<SkeletonImage>(mood.emblem);
  emblem.Add<EmblemPlayer>();
  // The ribbon's parent already stands at kEmblemY, so the title's height is taken relative to it:
  // 178 - 340 puts it 162 below the emblem's centre.
  Place(AddRibbon(arms, {"Results", mood.title}, 116, mood.ribbon).Named("Title").MinWidth(700), kTitleY - kEmblemY);
  herald.Add<Animator>(clipSet);
  return herald;
}

// The shade is switched on here, but the outcome around it is hidden, so both appear together when
// the panel is activated.
Node AddOutcome(const Hud& hud, std::string name) {
  const Node outcome = AddBox(hud.windows, std::move(name)).Fill().Hidden();
  AddTint(outcome, "Shade")->SetActive(true);
  return outcome;
}

// Two objects are hidden here. The slot holds the trophy's place in the row, and the content
// inside it carries the pop, so the room can be made first and the trophy sprung into it later
// through `toEnable`. Nothing is seen until both are active.
RewardItem& AddTrophy(Node row) {
  const Node slot = AddBox(row, "Trophy").Size(128).Hidden();
  const Node content = Popping(AddBox(slot, "Content").Fill());
  Place(AddGlow(content, 240), 0);
  const Node cell = Place(AddCell(content), 0);
  AddParticleImage(content, "Particles", "ui/burst");
  cell["Back"].Tint({});
  cell["Rim"].Hidden();

  RewardItem& item = slot.Add<RewardItem>();
  item.toEnable = content;
  item.background = cell["Back"];
  item.icon = cell["Icon"];
  item.countText = cell["Label"];
  return item;
}

Node AddWinPanel(const Hud& hud) {
  constexpr Color kGold = Color::Hex(0xFFC850, 0.6f);
  const Node root = AddOutcome(hud, "WinPanel");
  WinPanel& panel = root.Add<WinPanel>();
  // Both heralds are built and hidden, and the panel shows the one that suits. The first victory's
  // uses the clip set for a herald that stands alone.
  panel.normalEmblem = AddHerald(root, {"results/victory", "victory", "ui/ribbon", kGold, "results/confetti"}).Hidden();
  panel.tutorEmblem =
      AddHerald(root, {"results/first-victory", "first_victory", "ui/ribbon-blue", kGold, "results/confetti"},
                "result-herald-alone")
          .Hidden();
  const Node trophies = Place(AddRow(root, 20).Named("Trophies"), kTrophiesY);
  // The cells are made once, here, so the panel has eight at most to fill.
  for (int cell = 0; cell < kTrophyCells; ++cell) panel.artifactItem.push_back(AddTrophy(trophies));
  panel.noRewardText = Popping(Place(AddLabel(root, {"Results", "no_trophies"}, Style::heading), kTrophiesY));
  return root;
}

// The counter and its animator go on the holder, so the whole well reacts while the label counts.
// The burst of particles waits hidden for the counter to switch it on.
CountUp& MakeCounter(Node holder, Node label) {
  CountUp& counter = holder.Add<CountUp>();
  holder.Add<Animator>("result-counter");
  counter.countText = label;
  counter.particlesObj = AddParticleImage(holder, "Particles", "results/counted").Hidden();
  return counter;
}

// A well with an icon, a caption and the "Figure".
Node AddFigure(Node row, Sprite icon, const char* caption) {
  const Node well = AddWell(row).Named(caption).Size(376, 84).Pad({20, 8});
  AddIcon(well, icon, 60);
  AddLabel(well, {"Results", caption}, Style::heading).Aligned(Align::left).Grow();
  AddLabel(well, {}, Style::number).Named("Figure").FontSize(42).Aligned(Align::right);
  return well;
}

Node AddCorners(Node board) {
  const Node corners = AddBox(board, "Corners").Fill(-14);
  for (const Vec2 side : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
    // One picture serves all four corners by mirroring. For the top left, side {-1, 1} gives the
    // anchor {0, 1}, an offset of {50, -50} inwards and a scale of {1, 1}; for the bottom right,
    // {1, -1} gives the anchor {1, 0}, the offset {-50, 50} and the scale {-1, -1}.
    const Node corner = AddIcon(corners, "ui/frame-corner", 108).CentredAt(side * 0.5f + 0.5f, side * -50.f);
    corner->localScale = {-side.x, side.y};
  }
  return Popping(corners);
}

// Two rows share the board: the figures, 84 high, and the spoils, 144 high, which with the gap of
// 16 come to 244 of its 320. Each row pops by itself, and so do the corners, so the panel can
// bring them in by turns.
void AddFigures(Node content, ResultPanel& panel) {
  const Node board = Place(AddBoard(content).Size(kBoardSize.x, kBoardSize.y), kBoardY).Column(16, Align::centre);
  const Node figures = Popping(AddRow(board, 20).Named("Figures"));
  panel.scoreCont = figures;
  panel.timeText = AddFigure(figures, "icons/time", "time")["Figure"];
  panel.waveText = AddFigure(figures, "icons/flag", "waves")["Figure"];
  const Node score = AddFigure(figures, "icons/star", "score");
  panel.score = MakeCounter(score, score["Figure"]);

  const Node spoils = Popping(AddRow(board, 16).Named("Spoils"));
  panel.resCont = spoils;
  for (const ResourceType material : kMaterials) {
    const Node well = AddWell(spoils).Size(153, 144).Column(2, Align::centre);
    AddIcon(well, DataManager::setting->resourceDatas[material].icon, 80);
    // Keyed by material, so the panel finds a counter by its resource and not by its place in the
    // row.
    panel.counters[material] = MakeCounter(well, AddLabel(well, {}, Style::number).Named("Figure").FontSize(38));
  }
  panel.cornersCont = AddCorners(board);
}

// As they stand they serve a battle that was ended; a win or a loss changes them.
void AddButtons(Node content, ResultPanel& panel, GameManager& game) {
  const Node row = Popping(Place(AddRow(content, 28).Named("Buttons"), kButtonsY));
  panel.buttonCont = row;
  AddButton(row, {"Results", "to_map"}, Face::plain, "icons/map").Named("ToMap").OnClick(game, &GameManager::LoadMenu);

  const Node extra = AddButton(row, {}, Face::secondary).Named("Extra").Hidden();
  extra.Add<Animator>("beckon");
  // Both fields refer to the same button, so a change made through one shows in the other.
  panel.button2 = panel.adRewardMultipleButton = extra;
  panel.adRewardMultipleButtonGroup = extra.Add<CanvasGroup>();
  panel.button2_text = extra["Label"];
  panel.x2_TextObj = AddLabel(extra, "x1.5", Style::number).FontSize(42).Tint(Palette::highlight);

  const Node onward =
      AddButton(row, Localize("GameplayUI", "34")).Named("Onward").OnClick(game, &GameManager::RestartScene);
  panel.button1 = onward;
  panel.button1_text = onward["Label"];
  panel.energyPriceText = AddAmount(onward, "icons/energy").Named("Price")["Label"].FontSize(40);
  // This must run before the round button is added: it resizes every child that the row has so
  // far, and would stretch that one to 340 too.
  for (const auto& button : row->Children()) Node(*button).Width(kFit).MinWidth(340);
  panel.aboutNextButton = AddRoundButton(row, "icons/info").Named("AboutNext").Hidden().OnClick([] {
    UIManager::instance->OpenNextMissionDescriptionPanel();
  });
}

}  // namespace

// The ResultPanel is added last, so its board and buttons are drawn over the outcomes and their
// shades and can be clicked there.
void BuildResultWindows(const Hud& hud, GameManager& game) {
  hud.ui.winPanel = AddWinPanel(hud);

  const Node lose = AddOutcome(hud, "LosePanel");
  AddHerald(lose, {"results/defeat", "defeat", "ui/ribbon", Color::Hex(0xA02828, 0.4f), "results/ashes"});
  lose.Add<LosePanel>();
  hud.ui.losePanel = lose;

  const Node end = AddOutcome(hud, "EndPanel");
  AddHerald(end, {"results/retreat", "retreat", "ui/ribbon-blue", Color::Hex(0x7098D0, 0.4f), "ui/motes"});
  end.Add<EndPanel>();
  hud.ui.endPanel = end;

  // Unlike the outcomes, this root stays active; only its content is hidden until there is a
  // result to show.
  const Node root = AddBox(hud.windows, "ResultPanel").Fill();
  ResultPanel& panel = root.Add<ResultPanel>();
  const Node content = Popping(AddBox(root, "Content").Fill());
  const Node reason = Popping(Place(AddLabel(content, {}, Style::button).Named("LoseReason"), kTrophiesY));
  panel.loseReasonCont = reason;
  panel.loseReasonText = reason;
  AddFigures(content, panel);
  AddButtons(content, panel, game);
}

}  // namespace wk
