/*
 * Checks weighted picks, random removal and list walks. Random results are judged by their share
 * or by the set of items taken, not by their order.
 */
#include "toolkit/collections/list_extend.h"

#include "support/engine/engine_test.h"
#include "toolkit/math/m_math.h"

namespace shelvora {
namespace {

using Lists = EngineTest;

TEST_F(Lists, WeightedPicksAreInProportionAndStayInTheirRange) {
  constexpr int kDraws = 4000;
  const std::vector weights{0, 1, 0, 3};
  const std::function<int()> picks[] = {[&] { return ListExtend::Weight(weights); },
                                        [&] { return MMath::RandomWeight(weights); },
                                        [] {
                                          // The end is exclusive and the result is an index into
                                          // the whole list, so the nines at 0 and 4 are never
                                          // picked.
                                          return MMath::RandomWeight(std::vector{9, 1, 0, 3, 9}, 1, 4);
                                        }};
  for (const auto& pick : picks) {
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[pick()];
    EXPECT_EQ(counts[1] + counts[3], kDraws);
    // Index 1 holds one part in four: 1000 of 4000 draws, give or take 160.
    EXPECT_NEAR(counts[1], kDraws / 4, kDraws / 25);
  }
  EXPECT_EQ(ListExtend::Weight(std::vector{0, 0}), 0);
  EXPECT_EQ(MMath::RandomWeight({}), 0);
}

TEST_F(Lists, RandomPopsTakeEachItemOnce) {
  // An even number, because each pass of the loop takes two.
  std::vector list{1, 2, 3, 4, 5, 6};
  ListExtend::Shuffle(list);
  std::vector<int> taken;
  while (!list.empty()) taken.insert(taken.end(), {ListExtend::PopR(list), ListExtend::PopRFast(list)});
  EXPECT_THAT(taken, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_THROW(ListExtend::PopR(list), std::out_of_range);
  EXPECT_EQ(ListExtend::Get(list, -1, 7), 7);
}

TEST_F(Lists, AWalkSurvivesChangesToItsList) {
  std::vector list{1, 2, 3};
  // Returning true ends the walk: 1 appends 10, 2 appends 20 and stops.
  ListExtend::ForEach(list, [&](int item) {
    list.push_back(item * 10);
    return item == 2;
  });
  EXPECT_EQ(list, (std::vector{1, 2, 3, 10, 20}));
  // The walk keeps the length it began with: three calls cut five items to two, and the read at
  // index 3 throws.
  EXPECT_THROW(ListExtend::ForEach(list, [&](int, int) { list.pop_back(); }), std::out_of_range);
}

}  // namespace
}  // namespace shelvora
