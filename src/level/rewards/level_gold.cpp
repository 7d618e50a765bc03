/*
 * Reads a level's gold from its own table row, and past the table draws it from the range in row
 * 0.
 */
#include "level/rewards/level_gold.h"

#include "data/config/config_manager.h"
#include "data/records/db.h"
#include "toolkit/math/m_math.h"
#include "toolkit/text/string_extend.h"

namespace shelvora {

int DrawLevelGold() {
  const auto& rows = ConfigManager::cfgVictoryFixedRewards;
  const int level = DB::User().CurLv();
  // With ten rows, level 9 still reads its own row and level 10 draws from row 0.
  if (level < std::ssize(rows)) return StringExtend::ToInt(rows.at(level).Rewards, ',').front();

  const std::vector<int> range = StringExtend::ToInt(rows.at(0).Rewards).at(0);
  return MMath::Random(range[0], range[1] + 1);
}

}  // namespace shelvora
