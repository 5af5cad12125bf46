#include "scenes/rewards/RewardPieces.h"

#include "campaign/GiveRewardManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"

namespace wk {

Node AddShine(Node parent, float size) {
  const Node shine = AddBox(parent, "Shine").Size(size).At(Align::centre);
  AddGlow(shine, size, Color::Hex(0xFFC850, 0.55f), "ui/rays").Add<Animator>("turning");
  AddGlow(shine, size * 0.7f, Color::Hex(0xFFB030, 0.6f)).Add<Animator>("pulse");
  AddBox(shine, "Sparkles").Size(0).At(Align::centre).Add<ParticleImage>("ui/sparkle");
  return shine;
}

void FillRewardCell(Node cell, GiveRewardItem& item, float size) {
  cell.Size(size);
  item.back = AddImage(cell).Fill();
  item.icon = AddIcon(cell).Fill(size * 0.15f);
  item.countText = AddLabel(cell, {}, Style::number)
                       .FontSize(RoundToInt(14 + size * 0.15f))
                       .Along(Align::bottom, size * 0.32f, {size * 0.1f, size * 0.05f})
                       .Aligned(Align::right);
}

}  // namespace wk
