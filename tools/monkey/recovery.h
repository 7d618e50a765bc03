// The proof that the game is not stuck.
#pragma once

#include "drive/driver.h"
#include "engine/core/random.h"

namespace shelvora::drive {

/// The button within reach that best leads towards a level; any other, such as a tutorial's, when none is known to.
std::optional<Vec2> FindWayOn(RandomStream& random);

/// From wherever the game stands, finds the way into a level by touches and wins it. New ads and purchases succeed
/// from now on, but those that are held stay unanswered. Throws, with what the screen shows, when it finds no way.
void ReachAndWinLevel(Driver& driver);

}  // namespace shelvora::drive
