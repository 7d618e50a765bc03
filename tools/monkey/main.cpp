// shelvora-monkey: the long forms of the monkey and of the kills, one seed to a process.
#include <fmt/ranges.h>

#include <iostream>

#include "drive/scripted/temporary_folder.h"
#include "drive/words.h"
#include "engine/core/game_time.h"
#include "monkey/kills.h"
#include "monkey/monkey.h"
#include "monkey/recovery.h"

namespace shelvora::drive {
namespace {

constexpr const char* kUsage = "usage: shelvora-monkey play SEED FRAMES | shelvora-monkey kill SEED KILLS";
constexpr int kFramesPerRound = 10000;
constexpr int kFramesPerKill = 600;
constexpr glm::ivec2 kSizes[] = {{540, 960}, {432, 960}, {720, 960}};

// Each round ends with a won level, which shows that the monkey has not left the game stuck: 25000
// frames make rounds of 10000, 10000 and 5000, and three recoveries. The monkey stays bound to the
// driver meanwhile, so the frames of a recovery are audited too.
void Play(const DriverOptions& options, int frames) {
  Driver driver(options);
  Monkey monkey(driver, options.seed);
  int rounds = 0;
  for (int left = frames; left > 0; left -= kFramesPerRound, ++rounds) {
    monkey.Run(std::min(left, kFramesPerRound));
    ReachAndWinLevel(driver);
  }
  fmt::print("seed {}: {} frames of the monkey and {} recoveries, {} frames in all\n", options.seed, frames, rounds,
             Time::Frame());
  fmt::print("reached: {}\ndealings: {}\n", fmt::join(monkey.Reached(), " "), monkey.Books().Dealings());
  for (const auto& [path, taps] : monkey.Taps()) fmt::print("tapped: {} {}\n", taps, path);
}

// KillRepeatedly must run while the process has no driver, so this one is made only afterwards.
// The kills change their own copy of the options; the driver here starts with the first seed, on
// the save that the last kill left.
void Kill(const DriverOptions& options, int kills) {
  const KillTally tally = KillRepeatedly(options, kills, kFramesPerKill);
  Driver driver(options);
  ReachAndWinLevel(driver);
  fmt::print("seed {}: {} kills, {} in a purchase, {} after the frame's commit, {} with a purchase left to deliver\n",
             options.seed, tally.kills, tally.inPurchases, tally.afterCommit, tally.leftOpen);
}

void Run(const std::vector<std::string_view>& arguments) {
  if (arguments.size() != 3 || (arguments[0] != "play" && arguments[0] != "kill")) throw std::invalid_argument(kUsage);
  const auto seed = ParseNumber<std::uint64_t>(arguments[1]);
  const int count = ParseNumber<int>(arguments[2]);
  const TemporaryFolder data;
  WriteSave(data.Path(), MonkeySave(seed));
  // The size goes by the seed modulo 3 and the save by the seed modulo 4, so twelve seeds in a row
  // cover each pairing. Seed 7 plays the last kind of save at 432 by 960.
  const DriverOptions options{.dataFolder = data.Path(), .seed = seed, .size = kSizes[seed % std::size(kSizes)]};
  arguments[0] == "play" ? Play(options, count) : Kill(options, count);
}

}  // namespace
}  // namespace shelvora::drive

int main(int argc, char** argv) {
  try {
    // Leaves out the program's name. Without arguments the list is empty, and Run throws the
    // usage.
    shelvora::drive::Run({argv + 1, argv + argc});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
