// Reports what enters and leaves the player's bag.
#pragma once

#include <string>

#include "data/records/prop_id.h"

namespace shelvora::LogEventItem {

/// From now on, and across scenes, every bag change that names its source is reported.
void Init();
void TrackUpdateItem(PropID id, int oldCount, int nowCount, const std::string& place);
void ItemBuy(PropID id, int count);

}  // namespace shelvora::LogEventItem
