// From a level's number to its row: the first levels are fixed, and all later ones loop through stages of pools.
#pragma once

#include "puzzle/content/level_data.h"

namespace shelvora {

namespace LevelMgr {

/// The level that the player has reached, which becomes the current one. Throws LevelError.
std::unique_ptr<LevelData> GetLevelData();
/// The number of the level that GetLevelData gives.
int LevelToPlay();

}  // namespace LevelMgr

namespace RandomLevelControl {

/// Null when no stage starts at or below the level.
const cfgLevelLoopStage* GetRandomLevelConfig(int lv);
/// The same row for the same level; null when the stage's pools are empty.
const cfgLevelData* GetLevelDataConfig(int lv, const cfgLevelLoopStage& stage);

}  // namespace RandomLevelControl
}  // namespace shelvora
