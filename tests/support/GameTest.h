#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "playtest/Playtest.h"
#include "playtest/Script.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace wk {

// The whole game on a new account, started but not yet logged in. Any uncaught error in it fails the test.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(Playtest::Options options = {}) : game(InFolder(std::move(options))) {}

  // Runs playtest commands, one a line, and returns what they print.
  std::string Play(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    RunScript(game, input, output);
    return output.str();
  }

  void LogIn() { game.LogIn(); }

  LogCapture log;
  TemporaryFolder folder;
  Playtest game;

 private:
  Playtest::Options InFolder(Playtest::Options options) const {
    options.game.dataFolder = folder.Path();
    return options;
  }
};

}  // namespace wk
