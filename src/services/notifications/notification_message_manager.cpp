/*
 * Turns the table rows into device notifications when the game is paused, and cancels them one
 * frame after it starts or resumes. The tables are loaded in the first frame, so a pause before
 * that schedules nothing. _isSetNotification joins the two halves: scheduling sets it and the
 * delayed cancel clears it, so a second pause in between adds nothing. On the way back, the
 * manager also records whether a notification opened the game.
 */
#include "services/notifications/notification_message_manager.h"

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "services/analytics/log_event.h"
#include "services/notifications/ios_schedule_image_notification.h"
#include "toolkit/time/date_time_extend.h"

namespace shelvora {

REGISTER_COMPONENT(NotificationMessageManager);

namespace {

using Manager = NotificationMessageManager;

constexpr char kNoLargeIcon[] = "_no";

// The time is marked as local first, so that the conversion to universal time applies whatever
// kind it carried before.
std::chrono::system_clock::time_point InstantOf(DateTime localTime) {
  const DateTime universal = localTime.WithKind(DateTimeKind::Local).ToUniversalTime();
  return std::chrono::sys_seconds(std::chrono::seconds(DateTimeExtend::TotalSeconds(universal)));
}

void Schedule(const NotificationCfg& cfg, NotificationMessageCfg& message, DateTime time) {
  const bool wantsImage = !message.bg.empty();
  // A row without a picture never asks TrySchedule. Where that declines, the picture's name still
  // serves as the large icon below.
  if (wantsImage &&
      IosScheduleImageNotification::TrySchedule(std::to_string(cfg.id), message.Title(), message.Message(), message.bg,
                                                time.Hour(), time.Minute(), cfg.isRepeat)) {
    return;
  }
  Notification notification{.id = cfg.id,
                            .title = message.Title(),
                            .body = message.Message(),
                            .group = Manager::ChannelId,
                            .badgeNumber = 1,
                            .autoCancel = true,
                            .largeIcon = wantsImage ? message.bg : kNoLargeIcon,
                            .deliveryTime = InstantOf(time)};
  if (cfg.isRepeat) notification.repeatInterval = std::chrono::hours(cfg.repeatHour);
  Device::Notifications().Schedule(notification).reschedule = true;
}

void GetLastNotification() {
  const std::optional<Notification> last = Device::Notifications().LastResponded();
  // Without an answered notification the id keeps its former value, while sEnterType goes back to
  // "app".
  if (last) Manager::nNotificationId = last->id;
  Manager::sEnterType = last && last->id ? Manager::kEnteredByPush : Manager::kEnteredByApp;
  LogEvent::I().Track().Add("LoginType", Manager::sEnterType).UserSet();
}

}  // namespace

void NotificationMessageManager::Initialize() { Scene::Create("NotificationMessageManager")->AddComponent<Manager>(); }

void NotificationMessageManager::OnCreate() {
  Device::Notifications().Initialize(
      {.id = ChannelId, .name = "Notifications", .description = "Generic notifications"});
  // Notifications left from an earlier run are cancelled too, not just those of this one.
  CleanNotification();
  Object()->KeepAcrossScenes();
}

void NotificationMessageManager::OnFirstFrame() {
  _tables = NotificationTables::Load();
  GetLastNotification();
}

void NotificationMessageManager::OnAppPause(bool paused) {
  if (paused) return SetAllNotificationMessage();
  // The flag is still set here if the pause did schedule; after a pause that scheduled nothing,
  // the entry is not reported again.
  if (_isSetNotification) GetLastNotification();
  CleanNotification();
}

void NotificationMessageManager::SetAllNotificationMessage() {
  if (_isSetNotification || _tables.cfgs.empty()) return;
  // Set even if no row below gets a time and a message, so the next pause waits for the cancel as
  // well.
  _isSetNotification = true;
  for (const NotificationCfg& cfg : _tables.cfgs) {
    NotificationMessageCfg* message = GetMsgByGroup(cfg.groupId);
    const std::optional<DateTime> time = cfg.DeliveryTime(DateTime::Now());
    if (message && time) Schedule(cfg, *message, *time);
  }
}

NotificationMessageCfg* NotificationMessageManager::GetMsgByGroup(int groupId) {
  std::vector<NotificationMessageCfg*> group;
  // The pointers lead into _tables, so that the text cached by Title and Message stays with the
  // row. They hold only until the tables are replaced.
  for (NotificationMessageCfg& message : _tables.msgs) {
    if (message.groupId == groupId) group.push_back(&message);
  }
  if (group.empty()) return nullptr;
  return group[RandomStream(Random::NewSeed()).Range(0, static_cast<int>(group.size()))];
}

void NotificationMessageManager::CleanNotification() { StartRoutine(WaitOneFrameClear()); }

Routine NotificationMessageManager::WaitOneFrameClear() {
  // Both steps wait for the same frame: until the old notifications are cancelled, the flag keeps
  // a new set from being added to them.
  co_await NextFrame{};
  _isSetNotification = false;
  Device::Notifications().CancelAll();
}

}  // namespace shelvora
