// Safe reads, walks and random picks on lists and arrays. All chance comes from the engine's shared stream.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace shelvora {
namespace ListExtend {

template <class List>
using Item = std::ranges::range_value_t<List>;

template <class List>
int Count(const List& list) {
  return static_cast<int>(std::ranges::size(list));
}

template <class List>
bool IsNull(const List& list) {
  return std::ranges::empty(list);
}

template <class List>
bool IsNotNull(const List& list) {
  return !IsNull(list);
}

/// Throws std::out_of_range for an index outside the list.
template <class List>
Item<List> At(const List& list, int index) {
  if (index < 0 || index >= Count(list)) throw std::out_of_range("no item at index " + std::to_string(index));
  return list[index];
}

template <class List>
std::optional<Item<List>> TryGet(const List& list, int index) {
  if (index < 0 || index >= Count(list)) return std::nullopt;
  return list[index];
}

template <class List>
Item<List> Get(const List& list, int index, Item<List> defaultValue = {}) {
  return TryGet(list, index).value_or(std::move(defaultValue));
}

/// The item type's default for an empty list; so is Last.
template <class List>
Item<List> First(const List& list) {
  return Get(list, 0);
}

template <class List>
Item<List> Last(const List& list) {
  return Get(list, Count(list) - 1);
}

template <class List>
void AddUnique(List& list, const Item<List>& value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

template <class List, class Target>
void RemoveContains(List& list, const Target& target) {
  std::erase_if(list, [&](const Item<List>& item) { return std::ranges::find(target, item) != std::end(target); });
}

/// Removes and returns an item; -1 is the last. This and the picks below throw std::out_of_range without one.
template <class List>
Item<List> Pop(List& list, int index = -1) {
  if (index == -1) index = Count(list) - 1;
  Item<List> item = At(list, index);
  list.erase(list.begin() + index);
  return item;
}

template <class List>
Item<List> Random(const List& list) {
  return At(list, shelvora::Random::Range(0, Count(list)));
}

/// Removes and returns a random item; the others keep their order.
template <class List>
Item<List> PopR(List& list) {
  return Pop(list, shelvora::Random::Range(0, Count(list)));
}

/// As PopR, but the last item moves into the gap.
template <class List>
Item<List> PopRFast(List& list) {
  const int index = shelvora::Random::Range(0, Count(list));
  Item<List> item = At(list, index);
  list[index] = At(list, Count(list) - 1);
  list.pop_back();
  return item;
}

template <class List>
void Shuffle(List& list) {
  for (int i = Count(list) - 1; i >= 0; --i) std::ranges::swap(list[shelvora::Random::Range(0, i + 1)], list[i]);
}

/// The index that `draw(total)`, a number in [0, total), falls on when each item takes up its weight. None when
/// nothing has any weight.
template <class List, class Selector, class Draw>
std::optional<int> PickByWeight(const List& list, Selector selector, Draw draw) {
  int total = 0;
  for (const auto& item : list) total += std::invoke(selector, item);
  if (total <= 0) return std::nullopt;
  int rest = draw(total);
  for (int i = 0; i < Count(list); ++i) {
    rest -= std::invoke(selector, list[i]);
    if (rest < 0) return i;
  }
  return std::nullopt;
}

/// An index, each as likely as its item's weight; 0 when nothing has any.
template <class List, class Selector = std::identity>
int Weight(const List& list, Selector selector = {}) {
  return PickByWeight(list, selector, [](int total) { return shelvora::Random::Range(0, total); }).value_or(0);
}

/// Calls `action(item)` or `action(index, item)` on one item, and tells whether it answered true.
template <class List, class Action>
bool Visit(const List& list, int index, Action& action) {
  Item<List> item = At(list, index);  // a copy, since the action may change the list
  const auto call = [&] {
    if constexpr (std::invocable<Action&, Item<List>&>) {
      return action(item);
    } else {
      return action(index, item);
    }
  };
  if constexpr (std::same_as<decltype(call()), bool>) {
    return call();
  } else {
    call();
    return false;
  }
}

/// Calls `action(item)` or `action(index, item)` in order, until it answers true. Items appended meanwhile are
/// not visited; reaching past the end of a list that has shrunk throws std::out_of_range.
template <class List, class Action>
void ForEach(const List& list, Action action) {
  for (int i = 0, count = Count(list); i < count; ++i) {
    if (Visit(list, i, action)) return;
  }
}

/// Asks `condition()` afresh before each item, and skips the item unless it holds.
template <class List, class Condition, class Action>
void ForEach(const List& list, Condition condition, Action action) {
  for (int i = 0, count = Count(list); i < count; ++i) {
    if (condition()) Visit(list, i, action);
  }
}

template <class List, class Action>
void ForEachReverse(const List& list, Action action) {
  for (int i = Count(list) - 1; i >= 0; --i) Visit(list, i, action);
}

template <class List, class Condition>
int Counts(const List& list, Condition condition) {
  int matches = 0;
  for (int i = 0, count = Count(list); i < count; ++i) matches += condition(At(list, i)) ? 1 : 0;
  return matches;
}

/// The text of a table, as StringExtend::ToInt reads it: "1,2|3,4".
std::string ToStr(const std::vector<std::vector<int>>& table, char one = '|', char two = ',');

}  // namespace ListExtend

namespace ArrayExtend = ListExtend;

}  // namespace shelvora
