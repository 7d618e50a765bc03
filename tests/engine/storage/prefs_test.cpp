/*
 * Checks that preferences survive restarts, kills, damaged files, full disks and folders that
 * cannot be written. The tests set values, end the run in an orderly way or as a kill would, start
 * a new engine on the same data folder and read the values back. Messages to the player are
 * collected by the fixture's device, which outlives each engine, so alerts add up over restarts
 * until a test takes them out.
 */
#include "engine/storage/prefs.h"

#include "engine/assets/resources.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/prefs_database.h"
#include "support/engine/engine_test.h"
#include "support/process/bad_folders.h"

namespace shelvora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PrefsTest : public EngineTest {
 protected:
  // Each run gets the same clock, device and assets, and only the data folder can differ.
  EngineSetup SetupIn(const fs::path& folder) {
    return {.clock = clock, .device = device.Services(), .resourceFolders = {assets.Path()}, .dataFolder = folder};
  }
  // Replacing the engine first ends the old run, with its last save, and only then starts the new
  // one. After Kill there is no engine until this is called.
  void Restart() { engine.emplace(SetupIn(data.Path())); }

  /// Ends the run as a kill would: the files stay as they are now, and nothing is flushed.
  void Kill() {
    const TemporaryFolder copy;
    fs::copy(data.Path(), copy.Path());
    // Ending the engine may still write. That is undone by putting back the copy taken before.
    engine.reset();
    // The copy back would throw on a file that already exists, so the database has to go first.
    fs::remove(database);
    fs::copy(copy.Path(), data.Path());
  }

  const fs::path database = data.Path() / "prefs.db";
  std::vector<std::string>& alerts = device.shell.alerts;
};

