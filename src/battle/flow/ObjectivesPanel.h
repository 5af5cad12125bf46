#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "state/config/MissionSetting.h"

namespace wk {

class Image;
class ObjectiveItem;
class Text;

// The side panel's first page: the mission's name, its objectives with their progress, and its weather.
class ObjectivesPanel : public Component {
 public:
  static inline Handle<ObjectivesPanel> instance;

  Handle<Text> title, targetCount;
  Handle<Object> targetParent;
  Template itemPref;
  std::vector<Handle<ObjectiveItem>> items;  // in the mission's order
  Handle<Object> weatherButton;
  Handle<Image> weatherIcon;

  void SetupTargets();
  void UpdatePanel();
  void UpdatePanel(TargetSetting::TargetType type);
  // The objectives are never hidden, only covered; all that a change of page does here is close the popup.
  void ShowPanel(bool show, bool rebuild);
  void ShowWeatherPopup();

  void Awake() override { instance = this; }
  void OnEnable() override;

 private:
  void UpdateHeader();
  void UpdateItem(ObjectiveItem& item);
};

}  // namespace wk
