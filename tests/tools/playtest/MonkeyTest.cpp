#include <gmock/gmock.h>

#include "frame/InputGate.h"
#include "frame/MenuManager.h"
#include "support/GameTest.h"

namespace wk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using MonkeyTest = GameTest;

// A menu whose gate stays shut answers no tap, though nothing else has gone wrong.
TEST_F(MonkeyTest, StopsWhenTheGameHasStoppedAnswering) {
  Play("scene MainMenu");
  const InputGate::Hold shut = MenuManager::instance->eventSystem->Shut();
  EXPECT_THAT([this] { Play("monkey 400"); },
              ThrowsMessage<PlaytestError>(HasSubstr("stopped answering: nothing has been in reach of a tap for 6")));
}

}  // namespace
}  // namespace wk
