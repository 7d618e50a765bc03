// Where a level stands. Every change is announced as events::GameStatusChange.
#pragma once

#include "engine/core/fields/enum_names.h"

namespace shelvora {

enum class GameStatus {
  None,     ///< No level runs, or one is being set up.
  Waiting,  ///< Paused: by a dialog, or for the moment in which a good is placed or a pair starts to fuse.
  Playing,
  Victory,
  Failure,
};
ENUM_NAMES(GameStatus, None, Waiting, Playing, Victory, Failure)

}  // namespace shelvora
