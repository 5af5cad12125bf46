/*
 * Steps a small scene through the end-of-battle reveal and reads, as a string of plus and minus
 * signs, which parts have appeared.
 */
#include "battle/flow/StagedReveals.h"

#include "engine/core/Time.h"
#include "support/WorldTest.h"

namespace wk {
namespace {

using StagedRevealsTest = WorldTest;

TEST_F(StagedRevealsTest, GroupsAndCellsAppearInTurn) {
  Object& panel = World::Get().SceneRoot().AddChild("Panel", [](Object& object) {
    GeneralProcess& groups = object.Add<GeneralProcess>();
    groups.itemCount = 2;
    for (auto* group : {&groups.ResCont, &groups.TimeCont, &groups.WaveCont, &groups.ScoreCont, &groups.ButtonCont}) {
      *group = object.AddChild("Group");
      (*group)->SetActive(false);
    }
    // The cells come after the five groups so that children 0 to 4 of the panel are the groups.
    Object& cells = object.AddChild("Cells");
    object.Add<WinProcess>().RewardCont = cells;
    cells.AddChild("Cell").AddChild("Item").SetActive(false);
  });
  // The first sign is the item and the other five are the groups in order. Time only moves
  // forward, so calls need rising seconds.
  const auto shownAt = [&](double seconds) {
    while (Time::RealNow() < seconds) World::Get().Step(0.01);
    std::string shown = panel.Find("Item")->ActiveSelf() ? "+" : "-";
    for (int group = 0; group < 5; ++group) shown += panel.Child(group).ActiveSelf() ? '+' : '-';
    return shown;
  };
  EXPECT_EQ(shownAt(1.9), "------");
  EXPECT_EQ(shownAt(2.4), "+-----");
  EXPECT_EQ(shownAt(3.7), "++++--");
  EXPECT_EQ(shownAt(4.6), "++++++");
}

}  // namespace
}  // namespace wk
