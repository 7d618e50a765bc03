// What the buy dialog of a booster tells the bag, bought by real taps in a level.
#include "data/config/constants.h"
#include "support/play/hud_test.h"

namespace shelvora {
namespace {

using testing::ElementsAre;

class BoosterSales : public HudTest {
 protected:
  /// Each event of this name, with only the values of these keys.
  std::vector<Json> Events(std::string_view event, const std::vector<std::string>& keys) {
    std::vector<Json> events;
    for (const NativeCall& call : Calls("track", event)) {
      // The second argument of a "track" call carries the event's values as JSON text.
      const Json values = Json::parse(call.Text(1));
      Json kept = Json::object();
      // at() throws for a missing key, so an event that lacks one of the asked values fails the
      // test, while values nobody asked for stay out of the comparison.
      for (const std::string& key : keys) kept[key] = values.at(key);
      events.push_back(kept);
    }
    return events;
  }
};

TEST_F(BoosterSales, TheBagHearsWhetherGoldOrAVideoPaid) {
  EnterAtRest();
  DB::Bag().SetMoney(1000);
  const struct {
    PropID booster;
    const char *button, *offer;
  } sales[] = {{PropID::Hint, "hintView/addButton", "goldButton"},
               {PropID::Refresh, "refreshView/addButton", "adsButton"}};
  for (const auto& sale : sales) {
    // With none left, the tap on the booster opens the buy dialog instead of using it.
    DB::Bag().SetProp(sale.booster, 0);
    Click(sale.button);
    WaitForDialog("GamePropNotEnoughDialog");
    // The second tap must buy nothing: a doubled sale would add an event below and, for gold, take
    // the price twice.
    DoubleClick(sale.offer);
    WaitForNoDialog("GamePropNotEnoughDialog");
  }

  // The row of a booster holds its price first and the number it buys second.
  const std::vector<int> goldOffer = level_const::PropGoldBuyData.at(static_cast<int>(PropID::Hint));
  const int price = goldOffer[0], bought = goldOffer[1];
  const int watched = ads_const::PropWatchAdsData.at(static_cast<int>(PropID::Refresh));
  // ElementsAre wants exactly one event, so the video sale must report no coins.
  EXPECT_THAT(Events("Coins_Use", {"CoinNum", "Type"}), ElementsAre(Json{{"CoinNum", price}, {"Type", "BuyProp"}}));
  EXPECT_THAT(Events("Item_Get", {"ItemType", "ItemNum", "Type"}),
              ElementsAre(Json{{"ItemType", "Hint"}, {"ItemNum", bought}, {"Type", "BuyProp"}},
                          Json{{"ItemType", "Refresh"}, {"ItemNum", watched}, {"Type", "AdsProp"}}));
  EXPECT_EQ(DB::Bag().Money(), 1000 - price);
}

}  // namespace
}  // namespace shelvora
