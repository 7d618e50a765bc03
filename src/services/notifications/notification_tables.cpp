#include "services/notifications/notification_tables.h"

#include "data/language/lang.h"
#include "framework/res_mgr.h"

namespace shelvora {
namespace {

template <class Row>
std::vector<Row> LoadRows(const std::string& path) {
  return ResMgr::LoadJson<std::vector<Row>>(path).value_or(std::vector<Row>());
}

}  // namespace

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

NotificationTables NotificationTables::Load() {
  return {LoadRows<NotificationCfg>("Json/Other/cfgNotification"),
          LoadRows<NotificationMessageCfg>("Json/Other/cfgNotificationMessage")};
}

}  // namespace shelvora
