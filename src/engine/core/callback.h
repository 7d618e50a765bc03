// Callbacks that know their owner: the one way in which anything asks to be called later.
#pragma once

#include <any>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <typeindex>
#include <utility>

#include "engine/core/ref.h"

namespace shelvora {

/// Who is called: the owner, and the bytes of the method or function pointer. A closure has no such
/// bytes; it is the same listener only as its own copies.
struct CallbackIdentity {
  Lifetime owner;
  std::uintptr_t code[2] = {};
  std::shared_ptr<const void> closure;

  template <class Pointer>
  static CallbackIdentity Of(Lifetime owner, Pointer pointer) {
    static_assert(sizeof(Pointer) <= sizeof(code));
    CallbackIdentity identity{owner};
    std::memcpy(identity.code, &pointer, sizeof(Pointer));
    return identity;
  }
  bool operator==(const CallbackIdentity&) const = default;
};

template <class Signature>
class Callback;

/// Something to call. Calling does nothing, and answers R's default, when the callback is empty or its
/// owner is gone. Make one with Bind(); a lambda that captures nothing converts by itself.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  using Function = std::function<R(Args...)>;

  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(CallbackIdentity identity, Function function)
      : _identity(std::move(identity)), _function(std::make_shared<const Function>(std::move(function))) {
    if (_identity.code[0] == 0 && !_identity.closure) _identity.closure = _function;
  }
  template <class F>
  requires std::convertible_to<F, R (*)(Args...)> &&(!std::same_as<F, std::nullptr_t>)Callback(F function)
      : Callback(CallbackIdentity::Of<R (*)(Args...)>({}, function), function) {}

  /// From a callback that accepts these arguments, or that takes none and so ignores them.
  template <class R2, class... Args2>
  requires(!std::same_as<R2(Args2...), R(Args...)>) &&
      (std::is_void_v<R> || std::convertible_to<R2, R>)&&(
          sizeof...(Args2) == 0 || std::invocable<R2(Args2...), Args...>)Callback(const Callback<R2(Args2...)>& other) {
    if (!other) return;
    *this = Callback(other.Identity(), [other]([[maybe_unused]] Args... args) {
      if constexpr (sizeof...(Args2) == 0) {
        return static_cast<R>(other());
      } else {
        return static_cast<R>(other(std::forward<Args>(args)...));
      }
    });
  }

  R operator()(Args... args) const {
    if (!*this) return R();
    const auto running = _function;  // the call may replace or destroy this very callback
    return (*running)(std::forward<Args>(args)...);
  }

  /// Whether calling would do anything.
  explicit operator bool() const { return _function && !_identity.owner.HasEnded(); }
  const CallbackIdentity& Identity() const { return _identity; }
  bool operator==(const Callback& other) const { return _identity == other._identity; }

 private:
  CallbackIdentity _identity;
  std::shared_ptr<const Function> _function;
};

using Action = Callback<void()>;

namespace detail {

template <class R, class Class, class... Args>
auto SignatureOf(R (Class::*)(Args...)) -> R (*)(Args...);
template <class R, class Class, class... Args>
auto SignatureOf(R (Class::*)(Args...) const) -> R (*)(Args...);

template <class Signature>
Callback<Signature> MakeCallback(CallbackIdentity identity, std::function<Signature> function) {
  return {std::move(identity), std::move(function)};
}

}  // namespace detail

/// Calls `what`, a method of `owner` or a closure, for as long as `owner` exists. Two binds of the same
/// method on the same object are equal.
template <class T, class What>
auto Bind(T* owner, What what) {
  if constexpr (std::is_member_function_pointer_v<What>) {
    using Signature = std::remove_pointer_t<decltype(detail::SignatureOf(what))>;
    return Callback<Signature>(CallbackIdentity::Of(owner->Life(), what), std::bind_front(what, owner));
  } else {
    return detail::MakeCallback({owner->Life()}, std::function(std::move(what)));
  }
}

template <class T, class What>
auto Bind(const Ref<T>& owner, What what) {
  return Bind(&*owner, std::move(what));
}

/// A closure that needs no owner, because all it captures is values and handles or outlives it.
template <class Closure>
auto Unowned(Closure closure) {
  return detail::MakeCallback({}, std::function(std::move(closure)));
}

/// A callback whose parameters are known only at run time, for calls made by name.
class AnyCallback {
 public:
  AnyCallback() = default;
  template <class R, class... Args>
  AnyCallback(const Callback<R(Args...)>& callback)
      : _parameters{typeid(Args)...}, _call(callback.Identity(), [callback](std::span<const std::any> arguments) {
          [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
            callback(std::any_cast<const std::decay_t<Args>&>(arguments[kIndex])...);
          }
          (std::index_sequence_for<Args...>());
        }) {}

  const std::vector<std::type_index>& Parameters() const { return _parameters; }
  /// Needs an argument for each parameter. Throws std::bad_any_cast for one that is not of exactly its type.
  void operator()(std::span<const std::any> arguments) const { _call(arguments); }
  explicit operator bool() const { return static_cast<bool>(_call); }
  bool operator==(const AnyCallback&) const = default;

 private:
  std::vector<std::type_index> _parameters;
  Callback<void(std::span<const std::any>)> _call;
};

}  // namespace shelvora
