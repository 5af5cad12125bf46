/*
 * Opens the castle for a fresh account and offers shortcuts past slow play: levels are written
 * straight into the saved data and resources are added directly. Windows, by contrast, are opened
 * and closed through their buttons, so the interface itself is exercised.
 */
#pragma once

#include "castle/Upgrades.h"
#include "state/ResourceManager.h"
#include "state/config/Settings.h"
#include "support/MenuTest.h"

namespace wk {

// A new account looking at its castle, with nothing to spend.
class CastleTest : public MenuTest {
 protected:
  using MenuTest::MenuTest;

  void SetUp() override {
    MenuTest::SetUp();
    OpenCastle();
  }

  static const BuildScienceSetting& Building(const std::string& id) {
    return DataManager::setting->catalog.At<BuildScienceSetting>(id);
  }
  static const ScienceSetting& Science(const std::string& id) {
    return DataManager::setting->catalog.At<ScienceSetting>(id);
  }
  // On the device only.
  static void SetLevel(const BuildScienceSetting& building, int level) {
    data().buildScienceItemDatas[building.itemIndex].level = level;
  }
  static void SetLevel(const ScienceSetting& science, int level) {
    data().scienceItemDatas[science.itemIndex].level = level;
  }
  // Negative amounts take resources away.
  static void Give(const Resource& bundle) { ResourceManager::instance->AddResources(bundle); }

  // By its button in the castle view.
  void Open(const std::string& window) {
    // Relies on the naming of the view: "Arsenal" taps ArsenalButton and then waits for
    // Arsenal/Close.
    game.Tap(window + "Button");
    game.Until(window + "/Close");
    game.Wait(0.5);
  }
  void Close(const std::string& window) {
    game.Tap(window + "/Close");
    game.Wait(0.5);
  }
  void ComeBackAfter(double seconds) {
    game.Wait(0.5);
    game.Quit();
    game.Skip(seconds);
    game.Restart();
    EnterMenu();
    // Work finished in the meantime may be announced on the menu, so notices are cleared before
    // the castle is opened.
    DismissNotices();
    OpenCastle();
  }
  void DismissNotices() {
    // Waits before each look, since a further notice appears only after the earlier one is closed.
    for (game.Wait(0.5); game.Sees("Notification"); game.Wait(0.5)) game.Tap("Dismiss");
  }
};

}  // namespace wk
