#include <fmt/format.h>

#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "frame/EventManager.h"
#include "frame/MainMenuLinks.h"
#include "frame/SingletoneCanvasManager.h"
#include "frame/StartPanelsShowQueue.h"
#include "frame/WindowManager.h"
#include "playtest/Targets.h"
#include "state/TimerManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Settings.h"
#include "support/MenuTest.h"

namespace wk {
namespace {

using MenuWindowsTest = MenuTest;

bool Shown(std::string_view name) { return MenuManager::instance->Owner().Find(name)->ActiveInHierarchy(); }

TEST_F(MenuWindowsTest, ANormalWindowWaitsForTheOneBeforeItAndDoesNotOpenTwice) {
  menu().OpenNormalPanel("Academy");
  game.Wait(0.5);
  Mixer::Get().history.clear();
  menu().OpenNormalPanel("Academy");
  EXPECT_TRUE(Mixer::Get().history.empty());

  menu().OpenNormalPanel("CityHall");
  game.Wait(0.2);
  EXPECT_TRUE(Shown("Academy") && !Shown("CityHall"));
  game.Wait(0.15);
  EXPECT_TRUE(!Shown("Academy") && Shown("CityHall") && Shown("MenuTint"));
  EXPECT_FALSE(MainMenuLinks::instance->PanelsIsClosed());

  Play("tap CityHall/Close\nwait 0.4");
  EXPECT_FALSE(Shown("MenuTint"));
  EXPECT_TRUE(MainMenuLinks::instance->PanelsIsClosed());
}

// The top bar stays in reach over every window, so its two openers can be tapped while one closes: both opens then wait
// on that close, and only the later goes on. Past the close the later simply takes the first one's place.
TEST_F(MenuWindowsTest, OfTwoQuickOpensOverAWindowOnlyTheLaterOpens) {
  struct Opener {
    const char* button;
    const char* window;
  };
  const Opener coins{"BuyCoinsButton", "Shop"}, gallery{"GalleryButton", "StoryManager"};
  // The openers of the windows beneath: three on the map, and one in the castle.
  for (const char* open : {"MailButton", "RatingButton", "DailyRewardButton", "StorageButton"}) {
    for (const auto& [first, second] : {std::pair{coins, gallery}, std::pair{gallery, coins}}) {
      for (const double gap : {0.0, 0.05, 0.1, 0.15, 0.3}) {
        SCOPED_TRACE(fmt::format("{} over {}, then {} after {} s", first.button, open, second.button, gap));
        ReloadMenu();
        if (open == std::string_view("StorageButton")) OpenCastle();
        Play(fmt::format("tap {}\nwait 1\ntap {}\nwait {}\ntap {}\nwait 1", open, first.button, gap, second.button));
        std::vector<std::string> shown;
        for (const Handle<Object>& window : menu().NormalPanels)
          if (window->ActiveInHierarchy()) shown.push_back(window->name);
        EXPECT_EQ(shown, std::vector<std::string>{second.window});
        EXPECT_TRUE(Shown("MenuTint"));
      }
    }
  }
}

TEST_F(MenuWindowsTest, TheBookTakesItsPagesColourAndClosesAlone) {
  menu().OpenNormalPanel("CityHall");
  menu().OpenBookPanel("Achievements");
  EXPECT_EQ(menu().BookPanel->Find("Cover")->Require<Image>().color, menu().BookColors[2]);
  Play("tap Book/Close\nwait 0.8");
  EXPECT_TRUE(!Shown("Book") && Shown("CityHall"));
}

// Whatever the book lay over stays shaded when the book closes, or a tap beside it would reach the castle beneath.
TEST_F(MenuWindowsTest, AWindowThatTheBookLayOverKeepsItsShade) {
  const auto escape = [this] {
    Input::Get().PressKey(Key::escape);
    game.Wait(1);
  };
  Play("tap CastleButton\nwait 1\ntap CloseAd\ntap GalleryButton\nwait 0.1\ntap ProfileButton\nwait 1");
  EXPECT_TRUE(Shown("Book") && Shown("StoryManager"));
  escape();
  EXPECT_TRUE(!Shown("Book") && Shown("StoryManager") && Shown("MenuTint"));
  EXPECT_FALSE(ReachFor("CastleView/MapButton").point);
  escape();
  EXPECT_TRUE(MainMenuLinks::instance->PanelsIsClosed());
  EXPECT_FALSE(Shown("MenuTint"));
  EXPECT_TRUE(ReachFor("CastleView/MapButton").point);
}

// The book's close stops the shop's on the way, and finishes it: nothing faded is left to stop taps, and no shade.
TEST_F(MenuWindowsTest, AWindowClosedJustBeforeTheBookOpenedEndsClosedWithItsShade) {
  Play("tap ShopButton\nwait 1\nkey escape\nwait 0.05\ntap ProfileButton\nwait 0.05\nkey escape\nwait 1");
  EXPECT_FALSE(Shown("Shop") || Shown("Book") || Shown("MenuTint"));
  EXPECT_TRUE(MainMenuLinks::instance->PanelsIsClosed());
  const Reach fight = ReachFor("Fight");
  EXPECT_TRUE(fight.point) << fight.obstacle;
}

TEST_F(MenuWindowsTest, OneCloseTakesAllModalsInTurnAndThenTheBlur) {
  menu().OpenModal("Modal Academy Info");
  menu().ShowModalInfo("Hello");
  Play("tap \"Modal Info/Ok\"\nwait 0.3");
  EXPECT_TRUE(!Shown("Modal Academy Info") && Shown("Modal Info") && menu().UICamera->Enabled());
  game.Wait(0.3);
  EXPECT_FALSE(Shown("Modal Info") || Shown("ModalTint") || menu().UICamera->Enabled());
}

TEST_F(MenuWindowsTest, EveryModalOverTheMenuHasTheSameBlurAndTintBehindIt) {
  const auto backdrop = [](const Handle<Object>& tint) -> Backdrop& { return tint->Require<Backdrop>(); };
  menu().OpenModal("Modal Academy Info");
  game.Wait(0.5);
  const Backdrop& menus = backdrop(menu().modalTint);
  EXPECT_TRUE(menus.Blurs());
  menu().CloseModal();
  game.Wait(0.6);

  SingletoneCanvasManager& overlay = *SingletoneCanvasManager::instance;
  for (const char* window : {"Settings", "No Connection Alert"}) {
    SCOPED_TRACE(window);
    overlay.OpenPanel(window);
    game.Wait(0.5);
    const Backdrop& overlays = backdrop(overlay.tint);
    EXPECT_TRUE(overlays.Blurs());
    EXPECT_EQ(overlays.color, menus.color);
    const Object* top = Ui::Get().TopAt(Box::Of(*menu().Owner().Find("SettingsButton")).ScreenRect().Centre());
    EXPECT_TRUE(top && top->IsWithin(overlay.Owner())) << "the menu behind takes no taps";
    overlay.ClosePanel();
    game.Wait(0.6);
  }

  // A notice left open under a lost connection is behind the tint too.
  overlay.OpenPanel("Notification");
  overlay.OpenPanel("No Connection Alert");
  game.Wait(0.5);
  EXPECT_LT(overlay.tint->SiblingIndex(), overlay.panels.back()->SiblingIndex());
  EXPECT_GT(overlay.tint->SiblingIndex(), (*overlay.Owner().Find("Notification")).SiblingIndex());
}

// Only the frontmost takes taps, so a close is its own; the one beneath stays, behind the tint.
TEST_F(MenuWindowsTest, AWindowOpenedOverAnotherIsTheOneThatCloses) {
  SingletoneCanvasManager& overlay = *SingletoneCanvasManager::instance;
  const Object& settings = *overlay.Owner().Find("Settings");
  const Object& notice = *overlay.Owner().Find("Notification");
  overlay.OpenPanel("Settings");
  overlay.OpenPanel("Notification");
  game.Wait(0.5);
  overlay.ClosePanel();
  game.Wait(0.6);
  EXPECT_FALSE(notice.ActiveInHierarchy());
  EXPECT_TRUE(settings.ActiveInHierarchy());
  ASSERT_TRUE(overlay.tint->ActiveInHierarchy());
  EXPECT_EQ(overlay.tint->SiblingIndex() + 1, settings.SiblingIndex());

  overlay.ClosePanel();
  game.Wait(0.6);
  EXPECT_FALSE(settings.ActiveInHierarchy());
  EXPECT_FALSE(overlay.tint->ActiveInHierarchy());
}

TEST_F(MenuWindowsTest, QueuedAndRememberedWindowsOpenInTheMenu) {
  SingletoneCanvasManager::instance->panelToOpenInMainMenu = "CityHall";
  ReloadMenu();
  EXPECT_TRUE(Shown("CityHall"));

  StartPanelsShowQueue::instance->ShowPanel("Academy", StartPanelsShowQueue::PanelType::normal);
  StartPanelsShowQueue::instance->ShowPanel("Modal Info", StartPanelsShowQueue::PanelType::modal);
  game.Wait(2);
  EXPECT_TRUE(Shown("Academy") && !Shown("Modal Info"));
  Play("tap Academy/Close\nuntil \"Modal Info\" 2");
}

TEST_F(MenuWindowsTest, TheTownShowsWhatIsBuiltAndLeadsToTheCityHall) {
  const auto& catalog = DataManager::setting->catalog;
  OpenCastle();
  game.Frame();
  EXPECT_TRUE(game.Sees("Town-town-hall") && !game.Sees("Town-market") && !game.Sees("Chapter1"));

  for (const auto* building : catalog.All<BuildScienceSetting>())
    data().buildScienceItemDatas[building->itemIndex].level = 0;
  EventManager::OnBuyBuilding.Raise();
  game.Frame();
  for (const auto* building : catalog.All<BuildScienceSetting>()) EXPECT_TRUE(game.Sees("Town-" + building->id));
  Play("tap Town-market\ntap CityHall/Close\ntap MapButton\ntap Chapter1");
}

TEST_F(MenuWindowsTest, ThePlainWindowManagerStacksWindowsAndClosesThemInTurn) {
  WindowManager& plain = menu().Owner().Add<WindowManager>();
  plain.NormalPanels = menu().NormalPanels;
  plain.BookPanel = menu().BookPanel;
  plain.BookPanels = menu().BookPanels;
  plain.BookColors = menu().BookColors;
  plain.Tint = menu().Tint;
  plain.OpenNormalPanel("CityHall");
  plain.OpenNormalPanel("Academy");
  plain.StartRoutine(plain.Close());
  game.Wait(0.3);
  EXPECT_TRUE(!Shown("CityHall") && Shown("Academy"));
  game.Wait(0.3);
  EXPECT_FALSE(Shown("Academy") || Shown("MenuTint"));

  plain.OpenNormalPanel("CityHall");
  plain.OpenBookPanel("Quests");
  plain.StartRoutine(plain.Close());
  game.Wait(1);
  EXPECT_TRUE(!Shown("Book") && Shown("CityHall") && Shown("MenuTint"));

  // A window that is closing keeps no shade: it fades out with the book.
  plain.StartRoutine(plain.Close());
  game.Wait(0.1);
  plain.OpenBookPanel("Quests");
  plain.StartRoutine(plain.Close());
  EXPECT_FALSE(menu().Tint->Require<Animator>().Flag("enabled"));
  game.Wait(1);
  EXPECT_FALSE(Shown("CityHall") || Shown("Book") || Shown("MenuTint"));
}

TEST_F(MenuWindowsTest, TheEnergyTooltipCountsDownAndHidesItself) {
  data().curEnergy = 1;
  TimerManager::instance->timeToRestoreEnergy = 70;
  game.Tap("TopBar/Energy");
  EXPECT_EQ(game.TextOf("Countdown"), "01:10");
  game.Wait(3.2);
  EXPECT_EQ(game.TextOf("Countdown"), "01:07");
  game.Wait(2);
  EXPECT_FALSE(game.Sees("EnergyTooltip"));
}

TEST_F(MenuWindowsTest, AtTheCapTheEnergyTooltipSaysThatEnergyIsFull) {
  data().curEnergy = data().maxEnergy;
  game.Tap("TopBar/Energy");
  EXPECT_EQ(game.TextOf("EnergyTooltip/Note"), "Your energy is full");
  EXPECT_FALSE(game.Sees("EnergyTooltip/Amount"));

  --data().curEnergy;
  game.Wait(1.1);
  EXPECT_EQ(game.TextOf("EnergyTooltip/Note"), "Next point of energy in");
  EXPECT_TRUE(game.Sees("EnergyTooltip/Amount"));
}

TEST_F(MenuWindowsTest, EscapeClosesOnlyTheWindowInFront) {
  const auto escape = [this] {
    Input::Get().PressKey(Key::escape);
    game.Wait(1);
  };
  Play("tap ProfileButton\ntap Rename\nwait 0.5");
  escape();
  EXPECT_FALSE(Shown("Modal Nickname Change"));
  EXPECT_TRUE(Shown("ProfilePersonal"));
  escape();
  EXPECT_TRUE(MainMenuLinks::instance->PanelsIsClosed());
}

// Where a screen shows a way back of its own in place of a window's close, Escape takes it. One press goes one step: the
// arsenal stays open on its summary, and a chapter gives way to the map, with its list of difficulties folded.
TEST_F(MenuWindowsTest, EscapeTakesTheWayBackThatTheScreenShows) {
  struct Row {
    const char* screen;
    bool inCastle;
    const char* reach;
    // What the press leads to, with the control that then answers a tap, and what it leaves behind.
    std::vector<const char*> seen, gone;
  };
  const Row rows[] = {
      {"the arsenal's details",
       true,
       "tap ArsenalButton\nwait 1\ntap More",
       {"Arsenal/Close", "Summary"},
       {"Deselect"}},
      {"a chapter", false, "tap Fight\nuntil BackButton 3", {"Fight"}, {"BackButton", "ChapterTitle"}},
      {"the list of difficulties",
       false,
       "tap Fight\nuntil BackButton 3\ntap Difficulty",
       {"Fight"},
       {"BackButton", "Difficulties", "CloseDifficulties"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.screen);
    ReloadMenu();
    if (row.inCastle) OpenCastle();
    Play(std::string(row.reach) + "\nwait 2\nkey escape\nwait 1.5");
    for (const char* name : row.seen) EXPECT_TRUE(game.Sees(name)) << name;
    for (const char* name : row.gone) EXPECT_FALSE(game.Sees(name)) << name;
    const Reach answer = ReachFor(row.seen.front());
    EXPECT_TRUE(answer.point) << answer.obstacle;
  }
}

// Quick taps of windows, the book and the shade, and Escapes, a row at a time: whatever they leave open, three presses
// of Escape close it, and the Fight button can be tapped again.
class QuickWindowTapsTest : public MenuTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  QuickWindowTapsTest() : MenuTest({.game = {.width = GetParam().first, .height = GetParam().second}}) {}

  // A button is tapped at its place, whatever lies over it: a window or its shade takes the tap, as a player's would.
  void Step(const std::string& what) {
    if (what == "escape") return Input::Get().PressKey(Key::escape);
    // Below the middle of the windows, over the sea when nothing is open.
    if (what == "shade") return game.Tap(Vec2{GetParam().first / 2.0f, GetParam().second - 12.0f});
    game.Tap(FlipY(Box::Of(*menu().Owner().Find(what + "Button")).ScreenRect().Centre()));
  }
};

TEST_P(QuickWindowTapsTest, EscapeClosesWhatTheyLeaveOpen) {
  // Each tap or key is followed by the seconds that pass before the next.
  const char* const rows[] = {
      "Shop 1 escape 0.05 Profile 0.05 escape 0",  // the shop closing when the book opens over it, and closes
      "Gallery 0.1 Profile 1 escape 0",            // the book over a window that is still opening
      "Shop 0.5 escape 0 Quests 0.1 Profile 0 escape 0.2",
      "Profile 0.3 escape 0 Profile 0 escape 0.1 Shop 0.05",
      "Shop 0.1 Gallery 0.1 escape 0.1 Profile 0.2 shade 0",
      "DailyReward 0.3 shade 0.05 Profile 0.05 escape 0 escape 0",
      "Profile 0.3 Shop 0.2 escape 0.25 Gallery 0",
      "Gallery 0.25 escape 0 Gallery 0.05 escape 0.8 Profile 0 escape 0",
  };
  for (const char* row : rows) {
    SCOPED_TRACE(row);
    ReloadMenu();
    std::istringstream steps(row);
    std::string what;
    double gap = 0;
    while (steps >> what >> gap) {
      Step(what);
      game.Wait(gap);
    }
    for (int press = 0; press < 3; ++press) {
      Input::Get().PressKey(Key::escape);
      game.Wait(0.8);
    }
    EXPECT_TRUE(MainMenuLinks::instance->PanelsIsClosed());
    EXPECT_FALSE(Shown("Book") || Shown("MenuTint"));
    const Reach fight = ReachFor("Fight");
    EXPECT_TRUE(fight.point) << fight.obstacle;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, QuickWindowTapsTest,
                         testing::Values(std::pair{1280, 720}, std::pair{720, 1280}, std::pair{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace wk
