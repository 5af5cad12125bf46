#pragma once

#include <deque>
#include <functional>
#include <set>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "state/config/Records.h"

namespace wk {

class Button;
class Image;
class Text;

// Tells the player, in the main menu, what a finished building or a new title has unlocked.
class LocalNotificationManager : public Component {
 public:
  enum class NotificationType { fortification, specialization, spell, wall, market, academy, mage_guild, title };
  struct NotificationItem {
    NotificationType type;
    const BuildScienceSetting* buildingSetting;  // none for a title
  };

  static constexpr const char* buildStartedTimers_saveKey = "buildStartedTimers";
  static inline Handle<LocalNotificationManager> instance;

  std::deque<NotificationItem> notificationItems;
  Handle<Text> descriptionText;
  Handle<Button> button2;
  Handle<Image> icon;
  Sprite castleIcon, marketIcon, academyIcon, mageIcon;
  bool offlineChecked = false;

  void AddNotificationToList(NotificationType type, const BuildScienceSetting* buildSetting);
  // Queues the notices of the level that the building has now, wherever it was finished.
  void AddOfflineNotification(const BuildScienceSetting& setting);
  // Hands the oldest notice to the queue of windows.
  void ShowNotification();
  void CloseNotification();
  // The second button.
  void FollowNotification();

  // What is being built is remembered, so that the next run can announce what was finished meanwhile.
  void SaveCurBuildTimers() const;
  void CheckFinishedOfflineBuild();

  // For debugging; they change the device's state only.
  void TestMarket();
  void TestBallista();
  void TestAcademy(int level);

  void Awake() override { ClaimPersistent(instance); }
  void OnEnable() override;
  void OnAppFocus(bool focused) override;
  void OnAppPause(bool paused) override { OnAppFocus(!paused); }
  void OnAppQuit() override { SaveCurBuildTimers(); }

 private:
  struct Notice {
    std::string text;
    Sprite icon;
    // Where the second button leads.
    std::function<void()> follow = {};
    enum class SecondButton { shown, disabled, hidden } secondButton = SecondButton::shown;
  };

  Notice Compose(const NotificationItem& item) const;
  Routine WaitToShowCor();
  Routine ShowInTurnCor(NotificationItem item);
  void TestNotice(NotificationType type, int buildingIndex, int level);

  std::function<void()> follow_;
  std::set<const BuildScienceSetting*> announced_;  // in this run
  RoutineHandle waitToShowNotifCoroutine_;
};

}  // namespace wk
