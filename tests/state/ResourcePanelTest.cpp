/*
 * Checks that a resource bar shows the current balance in the cells it was built with, and that
 * the popup of start resources pays nothing when it is closed.
 */
#include "state/ResourcePanel.h"

#include "scenes/ResourceBar.h"
#include "state/ResourceManager.h"
#include "support/MenuTest.h"

namespace wk {
namespace {

using ResourcePanelTest = MenuTest;

TEST_F(ResourcePanelTest, FollowsTheBalanceInTheCellsItHasAndCatchesUpWhenShown) {
  constexpr std::array kShown = {ResourceType::wood, ResourceType::coin};
  const Node canvas = AddCanvas(menu().Owner(), "Probe");
  const Node bar = AddResourceBar(canvas, kShown, false).Named("Bar").At(Align::centre);
  data().resources = {};
  // The drawing has no cell in this bar and must leave its text unchanged.
  const Resource gift =
      Resource().Add(ResourceType::wood, 1500).Add(ResourceType::coin, 1500).Add(ResourceType::drawing, 1);
  ResourceManager::instance->AddResources(gift);
  game.Frame();
  // The same 1500 reads differently by kind: wood is shortened, coins are written out.
  EXPECT_EQ(game.TextOf("Probe/Bar"), "1.5K 1500");

  bar->SetActive(false);
  // This gift arrives while the bar is inactive, so the total of 3000 must be picked up when it is
  // shown again.
  ResourceManager::instance->AddResources(gift);
  bar->SetActive(true);
  game.Frame();
  EXPECT_EQ(game.TextOf("Probe/Bar"), "3K 3000");
}

TEST_F(ResourcePanelTest, TheStartResourcesPopupOnlyCloses) {
  const Resource before = data().resources;
  menu().OpenModal("Modal Start Resources");
  Play("tap TakeResources\nwait 1");
  EXPECT_FALSE(game.Sees("Modal Start Resources"));
  EXPECT_EQ(data().resources, before);
}

}  // namespace
}  // namespace wk
