/*
 * Takes named copies from the pools that a scene sets up, and checks when a copy is made, reused
 * or put back. A copy is free again once it is inactive, whether the test or its own timer made it
 * so.
 */
#include "frame/PoolManager.h"

#include "engine/core/Time.h"
#include "support/WorldTest.h"

namespace wk {
namespace {

class PoolManagerTest : public WorldTest {
 protected:
  PoolManagerTest() {
    const Template spark{"spark", [](Object& copy) { copy.Add<PoolObject>().timeToPool = 2; }};
    const Template arrow{"arrow", [](Object&) {}};
    // The arrow pool starts empty, so its first request must already build a copy.
    world.LoadScene({"battle", 2, [&](Object& root) { root.Add<PoolSetup>().pools = {{spark, 1}, {arrow, 0}}; }});
  }
};

TEST_F(PoolManagerTest, ABusyPoolGrowsFromItsTemplateAndAFreeCopyIsReused) {
  Object* first = PoolManager::GetObject("arrow", {1, 2}, 90);
  // Scaling the first copy shows that the second comes from the template, not from a live copy.
  first->localScale = {3, 3};
  Object* second = PoolManager::GetObject("arrow", {4, 5});
  EXPECT_NE(first, second);
  EXPECT_EQ(second->name, "arrow");
  EXPECT_EQ(second->localScale, Vec2(1, 1));
  EXPECT_EQ(second->Position(), Vec2(4, 5));

  first->SetActive(false);
  EXPECT_EQ(PoolManager::GetObject("arrow", {0, 0}), first);
  EXPECT_EQ(PoolManager::GetObject("Arrow", {0, 0}), nullptr);

  world.LoadScene({"menu", 1, [](Object&) {}});
  EXPECT_EQ(PoolManager::GetObject("arrow", {0, 0}), nullptr);
}

TEST_F(PoolManagerTest, ATimedCopyCountsGameSecondsFromEachActivation) {
  Object* spark = PoolManager::GetObject("spark", {0, 0});
  RunFor(1.5);
  spark->SetActive(false);
  PoolManager::GetObject("spark", {0, 0});
  // The 1.5 seconds before the reactivation do not count. At double speed 0.9 seconds make 1.8
  // game seconds, and another 0.1 reaches the limit of 2.
  Time::scale = 2;
  RunFor(0.9);
  EXPECT_TRUE(spark->ActiveSelf());
  RunFor(0.1);
  EXPECT_FALSE(spark->ActiveSelf());
}

}  // namespace
}  // namespace wk
