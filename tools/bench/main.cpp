// shelvora-bench: how fast the game is, and how much it holds.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

#include "bench/measurements.h"
#include "drive/words.h"

namespace shelvora::bench {
namespace {

constexpr const char* kUsage = "usage: shelvora-bench [start | drawn PAIRS | undrawn PAIRS | hitches | levels COUNT]";

const std::vector<std::vector<const char*>> kAllMeasurements = {
    {"start"},         {"drawn", "15"},    {"drawn", "60"}, {"drawn", "120"}, {"undrawn", "15"},
    {"undrawn", "60"}, {"undrawn", "120"}, {"hitches"},     {"levels", "200"}};

void Measure(std::span<char*> arguments) {
  const std::string_view name = arguments[0];
  if (arguments.size() == 1 && name == "start") return MeasureStart();
  if (arguments.size() == 1 && name == "hitches") return MeasureHitches();
  if (arguments.size() != 2) throw std::invalid_argument(kUsage);

  const int count = drive::ParseNumber<int>(arguments[1]);
  if (name == "drawn") return MeasureLevel(count, drive::Drawing::InWindow);
  if (name == "undrawn") return MeasureLevel(count, drive::Drawing::Never);
  if (name == "levels") return MeasureLongRun(count);
  throw std::invalid_argument(kUsage);
}

void MeasureInOwnProcess(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "shelvora-bench");
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments.data()), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(std::string("this measurement failed: ") + arguments[1]);
  }
}

}  // namespace
}  // namespace shelvora::bench

int main(int argc, char** argv) {
  using namespace shelvora::bench;
  try {
    if (argc > 1) {
      Measure({argv + 1, argv + argc});
    } else {
      for (const auto& arguments : kAllMeasurements) MeasureInOwnProcess(arguments);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
