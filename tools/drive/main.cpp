// shelvora-drive: the game under commands from stdin.
#include <iostream>

#include "drive/commands.h"
#include "drive/scripted/temporary_folder.h"
#include "drive/words.h"

namespace shelvora::drive {
namespace {

constexpr const char* kUsage =
    "usage: shelvora-drive [--data DIR] [--assets DIR] [--seed N] [--now 2026-01-05T10:00:00] [--size 540x960] "
    "[--draw | --shots]";

// Both halves are parsed before a missing "x" is noticed. Then `cross` is npos and `cross + 1`
// wraps to 0, so "540" is read as 540 twice and the check below rejects it. "540x" fails earlier,
// in ParseNumber, because an empty text is no number.
glm::ivec2 ParseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  const glm::ivec2 size{ParseNumber<int>(text.substr(0, cross)), ParseNumber<int>(text.substr(cross + 1))};
  if (cross == std::string_view::npos || size.x < 1 || size.y < 1) throw std::invalid_argument(kUsage);
  return size;
}

void SetOption(DriverOptions& options, std::string_view name, const std::string& value) {
  if (name == "--data") {
    options.dataFolder = value;
  } else if (name == "--assets") {
    if (!std::filesystem::is_directory(value)) throw std::invalid_argument("no such folder: " + value);
    // Each --assets adds a folder behind those given before; the other options keep only their
    // last value.
    options.assetFolders.emplace_back(value);
  } else if (name == "--seed") {
    options.seed = ParseNumber<std::uint64_t>(value);
  } else if (name == "--now") {
    options.now = ParseLocalTime(value);
  } else if (name == "--size") {
    options.size = ParseSize(value);
  } else {
    throw std::invalid_argument(kUsage);
  }
}

DriverOptions ParseOptions(std::span<char*> arguments) {
  DriverOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view name = arguments[i];
    // These two flags take no value. For any other name, the `++i` below steps on to its value, so
    // a name at the very end is an error.
    if (name == "--draw" || name == "--shots") {
      options.drawing = name == "--draw" ? Drawing::EveryFrame : Drawing::ForShots;
    } else if (++i < arguments.size()) {
      SetOption(options, name, arguments[i]);
    } else {
      throw std::invalid_argument(kUsage);
    }
  }
  return options;
}

void Serve(DriverOptions options) {
  // Declared before the driver and so destroyed after it: the game still has its data folder while
  // it quits.
  std::optional<TemporaryFolder> scratch;
  if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().Path();
  Driver driver(options);
  // std::endl flushes, so a program at the other end of a pipe can read each answer before it
  // sends the next command. The end of the input ends the loop.
  for (std::string line; std::getline(std::cin, line);) std::cout << RunCommand(driver, line) << std::endl;
}

}  // namespace
}  // namespace shelvora::drive

int main(int argc, char** argv) {
  try {
    shelvora::drive::Serve(shelvora::drive::ParseOptions({argv + 1, argv + argc}));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
