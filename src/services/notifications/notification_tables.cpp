#include "services/notifications/notification_tables.h"

#include "data/language/lang.h"

namespace shelvora {

void NotificationCfg::Fields(FieldList& fields) {
  ADD_FIELDS(fields, id, groupId, isRepeat, repeatHour, date, delayMin, startDayMin);
}

std::optional<DateTime> NotificationCfg::DeliveryTime(DateTime now) const {
  if (date) return *date > now ? date : std::nullopt;
  if (delayMin >= 1) return now.AddMinutes(delayMin);
  const DateTime today = now.Date().AddMinutes(startDayMin);
  return today > now ? today : today.AddDays(1);
}

void NotificationMessageCfg::Fields(FieldList& fields) {
  ADD_FIELDS(fields, id, groupId, titleLang, messageLang, bg, titleLangIOS, messageLangIOS, bgIOS);
}

const std::string& NotificationMessageCfg::Title() {
  if (!_title) _title = Lang::GetStringLang(titleLang);
  return *_title;
}

const std::string& NotificationMessageCfg::Message() {
  if (!_message) _message = Lang::GetStringLang(messageLang);
  return *_message;
}

}  // namespace shelvora
