// Handles: how anything refers to an object that may be destroyed before it.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <vector>

namespace shelvora {

/// Tells whether one Owner still exists. Safe to keep and to ask for ever.
class Lifetime {
 public:
  Lifetime() = default;

  /// False for a default-constructed lifetime, which belongs to no owner.
  bool IsSet() const { return _slot != 0; }
  bool IsAlive() const { return _slot != 0 && Generations()[_slot] == _generation; }
  /// True once the owner is gone; never true without an owner.
  bool HasEnded() const { return IsSet() && !IsAlive(); }
  std::size_t Hash() const { return _slot; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Owner;
  static std::vector<std::uint32_t>& Generations();

  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

/// Base of everything that a Ref can hold and that can own callbacks and tweens. A copy is a new owner.
class Owner {
 public:
  Owner();
  Owner(const Owner&) : Owner() {}
  Owner& operator=(const Owner&) { return *this; }
  virtual ~Owner();

  Lifetime Life() const { return _life; }

 private:
  Lifetime _life;
};

[[noreturn]] void ThrowNullRef(const std::type_info& type);

/// A handle that does not keep its object alive. Once the object is gone the handle compares equal to
/// null, and using it throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _life(object ? object->Life() : Lifetime()) {}
  /// For an interface, which is no Owner itself: `life` is that of the object that implements it.
  Ref(T* object, Lifetime life) : _object(object), _life(object ? life : Lifetime()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : _object(other.Get()), _life(other.Life()) {}

  /// The object, or null. The pointer is good until the object is destroyed; keep the Ref instead.
  T* Get() const { return _life.IsAlive() ? _object : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_life.IsAlive()) ThrowNullRef(typeid(T*));
    return *_object;
  }
  explicit operator bool() const { return _life.IsAlive(); }
  Lifetime Life() const { return _life; }

  /// The same object as a U, or null when it is none.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), _life};
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _object = nullptr;
  Lifetime _life;
};

}  // namespace shelvora

template <class T>
struct std::hash<shelvora::Ref<T>> {
  std::size_t operator()(const shelvora::Ref<T>& ref) const { return ref.Life().Hash(); }
};
