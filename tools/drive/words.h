// Takes a command's arguments off a line, one by one.
#pragma once

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace shelvora::drive {

/// Throws std::invalid_argument unless the whole text is a finite T.
template <class T>
T ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    throw std::invalid_argument("not a fitting number: " + std::string(text));
  }
  return value;
}

/// Each call throws std::invalid_argument when what it wants is not there.
class Words {
 public:
  explicit Words(std::string_view line);

  std::string Word();
  /// All that is left, spaces included. It may be empty.
  std::string Rest() { return std::string(std::exchange(_rest, {})); }
  bool IsEmpty() const { return _rest.empty(); }

  template <class T>
  T Number() {
    return ParseNumber<T>(Word());
  }

  template <class T>
  T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::string word = Word();
    for (const auto& [name, value] : choices) {
      if (name == word) return value;
    }
    throw std::invalid_argument("not one of the choices: " + word);
  }

 private:
  std::string_view _rest;
};

}  // namespace shelvora::drive
