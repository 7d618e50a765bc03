/*
 * Turns item kinds and amounts into icons and labels, and works out the seconds left until local
 * midnight.
 */
#include "framework/global.h"

#include <fmt/format.h>

#include "data/records/db.h"
#include "framework/res_mgr.h"
#include "toolkit/time/date_time.h"

namespace shelvora {

Asset<Sprite> Global::GetPropSprite(PropID type) {
  return ResMgr::LoadAssetSprite(fmt::format("Props/Prop{}", static_cast<int>(type)));
}

std::string Global::GetPropCountInfo(PropID type, int value) {
  if (value == 0) return "";
  if (type != PropID::UnlimitedEnergy) return fmt::format("x{}", value);
  std::string label;
  // Splits minutes into days, hours and minutes and leaves out parts that are zero: 1530 gives 1,
  // 1 and 30, so "1d1h30m".
  for (const auto& [amount, unit] : {std::pair(value / 1440, 'd'), {value / 60 % 24, 'h'}, {value % 60, 'm'}}) {
    if (amount > 0) label += fmt::format("{}{}", amount, unit);
  }
  return label;
}

int Global::Get12ClockResidueTime() {
  if (DB::Track().dtCurDay != DateTime::Today()) return 0;
  return static_cast<int>((DateTime::Today().AddDays(1) - DateTime::Now()).count());
}

}  // namespace shelvora
