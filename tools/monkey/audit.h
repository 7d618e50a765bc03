// What must hold after every frame, whatever the player does.
#pragma once

#include <map>

#include "data/records/prop_id.h"
#include "drive/driver.h"

namespace shelvora::drive {

/// Keeps its own books of what was paid, watched and won, and holds the game's grants against them.
class Audit : public Owner {
 public:
  explicit Audit(Driver& driver);

  /// Call it after each frame. Throws at an escaped error, a negative amount, a grant that nothing has earned, a
  /// payment without its goods, or a dialog that is open twice.
  void CheckFrame();

  /// How often an item was gained or spent, by the place that the game names for it.
  const std::map<std::string, int>& Dealings() const { return _dealings; }
  /// Whether gold was spent or a purchase delivered in the frame last checked.
  bool SawPurchase() const { return _sawPurchase; }

 private:
  struct Change {
    PropID item;
    int amount;
    std::string place;
  };

  void NoteChange(PropID item, int before, int after, const std::string& place);
  void CheckGoldSpent(const std::vector<Change>& changes);
  void CheckPayments(const std::vector<Change>& changes);
  void CheckRewards(const std::vector<Change>& changes);

  Driver& _driver;
  std::vector<Change> _changes;
  std::map<std::string, int> _dealings;
  bool _sawPurchase = false;
  std::size_t _paymentsSeen = 0;
  std::size_t _reopenedSeen = 0;
  int _goldOwed = 0;
  int _videoGrants = 0;
  bool _wasWon = false;
  /// How often each place has paid gold since the last victory.
  std::map<std::string, int> _paidForVictory;
};

}  // namespace shelvora::drive
