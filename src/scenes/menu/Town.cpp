/*
 * Builds the castle view from the town's list of pieces. Each piece becomes a picture and an entry
 * in CastleBuildinsManager, and those that are buildings also get a tap area that opens them.
 * Pieces are added in list order, so later ones stand in front.
 */
#include "castle/CastleBuildinsManager.h"
#include "engine/particles/Particles.h"
#include "scenes/ResourceBar.h"
#include "scenes/menu/Kingdom.h"
#include "scenes/menu/MenuParts.h"
#include "state/DataManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {

void AddTown(const Menu& menu) {
  const Node town = AddBox(menu.castleView, "Town").Fill().Solid();
  const Node ground = AddStanding(town, "map/town");
  // A very tall or very wide window sees past the picture, where the map's sea would show.
  for (const Vec2 edge : {Align::top, Align::bottom, Align::left, Align::right}) {
    const Node margin = AddBox(ground, "Margin").Along(edge, 4000);
    // Turns the strip outwards: at the top edge the pivot moves from the strip's top to its
    // bottom, so its 4000 units extend away from the picture and not over it.
    margin.Get<Box>().pivot = 1.f - edge;
    margin.Add<Backdrop>().color = Palette::ink;
  }
  CastleBuildinsManager& manager = town.Add<CastleBuildinsManager>();
  for (const TownPiece& piece : KingdomTown()) {
    // The tap handler and the manager's entry both refer to this catalog record, so it must
    // outlive the town.
    const auto& building = DataManager::setting->catalog.At<BuildScienceSetting>(piece.building);
    const auto [x, y, scale] = piece.at;
    const Node picture = AddStanding(town, piece.picture, {x, y});
    // Only x takes the sign: a scale of -0.8 gives {-0.8, 0.8}, mirrored but still upright.
    picture->localScale = {scale, std::abs(scale)};
    manager.buildings.push_back({&building, {picture}});
    // Other pieces are already listed with the manager under their building, but take no taps.
    if (!piece.picture.starts_with("buildings/")) continue;
    // Smaller than the picture, whose corners overlap its neighbours.
    AddBox(picture, "Town-" + piece.building).Fill({50, 50, 50, 24}).OnClick([&building] {
      MenuManager::instance->ShowBuilding(building.itemName);
    });
  }
  // Added after the pieces, so the motes drift in front of them.
  AddParticleImage(town, "Motes", "ui/motes");

  static constexpr ResourceType kRare[] = {ResourceType::drawing, ResourceType::talant_medal};
  AddResourceBar(menu.castleView, kRare, false).At(Align::top_right, {-24, -104});
}

}  // namespace wk
