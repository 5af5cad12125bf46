/*
 * Builds the question whether to go on with a mission already started, passing either answer to
 * the StartedMissionLoader looked up at the click.
 */
#include "battle/flow/StartedMissionLoader.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"

namespace wk {

Node AddResumeMissionModal(Node canvas) {
  const WindowParts window = AddModal(canvas, "ResumeMissionModal", {"Results", "resume_title"}, 1000);
  // Without the cross, the player has to pick one of the two answers, so the started mission does
  // not stay undecided.
  window.close.Hidden();
  AddIcon(window.body, "results/retreat").Size(420, 270);
  AddLabel(window.body, {"Results", "resume_text"}, Style::message);

  const Node buttons = AddRow(window.body, 32);
  AddButton(buttons, {"Results", "resume_decline"}, Face::secondary).Named("Decline").OnClick([] {
    StartedMissionLoader::instance->DontStartStartedMission();
  });
  AddButton(buttons, {"Results", "resume_accept"}, Face::fight).Named("Resume").OnClick([] {
    StartedMissionLoader::instance->StartStartedMission();
  });
  return window.root;
}

}  // namespace wk
