// The rows, cells and tabs that follow a toggle and know nothing of the player.

#include "campaign/StoryItem.h"
#include "castle/StorageSlot.h"
#include "engine/ui/Button.h"
#include "support/UiTest.h"

namespace wk {
namespace {

// Gives each test one object with an image and a toggle, on which the view under test is placed.
// The views find their state through that toggle, so no player data is needed.
class ToggleViewsTest : public UiTest {
 protected:
  template <class Part>
  Part& Child() {
    return view.AddChild("Part").Add<Part>();
  }

  // The order of declaration matters: the image and the toggle are added to this object while the
  // members are initialised.
  Object& view = canvas.AddChild("View");
  Image& back = view.Add<Image>();
  Toggle& toggle = view.Add<Toggle>();
};

TEST_F(ToggleViewsTest, ASlotShowsItsQualityOnlyWhileItHoldsSomething) {
  StorageSlot& slot = view.Add<StorageSlot>();
  slot.Item = Child<Image>();
  slot.ItemGlow = Child<Image>();
  slot.QuantityText = Child<Text>();
  slot.QuantityContainer = slot.QuantityText->Owner();
  slot.Selection = view.AddChild("Selection");
  slot.BlueImage = "ui/card";
  slot.EmptyImage = "ui/card-locked";

  slot.isItem = true;
  // Despite its name this fills the slot, here with an icon, a count of 3 and a quality.
  slot.GetInfo("icons/coin", 3, StorageSlot::Quality::Blue);
  EXPECT_EQ(back.sprite, slot.BlueImage);
  EXPECT_TRUE(toggle.interactable && slot.QuantityContainer->ActiveSelf());

  slot.Clear();
  slot.SetInfo();
  EXPECT_EQ(back.sprite, slot.EmptyImage);
  // The parts are joined by "or", so a single one left on fails the check.
  EXPECT_FALSE(toggle.interactable || slot.QuantityContainer->ActiveSelf() || slot.Item->Enabled());
}

TEST_F(ToggleViewsTest, ATabAndAStoryRowFollowTheirToggle) {
  StorageTab& tab = view.Add<StorageTab>();
  tab.TabIcon = Child<Image>();
  tab.TabTitle = Child<Text>();
  tab.Sel = "icons/star";
  StoryItem& row = view.Add<StoryItem>();
  row.Back = back;
  row.Name = Child<Text>();
  row.Lock = view.AddChild("Lock");
  row.SelectedBack = "ui/card-selected";
  row.DisabledBack = "ui/card-locked";
  Frames(1);

  // Tab and row share this toggle, so one change has to reach both.
  toggle.SetOn(true);
  EXPECT_EQ(tab.TabIcon->sprite, tab.Sel);
  EXPECT_EQ(back.sprite, row.SelectedBack);
  EXPECT_FALSE(row.Lock->ActiveSelf());

  // The toggle was on when the row was locked, and the locked look replaces the selected one.
  row.SetValues("The Gate", false);
  EXPECT_EQ(back.sprite, row.DisabledBack);
  EXPECT_TRUE(row.Lock->ActiveSelf() && !toggle.interactable);
}

}  // namespace
}  // namespace wk
