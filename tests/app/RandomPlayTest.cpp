#include "support/GameTest.h"

namespace wk {
namespace {

// tools/monkey.sh makes the long runs.
using RandomPlayTest = GameTest;

TEST_F(RandomPlayTest, FromANewAccount) { Play("monkey 1500"); }

TEST_F(RandomPlayTest, FromALateAccount) { Play("advance 60\nmonkey 1500"); }

// A phone held upright.
class UprightRandomPlayTest : public GameTest {
 protected:
  UprightRandomPlayTest() : GameTest({.game = {.width = 720, .height = 1280}}) {}
};

TEST_F(UprightRandomPlayTest, FromANewAccount) { Play("monkey 1500"); }

}  // namespace
}  // namespace wk
