/*
 * Resolves the level to play into a table row and builds a ShelvesLevel from it. RowOf prefers a
 * fixed row, and otherwise takes a loop stage and then a row from that stage's pools.
 */
#include "puzzle/content/level_mgr.h"

#include <algorithm>
#include <ranges>

#include "data/config/config_manager.h"
#include "data/records/db.h"
#include "puzzle/content/level_error.h"
#include "toolkit/math/fixed_random.h"

namespace shelvora {
namespace {

const cfgLevelData& RowOf(int lv) {
  if (ConfigManager::cfgLevelFixed.contains(lv)) {
    const cfgLevelData* row = LevelData::GetLevelDataConfig(ConfigManager::cfgLevelFixed.at(lv).LevelId);
    // A fixed level with a dangling LevelId fails here instead of falling back to the loop.
    if (!row) throw LevelError("cfgLevelFixed", lv);
    return *row;
  }
  const cfgLevelLoopStage* stage = RandomLevelControl::GetRandomLevelConfig(lv);
  if (!stage) throw LevelError("cfgLevelFixed", lv);
  const cfgLevelData* row = RandomLevelControl::GetLevelDataConfig(lv, *stage);
  if (!row) throw LevelError("cfgLevelLoopStage", stage->Id);
  return *row;
}

}  // namespace

int LevelMgr::LevelToPlay() { return DB::User().MaxLv(); }

std::unique_ptr<LevelData> LevelMgr::GetLevelData() {
  const int lv = LevelToPlay();
  // Set before the row is looked up, so the current level has changed even when this method
  // throws.
  DB::User().SetCurLv(lv);
  auto level = std::make_unique<ShelvesLevel>();
  level->Init(lv, RowOf(lv));
  return level;
}

// Walking backwards, the first row that starts at or below `lv` fixes the StartLevel, and rows
// sharing it join the loop. This relies on the table being in ascending order of StartLevel.
const cfgLevelLoopStage* RandomLevelControl::GetRandomLevelConfig(int lv) {
  std::vector<const cfgLevelLoopStage*> loop;
  for (const cfgLevelLoopStage& row : std::views::reverse(ConfigManager::cfgLevelLoopStage)) {
    if (loop.empty() ? row.StartLevel <= lv : row.StartLevel == loop.front()->StartLevel) loop.push_back(&row);
  }
  if (loop.empty()) return nullptr;
  std::ranges::stable_sort(loop, {}, &cfgLevelLoopStage::LoopOrder);
  // With three stages from level 21, level 25 gives 4 % 3 = 1, the second in LoopOrder. The
  // difference is never negative, since StartLevel is at most `lv`.
  return loop[(lv - loop.front()->StartLevel) % loop.size()];
}

const cfgLevelData* RandomLevelControl::GetLevelDataConfig(int lv, const cfgLevelLoopStage& stage) {
  std::vector<const cfgLevelData*> rows;
  for (const int pool : stage.PoolIds) {
    for (const cfgLevelData& row : ConfigManager::cfgLevelData) {
      if (row.Pools == pool) rows.push_back(&row);
    }
  }
  // The seed is the level and the index follows pool and table order, so adding or moving rows can
  // give a level a different row.
  return rows.empty() ? nullptr : rows[FixedRandom(lv).Range(0, static_cast<int>(rows.size()))];
}

}  // namespace shelvora
