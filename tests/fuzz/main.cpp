// libFuzzer's way to the targets.
//
//     shelvora-fuzz                               lists them
//     shelvora-fuzz --target=NAME FOLDER [FLAG...]  fuzzes one, adding its seeds to the inputs gathered in FOLDER
//     shelvora-fuzz --target=NAME FILE              repeats a finding
#include <fmt/format.h>

#include "engine/storage/files.h"
#include "fuzz/targets.h"

namespace {

using namespace shelvora::fuzz;

Target chosen;

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
  const std::span<char*> arguments(*argv, *argc);
  if (arguments.size() < 3) {
    for (const Target& target : AllTargets()) fmt::print("{}\n", target.name);
    std::exit(EXIT_SUCCESS);
  }
  for (const Target& target : AllTargets()) {
    if (arguments[1] == "--target=" + target.name) chosen = target;
  }
  if (!chosen.run) {
    fmt::print(stderr, "no such target: {}\n", arguments[1]);
    std::exit(EXIT_FAILURE);
  }
  if (const std::filesystem::path folder = arguments[2]; std::filesystem::is_directory(folder)) {
    int number = 0;
    for (const std::string& seed : chosen.seeds())
      shelvora::ReplaceFile(folder / fmt::format("seed{}", ++number), seed);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never destroyed: at exit, the game's statics would be gone before the engine.
  static FuzzGame& game = *new FuzzGame;
  chosen.run(game, {reinterpret_cast<const char*>(data), size});
  return 0;
}
