// Where in the game an ad is shown, and how a request for one ends. Places travel by name.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/fields/enum_names.h"

namespace shelvora {

enum class InterPlace {
  AdInterstitial,      ///< Between screens.
  AdGameInterstitial,  ///< Inside a level.
};
ENUM_NAMES(InterPlace, AdInterstitial, AdGameInterstitial)

/// A booster's place is its PropID plus 100.
enum class AdRewardPlace {
  None,
  AdRevive,
  AdEnergy,
  AdRewardDouble,
  AdLevelBoxDouble,
  AdStarDouble,
  AdGiveCoin,
  AdHint = 110,
  AdRefresh,
  AdBack,
  AdAddHealth,
};
ENUM_NAMES(AdRewardPlace, None, AdRevive, AdEnergy, AdRewardDouble, AdLevelBoxDouble, AdStarDouble, AdGiveCoin, AdHint,
           AdRefresh, AdBack, AdAddHealth)

inline constexpr char kAdSucceeded[] = "succ";
inline constexpr char kAdFailed[] = "fail";

/// Hears how an ad ended. Anything but kAdSucceeded earns no reward.
using AdCallback = Callback<void(const std::string& status)>;

}  // namespace shelvora
