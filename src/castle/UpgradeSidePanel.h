#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/config/Records.h"

namespace wk {

class PriceRow;

// Describes the selected building or science: its present and next level, what that needs, and the button to start it.
class UpgradeSidePanel : public Component {
 public:
  struct LevelLines {
    Handle<Text> title, description;
  };

  Handle<Image> icon;
  Handle<Text> buildingNameText;
  LevelLines current, next;
  Handle<Object> arrow;
  Handle<Text> conditionsTitle;  // the status line
  std::vector<Handle<Text>> buildingConditions;
  Handle<PriceRow> price;
  Handle<Text> buildTime;
  // The price and the time, which matter only before the work is started.
  std::vector<Handle<Object>> requirements;
  Handle<Button> upButton;
  Handle<Image> upButtonImage;
  Handle<CanvasGroup> upButtonGroup;
  Handle<Text> upButtonText;
  Sprite upButtonGreen, upButtonYellow;
  Color textGreenColor, textRedColor;
  Color whiteTextColor, blueTextColor, orangeTextColor;

  void Show(const BuildScienceSetting& building);
  void Show(const ScienceSetting& science);

 private:
  struct Wording;

  void ShowAll(const auto& setting, const Wording& wording);
  void ShowLevels(const auto& setting, const Wording& wording);
  void ShowConditions(const auto& setting, bool pending);
};

// Enables a button, or disables and fades it.
void SetUsable(Button& button, CanvasGroup& group, bool usable);

}  // namespace wk
