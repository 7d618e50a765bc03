// The rows that say when the game reminds its player, and with which words.
#pragma once

#include "toolkit/time/date_time.h"

namespace shelvora {

/// A row of "Json/Other/cfgNotification".
struct NotificationCfg {
  int id = 0;
  int groupId = 0;  ///< Its text is one of this group's messages.
  bool isRepeat = false;
  int repeatHour = 0;

  // The first of these that is given says when it comes.
  std::optional<DateTime> date;
  int delayMin = 0;     ///< After the game has gone to the background.
  int startDayMin = 0;  ///< After midnight.

  void Fields(FieldList& fields);
  /// In local time, for a game that is left at `now`. None for a date that has passed.
  std::optional<DateTime> DeliveryTime(DateTime now) const;
};

/// A row of "Json/Other/cfgNotificationMessage". A text holds all its languages: "English=Hello|German=Hallo".
class NotificationMessageCfg {
 public:
  int id = 0;
  int groupId = 0;
  std::string titleLang;
  std::string messageLang;
  std::string bg;  ///< The name of the large icon; may be empty.

  // For the other mobile platform.
  std::string titleLangIOS;
  std::string messageLangIOS;
  std::string bgIOS;

  void Fields(FieldList& fields);
  /// Each is worked out once for each language in which it is asked for.
  const std::string& Title();
  const std::string& Message();

  /// A text in the language that it was worked out for.
  struct Localised {
    std::string language;
    std::string text;
  };

 private:
  std::optional<Localised> _title;
  std::optional<Localised> _message;
};

struct NotificationTables {
  /// A missing table is empty. Throws for a broken one.
  static NotificationTables Load();

  std::vector<NotificationCfg> cfgs;
  std::vector<NotificationMessageCfg> msgs;
};

}  // namespace shelvora
