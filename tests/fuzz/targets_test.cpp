/*
 * Runs each target on its seeds and on 400 inputs mutated from them, and fails on any exception
 * that gets out. The generator has a fixed start, so a failing input comes again in the next run.
 * One game serves all inputs of a target, so what an input leaves behind is there for the next.
 */
#include "fuzz/targets.h"

#include <gtest/gtest.h>

#include <random>

namespace shelvora::fuzz {
namespace {

using namespace std::string_view_literals;

constexpr int kMutations = 400;

constexpr std::string_view kAwkward[] = {"null",        "[]",
                                         "{}",          "\"",
                                         "-",           "1e39",
                                         "2147483647",  "99999999999999999999",
                                         "../",         "\\ud800",
                                         "\n",          "\0"sv,
                                         "\xff",        "\xff\xff\xff\x7f",
                                         "\0\0\0\x80"sv};

/// Replaces a few bytes of the input by nothing, by any byte or by something awkward.
std::string Mutate(std::string input, std::mt19937& random) {
  const std::string replacements[] = {"", std::string(1, static_cast<char>(random())),
                                      std::string(kAwkward[random() % std::size(kAwkward)])};
  // A position equal to the size is valid and appends; it is also the one position that an empty
  // input has.
  const std::size_t at = random() % (input.size() + 1);
  // Zero inserts without removing anything, and replace() cuts a count that runs past the end.
  const std::size_t count = random() % 4;
  return input.replace(at, count, replacements[random() % std::size(replacements)]);
}

class FuzzTarget : public testing::TestWithParam<Target> {};

TEST_P(FuzzTarget, WithstandsItsSeedsAndTheirMutations) {
  FuzzGame game;
  std::mt19937 random(1);
  const std::vector<std::string> seeds = GetParam().seeds();
  std::vector<std::string> inputs = seeds;
  for (int i = 0; i < kMutations; ++i) {
    const std::string once = Mutate(seeds[i % seeds.size()], random);
    // About half of the inputs are mutated twice.
    inputs.push_back(random() % 2 == 0 ? once : Mutate(once, random));
  }
  for (const std::string& input : inputs) ASSERT_NO_THROW(GetParam().run(game, input)) << testing::PrintToString(input);
}

INSTANTIATE_TEST_SUITE_P(, FuzzTarget, testing::ValuesIn(AllTargets()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

/// Keeps the target's bytes out of the test's name.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

}  // namespace shelvora::fuzz
