// The whole game on a save or in a folder that is not as it should be.
#include <fmt/format.h>

#include "data/center/assemble_db.h"
#include "data/center/data_manager.h"
#include "data/records/db.h"
#include "engine/assets/resources.h"
#include "engine/core/fields/type_name.h"
#include "engine/storage/prefs_database.h"
#include "monkey/monkey.h"
#include "monkey/recovery.h"
#include "support/play/play_test.h"
#include "support/process/bad_folders.h"

namespace shelvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Asked to read a field that was never saved, it saves its default.
class FillingPlant : public PrefsStoragePlant {
 public:
  explicit FillingPlant(std::string record) : _record(std::move(record)) {}
  void Read(DBFieldBase& field) override {
    // The key is built as in "Bag.money". A value already saved is left alone, so what play has
    // stored is not overwritten by a default.
    if (!Prefs::HasKey(_record + "." + field.Name())) Write(field.Name(), field.Value().stored);
  }

 private:
  std::string _record;
};

// Handles one record, then calls itself with the rest. A fresh record is read through a
// FillingPlant, so each missing field is written with the value it has from its constructor. The
// if constexpr ends the recursion, as a call without any type would not compile.
template <class Record, class... Others>
void StoreEveryField() {
  const std::string name = TypeName(typeid(Record));
  AssembleDB(DataManager::I(), std::make_unique<FillingPlant>(name), name, std::make_unique<Record>()).ReadLocalData();
  if constexpr (sizeof...(Others) > 0) StoreEveryField<Others...>();
}

class DamagedSaveTest : public PlayTest {
 protected:
  static constexpr int kLevel = 3;

  DamagedSaveTest() {
    AllowGiftOffers();
    // Written before any game starts, so the first start in each test already meets this save.
    drive::WriteSave(data.Path(), {{"User.maxLv", kLevel}, {"Bag.money", 700}});
  }

  /// Until the victory has been booked.
  void WinLevel() {
    drive::ReachAndWinLevel(Game());
    WaitForDialog("VictoryDialog");
    Step();
  }
  // Opens the file anew instead of asking the running game, so it shows what has reached the disk
  // and not what is only in memory.
  Prefs::Values Saved() const { return PrefsDatabase(database).Read(); }
  std::vector<std::string>& Alerts() { return Phone().shell.alerts; }

  const std::filesystem::path database = data.Path() / "prefs.db";
};

TEST_F(DamagedSaveTest, ADamagedDatabaseIsKeptAndANewGameIsPlayedAndSaved) {
  const std::string sound = ReadWholeFile(database);
  int number = 0;
  // Two kinds of damage: a file cut off in the middle, and one of full length in which no byte
  // makes sense.
  for (const std::string& bytes : {sound.substr(0, sound.size() / 2), std::string(sound.size(), '?')}) {
    data.Write("prefs.db", bytes);
    // The number grows with each damaged file, since the first copy is still in the folder when
    // the second is made and must not be replaced.
    const std::string kept = fmt::format("{}.damaged-{}", database.string(), ++number);
    EarlierRun([&] {
      WinLevel();
      EXPECT_THAT(Alerts(), ElementsAre(HasSubstr(kept)));
    });
    EXPECT_EQ(ReadWholeFile(kept), bytes);
    // A new game starts at level 1, so one victory gives 2. Had anything of the old save been
    // used, level 3 would have led to 4.
    EXPECT_EQ(Saved().at("User.maxLv"), Prefs::Value(2));
  }
}

