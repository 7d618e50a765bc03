// Kills the game in the middle of a frame, and looks at what is left of the save.
#pragma once

#include "drive/driver.h"

namespace shelvora::drive {

struct KillTally {
  int kills = 0;
  /// Those that came in a frame which took gold or delivered a purchase.
  int inPurchases = 0;
  /// Those after which the save already held what the interrupted frame had changed.
  int afterCommit = 0;
  /// The purchases that a kill left paid for and undelivered, for the next start to deliver.
  int leftOpen = 0;
};

/// Lets the monkey play on in the options' data folder in one process after another, and ends each by SIGKILL.
/// Throws unless the save is then, each time, as the last finished frame or the interrupted one left it, and each
/// purchase that was paid for has its goods saved or is still due from the store.
/// Call it in a process that has no driver.
KillTally KillRepeatedly(DriverOptions options, int kills, int framesPerRun);

}  // namespace shelvora::drive
