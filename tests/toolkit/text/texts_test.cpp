/*
 * Holds the text helpers to exact output and to the way each one refuses bad input. Number lists,
 * hex colours and formats throw, whereas the general colour reader falls back to white.
 */
#include "support/engine/engine_test.h"
#include "toolkit/collections/list_extend.h"
#include "toolkit/text/color_extend.h"
#include "toolkit/text/m_string.h"
#include "toolkit/text/string_extend.h"
#include "toolkit/util/m_util.h"

namespace shelvora {
namespace {

// Declared out of ascending order, so that listing the values has to sort them.
enum class Fruit { Pear = 2, Apple = 1 };
ENUM_NAMES(Fruit, Pear, Apple)

TEST(CompositeFormat, FillsPositionsAndRefusesBrokenFormats) {
  EXPECT_EQ(Format("{1}{{{0}}} {2} {3} {4} {5}", 7, "x", 4.99f, 2.f, true, Fruit::Pear), "x{7} 4.99 2 True Pear");
  // With one argument, `{1}` is out of range even though it is well formed.
  for (const char* broken : {"{1}", "{", "{0", "}", "{a}", "{-1}"}) {
    EXPECT_THROW(Format(broken, 1), FormatError) << broken;
  }
}

TEST(MString, EveryChainStartsAfresh) {
  // The text is copied into a string of its own here, so the next chain can neither change it nor
  // begin with it.
  const std::string level = MStringExtend::Join("Lv.", 12) + '!';
  EXPECT_EQ(std::string(MString::Join("x") + 3), "x3");
  EXPECT_EQ(level, "Lv.12!");
}

TEST(ListTexts, ReadListsAndTablesStrictly) {
  EXPECT_EQ(StringExtend::ToInt("1, -2,+3", ','), (std::vector{1, -2, 3}));
  // 2147483648 is one more than the largest int.
  for (const char* broken : {"", "1,,3", "1.5", "2147483648", "+-1", "1 2"}) {
    EXPECT_THROW(StringExtend::ToInt(broken, ','), FormatError) << broken;
  }
  const IntTable table{{1, 2}, {4, -5}};
  // Each row keeps its first two numbers and drops the third; a row with one is refused below.
  EXPECT_EQ(StringExtend::ToInt("1,2,3|4,-5,6"), table);
  EXPECT_EQ(ArrayExtend::ToStr(table, ';', ':'), "1:2;4:-5");
  // An empty text is an empty table, but an error for a plain list.
  EXPECT_EQ(StringExtend::ToInt(""), IntTable());
  EXPECT_THROW(StringExtend::ToInt("1,2|3"), FormatError);
  EXPECT_THROW(StringExtend::ToStr(""), FormatError);
}

TEST(Colors, AreReadFromTexts) {
  EXPECT_EQ(ColorExtend::ToColor("#f00"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(ColorExtend::ToColor("Blue"), (Color{0, 0, 1, 1}));
  EXPECT_EQ(ColorExtend::ToColor("no colour"), kWhite);
  EXPECT_EQ(MUtil::Helper::ColorFromHex("#FF8000"), (Pixel{255, 128, 0, 255}));
  // The `#` may be left out, and a fourth pair of digits gives the alpha: 80 is 128.
  EXPECT_EQ(MUtil::Helper::ColorFromHex("00000080"), (Pixel{0, 0, 0, 128}));
  EXPECT_THROW(MUtil::Helper::ColorFromHex("FF80"), FormatError);
}

TEST(Enumerations, ListTheirValuesInAscendingOrder) {
  EXPECT_EQ(EnumExtend::_types<Fruit>(), (std::vector{Fruit::Apple, Fruit::Pear}));
  EXPECT_THROW(EnumExtend::_type<Fruit>("Plum"), std::invalid_argument);
}

}  // namespace
}  // namespace shelvora
