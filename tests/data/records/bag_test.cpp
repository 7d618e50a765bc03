/*
 * Checks what a change to the bag stores, counts and announces. Listen turns events into lines of
 * text in one shared list, so the tests see their order across different event keys as well as
 * their values. Each line for a view also holds the amount read back from the bag at that moment.
 */
#include "data/records_test.h"
#include "framework/events/event_mgr.h"
#include "toolkit/text/composite_format.h"

namespace shelvora {
namespace {

using testing::ElementsAre;

class BagTest : public RecordsTest {
 protected:
  /// Notes the item's events, with the amount that a listener finds in the bag.
  void Listen(const std::string& key, PropID id) {
    EventMgr::On(key, Unowned([this, id](int from, int to) {
                   heard.push_back(Format("{0}>{1} has {2}", from, to, DB::Bag().GetProp(id)));
                 }));
    EventMgr::On("TrackUpdateItem", Unowned([this](PropID item, int from, int to, const std::string& place) {
                   heard.push_back(Format("{0} {1}>{2} {3}", item, from, to, place));
                 }));
  }

  std::vector<std::string> heard;
};

TEST_F(BagTest, SpendingIsStoredCountedAndAnnouncedToViewsThenAnalytics) {
  Listen("Update.Hint", PropID::Hint);
  // The return value is the amount before the change: 3, while 2 is left.
  EXPECT_EQ(DB::Bag().Modify(PropID::Hint, -1, "Game"), 3);
  EXPECT_THAT(heard, ElementsAre("3>2 has 2", "Hint 3>2 Game"));
  EXPECT_EQ(Prefs::All(), (Prefs::Values{{"Bag.hint", 2}, {"Bag.useTotalNum", R"({"Hint":1})"}}));

  Reload();
  DB::Bag().Modify(PropID::Hint, -2, "Game");
  DB::Bag().Modify(PropID::Hint, 5, "Game");
  DB::Bag().Modify(PropID::Hint, 5, 1, true, "Game");
  // The use count starts again at a reload, so it holds only the 2 spent since. The total is
  // stored and gives 1 + 2 = 3. Gains add to neither.
  EXPECT_EQ(DB::Bag().GetUseNum(PropID::Hint), 2);
  EXPECT_EQ(DB::Bag().GetTotalUseNum(PropID::Hint), 3);
}

TEST_F(BagTest, ASilentChangeCanBeShownLater) {
  Listen("Update.Money", PropID::Money);
  DB::Bag().Modify(PropID::Money, 250, false, "");
  int shown = 0;
  // Moves shown from 0 to 100 and announces that step. The next call covers the rest up to the 250
  // already held.
  DB::Bag().ModifyShow(PropID::Money, &shown, 100);
  DB::Bag().ModifyShow(PropID::Money, shown);
  EXPECT_THAT(heard, ElementsAre("0>100 has 250", "100>250 has 250"));
}

TEST_F(BagTest, StarsAreAnnouncedButNotKept) {
  Listen("Update.Star", PropID::Star);
  DB::Bag().Modify(PropID::Star, 5, "LevelReward");
  EXPECT_THAT(heard, ElementsAre("0>5 has 0", "Star 0>5 LevelReward"));
  EXPECT_THAT(Prefs::All(), testing::IsEmpty());
}

}  // namespace
}  // namespace shelvora
