/*
 * Pins down the countdown formats on both sides of their limits, the trimming of texts, and file
 * helpers that work in the test's own data folder.
 */
#include "toolkit/util/m_util.h"

#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using namespace MUtil::Helper;

TEST(CountdownTexts, ChangeFormAtTheHourAndTheDay) {
  // 3725 s is 1 h 2 min 5 s, or 62 min 5 s without hours. The flag drops the hours below 3600. The
  // last form changes from minutes and seconds to hours and minutes, so 3660 reads 01:01.
  const std::pair<std::string, const char*> cases[] = {
      {FormatTimerH(3725), "01:02:05"},       {FormatTimerM(3725), "62:05"},
      {FormatTimerH(360000), "100:00:00"},    {FormatTimerH(3599, true), "59:59"},
      {FormatTimerH(3600, true), "01:00:00"}, {FormatTimerD(86399), "23:59:59"},
      {FormatTimerD(86400), "1d 0h"},         {FormatTimerD(90061), "1d 1h"},
      {FormatTimeHHMMOrMMSS(3599), "59:59"},  {FormatTimeHHMMOrMMSS(3660), "01:01"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(LimitLength, NeverSplitsACharacter) {
  // `é` takes two bytes in UTF-8, so a cut two bytes into `aéb` would fall inside it.
  EXPECT_EQ(LimitLength(" aéb ", 2), "a");
  EXPECT_EQ(LimitLength(" aéb ", 9), "aéb");
}

using LocalFiles = EngineTest;

TEST_F(LocalFiles, AMovedFolderIsMergedOverTheVersionsFiles) {
  using namespace MUtil::File;
  WriteFile(GetPersistentPath("Json/a.json"), "old");
  WriteFile(GetPersistentPath("Json/kept.json"), "kept");
  // The text starts with a byte order mark, which ReadLocalText must leave out.
  WriteFile(data.Path() / "download/Json/a.json", "\xEF\xBB\xBFnew");
  MoveDirectory(data.Path() / "download", GetPersistentPath(""));

  EXPECT_EQ(ReadLocalText("Json/a.json"), "new");
  EXPECT_EQ(ReadFile("Json/kept.json"), "kept");
  EXPECT_EQ(ReadFile("Json/missing.json"), std::nullopt);
  // The files are moved, but their source folder stays behind, empty.
  EXPECT_TRUE(std::filesystem::is_empty(data.Path() / "download/Json"));
  EXPECT_THROW(WriteFile(GetPersistentPath("Json"), "a folder is in the way"), std::filesystem::filesystem_error);
}

}  // namespace
}  // namespace shelvora
