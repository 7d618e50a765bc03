// Local notifications: messages that the device shows at a later time, while the game is away.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace shelvora {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct Notification {
  std::optional<int> id;
  std::string title;
  std::string body;
  std::string group;
  std::optional<int> badgeNumber;
  bool autoCancel = false;
  std::string largeIcon;
  /// None means at once.
  std::optional<std::chrono::system_clock::time_point> deliveryTime;
  std::optional<std::chrono::seconds> repeatInterval;
};

struct PendingNotification {
  Notification notification;
  /// Asks the device to schedule it again should it have to drop its schedule.
  bool reschedule = false;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual void Initialize(const NotificationChannel& channel) = 0;
  /// The record is good until the next call to this service.
  virtual PendingNotification& Schedule(const Notification& notification) = 0;
  virtual void CancelAll() = 0;
  /// The notification that the player last opened the game with.
  virtual std::optional<Notification> LastResponded() const = 0;
};

}  // namespace shelvora
