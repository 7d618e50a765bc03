// The fuzz targets: one for each kind of input that comes from outside. scripts/fuzz.sh runs them under libFuzzer,
// and targets_test.cpp briefly among the other tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_game.h"

namespace shelvora::fuzz {

struct Target {
  std::string name;
  /// Any exception that leaves it is a fault.
  void (*run)(FuzzGame& game, std::string_view input);
  /// Sound inputs, from which the mutations start.
  std::vector<std::string> (*seeds)();
};

Target NativeMessages();
Target HttpAnswers();
Target Manifests();
Target Archives();
Target StoredValues();
Target Texts();

inline std::vector<Target> AllTargets() {
  return {NativeMessages(), HttpAnswers(), Manifests(), Archives(), StoredValues(), Texts()};
}

/// States what holds for every input.
inline void Require(bool holds, const char* rule) {
  if (!holds) throw std::logic_error(std::string("broken: ") + rule);
}

/// Runs a step that may turn its input down by throwing a `Refusal`, and answers whether it took it.
template <class Refusal>
bool Accepts(const auto& step) {
  try {
    step();
    return true;
  } catch (const Refusal&) {
    return false;
  }
}

/// Takes the input's first byte as a choice among `count` things; "a" is the first.
inline std::size_t TakeChoice(std::string_view& input, std::size_t count) {
  if (input.empty()) return 0;
  const auto choice = static_cast<unsigned char>(input.front() - 'a');
  input.remove_prefix(1);
  return choice % count;
}

/// The byte that TakeChoice takes as `index`.
inline char Choice(std::size_t index) { return static_cast<char>('a' + index); }

}  // namespace shelvora::fuzz
