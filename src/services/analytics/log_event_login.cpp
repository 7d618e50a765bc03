/*
 * Counts a start of the game and reports it. Init hooks up the item reports, raises the stored
 * open count, settles the day and the login time and saves them; then it sends Start_Login and the
 * user properties, which read those stored values back. Call Init once in a start, as each call
 * counts as another opening.
 */
#include "services/analytics/log_event_login.h"

#include <fmt/format.h>

#include "data/center/storage/prefs_operator.h"
#include "data/records/db.h"
#include "engine/application.h"
#include "engine/device/device.h"
#include "services/analytics/log_event.h"
#include "services/analytics/log_event_item.h"
#include "services/notifications/notification_message_manager.h"
#include "toolkit/math/saturating.h"

namespace shelvora::LogEventLogin {
namespace {

/// Such as "03/07/2024 14:05:09", the month first.
std::string GeneralText(DateTime time) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.Month(), time.Day(), time.Year(), time.Hour(),
                     time.Minute(), time.Second());
}

bool IsFirstStart() { return DB::Track().OpenAppCount() == 1; }

// Both the day and the raised count are stored before the event and the callback, so these see the
// new state. With 41 stored, a start on day 42 of the year turns 3 play days into 4 and sends 4.
void CountDay(const Action& callbackFirstDay) {
  const int day = DateTime::UtcNow().DayOfYear();
  if (day == DB::Track().LastLoginDay()) return;
  DB::Track().SetLastLoginDay(day);
  DB::Track().SetPlayDays(SaturatingAdd(DB::Track().PlayDays(), 1));
  LogEvent::I().Track("LoginDaily_FirstDay").Add("day", DB::Track().PlayDays()).Send(true);
  callbackFirstDay();
}

void ReportLogin() {
  const std::string& enterType = NotificationMessageManager::sEnterType;
  const std::optional<int>& pushId = NotificationMessageManager::nNotificationId;
  // This refers to the one pending event of LogEvent, so nothing may start another Track before
  // the Send below.
  LogEvent& event = LogEvent::I().Track("Start_Login");
  event.Add("LoginType", enterType).Add("FirstBegin", IsFirstStart()).IsNew();
  // PushID is left out altogether unless the start came from a push and its id is known.
  if (enterType == NotificationMessageManager::kEnteredByPush && pushId) {
    event.Add("PushID", static_cast<double>(*pushId));
  }
  event.Send(true);
}

void SetUserProperties() {
  LogEvent::I()
      .Track()
      .Add("LoginType", NotificationMessageManager::sEnterType)
      .Add("OpenNum", DB::Track().OpenAppCount())
      .Add("PlayDays", DB::Track().PlayDays())
      .Add("NowVersion", Application::Version())
      .Add("last_game_start_time", DB::Track().LoginTime())
      .UserSet();
  // The properties above are renewed at each start, while those below describe the first one and
  // are sent at that start alone.
  if (!IsFirstStart()) return;
  LogEvent::I()
      .Track()
      .Add("LoginTime", DB::Track().LoginTime())
      .Add("GameVersion", Application::Version())
      .Add("PhoneModel", Device::Facts().model)
      .Add("OSVersion", Device::Facts().system)
      .UserSetOnce();
}

}  // namespace

void Init(const Action& callbackFirstDay) {
  LogEventItem::Init();
  // This must come before the reports: IsFirstStart looks for exactly 1, which a stored 0 becomes
  // here.
  DB::Track().SetOpenAppCount(SaturatingAdd(DB::Track().OpenAppCount(), 1));
  CountDay(callbackFirstDay);
  DB::Track().dtCurDay = DateTime::Today();
  DB::Track().SetLoginTime(GeneralText(DateTime::Now()));
  PrefsOperator::Save();
  ReportLogin();
  SetUserProperties();
}

}  // namespace shelvora::LogEventLogin
