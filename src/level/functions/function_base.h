// What boosters and the level's rules can do to a running level. FunctionsMgr holds one function of each kind.
#pragma once

#include <any>
#include <optional>
#include <vector>

#include "engine/core/ref.h"

namespace shelvora {

enum class FunctionType {
  AddHealth,
  Back,
  BecomeBullionElement,
  Destroy,
  Fill,
  FreezeTime,
  RandomUseElementFunction,
  RandomHint,
  Refresh,
};

/// Each function names the values that it takes. With any others it does nothing.
using FunctionArgs = std::vector<std::any>;

/// The list's value, if it holds exactly one and that is a T.
template <class T>
std::optional<T> SingleArg(const FunctionArgs& param) {
  const T* value = param.size() == 1 ? std::any_cast<T>(&param.front()) : nullptr;
  return value ? std::optional(*value) : std::nullopt;
}

/// A function lives from one level start to the next.
class FunctionBase : public Owner {
 public:
  /// Called before the function is discarded.
  virtual void Destroy() {}
  virtual void Init(const FunctionArgs& /*param*/) {}
  /// Whether it took effect. Only then is the player charged.
  virtual bool Use(const FunctionArgs& param) = 0;
};

}  // namespace shelvora
