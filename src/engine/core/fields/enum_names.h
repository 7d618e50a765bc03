// One list of names for each enumeration, which serves printing and parsing alike.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Names an enumeration's values. Write it after the enumeration, in its namespace:
///     ENUM_NAMES(GameStatus, None, Waiting, Playing, Victory, Failure)
#define ENUM_NAMES(Type, ...)                                                                         \
  [[maybe_unused]] inline const ::shelvora::EnumNames& NamesOf(Type) {                                \
    using enum Type;                                                                                  \
    static const ::shelvora::EnumNames names(#__VA_ARGS__, std::initializer_list<Type>{__VA_ARGS__}); \
    return names;                                                                                     \
  }

namespace shelvora {

/// Takes the first name off a list as the preprocessor spells one: "first, second, third".
std::string_view TakeName(std::string_view& list);

class EnumNames {
 public:
  template <class E>
  EnumNames(std::string_view list, std::initializer_list<E> values) {
    for (const E value : values) _entries.push_back({TakeName(list), static_cast<int>(value)});
  }

  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;
  /// In the order in which they were named.
  std::vector<int> Values() const;

 private:
  struct Entry {
    std::string_view name;
    int value;
  };
  std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  NamesOf(value);
};

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  return NamesOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = NamesOf(E{}).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace shelvora
