/*
 * Queues changes to a plain C++ object through text paths and checks what Save makes of them. The
 * fixture makes player the root of the pool and has every callback append a line to calls, so one
 * list shows both what was reported and in which order. Changes reach player at Save, not before.
 */
#include "data/center/data_buffer_pool.h"

#include <gmock/gmock.h>

#include <limits>

namespace shelvora {
namespace {

struct Stats {
  int wins = 10;
  std::vector<int> scores{1, 2, 3};
  void Fields(FieldList& fields) { ADD_FIELDS(fields, wins, scores); }
};

struct Player {
  std::string name;
  Stats stats;
  void Fields(FieldList& fields) { ADD_FIELDS(fields, name, stats); }
};

class DataBufferPoolTest : public testing::Test {
 protected:
  DataBufferPoolTest() {
    pool.SetRoot(player);
    pool.callback_init = Note("init");
    pool.callback_send = Note("send");
    pool.callback_add = Unowned(
        [this](const std::string& path, const JsonText& target, const std::string& alias, const JsonText& value) {
          calls.push_back(path + " " + target.text + " " + alias + " " + value.text);
        });
  }

  Action Note(std::string call) {
    return Unowned([this, call] { calls.push_back(call); });
  }

  Player player;
  DataBufferPool pool{"Pool"};
  std::vector<std::string> calls;
};

TEST_F(DataBufferPoolTest, AppliesWhatIsPendingOnceAndInOrder) {
  pool.ModifyInt("stats.wins", 2);
  // The number after the dash is an index from zero, so this adds 5 to the 2 in the middle.
  pool.ModifyInt("stats.scores.|List<int>-1", 5, "second");
  pool.Add("stats.missing", 1, Note("skipped"));
  pool.ModifyInt("stats.wins", 3);
  EXPECT_EQ(player.stats.wins, 10);

  pool.Save();
  pool.Save();
  EXPECT_EQ(ToJson(player.stats), R"({"wins":15,"scores":[1,7,3]})");
  // Both changes to wins merge into one report at the place of the first: 10 + 2 + 3 = 15. The
  // missing path reports no value, yet its own callback runs. The second Save finds nothing
  // pending and adds no line.
  EXPECT_THAT(calls, testing::ElementsAre("init", "stats.wins 15 Pool.stats.wins 15", "stats.scores [1,7,3] second 7",
                                          "skipped", "send"));
}

TEST_F(DataBufferPoolTest, StopsASumAtTheEndsOfAnInt) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // The last pair needs no limit: the largest and the smallest int add up to -1.
  const struct { int start, amount, sum; } cases[] = {{kMax - 1, 5, kMax}, {kMin + 1, -5, kMin}, {kMax, kMin, -1}};
  for (const auto& c : cases) {
    player.stats.wins = c.start;
    pool.ModifyInt("stats.wins", c.amount);
    pool.Save();
    EXPECT_EQ(player.stats.wins, c.sum) << c.start << " + " << c.amount;
  }
}

TEST_F(DataBufferPoolTest, RefusesBadPathsIndexesAndTypes) {
  // An unknown field, index 3 in a list of three, and a number for a text.
  for (const char* key : {"nothing.wins", "stats.scores.|List<int>-3", "name"}) {
    EXPECT_ANY_THROW(pool.Write(key, 1)) << key;
    // Keeps a refused write from lingering into the next case.
    pool.Clear();
  }
  EXPECT_EQ(ToJson(player), ToJson(Player()));
}

}  // namespace
}  // namespace shelvora
