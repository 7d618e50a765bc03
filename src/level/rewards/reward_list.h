// A list of rewards and the rules by which it reaches the player's bag.
//
// Tables write such a list as entries "kind,count" joined by "|": "0,50|10,2" is 50 gold and two hints.
#pragma once

#include "data/records/prop_id.h"
#include "toolkit/text/string_extend.h"

namespace shelvora {

/// The occasion of a reward. Its name is the usual source of the bag changes.
enum class RewardType {
  None,
  Stores,
  LevelChest,
  StarChest,
  PutFish,
  Novice,
  ActivityOne,
  ActivityTwo,
  RoyalPassActivity,
};
ENUM_NAMES(RewardType, None, Stores, LevelChest, StarChest, PutFish, Novice, ActivityOne, ActivityTwo,
           RoyalPassActivity)

struct RewInfo {
  PropID propId = PropID::Money;
  /// The count; minutes for unlimited energy.
  int value = 0;
  /// The count was written as a negative number. The mark changes nothing.
  bool bVipReward = false;
  /// What the bag held when the list was made.
  int originalReward = 0;
  /// This entry's energy has been granted.
  bool isReceived = false;
};

class RewardList {
 public:
  RewardList() = default;
  /// From rows of kind and count. Ad removal is left out for a player who has it, unless `showAdFree`.
  RewardList(const IntTable& rows, bool showAdFree);
  /// From the text of a list. Throws FormatError when it is none.
  RewardList(std::string_view text, bool showAdFree);

  const std::vector<RewInfo>& Entries() const { return _entries; }

  /// Puts the rewards into the bag, again with every call; energy only the first time. Ad removal is the caller's
  /// to grant, and bullion and the recovery limit are only ever shown. Counters other than energy's hear nothing.
  void Grant(const std::string& source);
  /// Makes the counters roll up from what the bag held when the list was made.
  void Announce() const;
  /// Grants, and announces each entry that Grant keeps quiet about.
  void GrantAndAnnounce(const std::string& source);

 private:
  std::vector<RewInfo> _entries;
};

}  // namespace shelvora
