/*
 * Checks callbacks bound to an Owner: a call does nothing once the owner is destroyed, and two
 * callbacks compare equal when they bind the same method of the same object.
 */
#include "engine/core/callback.h"

#include <gtest/gtest.h>

namespace shelvora {
namespace {

struct Counter : Owner {
  int Add(int amount) { return total += amount; }
  int Subtract(int amount) { return total -= amount; }
  int total = 0;
};

TEST(Callbacks, AreSkippedOnceTheirOwnerIsGoneEvenIfItsSlotIsReused) {
  auto counter = std::make_unique<Counter>();
  const Ref<Counter> ref = counter.get();
  const auto method = Bind(counter.get(), &Counter::Add);
  const auto closure = Bind(counter.get(), [] { return 7; });
  EXPECT_EQ(method(2) + closure(), 9);

  counter.reset();
  // Made right after the first counter is freed, so it may take over its slot; the old callbacks
  // must not mistake it for their owner.
  const Counter successor;
  EXPECT_FALSE(ref);
  // A skipped call returns 0, so the sum is 0 rather than the 9 from before.
  EXPECT_EQ(method(2) + closure(), 0);
}

TEST(Callbacks, AreEqualForTheSameMethodOfTheSameObjectWhateverTheyAreConvertedTo) {
  Counter a, b;
  using Listener = Callback<void(const int&)>;
  EXPECT_EQ(Listener(Bind(&a, &Counter::Add)), Listener(Bind(&a, &Counter::Add)));
  EXPECT_NE(Bind(&a, &Counter::Add), Bind(&b, &Counter::Add));
  EXPECT_NE(Bind(&a, &Counter::Add), Bind(&a, &Counter::Subtract));

  const auto nothing = [] {};
  const Action closure = Bind(&a, nothing);
  EXPECT_EQ(Listener(closure), Listener(closure));
  // Closures cannot be compared by content, so binding the same lambda twice gives two different
  // callbacks, while a copy equals its source.
  EXPECT_NE(closure, Bind(&a, nothing));
}

}  // namespace
}  // namespace shelvora
