// The whole game on a save whose integers are wider than the game's own, as a hand or another build may write them.
#include "data/records/db.h"
#include "monkey/monkey.h"
#include "support/play/home_test.h"

namespace shelvora {
namespace {

using WideSave = HomeTest;

TEST_F(WideSave, AnIntegerBeyondAnIntLeavesItsFieldAtItsDefault) {
  drive::WriteSave(data.Path(), {{"User.maxLv", kLevel},
                                 {"Bag.designCoin", 3'000'000'000LL},
                                 {"Bag.money", 4'294'967'301LL},
                                 {"Bag.energy", -2'147'483'649LL},
                                 {"User.adFree", 4'294'967'297LL},
                                 {"Bag.hint", std::int64_t{2'147'483'647}}});
  StartAtHome();
  EXPECT_EQ(TextOf("levelTex"), "Level 6");
  EXPECT_EQ(TextOf("Gold/numberTex"), "0");
  EXPECT_EQ(TextOf("DesignCoins/numberTex"), "0");
  EXPECT_EQ(TextOf("Energy/energyValueTex"), "5");
  EXPECT_FALSE(DB::User().AdFree());
  EXPECT_EQ(DB::Bag().Hint(), 2'147'483'647);
}

}  // namespace
}  // namespace shelvora
