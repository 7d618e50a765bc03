// First-in first-out pools. Their items are handles, pointers or callbacks: things that can be empty.
#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace shelvora {

/// Hands out the item pooled longest, or else a new one.
template <class T>
class QueuePool {
 public:
  void SetCreate(Callback<T()> func) { _funcCreate = std::move(func); }
  void Push(T item) { _pool.push_back(std::move(item)); }
  /// Empty when the pool is and there is no factory to call.
  T Pop() {
    if (_pool.empty()) return _funcCreate();
    T item = std::move(_pool.front());
    _pool.pop_front();
    return item;
  }

 private:
  std::deque<T> _pool;
  Callback<T()> _funcCreate;
};

/// Base of a component that works off a queue.
template <class T>
class QueuePoolComponent : public Component {
 public:
  bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }

 protected:
  /// The creation step. An override calls this first.
  virtual void InitQueue() { _items.clear(); }
  /// An empty item is ignored.
  void Add(T item) {
    if (item) _items.push_back(std::move(item));
  }
  /// Takes the first item out; empty when there is none.
  T Execute() {
    if (_items.empty()) return {};
    T item = std::move(_items.front());
    _items.pop_front();
    return item;
  }
  void Clear() { _items.clear(); }

 private:
  void OnCreate() final { InitQueue(); }

  std::deque<T> _items;
};

}  // namespace shelvora
