/*
 * Builds the first scene: a logo on a dark backdrop, and behind it the start screen with its
 * title, play button and version label. The StartSceneManager on the canvas receives both layers
 * and the logo's animator, and so can pass from one to the other.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/StartSceneManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/start/StartScene.h"

namespace wk {

void BuildStartScreen(Object& scene) {
  // Shared by "Title" and "Crest", so the logo keeps its size from one layer to the next.
  constexpr float kLogoWidth = 940;
  const Node canvas = AddCanvas(scene, "StartScene");
  StartSceneManager& start = canvas.Add<StartSceneManager>();

  // Hidden at first, so the logo layer is what shows when the scene begins.
  const Node screen = AddBox(canvas, "Screen").Fill().Hidden();
  screen.Add<Animator>("start-screen");
  AddCover(screen, "start/background");
  AddParticleImage(screen, "Motes", "ui/motes");
  AddIcon(screen, "start/logo", kLogoWidth).Named("Title").CentredAt(Align::centre, {0, 320});
  AddButton(screen, {"IntroScene", "play"}, Face::confirm, "icons/swords")
      .Named("Play")
      .Size(460, 136)
      .CentredAt(Align::bottom, {0, 150})
      .OnClick(start, &StartSceneManager::PressPlay);
  start.versionText = AddLabel(screen, {}, Style::label).At(Align::bottom_right, {-32, 20});
  start.screen = screen;

  // Added after the screen, so it lies in front and covers it.
  const Node logo = AddBox(canvas, "Logo").Fill().Solid();
  logo.Add<Backdrop>().color = Color::Hex(0x1C0F0A);
  AddGlow(logo, 1500, Color::Hex(0xB8742A, 0.55f)).At(Align::centre);
  AddIcon(logo, "start/logo", kLogoWidth).Named("Crest").At(Align::centre);
  start.animator = logo.Add<Animator>("start-logo");
  start.logo = logo;
}

}  // namespace wk
