// Schedules the reminders whenever the game goes to the background, and cancels them when it returns.
#pragma once

#include "engine/scene/component.h"
#include "services/notifications/notification_tables.h"

namespace shelvora {

/// It sits on a top-level object and lives for the whole run.
class NotificationMessageManager : public Component {
 public:
  static constexpr char ChannelId[] = "GameChannel";
  static constexpr char kEnteredByApp[] = "app";
  static constexpr char kEnteredByPush[] = "push";

  /// How the game was last opened and, if by a notification, by which.
  static inline std::string sEnterType = kEnteredByApp;
  static inline std::optional<int> nNotificationId;

  /// Makes the manager. Its first frame reports how the game was opened, so analytics must have been started.
  static void Initialize();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAppPause(bool paused) override;

  void SetAllNotificationMessage();
  /// One of the group's messages, by chance; null when it has none.
  NotificationMessageCfg* GetMsgByGroup(int groupId);
  void CleanNotification();
  Routine WaitOneFrameClear();

  NotificationTables _tables;
  bool _isSetNotification = false;
};

}  // namespace shelvora