TEST_F(PrefsTest, KeepsValuesAndTheirTypesBetweenRuns) {
  // The length is given because the text holds a zero byte, at which the string would otherwise
  // end: six single bytes and three for the character.
  const std::string text("12\0'; 星", 9);
  Prefs::SetInt("stale", 1);
  Step();
  // The step has stored "stale", so clearing must reach the file too, yet must spare the values
  // set after it in the same frame.
  Prefs::DeleteAll();
  Prefs::SetInt("int", -7);
  Prefs::SetFloat("float", 2.f);
  Prefs::SetString("digits", "12");
  Prefs::SetString("text", text);
  Prefs::SetString("empty", "");
  Prefs::SetInt("deleted", 1);
  Step();
  Prefs::DeleteKey("deleted");
  Restart();

  const Prefs::Values expected{{"int", -7}, {"float", 2.f}, {"digits", "12"}, {"text", text}, {"empty", ""}};
  EXPECT_EQ(Prefs::All(), expected);
  EXPECT_EQ(Prefs::GetInt("int"), -7);
  // Reading a value as another type finds nothing: neither 2.0 nor "12" passes for an int.
  EXPECT_FALSE(Prefs::GetInt("float") || Prefs::GetInt("digits") || Prefs::GetString("int") || Prefs::GetInt("none"));
  EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(PrefsTest, AnIntegerBeyondAnIntIsReadAsNoIntAndStaysInTheFileUntilReplaced) {
  constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
  // Just below and just above the range of an int, then two that would look plausible if cut to 32
  // bits: 4,294,967,301 would become 5 and 3,000,000,000 would turn negative.
  const std::int64_t wide[] = {std::int64_t{kLeast} - 1, std::int64_t{kMost} + 1, 4'294'967'301, 3'000'000'000};
  // As a writer of wider integers leaves them, the ones that fit an int included.
  engine.reset();
  PrefsDatabase(database).Write({{"least", std::int64_t{kLeast}},
                                 {"most", std::int64_t{kMost}},
                                 {"below", wide[0]},
                                 {"above", wide[1]},
                                 {"gold", wide[2]},
                                 {"coins", wide[3]}},
                                {"least", "most", "below", "above", "gold", "coins"});
  Restart();
  Prefs::Values expected{{"least", kLeast},  {"most", kMost},   {"below", wide[0]},
                         {"above", wide[1]}, {"gold", wide[2]}, {"coins", wide[3]}};
  EXPECT_EQ(Prefs::All(), expected);
  EXPECT_EQ(Prefs::GetInt("least"), kLeast);
  EXPECT_EQ(Prefs::GetInt("most"), kMost);
  for (const char* key : {"below", "above", "gold", "coins"}) EXPECT_EQ(Prefs::GetInt(key), std::nullopt) << key;

  // 5 is also what the old value would be if cut to 32 bits, so a comparison of cut values would
  // miss this change.
  Prefs::SetInt("gold", 5);
  Prefs::DeleteKey("coins");
  Restart();
  expected["gold"] = 5;
  expected.erase("coins");
  EXPECT_EQ(Prefs::All(), expected);
  Prefs::DeleteAll();
  Restart();
  EXPECT_THAT(Prefs::All(), IsEmpty());
}

TEST_F(PrefsTest, AKillKeepsFinishedFramesAndFlushesAndNothingElse) {
  Prefs::SetInt("gold", 100);
  Step();
  // No frame ends after this, so the kill loses the 0 and the 100 stays.
  Prefs::SetInt("gold", 0);
  Kill();
  Restart();
  EXPECT_EQ(Prefs::GetInt("gold"), 100);

  Prefs::SetInt("gold", 50);
  // A flush saves without waiting for the frame to end.
  Prefs::Flush();
  Kill();
  Restart();
  EXPECT_EQ(Prefs::GetInt("gold"), 50);
  EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(PrefsTest, AFlushAsideCommitsAtOnceAndItsSyncOutlastsNoRun) {
  Prefs::SetInt("gold", 50);
  Prefs::FlushAside();
  EXPECT_EQ(Prefs::FlushCount(), 1);
  // Nothing has stepped since the flush, so the value must already have been in the file when
  // FlushAside returned.
  Kill();
  Restart();
  EXPECT_EQ(Prefs::GetInt("gold"), 50);

  // A run that ends while the sync runs waits for it, and the next finds all.
  for (int gold = 1; gold <= 3; ++gold) {
    Prefs::SetInt("gold", gold);
    Prefs::FlushAside();
    Step();
  }
  engine.reset();
  Restart();
  EXPECT_EQ(Prefs::GetInt("gold"), 3);
  EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(PrefsTest, SetsEachDamagedDatabaseAsideUntouchedAndTellsThePlayer) {
  // 25,000 characters of text make the file long enough for the replaced stretch from 8192 to
  // 12287 to lie inside it.
  for (int key = 0; key < 500; ++key) Prefs::SetString(std::to_string(key), std::string(50, 'x'));
  // Ends the run before the file is read, so that all values are in it.
  engine.reset();
  const std::string sound = ReadWholeFile(database);
  const std::vector<std::string> damaged{"not a database", "", sound.substr(0, 60), sound.substr(0, sound.size() / 2),
                                         std::string(sound).replace(8192, 4096, 4096, '?')};
  for (const std::string& bytes : damaged) {
    // The old run must be over before the bytes are planted, or its last save could change them.
    engine.reset();
    data.Write("prefs.db", bytes);
    Restart();
    // Taking the alerts out lets each round see only its own.
    EXPECT_THAT(std::exchange(alerts, {}), ElementsAre(HasSubstr("prefs.db.damaged-")));
    EXPECT_THAT(Prefs::All(), IsEmpty());
  }
  // The files set aside are numbered from 1 in the order of the damage, and each keeps its bytes
  // exactly.
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_TRUE(ReadWholeFile(database.string() + ".damaged-" + std::to_string(i + 1)) == damaged[i]) << i;
  }
  Prefs::SetInt("level", 2);
  Restart();
  EXPECT_EQ(Prefs::GetInt("level"), 2);
}

TEST_F(PrefsTest, ReportsAFullDiskOnceAndSavesWhenThereIsRoomAgain) {
  Prefs::SetInt("level", 1);
  Step();
  {
    const FullDisk full;
    Prefs::SetInt("gold", 5);
    // Three seconds of failed saving bring a single alert, not one for each frame.
    StepSeconds(3);
  }
  EXPECT_THAT(alerts, ElementsAre(HasSubstr("cannot be saved")));
  // Nothing is set again here, so the waiting value has to be retried. The kill then rules out
  // that the save at the end of the run did it.
  StepSeconds(2);
  Kill();
  Restart();
  EXPECT_EQ(Prefs::All(), (Prefs::Values{{"level", 1}, {"gold", 5}}));
}

TEST_F(PrefsTest, ReadsAReadOnlyFolderAndSaysThatItCannotSave) {
  Prefs::SetInt("level", 9);
  Step();
  Kill();
  // Optional, so that the folder can be made writable again in the middle of the test.
  std::optional<ReadOnlyFolder> readOnly(data.Path());
  Restart();
  EXPECT_EQ(Prefs::GetInt("level"), 9);
  Prefs::SetInt("level", 10);
  StepSeconds(2);
  EXPECT_THAT(alerts, ElementsAre(HasSubstr("cannot be saved")));

  // Must come before the restart: the ending run still holds the 10 in memory and can save it only
  // now.
  readOnly.reset();
  Restart();
  EXPECT_EQ(Prefs::GetInt("level"), 10);
}

TEST_F(PrefsTest, ReportsADataFolderThatCannotBeMade) {
  data.Write("file", "");
  // "file" is a plain file, so no folder can be made below it. The engine must start all the same
  // and tell the player at once.
  engine.emplace(SetupIn(data.Path() / "file" / "folder"));
  EXPECT_THAT(alerts, ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(PrefsTest, RefusesAFolderThatAnotherCopyUses) {
  // The fixture's own engine uses the folder and has to let go of it first.
  engine.reset();
  {
    const FolderLock otherCopy(data.Path());
    EXPECT_THAT(ErrorOf([&] { Restart(); }), HasSubstr("already running"));
  }
  // With the lock gone the same start succeeds, and ErrorOf gives an empty text when nothing is
  // thrown.
  EXPECT_EQ(ErrorOf([&] { Restart(); }), "");
}

}  // namespace
}  // namespace shelvora
