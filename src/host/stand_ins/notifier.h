// Local notifications on the desktop: shown when they fall due while the game is minimised, and journalled.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/device/notification_service.h"
#include "host/stand_ins/journal.h"

namespace shelvora::host {

class Notifier : public NotificationService {
 public:
  /// `raiseWindow` is called when the player clicks a notification.
  Notifier(Journal& journal, Action raiseWindow);
  ~Notifier() override;

  void Initialize(const NotificationChannel& channel) override;
  /// Takes the place of a pending notification with the same id.
  PendingNotification& Schedule(const Notification& notification) override;
  void CancelAll() override;
  std::optional<Notification> LastResponded() const override { return _lastResponded; }

  /// Call it a few times a second, also while the game is paused.
  void Poll(std::chrono::system_clock::time_point now, bool minimised);

 private:
  struct Bubble;

  void Show(const Notification& notification);
  void Record(std::string method, const Notification& notification);

  Journal& _journal;
  Action _raiseWindow;
  std::vector<PendingNotification> _pending;
  std::vector<std::unique_ptr<Bubble>> _bubbles;
  std::optional<Notification> _lastResponded;
};

}  // namespace shelvora::host
