/*
 * Builds a canvas of tester tools that starts hidden: a round button that opens and closes a
 * modal, and in it one button for each action from DeveloperAction::ForTesters.
 */
#include "devtools/Tester.h"
#include "scenes/CanvasOrder.h"
#include "scenes/devtools/DeveloperScenes.h"
#include "scenes/kit/Kit.h"
#include "state/config/Deployment.h"

namespace wk {

// Its buttons bear the actions' own names, as playtest knows them.
void BuildTesterPanel(Object& scene, const Deployment& deployment) {
  const Node canvas = AddCanvas(scene, "Tester", CanvasOrder::testerPanel);
  const Node tools = AddBox(canvas, "TesterTools").Fill().Hidden();
  // Sits on the canvas and not on the tools, because the tools start inactive and are the very
  // thing it has to enable.
  TesterActivator& activator = canvas.Add<TesterActivator>();
  activator.testerAuthIdentList = deployment.testerAuthIdentList;
  activator.objToEnable = {tools};

  const Node opener = AddRoundButton(tools, "icons/hammer", Face::fight, 72).Named("TesterButton");
  const WindowParts panel = AddModal(tools, "TesterPanel", {"Setting", "tester"}, 1320);
  // The same button opens and closes. It flips the root's active state directly and leaves the
  // Animator's "enabled" flag alone.
  opener.At(Align::top, {-420, -110}).OnClick([panel] { panel.root->SetActive(!panel.root->ActiveSelf()); });
  panel.close.OnClick([panel] { panel.root->SetActive(false); });

  const Node grid = AddBox(panel.body).Grid({380, 84}, 16, 3);
  for (const DeveloperAction& action : DeveloperAction::ForTesters()) {
    const std::string name(action.name);
    // The name decides the colour: "DeleteAccount" alone gets the fight face, to stand out from
    // the others.
    AddSmallButton(grid, name, name == "DeleteAccount" ? Face::fight : Face::secondary)
        .Named(name)
        .Add<TesterButton>(action);
  }
}

}  // namespace wk
