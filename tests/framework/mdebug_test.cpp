/*
 * Captures what MDebug hands to the log handler and compares the markup of the lines, with the
 * logger switched off beforehand.
 */
#include "framework/mdebug.h"

#include <gmock/gmock.h>

namespace shelvora {
namespace {

struct Toy {
  void Fields(FieldList& fields) { ADD_FIELDS(fields, name, isNew, sizes); }

  std::string name = "Top";
  bool isNew = true;
  std::vector<int> sizes{1, 2};
};

TEST(MDebug, WritesItsLinesEvenWhileTheLoggerIsOff) {
  std::vector<std::string> lines;
  Log::SetEnabled(false);
  Log::SetHandler(Unowned([&](LogLevel, std::string_view line) { lines.emplace_back(line); }));

  MDebug::Log("x");
  MDebug::LogBoldItalic("x", MDebug::Color::red);
  MDebug::LogObject(Toy(), "shop");
  // Each value is labelled with its row and column, counted from 0, so the 9 comes out as
  // "1,1==>9".
  MDebug::LogList2<int>({{7}, {8, 9}});
  MDebug::LogArray<int>({});
  MDebug::LogObjects<Toy>({});
  MDebug::LogDict<int, Toy>({});
  MDebug::LogLine<int>({});
  MDebug::LogList<int>({});
  // Without a message the assertion throws but writes nothing; with one it writes "##Assert#m"
  // before it throws.
  EXPECT_THROW(MDebug::Assert(false), std::logic_error);
  EXPECT_THROW(MDebug::Assert(false, "m"), std::logic_error);

  const auto title = [](const char* color, const char* text) {
    return fmt::format("<color={0}>================{1}================</color>", color, text);
  };
  // Eleven calls make six lines: the five empty collections yield one between them, a yellow title
  // with no entries.
  EXPECT_THAT(lines, testing::ElementsAre(
                         "#<color=cyan>x</color>", "#<i><b><color=red>x</color></b></i>",
                         "#shop#<b><color=cyan>Toy</color></b>\n"
                         "    <b><color=green>name : </color></b>Top\n"
                         "    <b><color=green>isNew : </color></b>True\n"
                         "    <b><color=green>sizes : </color></b>[1,2]\n",
                         "##" + title("green", "int List") + "\n0,0==>7\n1,0==>8\n1,1==>9\n" + title("green", "End"),
                         "##" + title("yellow", "int List") + "\n\n", "##Assert#m"));
}

}  // namespace
}  // namespace shelvora
