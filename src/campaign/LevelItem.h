#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace wk {

class Button;
class Chapter;
class Image;
class Text;

// One mission's flag on the campaign map.
class LevelItem : public Component {
 public:
  enum class State { closed, open, completed, mastered };

  // The pictures of one kind of flag.
  struct Look {
    Sprite locked_banner, open_banner, completed_banner;
    Sprite normal_postament, locked_postament, mastered_postament;
  };

  Handle<Button> button;
  Handle<Text> levelText;
  Handle<Image> bannerImage, postamentImage;
  Look ordinary, boss;
  bool isBossLevel = false;
  // The ring beneath the selected flag, and the pointer over its banner.
  Handle<Object> selected, bannerSelected;
  // One for each difficulty won.
  std::vector<Handle<Object>> stars;

  State state = State::closed;
  int levelIndex = 0;   // in the campaign
  int levelNumber = 0;  // in its chapter, from 1
  Handle<Chapter> chapter;

  void UpdateItem();
  void SetState(State newState);
  // Its tap.
  void SelectLevel();
  void SetSelected(bool isSelected);
};

}  // namespace wk
