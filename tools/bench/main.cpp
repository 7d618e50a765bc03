// shelvora-bench: how fast the game is, and how much it holds.
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <map>

#include "bench/measurements.h"
#include "drive/scripted/temporary_folder.h"
#include "drive/words.h"

namespace shelvora::bench {
namespace {

constexpr const char* kUsage =
    "usage: shelvora-bench [start | drawn PAIRS | undrawn PAIRS | hitches [--size WxH] [--shots DIR] | levels COUNT]";

// Run in this order when the program gets no arguments; each entry is a command line of its own.
const std::vector<std::vector<std::string>> kAllMeasurements = {
    {"start"},         {"drawn", "15"},    {"drawn", "60"}, {"drawn", "120"}, {"undrawn", "15"},
    {"undrawn", "60"}, {"undrawn", "120"}, {"hitches"},     {"levels", "200"}};

/// Runs this program again with the arguments, and with XDG_CACHE_HOME at `cache` when it is given. Its output goes
/// to `output` when that is given, else to this one's.
void MeasureInOwnProcess(std::vector<std::string> arguments, const std::filesystem::path& cache = {},
                         const std::filesystem::path& output = {}) {
  // The program's name goes first, as argv expects, so arguments[1] in the error below is the
  // measurement's name.
  arguments.insert(arguments.begin(), "shelvora-bench");
  std::vector<char*> argv;
  // The pointers reach into the strings of `arguments`, which must not change before the spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    // The inherited entry is left out, since with two of one name the child might read the old
    // one.
    if (cache.empty() || !std::string_view(*variable).starts_with("XDG_CACHE_HOME=")) variables.emplace_back(*variable);
  }
  if (!cache.empty()) variables.push_back("XDG_CACHE_HOME=" + cache.string());
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!output.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  pid_t child = 0;
  int status = 0;
  const bool spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // Any status but 0 counts as failure, whether the child returned an error code or died from a
  // signal.
  if (!spawned || waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("this measurement failed: " + arguments[1]);
  }
}

/// Lines of "stage<TAB>longest<TAB>median".
std::vector<std::vector<std::string>> ReadColumns(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string>& row = rows.emplace_back();
    for (std::size_t start = 0, end = 0; end != line.npos; start = end + 1) {
      // In the last cell find gives npos, so substr takes the rest of the line and the loop ends.
      // An empty line still gives one empty cell.
      end = line.find('\t', start);
      row.push_back(line.substr(start, end - start));
    }
  }
  return rows;
}

/// Two runs on one new save each and one new cache folder: the first after an install, then a later one.
void CompareFirstAndLaterRun(std::vector<std::string> arguments) {
  const TemporaryFolder cache;
  const TemporaryFolder outputs;
  std::string shots;
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == "--shots") shots = arguments[i + 1];
  }
  std::vector<std::vector<std::vector<std::string>>> runs;
  for (const char* run : {"first", "later"}) {
    std::vector<std::string> once = arguments;
    // The child has to get this other name: with "hitches" it would start the comparison again,
    // without end.
    once[0] = "hitches-once";
    if (!shots.empty()) {
      // With `--shots out` the runs write to out/first and out/later, so the second does not
      // overwrite the pictures of the first.
      std::ranges::find(once, shots)->append(std::string("/") + run);
      std::filesystem::create_directories(shots + "/" + run);
    }
    // Both runs share the cache folder: the first finds it empty, the later one finds what the
    // first left there.
    MeasureInOwnProcess(once, cache.Path(), outputs.Path() / run);
    runs.push_back(ReadColumns(outputs.Path() / run));
  }
  fmt::print("{:26} {:>31} {:>31}\n", "longest frame (next), median", "first run after an install", "a later run");
  for (std::size_t row = 0; row < runs[0].size(); ++row) {
    const auto cell = [&](std::size_t run) {
      const std::vector<std::string>& line = runs[run].at(row);
      // The peak of memory has just a name and a number; a stage has its name, the longest, the
      // next and the median frame. The at() above throws when the later run has fewer rows.
      if (line.size() == 2) return fmt::format("{:>31}", line[1] + " MB");
      return fmt::format("{:>10} ({:>5}) ms {:>6} ms", line[1], line[2], line[3]);
    };
    fmt::print("{:26} {} {}\n", runs[0][row][0], cell(0), cell(1));
  }
}

HitchOptions ReadHitchOptions(std::span<char*> arguments) {
  HitchOptions options;
  // Options come in pairs of name and value after the measurement's name, so an odd one at the end
  // is a usage error.
  for (std::size_t i = 1; i < arguments.size(); i += 2) {
    const std::string_view name = arguments[i];
    if (i + 1 == arguments.size()) throw std::invalid_argument(kUsage);
    const std::string value = arguments[i + 1];
    if (name == "--shots") {
      options.shots = value;
    } else if (name == "--size" && value.find('x') != value.npos) {
      // "540x960" gives 540 and 960.
      options.size = {drive::ParseNumber<int>(value.substr(0, value.find('x'))),
                      drive::ParseNumber<int>(value.substr(value.find('x') + 1))};
    } else {
      throw std::invalid_argument(kUsage);
    }
  }
  return options;
}

void Measure(std::span<char*> arguments) {
  const std::string_view name = arguments[0];
  if (arguments.size() == 1 && name == "start") return MeasureStart();
  if (name == "hitches") return CompareFirstAndLaterRun({arguments.begin(), arguments.end()});
  // The options are checked only here, in the child, so a wrong one prints the usage there, and
  // the parent then reports that hitches-once failed.
  if (name == "hitches-once") return MeasureHitches(ReadHitchOptions(arguments));
  if (arguments.size() != 2) throw std::invalid_argument(kUsage);

  const int count = drive::ParseNumber<int>(arguments[1]);
  if (name == "drawn") return MeasureLevel(count, drive::Drawing::InWindow);
  if (name == "undrawn") return MeasureLevel(count, drive::Drawing::Never);
  if (name == "levels") return MeasureLongRun(count);
  throw std::invalid_argument(kUsage);
}

}  // namespace
}  // namespace shelvora::bench

int main(int argc, char** argv) {
  using namespace shelvora::bench;
  try {
    if (argc > 1) {
      Measure({argv + 1, argv + argc});
    } else {
      // A process of its own gives each measurement a fresh start; the first that fails throws and
      // ends the series.
      for (const auto& arguments : kAllMeasurements) MeasureInOwnProcess(arguments);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
