/*
 * Builds the shared parts of the reward windows: the shine, the reward cell and the upright card.
 * FillRewardCell is the common core, and FillCardCell wraps it with a face that can fade and a
 * tick. The functions fill in the handles of the item components, so whoever owns the item need
 * not search the tree.
 */
#include "scenes/rewards/RewardPieces.h"

#include "campaign/RewardGalleryItem.h"
#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"

namespace wk {

Node AddShine(Node parent, float size) {
  const Node shine = AddBox(parent, "Shine").Size(size).At(Align::centre);
  AddGlow(shine, size, Color::Hex(0xFFC850, 0.55f), "ui/rays").Add<Animator>("turning");
  // The inner glow is 0.7 of the outer one, so a shine of 1100 has a glow of 770 within its rays.
  AddGlow(shine, size * 0.7f, Color::Hex(0xFFB030, 0.6f)).Add<Animator>("pulse");
  AddParticleImage(shine, "Sparkles", "ui/sparkle");
  return shine;
}

void FillRewardCell(Node cell, GiveRewardItem& item, float size) {
  cell.Size(size);
  item.back = AddImage(cell).Fill();
  // The measures scale with the cell: at size 200 the icon is inset by 30, the amount is set at 14
  // + 30 = 44, and its strip is 64 high.
  item.icon = AddIcon(cell).Fill(size * 0.15f);
  item.countText = AddLabel(cell, {}, Style::number)
                       .FontSize(RoundToInt(14 + size * 0.15f))
                       .Along(Align::bottom, size * 0.32f, {size * 0.1f, size * 0.05f})
                       .Aligned(Align::right);
}

RewardGalleryGameItem& FillCardCell(Node cell, float size) {
  RewardGalleryGameItem& item = cell.Size(size, size).Add<RewardGalleryGameItem>();
  const Node face = AddBox(cell, "Face").At(Align::centre);
  item.group = face.Add<CanvasGroup>();
  FillRewardCell(face, item, size);
  // The tick is a sibling of the face, outside its CanvasGroup, so fading the face does not fade
  // the tick.
  item.check = AddIcon(cell, "icons/check", size * 0.66f).Named("Check").At(Align::centre).Hidden();
  return item;
}

Template CardCellTemplate(float size) {
  // The size is captured by value because the builder runs after this function has returned.
  return {"Cell", [size](Object& object) { FillCardCell(object, size); }};
}

RewardGalleryItem& FillRewardCard(Node card) {
  RewardGalleryItem& item = card.Add<RewardGalleryItem>();
  item.back = AddImage(card).Fill();
  item.selected = "ui/card-selected";
  item.deselected = "ui/card";

  const Node light = AddBox(card, "Light").Fill();
  item.particles = light;
  AddHalo(light);
  const Node inside = AddBox(light, "Inside").Fill(10);
  // The mask keeps the shine, which has a fixed size of 620, within the inset of the card.
  inside.Add<Mask>();
  AddShine(inside, 620);

  const Node plate = AddImage(card, "ui/plate-gold").Along(Align::top, 60, {20, -12});
  item.level = AddLabel(plate, {}, Style::name).Named("Caption").FontSize(34).Fill({12, 2});
  item.itemParent = AddColumn(card, 10, Align::centre).Named("Cells").Fill({12, 56, 12, 20});
  return item;
}

}  // namespace wk
