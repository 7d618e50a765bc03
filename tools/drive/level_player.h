// Plays a level as a careful player would, by touches and drags alone.
#pragma once

#include "drive/driver.h"
#include "drive/shown_level.h"

namespace shelvora::drive {

struct PlayResult {
  bool won = false;
  int frames = 0;
};

/// The good that a guide points at, the partner of the one on the platform, or one of a pair that lies open.
const ShownGood* ChooseGood(const std::vector<ShownGood>& goods);
bool IsCoveredByDialog();

/// Touches the good, and waits until it has landed and been judged. Tells whether it was picked.
bool Pick(Driver& driver, const ShownGood& good);
/// Drags across the pile and waits for it to fall. Each `turn` goes another way than the one before.
void TurnPile(Driver& driver, int turn);

/// Waits for a level that is being set up, follows its guide, and plays until it is won or lost. It gives up when
/// no pair has fused for a minute, and throws outside the level scene.
PlayResult PlayLevel(Driver& driver);

}  // namespace shelvora::drive
