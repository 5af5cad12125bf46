// Every screen that a button of the main menu leads to, in both languages and on three shapes of screen.

#include <regex>

#include "battle/flow/WaveGenerator.h"
#include "campaign/AchivementManager.h"
#include "campaign/DailyQuestManager.h"
#include "castle/ArsenalManager.h"
#include "castle/BestiaryManager.h"
#include "castle/MagicPanelManager.h"
#include "castle/StorageManager.h"
#include "castle/UpgradeTile.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "frame/SingletoneCanvasManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"
#include "store/LocalNotificationManager.h"
#include "store/ShopItems.h"
#include "support/MenuTest.h"

namespace wk {
namespace {

constexpr double kMoment = 0.02;

struct Device {
  const char* language;
  int width, height;
};

void PrintTo(const Device& device, std::ostream* out) {
  *out << device.language << device.width << 'x' << device.height;
}

class MenuScreensTest : public MenuTest, public testing::WithParamInterface<Device> {
 protected:
  MenuScreensTest()
      : MenuTest({.game = {.width = GetParam().width, .height = GetParam().height}, .language = GetParam().language}) {}

  // Drawing is what finds a missing picture.
  void ExpectLegible(const std::string& screen, double settling = 1) {
    static const std::regex kPlaceholder("<(?!color=|/color>)");
    game.Wait(settling);
    DrawList list;
    list.Reset(Screen::Get().Size());
    Ui::Get().Draw(list);
    for (const auto& [object, rect] : Ui::Get().AllShown()) {
      const Text* text = object->Get<Text>();
      if (!text) continue;
      EXPECT_FALSE(text->Laid().overflows || text->Laid().lacksGlyph || std::regex_search(text->text, kPlaceholder))
          << screen << ": " << text->text;
    }
  }

  void Visit(const std::string& button) {
    game.Tap(button);
    ExpectLegible(button);
    EXPECT_TRUE(game.Sees("Close")) << button << " opens nothing";
    Play("tap Close\nwait 1");
  }

  // Presses each button of that kind which the open window has, in view or not.
  template <class Kind>
  void PressEach() {
    int pressed = 0;
    for (const Handle<Kind>& item : menu().Owner().AllInChildren<Kind>()) {
      if (!item || !item->Owner().ActiveInHierarchy()) continue;
      Button* button = item->Owner().template GetInChildren<Button>();
      if (!button || !button->Usable()) continue;
      button->onClick.Raise();
      ExpectLegible(item->Owner().Path(), kMoment);
      ++pressed;
    }
    EXPECT_GT(pressed, 1) << typeid(Kind).name();
  }

  void Open(const std::string& window) { Play("tap " + window + "Button\nwait 0.5"); }
  void Close() { Play("tap Close\nwait 1"); }

  void VisitAllIn(const std::string& group) {
    for (const auto& button : menu().Owner().Find(group)->Children()) {
      if (button->ActiveSelf() && button->name != "CastleButton") Visit(button->name);
    }
  }
};

TEST_P(MenuScreensTest, EveryButtonOpensAWindowWhoseTextsFit) {
  for (auto& [index, building] : data().buildScienceItemDatas) building.level = 0;
  ExpectLegible("the map");
  Visit("ProfileButton");
  VisitAllIn("LeftButtons");
  VisitAllIn("RightButtons");
  game.Tap("Fight");
  ExpectLegible("the mission card");
  Play("tap BackButton\nwait 1");
  OpenCastle();
  ExpectLegible("the castle");
  VisitAllIn("CastleButtons");

  SingletoneCanvasManager& overlay = *SingletoneCanvasManager::instance;
  for (const Handle<Object>& window : overlay.panels) {
    overlay.OpenPanel(window->name);
    ExpectLegible(window->name);
    overlay.ClosePanel();
    game.Wait(0.5);
  }
}

TEST_P(MenuScreensTest, EveryNoticeAndEveryPageOfAFullCastleFits) {
  const Settings& settings = *DataManager::setting;
  for (const BuildScienceSetting* building : settings.buildScienceSettings) {
    for (int level = 0; level < std::ssize(building->buildScienceLevels); ++level) {
      data().buildScienceItemDatas[building->itemIndex].level = level;
      LocalNotificationManager::instance->AddOfflineNotification(*building);
      for (game.Wait(0.1); game.Sees("Notification"); game.Wait(0.3)) {
        ExpectLegible(building->id, kMoment);
        LocalNotificationManager::instance->CloseNotification();
      }
    }
  }
  for (const ScienceSetting* science : settings.catalog.All<ScienceSetting>()) {
    data().scienceItemDatas[science->itemIndex].level = std::ssize(science->buildScienceLevels) - 1;
  }
  for (const VolumeSetting* volume : settings.volumeSettings) data().volumes[volume->itemIndex] = 12;
  for (const EnemySetting* enemy : settings.enemySettings) Preferences::Get().SetInt(WaveGenerator::MetKey(*enemy), 0);
  Play("do AddResources");

  OpenCastle();
  for (const char* window : {"CityHall", "Academy"}) {
    Open(window);
    PressEach<UpgradeTile>();
    Close();
  }
  Open("Storage");
  PressEach<StorageItem>();
  game.Tap("Tabs/volumes");
  PressEach<StorageItem>();
  Close();
  Open("Magic");
  PressEach<SpellStorageItem>();
  Close();
  Open("Bestiary");
  PressEach<BestiaryCard>();
  Close();
  Open("Arsenal");
  for (const TowerSetting* tower : settings.towerSettings) {
    ExpectLegible(tower->id, kMoment);
    Play("tap More\nwait 0.6");
    PressEach<ArsenalSkillSlot>();
    Play("tap Deselect\nwait 0.6\ntap Next\nwait 0.5");
  }
}

TEST_P(MenuScreensTest, EveryPageOfTheRewardsAndTheShopFits) {
  Play("do UnlockAllBuildings\ndo AddResources");
  Open("Quests");
  PressEach<QuestTabItem>();
  Close();
  Open("Achievements");
  PressEach<AchivementTab>();
  Close();
  Open("Shop");
  PressEach<ShopTabButton>();
  for (const char* page : {"ExchangeTab", "ChestsTab", "PremiumChest/Odds"}) {
    game.Tap(page);
    ExpectLegible(page);
  }
}

INSTANTIATE_TEST_SUITE_P(On, MenuScreensTest,
                         testing::Values(Device{"ru", 1280, 720}, Device{"en", 1280, 720}, Device{"ru", 1024, 768},
                                         Device{"en", 1024, 768}, Device{"ru", 2340, 1080}, Device{"en", 2340, 1080}));

}  // namespace
}  // namespace wk
