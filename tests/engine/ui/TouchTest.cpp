/*
 * Plays taps, drags, keys and wheel turns into a UI and checks which controls respond. Buttons and
 * toggles append to one shared string, so a single comparison shows both what fired and in what
 * order. Scrolling tests share a list whose position is 0 at its top and 700 at its end, as 1000
 * of content moves through a window of 300. Gestures need frames to take effect, so most tests let
 * some time run before reading a position.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/UiTest.h"

namespace wk {
namespace {

class TouchTest : public UiTest {
 protected:
  Button& AddButton(Object& parent, char name, Vec2 corner, Vec2 size = {100, 100}) {
    Button& button = Place(parent, corner, size).Add<Button>();
    button.onClick.Add([this, name] { clicks += name; });
    return button;
  }

  // A view of 300 x 300 at (100, 100) on a column of buttons 'a' to 'j', each 100 high.
  ScrollView& AddList() {
    ScrollView& view = Place(canvas, {100, 100}, {300, 300}).Add<ScrollView>();
    Object& content = Place(view.Owner(), {0, 0}, {300, 1000});
    view.content = Box::Of(content);
    // Aligning the content to the top makes the list start at 'a'; the buttons' own corners are
    // counted from the content's bottom.
    view.content->Place(Align::top_left);
    for (int i = 0; i < 10; ++i) AddButton(content, 'a' + i, {0, 900 - 100 * i}, {300, 100});
    return view;
  }

  std::string clicks;
};

TEST_F(TouchTest, TheTopMostTakesTheTouchByOrderAndThenByPlaceInTheTree) {
  Button& lifted = AddButton(canvas, 'a', {0, 0});
  AddButton(canvas, 'b', {0, 0});
  Object& cover = Place(canvas, {0, 0}, {100, 100});
  cover.Add<Graphic>();
  // A plain graphic lets touches through, so 'b', the later of the two buttons, gets this one.
  // Once the cover takes touches it swallows the second tap, and the third goes to 'a', raised by
  // its own canvas.
  Tap({50, 50});
  cover.Require<Graphic>().takesTouches = true;
  Tap({50, 50});
  lifted.Owner().Add<Canvas>(2);
  Tap({50, 50});
  EXPECT_EQ(clicks, "ba");
  ASSERT_EQ(ui.HitsAt({50, 50}).size(), 3u);
  EXPECT_EQ(ui.HitsAt({50, 50}).front().sortingOrder, 2);
  EXPECT_FALSE(ui.IsOver({500, 500}));
}

TEST_F(TouchTest, GroupsLockOrLetThrough) {
  AddButton(canvas, 'a', {0, 0});
  CanvasGroup& group = canvas.AddChild("Group").Add<CanvasGroup>();
  const Button& front = AddButton(group.Owner(), 'b', {0, 0});
  // A locked button still takes the touch, so the first tap reaches nobody. Only when the group
  // stops taking touches does 'a' behind it get one.
  group.interactable = false;
  Tap({50, 50});
  group.takesTouches = false;
  Tap({50, 50});
  EXPECT_EQ(clicks, "a");
  group.alpha = 0;
  EXPECT_FALSE(ui.VisibleRect(front.Owner()));
}

TEST_F(TouchTest, ASmallButtonIsPaddedButNotOverItsNeighbour) {
  AddButton(canvas, 'a', {100, 100}, {40, 40});
  AddButton(canvas, 'b', {150, 100}, {40, 40});
  // The buttons span 100 to 140 and 150 to 190. In the gap, 143 is nearer to 'a' and 148 to 'b';
  // 80 is 20 away and still counts, 60 is too far.
  for (const Vec2 point : {Vec2{80, 120}, {135, 120}, {143, 120}, {148, 120}, {60, 120}}) Tap(point);
  EXPECT_EQ(clicks, "aaab");
}

TEST_F(TouchTest, AClickNeedsTheFingerToStayAndSurvivesFaultyHandlers) {
  Button& button = AddButton(canvas, 'a', {0, 0});
  // The finger leaves the button before it lifts, so this is no click; the shorter drag below
  // stays inside and is one.
  Drag({50, 50}, {400, 50});
  button.onClick.Add([&] {
    // The button dies inside its own click and the handler then throws. The tap that follows must
    // find nothing, and the error must be logged once.
    button.Owner().Destroy();
    throw std::runtime_error("broken");
  });
  Drag({20, 50}, {80, 50});
  Tap({50, 50});
  EXPECT_EQ(clicks, "a");
  EXPECT_EQ(log.TakeFaults().size(), 1u);
}

TEST_F(TouchTest, ADragOnAButtonScrollsAndTheMaskHidesWhatLeft) {
  ScrollView& view = AddList();
  // Buttons further down the list lie here, but outside the view's mask.
  Tap({200, 50});
  Drag({200, 130}, {200, 380});
  Frames(30);
  EXPECT_NEAR(view.Position().y, 250, 0.1);
  // Scrolled by 250, the view shows the lower half of 'c' at y 350 to 400. A tap at 390 hits it,
  // while 410 is above the mask.
  Tap({200, 390});
  Tap({200, 410});
  RunFor(0.2);
  EXPECT_EQ(clicks, "c");
  EXPECT_FALSE(ui.VisibleRect(view.content->Owner().Child(0)));
  EXPECT_NEAR(ui.VisibleRect(view.content->Owner().Child(2))->Size().y, 50, 0.1);
}

TEST_F(TouchTest, AViewGlidesSpringsBackAndObeysTheWheelInAPause) {
  // Scrolling must run on real time, since game time stands still here.
  Time::scale = 0;
  ScrollView& view = AddList();
  Drag({200, 380}, {200, 130});
  // Pulled down at its top, the list goes past its end and then springs back to 0.
  EXPECT_LT(view.Position().y, -20);
  RunFor(1);
  EXPECT_EQ(view.Position().y, 0);

  // Without a hold before the release the list keeps its speed and glides on to its end.
  Drag({200, 130}, {200, 390}, 0);
  RunFor(3);
  EXPECT_EQ(view.Position().y, 700);

  input.TurnWheel(1);
  RunFor(0.5);
  EXPECT_EQ(view.Position().y, 560);
  view.Show(Box::Of(view.content->Owner().Child(4)));
  // Showing an item centres it: 'e' spans 400 to 500, so the view covers 300 to 600.
  EXPECT_EQ(view.Position().y, 300);
}

TEST_F(TouchTest, APagedViewRestsOnPages) {
  ScrollView& view = AddList();
  view.pageSize = 200;
  // Each drag starts where the last one came to rest. Held still, 80 is under half a page and
  // falls back, while 120 goes on to page 1. Released in motion, 80 is enough for the next page.
  const struct {
    float distance;
    int holdFrames;
    float page;
  } drags[] = {{80, 30, 0}, {120, 30, 1}, {80, 0, 2}};
  for (const auto& drag : drags) {
    Drag({200, 150}, {200, 150 + drag.distance}, drag.holdFrames);
    RunFor(0.5);
    EXPECT_EQ(view.Page(), drag.page);
  }
}

TEST_F(TouchTest, ASliderInAListKeepsItsDragAndReportsOnlyChanges) {
  ScrollView& view = AddList();
  Slider& slider = Place(view.content->Owner(), {0, 900}, {300, 100}).Add<Slider>();
  slider.maxValue = 3;
  slider.wholeNumbers = true;
  std::vector<float> values;
  slider.onValueChanged.Add([&](float value) { values.push_back(value); });
  // The drag also moves up by 150, but the slider has taken it, so the list stays. The start at 10
  // of 300 rounds to 0, the value already set, and is not reported; beyond the right end the value
  // stays at 3.
  Drag({110, 350}, {600, 500});
  EXPECT_EQ(values, (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(view.Position().y, 0);
}

TEST_F(TouchTest, AGroupKeepsOneToggleOn) {
  ToggleGroup& group = canvas.Add<ToggleGroup>();
  for (const char name : {'a', 'b'}) {
    Toggle& toggle = Place(canvas, {(name - 'a') * 100, 0}, {100, 100}).Add<Toggle>();
    toggle.group = group;
    toggle.onValueChanged.Add([this, name](bool on) { clicks += {name, on ? '+' : '-'}; });
  }
  for (const float x : {50, 50, 150}) Tap({x, 50});
  // Three taps give three reports in all, and 'a' goes off before 'b' comes on.
  EXPECT_EQ(clicks, "a+a-b+");
}

TEST_F(TouchTest, AFieldEditsCharactersNotBytes) {
  InputField& field = Place(canvas, {0, 0}, {400, 100}).Add<InputField>();
  field.label = Place(field.Owner(), {0, 0}, {400, 100}).Add<Text>();
  field.label->style.align = Align::left;
  field.characterLimit = 6;
  field.text = "Юг";
  Tap({390, 50});
  input.Type("ол");
  input.PressKey(Key::left);
  input.PressKey(Key::backspace);
  // Backspace has left "Югл" with the caret before the last letter. The limit of 6 has room for
  // three more, so the line break is dropped and only "城12" goes in.
  platform.SetClipboard("城\n1234");
  input.PressKey(Key::paste);
  Frames(1);
  EXPECT_EQ(field.text, "Юг城12л");

  Tap({1, 50});
  input.PressKey(Key::erase);
  Frames(1);
  // A tap outside ends the editing, so the typed "x" is ignored.
  Tap({900, 900});
  input.Type("x");
  Frames(1);
  EXPECT_EQ(field.text, "г城12л");
}

}  // namespace
}  // namespace wk
