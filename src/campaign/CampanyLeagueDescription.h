#pragma once

#include "engine/core/Component.h"

namespace wk {

class Image;
class Text;

// The card of one campaign league. Of those that are shown, one at most is unfolded.
class CampanyLeagueDescription : public Component {
 public:
  static inline Signal<> OnSelectItem;

  int leagueIndex = 0;
  Handle<Object> fullDescriptionObj;
  Handle<Text> titleText, expText, descriptionText;
  Handle<Image> titleIcon, expIcon;

  void SelectItem();
  void CloseFullDescription();

  void OnEnable() override;

 private:
  void UpdateItem();
};

}  // namespace wk
