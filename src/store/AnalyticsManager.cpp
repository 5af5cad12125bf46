/*
 * Passes game events on to the analytics service by two routes with different rules. What goes
 * through the manager, including the events of components that fire as their object is enabled or
 * disabled, is dropped while `sendEvents` is off. Scene views go straight to the service and
 * ignore that switch.
 */
#include "store/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Analytics.h"

namespace wk {
namespace {

// Logs before it tests `send`, so the log shows these events even in a run that reports none.
template <class Value>
void SendWith(bool send, const std::string& eventName, const std::string& paramName, const Value& param) {
  Log::Info("Send event: {}, {} = {}", eventName, paramName, param);
  if (send) Analytics::Get().LogEvent(eventName, {{paramName, param}});
}

}  // namespace

void AnalyticsManager::SendEvent(const std::string& eventName) const {
  if (sendEvents) Analytics::Get().LogEvent(eventName, {});
}

void AnalyticsManager::SendEvent(const std::string& eventName, const std::string& paramName,
                                 const std::string& param) const {
  SendWith(sendEvents, eventName, paramName, param);
}

void AnalyticsManager::SendEvent(const std::string& eventName, const std::string& paramName, int param) const {
  SendWith(sendEvents, eventName, paramName, param);
}

// Stays silent without a name or before a manager has claimed `instance`, so an object may be
// enabled earlier than the manager.
void SendEventAction::SendOn(ActionType happened) const {
  if (happened == actionType && !eventName.empty() && AnalyticsManager::instance) {
    AnalyticsManager::instance->SendEvent(eventName);
  }
}

void UserProgressAnalytics::Init() { World::Get().onSceneLoaded.Add(&OnActiveSceneChanged); }

void UserProgressAnalytics::OnActiveSceneChanged(const Scene& next) { Send(next.name); }

void UserProgressAnalytics::Send(const std::string& progress) {
  Analytics::Get().LogEvent(Analytics::kScreenView,
                            {{Analytics::kScreenClass, "game.scene"}, {Analytics::kScreenName, progress}});
  Log::Info("Send event: load scene '{}'", progress);
}

}  // namespace wk
