/*
 * Lays out what several castle windows share: a pictured room beside a side of fixed width, a hint
 * panel for that side, and a modal that leads to a building. The callers fill the returned nodes
 * with their own things.
 */
#include "scenes/castle/Hall.h"

#include "engine/particles/Particles.h"

namespace wk {

HallParts LayOutHall(Node body, Sprite picture, float sideWidth) {
  body.Row(18);
  // Starting from a width of 0, the column takes just what the side and the gap leave: in a body
  // of 1500 with a side of 520 that is 1500 - 18 - 520 = 962.
  const Node main = AddColumn(body, 8).Grow().Width(0);
  const Node board = AddBox(main, "Hall").Grow().Solid();
  AddCover(board, picture).Fill(7);
  const Node room = AddBox(board, "Room").Fill(7);
  room.Add<Mask>();
  AddParticleImage(room, "Dust", "ui/motes");
  // Belongs to the board and comes after the room, so the frame is drawn over the room's edges and
  // is not cut by its mask.
  AddImage(board, "ui/inset-frame").Fill();
  return {main, room, AddBox(body, "Side").Width(sideWidth)};
}

Node AddHintPanel(Node side, Sprite icon, Words title, Words hint) {
  const Node panel = AddPanel(side).Named("Hint").Fill().Column(18, Align::centre).Pad(44);
  const Node emblem = AddBox(panel).Size(230);
  AddGlow(emblem, 440, Palette::highlight.WithAlpha(0.25f));
  AddIcon(emblem, icon).Fill();
  AddLabel(panel, std::move(title), Style::heading).FontSize(38);
  AddDivider(panel);
  AddLabel(panel, std::move(hint), Style::note).FontSize(28);
  return panel;
}

void AddNotBuiltModal(const Menu& menu, std::string name, const char* category, Sprite building,
                      void (MenuManager::*showBuilding)()) {
  const Node body = menu.Modal(std::move(name), {category, "title"}).body;
  AddIcon(body, building, 260);
  AddLabel(body, {category, "not_built"}, Style::message).Named("Message");
  AddButton(body, {"Academy", "to_city_hall"}).Named("ToCityHall").Width(440).OnClick(menu.manager, showBuilding);
}

}  // namespace wk
