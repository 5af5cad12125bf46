/*
 * Builds one notification window that serves several kinds of news. Picture and text start empty,
 * and their handles go to the LocalNotificationManager together with four building icons to choose
 * from. The manager comes from the scene, not from this window, and handles all the buttons.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"
#include "store/LocalNotificationManager.h"

namespace wk {

Node AddNotificationModal(Node canvas, LocalNotificationManager& notices) {
  const WindowParts window = AddModal(canvas, "Notification", {"SingletoneModals", "17"});
  const Node stage = AddBox(window.body, "Stage").Size(280);
  // Rays, icon and sparkle are added from back to front, as later children are drawn over earlier
  // ones.
  AddGlow(stage, 440, Palette::highlight.WithAlpha(0.45f), "ui/rays").Add<Animator>("turning");
  notices.icon = AddIcon(stage).Fill(10);
  AddParticleImage(stage, "Sparkle", "ui/sparkle");
  notices.descriptionText = AddLabel(window.body, {}, Style::message).Named("News");
  notices.castleIcon = "buildings/wall";
  notices.marketIcon = "buildings/market";
  notices.academyIcon = "buildings/academy";
  notices.mageIcon = "buildings/mage-guild";

  const Node buttons = AddRow(window.body, 32);
  const Node dismiss = AddButton(buttons, {"SingletoneModals", "20"}, Face::secondary).Named("Dismiss");
  // The cross and the dismiss button share one handler, so both ways of declining end alike.
  for (const Node button : {dismiss, window.close})
    button.OnClick(notices, &LocalNotificationManager::CloseNotification);
  const Node follow = AddFadingButton(buttons, {"SingletoneModals", "21"}, Face::confirm).Named("Follow");
  notices.button2 = follow.OnClick(notices, &LocalNotificationManager::FollowNotification);
  return window.root;
}

}  // namespace wk