TEST_F(DamagedSaveTest, AWrongValueUnderEveryKeyIsPlayedThrough) {
  drive::WriteSave(data.Path(), drive::MonkeySave(2));
  EarlierRun([&] {
    drive::Monkey(Game(), 2).Run(600);
    DB::RoomDesign().SetColorIndex(1, 1, 1);
    // Play alone does not touch every field, and a field without a key could not be damaged below.
    StoreEveryField<Account, Bag, Chest, CollectBullion, GiftStalls, LuckyPrize, Other, Pig, RoomDesign, Track, User>();
    for (const char* key : {"LanguageIdentify", "HotterUpdate.ResourceVersion", "HotterUpdate.ResourceRootUrl"}) {
      Prefs::SetString(key, "");
    }
  });
  const Prefs::Values sound = Saved();
  // Guards the loop below: with a nearly empty save there would be hardly anything to damage and
  // the test would prove little.
  ASSERT_GT(sound.size(), 50u);

  // A whole number, a fraction, plain text, and two texts that are valid JSON but of unlikely
  // shapes: a list holding a null and an object holding a text.
  for (const Prefs::Value& wrong : std::vector<Prefs::Value>{7, 2.5f, "text", R"([{"a": null}])", R"({"1": "x"})"}) {
    // What is of the right type stays, and must outlive the damage around it.
    Prefs::Values damaged = sound;
    for (auto& [key, value] : damaged) {
      // With 7, whole numbers stay while fractions and texts become 7. With a text, the numbers
      // are replaced and so are all texts, because sharing the type says nothing about whether the
      // content fits.
      if (value.index() != wrong.index() || std::holds_alternative<std::string>(value)) value = wrong;
    }
    drive::WriteSave(data.Path(), damaged);
    EarlierRun([&] {
      Start();
      WaitForScene("MainScene");
      const bool numbersAreSound = std::holds_alternative<int>(wrong);
      // Money is a whole number, so it survives only the round with 7; in the others its value has
      // the wrong type and reads as 0.
      EXPECT_EQ(DB::Bag().Money(), numbersAreSound ? std::get<int>(sound.at("Bag.money")) : 0);
      drive::Monkey(Game(), 2).Run(300);
      WinLevel();
      EXPECT_THAT(Alerts(), IsEmpty());
    });
  }
}

TEST_F(DamagedSaveTest, AReadOnlyFolderIsPlayedFromAndLeftAsItIs) {
  const Prefs::Values before = Saved();
  EarlierRun(
      [&] {
        // Lives until the end of the run, so the folder stays read-only through the victory and
        // the checks after it.
        const ReadOnlyFolder readOnly(data.Path());
        WinLevel();
        // The victory counts in memory although it cannot be written, so the player goes on from
        // level 4.
        EXPECT_EQ(DB::User().MaxLv(), kLevel + 1);
        EXPECT_THAT(Alerts(), ElementsAre(HasSubstr("cannot be saved")));
      },
      Ending::Killed);
  EXPECT_EQ(Saved(), before);
}

TEST_F(DamagedSaveTest, WhatIsWonOnAFullDiskIsSavedOnceThereIsRoom) {
  EarlierRun(
      [&] {
        {
          // The inner block ends the shortage before the seconds below, which give the game time
          // to save again what it could not write.
          const FullDisk full;
          WinLevel();
        }
        EXPECT_THAT(Alerts(), ElementsAre(HasSubstr("cannot be saved")));
        StepSeconds(2);
      },
      Ending::Killed);
  // The run was killed, so no saving at quitting can have helped: the 4 was written while the game
  // was still running.
  EXPECT_EQ(Saved().at("User.maxLv"), Prefs::Value(kLevel + 1));
  EXPECT_GT(std::get<int>(Saved().at("Bag.money")), 700);
}

TEST_F(DamagedSaveTest, AFullDiskIsToldEvenWhereTheErrorStreamCannotBeWritten) {
  {
    const FullDisk full;
    // Both shortages end with this block, so the later save meets a disk with room again.
    const FullErrorStream nowhere;
    WinLevel();
  }
  EXPECT_THAT(Alerts(), ElementsAre(HasSubstr("cannot be saved")));
  StepSeconds(2);
  EXPECT_EQ(Saved().at("User.maxLv"), Prefs::Value(kLevel + 1));
}

}  // namespace
}  // namespace shelvora
