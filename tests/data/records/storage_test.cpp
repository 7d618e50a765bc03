/*
 * Pins down how records travel between memory, the preferences and the keyring. The tests change
 * records through their setters or write raw preferences, then reload and compare. The keys and
 * encodings are spelled out because data already stored under them has to stay readable. Comparing
 * the whole set of preferences also catches values that should not have been written.
 */
#include "data/records_test.h"

namespace shelvora {
namespace {

using RecordStorageTest = RecordsTest;

TEST_F(RecordStorageTest, ValuesComeBackUnderTheirExactKeysAndEncodings) {
  DB::User().SetMaxLv(5);
  DB::User().SetBVibrate(false);
  DB::User().SetAdFree(true);
  DB::User().SetPayTotalMoney(4.99f);
  DB::User().UnlockedModels.Add(101, true);
  DB::Track().SetBuyInterval("20260105100000");
  DB::Other().PropAdsWatchNumbers.Set(PropID::Hint, 3, true);
  DB::RoomDesign().SetColorIndex(2, 7, 3);
  DB::RoomDesign().SetColorIndex(2, 8, 1);
  // Data() gives access to the copy in memory, and nothing is written until SaveData. The Level
  // set below is therefore lost on reload and returns to 1.
  DB::LuckyPrize().Data().RewardIndex = 2;
  DB::LuckyPrize().SaveData();
  // None of these is stored.
  DB::User().SetCurLv(5);
  DB::RoomDesign().SetCurId(2);
  DB::User().PicLevelNumber.Set(1, 2, false);
  DB::CollectBullion().Data().Level = 4;

  // A bool is stored as 0 or 1, an enum key by its name, and colours under one preference per
  // first index, with the second index as the key inside.
  const Prefs::Values stored{
      {"User.maxLv", 5},
      {"User.bVibrate", 0},
      {"User.adFree", 1},
      {"User.payTotalMoney", 4.99f},
      {"User.unlockedModels", "[101]"},
      {"Track.buyInterval", "20260105100000"},
      {"Other.propAdsWatchNumbers", R"({"Hint":3})"},
      {"RoomDesign.colorIndex.2", R"({"7":3,"8":1})"},
      {"LuckyPrize.data",
       R"({"Issue":"","StartTime":"","EndTime":"","CoolingEndTime":"","ActivityState":0,"RewardIndex":2})"}};
  // Restarting the preferences makes the values pass through the data folder, so that the
  // comparison does not merely see what was still in memory.
  Prefs::Stop();
  Prefs::Start(data.Path());
  Reload();

  EXPECT_EQ(Prefs::All(), stored);
  EXPECT_EQ(DB::User().MaxLv(), 5);
  EXPECT_FALSE(DB::User().BVibrate());
  EXPECT_EQ(DB::User().PayTotalMoney(), 4.99f);
  EXPECT_TRUE(DB::User().UnlockedModels.Contains(101));
  EXPECT_EQ(DB::Track().BuyInterval(), "20260105100000");
  EXPECT_EQ(DB::Other().PropAdsWatchNumbers[PropID::Hint], 3);
  EXPECT_EQ(DB::RoomDesign().GetColorIndex(2, 7), 3);
  EXPECT_EQ(DB::LuckyPrize().Data().RewardIndex, 2);
  EXPECT_EQ(DB::User().CurLv(), 0);
  EXPECT_EQ(DB::CollectBullion().Data().Level, 1);
}

TEST_F(RecordStorageTest, AnUnreadableValueLeavesOnlyItsFieldAtTheDefault) {
  Prefs::SetString("User.maxLv", "twelve");
  // The number 0 would read as false, but a float is not accepted for this field, so the default
  // true stays.
  Prefs::SetFloat("User.bMusic", 0);
  Prefs::SetString("Bag.useTotalNum", R"({"Hint":3,"Back":)");
  // Level is fine by itself, but the number given for Issue spoils the whole value, and Level
  // falls back to 1 too.
  Prefs::SetString("CollectBullion.data", R"({"Level":7,"Issue":5})");
  Prefs::SetString("LuckyPrize.data", "null");
  Prefs::SetString("RoomDesign.colorIndex.1", "[1]");
  Prefs::SetString("RoomDesign.colorIndex.2", R"({"1":4})");
  Prefs::SetInt("Bag.money", 70);
  Reload();

  EXPECT_EQ(DB::User().MaxLv(), 1);
  EXPECT_TRUE(DB::User().BMusic());
  EXPECT_EQ(DB::Bag().GetTotalUseNum(PropID::Hint), 0);
  EXPECT_EQ(DB::CollectBullion().Data().Level, 1);
  EXPECT_TRUE(DB::RoomDesign().ColorIndex[1].empty());
  EXPECT_EQ(DB::RoomDesign().GetColorIndex(2, 1), 4);
  // Money shares its record with the broken useTotalNum and still loads, since each field is read
  // from its own key.
  EXPECT_EQ(DB::Bag().Money(), 70);
}

TEST_F(RecordStorageTest, ClearingAllDataLeavesDefaultsAndNothingStored) {
  DB::Bag().Modify(PropID::Energy, -2, "");
  DB::RoomDesign().SetColorIndex(1, 1, 2);
  DB::Account().SetToken("sesame");
  PrefsOperator::DeleteAll();
  // Deleting the stored values does not replace this step, which brings the records in memory back
  // to their defaults.
  DataManager::I().InitLocalDataAll();

  EXPECT_EQ(DB::Bag().Energy(), 5);
  EXPECT_EQ(DB::Bag().GetUseNum(PropID::Energy), 0);
  EXPECT_EQ(DB::RoomDesign().GetColorIndex(1, 1), 0);
  EXPECT_THAT(Prefs::All(), testing::IsEmpty());
  EXPECT_THAT(device.credentials.values, testing::IsEmpty());
}

TEST_F(RecordStorageTest, APlainTokenIsDeletedOnlyOnceTheKeyringHasIt) {
  Prefs::SetString("Account.token", "old");
  // While the keyring cannot keep values, the plain copy must survive the load, or the token would
  // be gone at the next start.
  device.credentials.lasting = false;
  DataManager::I().LoadData();
  EXPECT_EQ(DB::Account().Token(), "old");
  EXPECT_TRUE(Prefs::HasKey("Account.token"));

  device.credentials.lasting = true;
  DataManager::I().LoadData();
  EXPECT_EQ(device.credentials.Get("Account.token"), "old");
  EXPECT_THAT(Prefs::All(), testing::IsEmpty());

  DB::Account().SetToken("new");
  EXPECT_EQ(device.credentials.Get("Account.token"), "new");
  EXPECT_THAT(Prefs::All(), testing::IsEmpty());

  // Changes the keyring behind the record's back, to show that loading reads the token from there.
  device.credentials.values["Account.token"] = "kept";
  DataManager::I().LoadData();
  EXPECT_EQ(DB::Account().Token(), "kept");
}

TEST_F(RecordStorageTest, UnknownFieldsAndTakenNamesAreRefused) {
  EXPECT_THROW(DataManager::I().Create<User>(), std::invalid_argument);
  EXPECT_THROW(DB::User().Assemble().Save("nothing", DBValue::Of(1)), std::invalid_argument);
  // A dotted name with an unknown first part is dropped without an exception, unlike the plain
  // unknown name above.
  DB::User().Assemble().Save("nothing.1", DBValue::Of(1));
  EXPECT_THAT(Prefs::All(), testing::IsEmpty());
}

}  // namespace
}  // namespace shelvora
