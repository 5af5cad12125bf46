/*
 * Builds a round button that folds and unfolds a scrolled list of enemies, which a SpawnMobScript
 * fills from its button template with the spawner's mobs. A click on a row calls SpawnMob on that
 * row's own SpawnMobButton.
 */
#include "scenes/battle/SpawnPanel.h"

#include "battle/units/EnemySpawner.h"
#include "battle/units/SpawnMobScript.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

void BuildSpawnButton(Object& object) {
  SpawnMobButton& button = object.Add<SpawnMobButton>();
  const Node strip = AddStrip(Node(object).Row()).Grow().OnClick(button, &SpawnMobButton::SpawnMob);
  button.icon = AddIcon(strip, {}, 72);
  button.text = AddLabel(strip, {}, Style::name).Aligned(Align::left).Grow();
}

}  // namespace

Object& BuildSpawnPanel(Object& canvas, EnemySpawner& spawner) {
  const Node root = AddBox(canvas, "SpawnPanel").Fill();
  const Node board = AddBoard(root).Size(480, 620).At(Align::top_left, {140, -130}).Hidden();
  // The handler keeps a handle of its own to the list, since `board` is gone once this function
  // returns.
  AddRoundButton(root, "icons/bestiary")
      .Named("Spawn")
      .At(Align::top_left, {20, -260})
      .OnClick([list = Handle<Object>(*board)] { list->SetActive(!list->ActiveSelf()); });

  SpawnMobScript& panel = root.Add<SpawnMobScript>();
  panel.spawner = spawner;
  panel.buttonPref = {"SpawnButton", BuildSpawnButton};
  panel.buttonParent = AddScrollList(board).Grow()["Content"];
  return *root;
}

}  // namespace wk
