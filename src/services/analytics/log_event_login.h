// The bookkeeping of a start: how often and on how many days the game was opened.
#pragma once

#include "engine/core/callback.h"

namespace shelvora::LogEventLogin {

/// Counts and reports this start; call it once the stored values are loaded. `callbackFirstDay` runs when it is
/// the first start of the day, in universal time.
void Init(const Action& callbackFirstDay = {});

}  // namespace shelvora::LogEventLogin
