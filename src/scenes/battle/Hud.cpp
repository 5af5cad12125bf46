/*
 * Assembles the battle's interface on one canvas and returns the places in it for others to build
 * on. BuildHud makes the empty layers first, gathers them in a Hud, and then passes that to one
 * builder after another. The builders share no other state: they add to its nodes and fill in its
 * UIManager and PopupManager.
 */
#include "scenes/battle/Hud.h"

#include "battle/flow/BattleControls.h"
#include "battle/flow/GameSceneLinks.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Vignette.h"
#include "frame/ScreenFitting.h"
#include "scenes/battle/HudParts.h"
#include "scenes/battle/Magic.h"
#include "scenes/battle/TowerPanels.h"

namespace wk {
namespace {

void AddVignette(Node canvas) {
  const Node vignette = AddBox(canvas, "Vignette").Fill();
  vignette.Add<Vignette>().shade = Color::Hex(0x10182c, 0.55f);
  // Starts fully transparent; the switcher receives this same node as its image.
  vignette.Tint(Color().WithAlpha(0));
  vignette.Add<VignetteAppearSwitcher>().image = vignette;
}

}  // namespace

Node AddSafeArea(Node parent, std::string name) {
  const Node area = AddBox(parent, std::move(name)).Fill();
  area.Add<SafeAreaFitter>().rt = area;
  return area;
}

Hud BuildHud(Object& parent, Camera& camera) {
  const Node canvas = AddCanvas(parent, "Hud");
  AddVignette(canvas);
  // What should fade when the battle ends goes in here; windows and popups are kept outside it and
  // stay visible.
  const Node fading = AddBox(canvas, "Fading").Fill();
  const Node topBar = AddTopBar(fading);
  const Node controls = AddSafeArea(fading, "Controls");
  // Comes up as the battle ends, and keeps touches from the controls that have faded.
  AddBox(canvas, "Curtain").Fill().Solid().Hidden();
  const Node windows = AddBox(canvas, "Windows").Fill();
  const Node popups = AddSafeArea(canvas, "Popups");
  popups.Add<Canvas>(kPopupOrder);

  // Braces evaluate from left to right, so the nodes are made in this order. The popup layer stops
  // 460 + 14 = 474 short of the right edge, which leaves the side panel uncovered.
  const Hud hud{canvas.Add<UIManager>(),
                canvas.Add<PopupManager>(),
                topBar,
                controls,
                AddBox(controls, "SidePanel"),
                AddBox(popups, "PopupLayer").Fill({0, 80, kSidePanelWidth + kSidePanelMargin, 0}),
                windows};
  // The Hud is const, yet the builders can set fields of its managers, since it holds them by
  // reference.
  BuildTopBar(hud);
  BuildNotices(hud);
  BuildFightCorner(hud);
  BuildPopups(hud);
  BuildSidePanel(hud);
  BuildObjectivesPanel(hud);
  BuildWavesPanel(hud);
  BuildBuildPanel(hud);
  BuildTowerPanel(hud);
  BuildUniqueBuildingPanel(hud);
  BuildTowerPopups(hud);
  BuildMagicPanels(hud);
  BuildIngameMenu(hud);
  BuildMissionScroll(hud);

  GameSceneLinks& links = canvas.Add<GameSceneLinks>();
  links.sceneAnims = canvas.Add<Animator>("hud/scene");
  links.mainCamera = camera;
  return hud;
}

}  // namespace wk
