// What a level pays.
#pragma once

namespace shelvora {

/// The gold for winning the level that is being played. Past the end of its table it is drawn anew at every call.
int DrawLevelGold();

}  // namespace shelvora
