// Small helpers that many screens share.
#pragma once

#include <string>

#include "data/records/prop_id.h"
#include "engine/render/sprite/sprite.h"

namespace shelvora::Global {

/// The icon of an item kind; null when it has none.
Asset<Sprite> GetPropSprite(PropID type);
/// The label of an amount: "x5", or "1h30m" for minutes of unlimited energy. Empty for 0.
std::string GetPropCountInfo(PropID type, int value);

/// The hooks of a refresh at local midnight. Nothing in the game needs one.
inline void RefreshCfgBy12Clock() {}
inline void CheckRefreshCfgBy12Clock() {}
/// The whole seconds until local midnight; 0 once the day on which the game started is over.
int Get12ClockResidueTime();

}  // namespace shelvora::Global
