/*
 * Loads the reminder tables, works out when a row is due and picks its words in the current
 * language.
 */
#include "services/notifications/notification_tables.h"

#include "data/language/lang.h"
#include "framework/res_mgr.h"

namespace shelvora {
namespace {

template <class Row>
std::vector<Row> LoadRows(const std::string& path) {
  return ResMgr::LoadJson<std::vector<Row>>(path).value_or(std::vector<Row>());
}

/// The current language's item of the text, worked out again when the language has changed.
const std::string& Localise(std::optional<NotificationMessageCfg::Localised>& cache, const std::string& items) {
  // The cached text is kept with its language, so a change of language replaces it at the next
  // call. A reference returned earlier then shows the new text.
  if (!cache || cache->language != Lang::LangString()) cache = {Lang::LangString(), Lang::GetStringLang(items)};
  return cache->text;
}

}  // namespace

void NotificationCfg::Fields(FieldList& fields) {
  ADD_FIELDS(fields, id, groupId, isRepeat, repeatHour, date, delayMin, startDayMin);
}

std::optional<DateTime> NotificationCfg::DeliveryTime(DateTime now) const {
  // A given date decides alone: once it has passed, the delay and the time of day are not tried.
  if (date) return *date > now ? date : std::nullopt;
  if (delayMin >= 1) return now.AddMinutes(delayMin);
  // With startDayMin 1200, that is 20:00, a game left at 19:00 gets today 20:00, and one left at
  // 20:00 or later gets tomorrow 20:00.
  const DateTime today = now.Date().AddMinutes(startDayMin);
  return today > now ? today : today.AddDays(1);
}

void NotificationMessageCfg::Fields(FieldList& fields) {
  ADD_FIELDS(fields, id, groupId, titleLang, messageLang, bg, titleLangIOS, messageLangIOS, bgIOS);
}

const std::string& NotificationMessageCfg::Title() { return Localise(_title, titleLang); }

const std::string& NotificationMessageCfg::Message() { return Localise(_message, messageLang); }

NotificationTables NotificationTables::Load() {
  return {LoadRows<NotificationCfg>("Json/Other/cfgNotification"),
          LoadRows<NotificationMessageCfg>("Json/Other/cfgNotificationMessage")};
}

}  // namespace shelvora
