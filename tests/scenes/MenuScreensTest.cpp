// Every screen that a button of the main menu leads to, in both languages and on three shapes of screen.

#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "frame/SingletoneCanvasManager.h"
#include "state/config/BuildScienceSetting.h"
#include "support/MenuTest.h"

namespace wk {
namespace {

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
  void ExpectLegible(const std::string& screen) {
    game.Wait(1);
    DrawList list;
    list.Reset(Screen::Get().Size());
    Ui::Get().Draw(list);
    for (const auto& [object, rect] : Ui::Get().AllShown()) {
      const Text* text = object->Get<Text>();
      EXPECT_FALSE(text && (text->Laid().overflows || text->Laid().lacksGlyph)) << screen << ": " << text->text;
    }
  }

  void Visit(const std::string& button) {
    game.Tap(button);
    ExpectLegible(button);
    EXPECT_TRUE(game.Sees("Close")) << button << " opens nothing";
    Play("tap Close\nwait 1");
  }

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

INSTANTIATE_TEST_SUITE_P(On, MenuScreensTest,
                         testing::Values(Device{"ru", 1280, 720}, Device{"en", 1280, 720}, Device{"ru", 1024, 768},
                                         Device{"en", 1024, 768}, Device{"ru", 2340, 1080}, Device{"en", 2340, 1080}));

}  // namespace
}  // namespace wk
