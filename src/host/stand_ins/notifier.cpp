/*
 * Holds scheduled notifications until Poll finds them due, then shows them as desktop bubbles if
 * the game is minimised and otherwise only journals them. Repeating ones go back into the pending
 * list with their next time. Clicks arrive through GLib's main context, which Poll runs, so
 * without regular calls nothing is delivered and no click is noticed.
 */
#include "host/stand_ins/notifier.h"

#include <libnotify/notify.h>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "host/stand_ins/session_bus.h"

namespace shelvora::host {
namespace {

using namespace std::chrono;

constexpr const char* kJournalClass = "LocalNotifications";

// An empty optional compares less than any value, so a notification without an interval does not
// repeat.
bool Repeats(const Notification& notification) { return notification.repeatInterval > 0s; }

// Turns that were missed, as while the machine slept, are not made up for.
Notification NextTurn(Notification notification, system_clock::time_point now) {
  const system_clock::time_point due = notification.deliveryTime.value_or(now);
  const seconds interval = *notification.repeatInterval;
  // Due at 10:00:00 every 60 seconds and polled at 10:02:30, 150 / 60 gives 2 whole turns, and one
  // more leads to 10:03:00. The result is later than now as long as the notification is due and
  // its interval positive, which Poll checks first.
  notification.deliveryTime = due + ((now - due) / interval + 1) * interval;
  return notification;
}

}  // namespace

// A notification that the desktop is showing.
struct Notifier::Bubble {
  Notifier& notifier;
  Notification notification;
  std::unique_ptr<NotifyNotification, void (*)(void*)> handle{nullptr, g_object_unref};

  static void OnClick(NotifyNotification* /*handle*/, char* /*action*/, void* self) {
    const Bubble& bubble = *static_cast<Bubble*>(self);
    // A copy, because CancelAll destroys the bubble while LastResponded must still have its
    // answer.
    bubble.notifier._lastResponded = bubble.notification;
    bubble.notifier._raiseWindow();
  }
};

Notifier::Notifier(Journal& journal, Action raiseWindow) : _journal(journal), _raiseWindow(std::move(raiseWindow)) {}

Notifier::~Notifier() {
  // The handles belong to libnotify, so they are released before it is shut down.
  _bubbles.clear();
  if (notify_is_initted()) notify_uninit();
}

void Notifier::Initialize(const NotificationChannel& channel) {
  _journal.Write({kJournalClass, "initialize", {channel.id, channel.name, channel.description}});
}

PendingNotification& Notifier::Schedule(const Notification& notification) {
  Record("schedule", notification);
  // Only a notification with an id replaces another; those without one pile up side by side.
  std::erase_if(_pending,
                [&](const auto& other) { return notification.id && other.notification.id == notification.id; });
  // The reference points into the vector, so it holds only until the next Schedule, Poll or
  // CancelAll.
  return _pending.emplace_back(PendingNotification{notification});
}

void Notifier::CancelAll() {
  _journal.Write({kJournalClass, "cancelAll"});
  _pending.clear();
  // Clearing the list alone would only drop the handles, so each bubble is also closed on the
  // desktop.
  for (const auto& bubble : std::exchange(_bubbles, {})) notify_notification_close(bubble->handle.get(), nullptr);
}

void Notifier::Poll(system_clock::time_point now, bool minimised) {
  // With false it does not wait when nothing has arrived. OnClick runs inside this call, on the
  // thread that polls.
  if (!_bubbles.empty()) g_main_context_iteration(nullptr, false);  // brings the clicks

  std::vector<PendingNotification> due;
  // The list is emptied first and refilled with what is not yet due, in the same order. A
  // notification without a delivery time counts as due at once.
  for (PendingNotification& pending : std::exchange(_pending, {})) {
    (pending.notification.deliveryTime.value_or(now) <= now ? due : _pending).push_back(std::move(pending));
  }
  for (const PendingNotification& pending : due) {
    // The next turn is queued whether or not this one is shown, so a repeating notification goes
    // on after turns that fell due while the game was in view. Its time is past now, so one Poll
    // delivers it once.
    if (Repeats(pending.notification)) _pending.push_back({NextTurn(pending.notification, now), pending.reschedule});
    Record(minimised ? "deliver" : "expire", pending.notification);
    if (minimised) Show(pending.notification);
  }
}

void Notifier::Show(const Notification& notification) {
  // libnotify is started at the first bubble and stays up until the destructor.
  if (!HasSessionBus() || !(notify_is_initted() || notify_init("Shelvora"))) return;
  const std::filesystem::path icon = Resources::Find("Ui/WindowIcon", {".svg"}).value_or("");
  auto bubble = std::make_unique<Bubble>(Bubble{*this, notification});
  bubble->handle.reset(notify_notification_new(notification.title.c_str(), notification.body.c_str(), icon.c_str()));
  // The action keeps a bare pointer to the bubble. It stays valid when the unique_ptr moves into
  // _bubbles, since the object itself does not move.
  notify_notification_add_action(bubble->handle.get(), "default", "Play", Bubble::OnClick, bubble.get(), nullptr);
  // Only a bubble that the desktop accepted is kept; any other is destroyed on return.
  if (notify_notification_show(bubble->handle.get(), nullptr)) _bubbles.push_back(std::move(bubble));
}

void Notifier::Record(std::string method, const Notification& notification) {
  Json record = {{"title", notification.title}, {"body", notification.body}};
  // Fields that are not set are left out of the record instead of being written as null.
  if (notification.id) record["id"] = *notification.id;
  if (notification.deliveryTime) record["deliveryTime"] = system_clock::to_time_t(*notification.deliveryTime);
  if (notification.repeatInterval) record["repeatSeconds"] = notification.repeatInterval->count();
  _journal.Write({kJournalClass, std::move(method), {NativeJson{record.dump()}}});
}

}  // namespace shelvora::host
