/*
 * Builds the bar at the top of the menu: the player, the materials, the energy with its tooltip,
 * and the coins. The nodes whose contents change go to MenuManager, the badges to MainMenuLinks.
 * The gallery progress, the tooltip and the button for buying coins start hidden.
 */
#include "engine/animation/Animator.h"
#include "scenes/ResourceBar.h"
#include "scenes/menu/MenuParts.h"

namespace wk {
namespace {

void AddPlayer(const Menu& menu, Node bar) {
  MenuManager& manager = menu.manager;
  // Placed by its corner and not by the row. It ends at 12 + 150 = 162, which is why the bar's
  // left padding is 166; a larger portrait needs more padding.
  const Node profile = AddBox(bar, "ProfileButton").Size(150).At(Align::top_left, {12, 2});
  AddImage(profile, "ui/portrait-backdrop").Fill(16);
  manager.playerAvatar = AddIcon(profile).Fill(23);
  // Added after the avatar and without its inset of 23, so the frame covers the avatar's edges.
  manager.playerFrame = AddIcon(profile).Fill();
  menu.links.profileAlert = AddBadge(profile, "!").CentredAt(Align::top_right, {-24, -28}).Hidden();

  const Node player = AddBox(bar, "Player").Size(220, 74);
  manager.playerNickname =
      AddLabel(player, {}, Style::name).Named("Nickname").Along(Align::top, 42).Aligned(Align::left);
  // With rich text off, a nickname that contains something like a tag shows as it is written and
  // is not read as markup.
  manager.playerNickname->style.rich = false;

  // The reward gallery's progress: "Fill" and its "Label", and "Level".
  const Node gallery = AddBox(player, "GalleryButton").Fill().Hidden();
  AddBar(gallery, "ui/bar-blue").Along(Align::bottom, 30, {30, 2, 0, 2})["Label"].FontSize(23).Fill({14, 0, 6, 0});
  const Node level = AddImage(gallery, "ui/badge-blue").Size(50).At(Align::bottom_left, {-8, -12});
  AddLabel(level, {}, Style::label).Named("Level").Fill(6);
  menu.links.rewardGalleryAlert = AddBadge(gallery, "!").CentredAt(Align::top_right, {-20, -22}).Hidden();
}

void AddEnergy(const Menu& menu, Node bar) {
  MenuManager& manager = menu.manager;
  const Node energy = AddCounter(bar, "icons/energy").Named("Energy");
  energy.OnClick(manager, &MenuManager::ShowEnergyTooltip);
  // The glow is active but starts fully transparent, so raising the group's alpha is enough to
  // make it flash.
  AddGlow(energy["Icon"], 170, Color::Hex(0x7FD4FF)).Named("Flash").At(Align::centre).Add<CanvasGroup>().alpha = 0;
  manager.energyText = energy["Label"];
  manager.energyAnimator = energy.Add<Animator>("menu-energy");

  const Node tooltip = AddTooltip(energy).Named("EnergyTooltip").Width(330).At(Align::top, {0, -72}).Hidden();
  manager.energyTooltipNote = AddLabel(tooltip, {}, Style::note).Named("Note");
  const Node countdown = AddAmount(tooltip, "icons/time").Aligned(Align::centre);
  manager.energyTooltipCountdown = countdown;
  // Found under its default name and then renamed, so later lookups must use "Countdown". The row
  // is kept as well, icon included, apart from its text.
  manager.energyTooltipText = countdown["Label"].Named("Countdown");
  manager.energyTooltip = tooltip;
}

}  // namespace

void AddMenuHeader(const Menu& menu) {
  const Node bar = AddTopBar(menu.header).Row(8, Align::left).Pad({166, 0, 14, 6});
  AddPlayer(menu, bar);
  // The two springs share the spare width, which keeps the materials between the player on the
  // left and the energy and coins on the right.
  AddSpring(bar);
  AddResourceBar(bar, kMaterials, false).Row(4);
  AddSpring(bar);
  AddEnergy(menu, bar);
  static constexpr ResourceType kCoins[] = {ResourceType::coin};
  AddResourceBar(bar, kCoins, false);
  AddRoundButton(bar, "icons/plus", Face::confirm, 62).Named("BuyCoinsButton").Hidden();
}

}  // namespace wk
