// Which object each action name of content/tutorial stands for. Towers, spells and storage cells come and go, and are
// marked by their own components.

#include <initializer_list>
#include <vector>

#include "battle/units/Castle.h"
#include "battle/units/EnemySpawner.h"
#include "battle/units/TileObject.h"
#include "scenes/battle/Battlefield.h"
#include "scenes/kit/Node.h"
#include "scenes/tutorial/Tutorial.h"
#include "state/MissionProgress.h"
#include "tutorial/BattleLessons.h"
#include "tutorial/TutorialActionElement.h"

namespace wk {
namespace {

// The names used here are string literals, so the bare pointer stays valid for the whole run.
struct Marked {
  const char* actionName;
  Node node;
};

// All targets of one call share a type, and each node gets a marker of its own. The content refers
// to the name, so it has to match there letter for letter.
void Mark(ActionObjectType type, std::initializer_list<Marked> targets) {
  for (const auto& [actionName, node] : targets) node.Add<TutorialActionElement>(type, actionName);
}

// The lessons on the target speak of these too.
void SpeakOf(Node target, const std::vector<Node>& subjects) {
  // Fetches the marker that Mark has put on the target, so Mark has to run first. Subjects are
  // appended: a second call for the same target adds to the list instead of replacing it.
  std::vector<Handle<Object>>& spokenOf = target.Get<TutorialActionElement>().spokenOf;
  for (const Node& subject : subjects) spokenOf.push_back(*subject);
}

// Something to point at without moving the camera up to it.
void MarkSight(Object& thing, const char* actionName, Vec2 centre, Vec2 size) {
  // The box is a child of the thing and is centred in the thing's own space, so it moves along
  // with it. The marker sits on the box, which leaves the thing free to carry another, as the
  // castle does.
  const Node sight = AddBox(thing, "Sight").Size(size.x, size.y);
  sight->localPosition = centre;
  sight.Add<TutorialActionElement>(ActionObjectType::button_world, actionName);
}

}  // namespace

void MarkMenuTargets(Object& scene) {
  // Targets are found by the names their builders gave them, so renaming a menu object means
  // changing its path here as well.
  const Node menu = Node(scene)["MainMenu"];
  const Node cityHall = menu["Windows"]["CityHall"];
  const Node shop = menu["Windows"]["Shop"];
  const Node academy = menu["Windows"]["Academy"];
  // Two windows each have an UpButton, told apart by the window it is looked up in: the city
  // hall's stands for "build", the academy's for "study".
  Mark(ActionObjectType::button_canvas, {{"menu_fight", menu["MapView"]["Fight"]},
                                         {"castle_view", menu["CastleButton"]},
                                         {"map_view", menu["MapButton"]},
                                         {"gallery", menu["GalleryButton"]},
                                         {"take_reward", menu["TakeReward"]},
                                         {"shop", menu["ShopButton"]},
                                         {"free_chest", shop["Take"]},
                                         {"close_shop", shop["Close"]},
                                         {"city_hall", menu["CityHallButton"]},
                                         {"smithy", cityHall["smithy"]},
                                         {"build", cityHall["UpButton"]},
                                         {"close_city_hall", cityHall["Close"]},
                                         {"academy", menu["AcademyButton"]},
                                         {"tower_damage", academy["tower-damage"]},
                                         {"study", academy["UpButton"]},
                                         {"volumes", academy["ToVolumes"]},
                                         {"choose_volume", academy["Select"]},
                                         {"use_item", menu["Windows"]["Storage"]["Use"]}});
}

void MarkBattleTargets(Object& scene, const Battlefield& field) {
  const Node hud = Node(scene)["Hud"];
  const Node results = hud["ResultPanel"];
  Mark(ActionObjectType::button_canvas, {{"fight", hud["FightCorner"]["Fight"]},
                                         {"speed", hud["FightCorner"]["Speed"]},
                                         {"gold", hud["Readouts"]["gold"]},
                                         {"wave_counter", hud["WaveCounter"]},
                                         {"side_panel", hud["SidePanelSwitch"]},
                                         {"weather", hud["SidePanel"]["Weather"]},
                                         {"build_archer", hud["Build-archer"]},
                                         {"upgrade", hud["TowerPanel"]["Upgrade"]},
                                         {"first_skill", hud["Skill1"]},
                                         {"mining", hud["Mining"]},
                                         {"demolish", hud["Demolish"]},
                                         {"confirm_demolish", hud["ConfirmDemolish"]},
                                         {"restore", hud["UniqueBuildingPanel"]["Upgrade"]},
                                         {"spoils", results["Spoils"]},
                                         {"to_map", results["ToMap"]}});
  // A second tap is taught beside the tooltip that the first has opened, and the lessons of a win beside its result.
  SpeakOf(hud["Build-archer"], {hud["BuildPopup"]});
  SpeakOf(hud["TowerPanel"]["Upgrade"], {hud["UpgradePopup"]});
  SpeakOf(hud["Skill1"], {hud["SkillPopup"]});
  const Node win = hud["WinPanel"];
  std::vector<Node> result{win["Trophies"], results["Figures"], results["Spoils"]};
  // Goes through the direct children instead of looking up one name, so that each Herald adds its
  // title; with none, the list keeps its first three parts.
  for (const auto& part : win->Children()) {
    if (part->name == "Herald") result.push_back(Node(*part)["Title"]);
  }
  SpeakOf(results["Spoils"], result);
  SpeakOf(results["ToMap"], result);
  // This is the very button marked "to_map"; if that target moves, this has to follow.
  scene.AddChild("BattleLessons").Add<BattleLessons>().resultButton = results["ToMap"];

  Object& castle = field.castle->Owner();
  castle.Add<TutorialActionElement>(ActionObjectType::castle, "castle");
  MarkSight(castle, "keep", {0, 1.45f}, {390, 400});
  // Only the first spawner is marked, whatever their number, and front() needs the list to hold at
  // least one.
  MarkSight(field.spawners.front()->Owner(), "portal", {0, 1}, {230, 270});
  // Each tile with a resource gets the same name, so "deposit" stands for a group and not for one
  // object.
  for (const Handle<TileObject>& tile : scene.AllInChildren<TileObject>()) {
    if (tile->resourceType != DepositType::none)
      tile->Owner().Add<TutorialActionElement>(ActionObjectType::tower_slot, "deposit");
  }
  // These two tiles are picked by fixed names, so they are looked up only in the mission whose
  // lessons are about them.
  if (IsTutorialMission(CurrentMission())) {
    Mark(ActionObjectType::tower_slot,
         {{"first_plot", Node(scene)["Tile 10 16"]}, {"second_plot", Node(scene)["Tile 14 20"]}});
  }
}

}  // namespace wk
