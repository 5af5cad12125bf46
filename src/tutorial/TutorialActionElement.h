#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "state/config/TutorialSetting.h"

namespace wk {

// Marks its object as what the tutorial's steps of that action name point at.
class TutorialActionElement : public Component {
 public:
  TutorialActionElement(ActionObjectType kind, std::string name) : type(kind), actionName(std::move(name)) {}

  ActionObjectType type;
  std::string actionName;
  // What the lessons on this object speak of besides it, such as the tooltip that a tap on it opens. The tutorial
  // leaves those of them that are shown in sight.
  std::vector<Handle<Object>> spokenOf;

  // Adds a marker, unless the object has that one already.
  static void Attach(Object& object, ActionObjectType type, const std::string& actionName);
  static void Detach(Object& object);

  void SendObjectToTutorial(const std::string& actionObjectName);

  void OnEnable() override;
};

}  // namespace wk
