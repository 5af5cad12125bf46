/*
 * Builds the loading screen with its two looks, normal and tutorial, and gives the SceneLoader
 * handles to both, along with the advice text and the bar.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/SceneLoader.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/start/StartScene.h"

namespace wk {

// The keys skip 11, so a position is not always its key: index 11 holds "12".
std::vector<std::string> AdviceKeys() { return {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12"}; }

void BuildLoadingScreen(Object& scene) {
  const Node canvas = AddCanvas(scene, "SceneLoader", CanvasOrder::loadingScreen);
  SceneLoader& loader = canvas.Add<SceneLoader>();
  loader.councilIndexList = AdviceKeys();
  loader.normalColor = Palette::main;
  loader.darkColor = Palette::onPaper;
  // A layer apart from the screen, so taps can be blocked without showing the picture.
  loader.blockTapPanel = AddBox(canvas, "BlockTap").Fill().Solid().Hidden();

  const Node screen = AddBox(canvas, "LoadingScreen").Fill().Hidden();
  screen.Add<Animator>("loading-screen");
  loader.loadingPanel = screen;

  const Node normal = AddCover(screen, "start/loading");
  const Node tutorial = AddCover(screen, "start/loading-tutorial");
  AddIcon(tutorial, "start/logo").Size(820, 360).At(Align::centre, {0, 10});
  // Places the well and the text alike, though they have different parents: the well belongs to
  // the normal look, while the text lies on the screen and remains when that look is hidden.
  const auto atAdvice = [](Node node) { return node.Size(1380, 150).At(Align::bottom, {0, 130}); };
  atAdvice(AddWell(normal));
  loader.normalLook = normal;
  loader.tutorialLook = tutorial;

  // A copy, so the larger size does not reach the shared style.
  Style advice = Style::paperBody;
  advice.text.size = 38;
  loader.councilText = AddLabel(atAdvice(AddBox(screen, "Advice")), {}, advice).Fill({40, 10});
  loader.loadingBar = AddBar(screen, "ui/bar-gold").Width(900).At(Align::bottom, {0, 64})["Fill"];
}

}  // namespace wk
