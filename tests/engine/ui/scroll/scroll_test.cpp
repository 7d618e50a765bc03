/*
 * Tests scrolling by finger and wheel, and a list that builds rows only for what is in view. The
 * scroll position is the content's anchored y: 0 at the top and 600 at the end, for content of
 * 1000 in a view of 400. The list tests use a small list class that logs each row it fills, so
 * they can tell which rows were built, refilled or left alone.
 */
#include "engine/ui/scroll/recycling_list.h"
#include "engine/ui/ui_test.h"

namespace shelvora {
namespace {

using enum TouchPhase;

struct Scrolling : UiTest {
  float Scrolled() const { return view->Content()->AnchoredPosition().y; }

  /// Leaves the finger down.
  void Pull(float step, int frames) {
    Finger(Began, {0, 0});
    // Drifts sideways by 5 a frame as well, to show that the content, though wider than the view,
    // does not follow.
    for (int frame = 1; frame <= frames; ++frame) Finger(Moved, {5 * frame, step * frame});
  }

  Ref<ScrollView> view = Add(R"({"size": 400, "ScrollView": {"content": "Content"}, "children": [
      {"name": "Content", "anchor": "top", "pivot": [0.5, 1], "size": [900, 1000]}]})")
                             ->GetComponent<ScrollView>();
};

TEST_F(Scrolling, FollowsTheFingerAndStaysWhenItRestedBeforeLifting) {
  Pull(20, 5);
  EXPECT_THAT(view->Content()->AnchoredPosition(), IsAt(0, 100));
  // The rest uses up the speed of the pull, so lifting at the same point starts no fling.
  StepSeconds(0.5f);
  Finger(Ended, {25, 100});
  StepSeconds(1);
  EXPECT_NEAR(Scrolled(), 100, 0.01f);
}

TEST_F(Scrolling, AFlingCoastsUntilItIsCaughtOrReachesTheEnd) {
  Pull(40, 4);
  Finger(Ended, {20, 160});
  Step(2);
  Tap({0, 0});
  const float caught = Scrolled();
  // The pull alone gives 160; the rest is coasting, which the tap stops for good.
  EXPECT_GT(caught, 240);
  StepSeconds(1);
  EXPECT_EQ(Scrolled(), caught);

  Pull(40, 4);
  Finger(Ended, {20, 160});
  StepSeconds(2);
  EXPECT_NEAR(Scrolled(), 600, 0.01f);
}

TEST_F(Scrolling, AnEndResistsAndSpringsBackButTheWheelStopsThere) {
  Pull(-20, 10);
  // The finger went 200 past the top, but the content follows only part of the way.
  EXPECT_LT(Scrolled(), -50);
  EXPECT_GT(Scrolled(), -150);
  Finger(Ended, {50, -200});
  StepSeconds(1);
  EXPECT_NEAR(Scrolled(), 0, 0.01f);

  // A tenth of a turn scrolls 90. Five turns would go far past the end, yet the position is
  // exactly 600 after one step, with no overshoot to spring back from.
  for (const auto& [turn, expected] : {std::pair(-0.1f, 90), std::pair(-5.f, 600)}) {
    Input::QueueWheel(turn, PixelAt({0, 0}));
    Step();
    EXPECT_NEAR(Scrolled(), expected, 0.01f);
  }
}

/// Every third row is a heading of 50; the others are cards of 100.
struct Catalogue : RecyclingList {
  static std::string KindOf(int index) { return index % 3 == 0 ? "Heading" : "Card"; }

  std::unique_ptr<RowHolder> CreateHolder(int index) override {
    auto holder = std::make_unique<RowHolder>();
    holder->Init(*Object()->Find(KindOf(index)), Content());
    return holder;
  }
  void FillHolder(RowHolder& holder) override { filled.push_back(holder.Index()); }
  // Holders are reused only for rows of their own kind, which the name of the root tells.
  bool CanRecycle(const RowHolder& holder, int index) const override { return holder.Root()->Name() == KindOf(index); }
  float MeasureRow(RowHolder& holder) override {
    holder.Root()->SetSize({300, holder.Index() % 3 == 0 ? 50 : 100});
    return holder.Root()->Size().y;
  }

  // Row numbers in the order they were filled, refills included.
  std::vector<int> filled;
};
REGISTER_COMPONENT(Catalogue);

struct RecyclingLists : UiTest {
  Ref<Catalogue> list = Add(R"({"size": 400, "Catalogue": {"content": "Content", "spacing": 10, "paddingTop": 5},
      "children": [{"name": "Content"}, {"name": "Heading", "active": false}, {"name": "Card", "active": false}]})")
                            ->GetComponent<Catalogue>();

  void ScrollToEnd() {
    // Small turns bring every row into view on the way; one big jump would leave rows unfilled.
    for (int turn = 0; turn < 40; ++turn) {
      Input::QueueWheel(-0.1f, PixelAt({0, 0}));
      Step();
    }
  }
};

TEST_F(RecyclingLists, ShowEveryRowOnceWithAFewHoldersOfTheRightKind) {
  list->ResetRows(30);
  // Rows 0 to 4 start at 5, 65, 175, 285 and 345, inside the view of 400; row 5 would start at
  // 455. They are filled at once, before any frame.
  EXPECT_THAT(list->filled, testing::ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(canvas->WorldToLocal(list->HolderOf(2)->Root()->Position()), IsAt(0, 200 - 5 - 60 - 110 - 50));

  ScrollToEnd();
  EXPECT_EQ(list->filled.size(), 30u);
  EXPECT_LE(list->Content()->ChildCount(), 7);
  EXPECT_FALSE(list->HolderOf(20));
  EXPECT_EQ(list->HolderOf(27)->Root()->Name(), "Heading");
  EXPECT_EQ(list->HolderOf(29)->Root()->Name(), "Card");
  EXPECT_THAT(canvas->WorldToLocal(list->HolderOf(29)->Root()->Position()), IsAt(0, -150));
}

TEST_F(RecyclingLists, AResetRefillsInPlaceAndDropsRowsThatAreGone) {
  list->ResetRows(30);
  ScrollToEnd();
  const Ref<RectNode> last = list->HolderOf(29)->Root();
  list->filled.clear();
  list->ResetRows(30);
  // The content is 2795 high, so the view starts at 2395. Row 25 ends at 2405 and still shows by
  // 10.
  EXPECT_THAT(list->filled, testing::ElementsAre(25, 26, 27, 28, 29));
  EXPECT_EQ(list->HolderOf(29)->Root(), last);

  list->ResetRows(2);
  // Two rows are shorter than the view, so the list returns to its top: 200 - 5 - 25. Spare
  // holders may stay in the content, but inactive.
  EXPECT_THAT(canvas->WorldToLocal(list->HolderOf(0)->Root()->Position()), IsAt(0, 170));
  EXPECT_EQ(std::ranges::count_if(list->Content()->Children(), &Node::IsActive), 2);
}

}  // namespace
}  // namespace shelvora
