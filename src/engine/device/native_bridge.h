// Calls into the device's own code and its SDKs, by class and method name. Answers come back as named
// messages: see Device::PostMessage.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace shelvora {

/// An argument that the other side receives as an object, not as a text.
struct NativeJson {
  std::string text;
  bool operator==(const NativeJson&) const = default;
};

/// An argument or a result. The default is null.
using NativeValue = std::variant<std::monostate, bool, double, std::string, NativeJson>;

struct NativeCall {
  std::string className;
  std::string method;
  std::vector<NativeValue> arguments;

  /// The argument at `index` if it is a text or JSON; otherwise empty.
  std::string Text(std::size_t index) const;
  /// {"class", "method", "args"}, with JSON arguments as objects.
  std::string ToJson() const;
};

class NativeBridge {
 public:
  virtual ~NativeBridge() = default;

  /// Calls a method of the class's one instance, the one that its getInstance() gives. Throws when it fails.
  virtual NativeValue Call(const NativeCall& call) = 0;
};

/// The handle of a native class: `kAds.Call("showRewardAds", placement)`.
class NativeClass {
 public:
  /// `name` must outlive the handle.
  explicit constexpr NativeClass(std::string_view name) : _name(name) {}

  /// Throws std::bad_variant_access when the method's result is not a `Result`.
  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... arguments) const {
    [[maybe_unused]] const NativeValue result = Send(method, {NativeValue(arguments)...});
    if constexpr (!std::is_void_v<Result>) return std::get<Result>(result);
  }

 private:
  NativeValue Send(std::string_view method, std::vector<NativeValue> arguments) const;

  std::string_view _name;
};

}  // namespace shelvora
