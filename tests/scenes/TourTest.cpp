/*
 * Takes the game on a tour of each device in kTourDevices and reports every finding as a test
 * failure of its own. The second suite puts faulty widgets on one canvas and checks that
 * FindBlemishes names each fault.
 */
#include "playtest/tour/Tour.h"

#include <gmock/gmock.h>

#include "engine/core/World.h"
#include "playtest/tour/Blemishes.h"
#include "scenes/kit/Kit.h"
#include "support/GameTest.h"

namespace wk {
namespace {

using testing::HasSubstr;

class TourTest : public GameTest, public testing::WithParamInterface<TourDevice> {
 protected:
  TourTest()
      : GameTest({.game = {.width = GetParam().width, .height = GetParam().height}, .language = GetParam().language}) {}
};

TEST_P(TourTest, FindsNothingWrong) {
  for (const std::string& finding : Tour(game)) ADD_FAILURE() << finding;
}

INSTANTIATE_TEST_SUITE_P(On, TourTest, testing::ValuesIn(kTourDevices));

using BlemishesTest = GameTest;

TEST_F(BlemishesTest, EachKindIsFound) {
  LogIn();
  const Node canvas = AddCanvas(World::Get().SceneRoot(), "Botch");
  AddLabel(canvas, "Far too long for its box", Style::name).Size(60, 40);
  AddLabel(canvas, "Small print").FontSize(18);
  AddLabel(canvas, "Hail, <Name>!");
  AddLabel(canvas, "<b>\U00013000</b>");
  // The icon is given 90 and its row a width of 40, so the icon spills.
  AddIcon(AddRow(canvas).Width(40), "icons/gold", 90);
  AddSmallButton(canvas, "Idle");
  // It has an action, so its place is its one blemish.
  AddSmallButton(canvas, "Astray").CentredAt(Align::left).OnClick([] {});
  game.Wait(0.1);
  // Findings are matched in the order in which the widgets were added, so a new faulty widget
  // needs its matcher at the same position.
  EXPECT_THAT(FindBlemishes(), testing::ElementsAre(HasSubstr("overflows"), HasSubstr("too small"),
                                                    HasSubstr("placeholder"), HasSubstr("glyph"), HasSubstr("spills"),
                                                    HasSubstr("no action"), HasSubstr("off the screen")));
}

}  // namespace
}  // namespace wk
