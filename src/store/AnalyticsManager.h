#pragma once

#include <string>

#include "engine/core/Component.h"

namespace wk {

struct Scene;

// The one way in which game code reports an event to the analytics service.
class AnalyticsManager : public Component {
 public:
  static inline Handle<AnalyticsManager> instance;

  bool sendEvents = true;

  void SendEvent(const std::string& eventName) const;
  void SendEvent(const std::string& eventName, const std::string& paramName, const std::string& param) const;
  void SendEvent(const std::string& eventName, const std::string& paramName, int param) const;

  void Awake() override { ClaimPersistent(instance); }
};

// Sends an event when its object appears or disappears.
class SendEventAction : public Component {
 public:
  enum class ActionType { on_enable, on_disable };

  ActionType actionType = ActionType::on_enable;
  std::string eventName;

  void OnEnable() override { SendOn(ActionType::on_enable); }
  void OnDisable() override { SendOn(ActionType::on_disable); }

 private:
  void SendOn(ActionType happened) const;
};

// Reports each scene as a screen view, whatever `sendEvents` says.
struct UserProgressAnalytics {
  static void Init();
  static void OnActiveSceneChanged(const Scene& next);
  static void Send(const std::string& progress);
};

}  // namespace wk
