// Keyed stopwatches, which count whole seconds of the wall clock and leave out the time spent without focus.
#pragma once

#include "toolkit/time/date_time.h"

namespace shelvora {

struct TriggerTimerModel : Owner {
  /// Starts from 0, now.
  void Init();
  /// Adds the whole seconds since the mark, unless stopped; the fraction is lost.
  int Update(DateTime now);

  std::string key;
  int nTime = 0;
  DateTime dateTime;  ///< The mark.
  bool bEnd = false;
};

/// An empty key makes Create take the next automatic key, and elsewhere means the last such key. A stopwatch that
/// is not there answers 0.
namespace TimeStatistics {

/// Restarts the key's stopwatch if it has one.
Ref<TriggerTimerModel> Create(const std::string& key = "");
void Clear(const std::string& key = "");
void Clear(Ref<TriggerTimerModel> model);
/// As of its last update.
int GetTime(const std::string& key = "");
int UpdateTime(const std::string& key = "");
int EndTime(const std::string& key = "");

/// For all stopwatches: brings them up to now; moves their marks to now.
void _UpdateTime();
void _StartTime();
void OnSetPause(bool bPause);

}  // namespace TimeStatistics
}  // namespace shelvora
