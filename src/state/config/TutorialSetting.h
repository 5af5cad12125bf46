#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "state/config/Catalog.h"
#include "state/config/Names.h"
#include "state/config/Records.h"
#include "state/config/TutorialPackType.h"

namespace wk {

// The kind of a step, of its highlight, and of the marker that it points at.
enum class ActionObjectType { story, button_world, button_canvas, tower_slot, tower, castle, button_next_step };

struct TutorialCharacter : Identified {
  enum class Id { prisoner, terens, queen, volmut, volmut_tutor };
  static constexpr int kCount = 5;

  std::string characterName_key;  // PERSONS
  SpriteName sprite;              // looks to the left
  int position_Y = 0;             // of its lower edge, from the screen's
};

struct TutorialLocation : Identified {
  enum class Id { eritan_prison, throne_room, city_gate };
  static constexpr int kCount = 3;

  std::string locationName_key;  // SCENES
  SpriteName background;
};

// One step: a line of the story, or a lesson that points at one thing and waits for the player.
struct TutorialItem {
  enum class Side { right, left };

  ActionObjectType actionObjectType = ActionObjectType::story;
  float showDelay = 0;  // real seconds
  TutorialCharacter::Id character = TutorialCharacter::Id::volmut_tutor;
  // A story's line (INTRO), or a lesson's heading and text (TUTORIAL).
  std::string text1_key, text2_key;

  // A story step.
  TutorialLocation::Id location = TutorialLocation::Id::eritan_prison;
  Side side = Side::right;
  bool changeNickName = false;
  bool giveStartReward = false;

  // An action step.
  std::string actionObjectName;
  // What a step with a next-step button highlights; `button_next_step` for nothing.
  ActionObjectType selectionRectObjectType = ActionObjectType::button_next_step;
  bool buttonTextAllright = false;
  bool stopTime = false;
  bool hideCharacter = false;
  // From the middle of the screen's lower edge. Both give way to the highlight.
  int character_X = -730;
  Vec2 textPosition{-130, 70};

  bool IsStory() const { return actionObjectType == ActionObjectType::story; }
  // It ends by a button of its own, and in no other way.
  bool MakesOffer() const { return changeNickName || giveStartReward; }
  ActionObjectType TargetType() const {
    return actionObjectType == ActionObjectType::button_next_step ? selectionRectObjectType : actionObjectType;
  }
};

// A run of steps that a player sees once. Its id is the name of its TutorialPackType.
struct TutorialPack : Identified {
  bool hasPrewTutorPackCondition = false;
  std::vector<TutorialPackType> prewTutorPackConditions;
  std::vector<TutorialItem> items;
  // The steps that skipping jumps to, in turn.
  std::vector<int> skipIndex;
  // Asked for when this one has been played to its end.
  std::optional<TutorialPackType> followedBy;
};

// Each is null when the content lacks it.
const TutorialPack* FindTutorialRecord(const Catalog& catalog, TutorialPackType type);
const TutorialCharacter* FindTutorialRecord(const Catalog& catalog, TutorialCharacter::Id character);
const TutorialLocation* FindTutorialRecord(const Catalog& catalog, TutorialLocation::Id location);

}  // namespace wk
