/*
 * Covers reading and writing structs as JSON through their field lists. Reading is lenient about
 * form but reports the exact place of a value that it cannot take, and 64-bit whole numbers must
 * survive the round trip exactly.
 */
#include "engine/core/fields/fields.h"

#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

enum class Size { Small = 1, Large = 5 };
ENUM_NAMES(Size, Small, Large)

struct Row {
  void Fields(FieldList& fields) { ADD_FIELDS(fields, id, weight, size, counts, at); }

  int id = -1;
  float weight = 0;
  Size size = Size::Small;
  OrderedMap<Size, int> counts;
  Vec3 at{0};
};

TEST(Fields, ReadLenientlyAndWriteCompactly) {
  // Keys match whatever their case, null keeps the default of -1, unknown keys are passed over,
  // and a list of two numbers leaves z at 0. A map key may be the enum's name or its number, so
  // "1" means Small.
  const auto row = FromJson<Row>(R"({"ID": null, "Weight": 0.1, "size": "Large", "unknown": 1,
                                     "counts": {"Large": 2, "1": 3}, "at": [1, 2]})");
  // An enum is written as its number when it is a value, but by name when it is a map key.
  EXPECT_EQ(ToJson(row), R"({"id":-1,"weight":0.1,"size":5,"counts":{"Large":2,"Small":3},)"
                         R"("at":{"x":1.0,"y":2.0,"z":0.0}})");
}

TEST(Fields, NameThePlaceOfWhatCannotBeRead) {
  // The path starts with the name given to FromJson and grows by index, field or map key. The
  // 100000 brackets must end in an error instead of using up the stack.
  const std::pair<std::string, const char*> cases[] = {
      {R"([{}, {"id": 1.5}])", "Rows[1].id: expected a whole number"},
      {R"([{"id": 3000000000}])", "Rows[0].id: the number is out of range"},
      {R"([{"counts": {"Huge": 1}}])", "Rows[0].counts.Huge: not a valid key"},
      {R"({})", "Rows: expected a list"},
      {"[\n{", "Rows: parse error at line 2"},
      {std::string(100000, '['), "Rows: nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT(ErrorOf([&] { FromJson<std::vector<Row>>(text, "Rows"); }), testing::StartsWith(message));
  }
}

TEST(Fields, WholeNumbersReadBackOverTheirWholeRange) {
  // Neighbours such as kMost and kMost - 1 fall together in a double, so these numbers must not
  // pass through one.
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
  constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
  for (const std::int64_t number : {kMost, kMost - 1, kLeast, std::int64_t{1} << 62, std::int64_t{-7}}) {
    EXPECT_EQ(FromJson<std::int64_t>(ToJson(number)), number) << number;
  }
  EXPECT_EQ(FromJson<std::int64_t>("1e2"), 100);

  // The first is kMost + 1. Without a name for the root, the message carries no path in front.
  const std::pair<const char*, const char*> faults[] = {
      {"9223372036854775808", "the number is out of range"},
      {"2.5", "expected a whole number"},
      {"1e300", "expected a whole number"},
  };
  for (const auto& [text, message] : faults) EXPECT_EQ(ErrorOf([&] { FromJson<std::int64_t>(text); }), message);
}

}  // namespace
}  // namespace shelvora
