// shelvora-crops: a blind test of how the goods read. It plays real levels, cuts each good out of the settled piles
// as the level's camera draws it at 540 x 960, several times from different sides, and shuffles the crops onto
// numbered contact sheets, with the answers in a file of their own.
//
//   shelvora-crops OUT [--piles DIR] [--seeds N] [--rounds N] [--per-good N] [--extra N] [--order N] [LEVEL...]
//
// With --extra N each good gets up to N crops more than --per-good, as many as the order's draw gives it, so that a
// judge cannot settle a doubtful crop by counting how often each name has come up.
//
// writes OUT/sheets/sheet-NN.png, OUT/key.json (number -> good) and OUT/goods.txt (all goods, in alphabetical
// order). The piles' crops stay in DIR, OUT/piles unless given, with sources.json: the crop and side of each number.
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "crops/pile.h"
#include "crops/sheets.h"
#include "drive/words.h"

namespace shelvora::crops {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: shelvora-crops OUT [--piles DIR] [--seeds N] [--rounds N] [--per-good N] [--extra N] [--order N] "
    "[LEVEL...]";
constexpr int kProcesses = 4;
/// A crop is fair when a finger could reach this share of what the camera sees of the good.
constexpr float kLeastVisible = 0.85f;

struct Options {
  fs::path out, piles;
  std::vector<int> levels;
  int seeds = 8;
  int rounds = 3;
  int perGood = 3;
  int extra = 0;
  std::uint64_t order = 1;
};

struct Candidate {
  fs::path file;
  std::string good, rest, pile, play;  // a play is a level and a seed; its rounds may show a good unmoved
  float visible = 0;
};

Options ParseOptions(std::span<char*> arguments) {
  // An option in the folder's place, such as --help, is a mistake rather than a folder to fill.
  if (arguments.empty() || std::string_view(arguments[0]).starts_with("--")) throw std::invalid_argument(kUsage);
  Options options{.out = arguments[0]};
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view name = arguments[i];
    if (!name.starts_with("--")) {
      options.levels.push_back(drive::ParseNumber<int>(name));
      continue;
    }
    if (++i == arguments.size()) throw std::invalid_argument(kUsage);
    if (name == "--piles") {
      options.piles = arguments[i];
      continue;
    }
    const int value = drive::ParseNumber<int>(arguments[i]);
    if (name == "--extra" && value >= 0) {
      options.extra = value;
      continue;
    }
    if (value < 1) throw std::invalid_argument(kUsage);
    if (name == "--seeds") {
      options.seeds = value;
    } else if (name == "--rounds") {
      options.rounds = value;
    } else if (name == "--per-good") {
      options.perGood = value;
    } else if (name == "--order") {
      options.order = value;
    } else {
      throw std::invalid_argument(kUsage);
    }
  }
  // The largest piles: all groups, 54 to 60 pairs from level 60 on.
  if (options.levels.empty()) options.levels = {60, 75, 90, 120};
  if (options.piles.empty()) options.piles = options.out / "piles";
  return options;
}

pid_t StartPile(int level, int seed, int rounds, const fs::path& folder) {
  const std::vector<std::string> words = {
      "shelvora-crops", "--pile", std::to_string(level), std::to_string(seed), std::to_string(rounds), folder.string()};
  std::vector<char*> arguments;
  for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("cannot start a pile");
  }
  return child;
}

void CutAllPiles(const Options& options, const fs::path& folder) {
  std::vector<std::pair<int, int>> plays;
  for (const int level : options.levels) {
    for (int seed = 1; seed <= options.seeds; ++seed) plays.emplace_back(level, seed);
  }
  std::map<pid_t, std::pair<int, int>> running;
  const auto waitForOne = [&] {
    int status = 0;
    const pid_t child = wait(&status);
    if (child < 0) throw std::runtime_error("lost a pile");
    if (status != 0) {
      const auto [level, seed] = running.at(child);
      throw std::runtime_error(fmt::format("the pile of level {} with seed {} failed", level, seed));
    }
    running.erase(child);
  };
  for (const auto& [level, seed] : plays) {
    if (running.size() == kProcesses) waitForOne();
    running[StartPile(level, seed, options.rounds, folder)] = {level, seed};
  }
  while (!running.empty()) waitForOne();
}

std::vector<Candidate> ReadCandidates(const fs::path& folder) {
  std::vector<Candidate> candidates;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() != ".jsonl") continue;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
      const nlohmann::json row = nlohmann::json::parse(line);
      const std::string pile = row.at("pile");
      candidates.push_back({.file = folder / row.at("file").get<std::string>(),
                            .good = row.at("good"),
                            .rest = row.at("rest"),
                            .pile = pile,
                            .play = pile.substr(0, pile.rfind('-')),
                            .visible = row.at("visible")});
    }
  }
  // Directory order is arbitrary; the choice must not be.
  std::ranges::sort(candidates, {}, [](const Candidate& candidate) { return candidate.file; });
  return candidates;
}

/// One crop of each side that the good rests on, the sides it rests on most often first, as a player sees them; then
/// more from other plays, but never two of one rest in one play (a good the drag missed lies as it lay). `sorted`
/// holds the most open crops first.
std::vector<const Candidate*> Choose(const std::vector<const Candidate*>& sorted, int count) {
  std::vector<const Candidate*> chosen;
  std::set<std::string> rests, plays;
  std::set<std::pair<std::string, std::string>> restsInPlays;
  for (const Candidate* candidate : sorted) {
    if (std::ssize(chosen) == count) break;
    if (rests.contains(candidate->rest) || plays.contains(candidate->play)) continue;
    chosen.push_back(candidate);
    rests.insert(candidate->rest);
    plays.insert(candidate->play);
    restsInPlays.insert({candidate->play, candidate->rest});
  }
  for (const Candidate* candidate : sorted) {
    if (std::ssize(chosen) == count) break;
    if (std::ranges::find(chosen, candidate) != chosen.end() ||
        restsInPlays.contains({candidate->play, candidate->rest}))
      continue;
    chosen.push_back(candidate);
    restsInPlays.insert({candidate->play, candidate->rest});
  }
  return chosen;
}

Bitmap ReadPicture(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
  return DecodePicture(bytes, file);
}

/// Makes the folder, or removes from it the files that an earlier run wrote there, and nothing else.
void ClearFolder(const fs::path& folder, const std::function<bool(const std::string&)>& isOurs) {
  fs::create_directories(folder);
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (fs::is_regular_file(file) && isOurs(file.filename().string())) fs::remove(file);
  }
}

/// A crop is LEVEL-SEED-ROUND-N.png; each play lists its crops in crops-LEVEL-SEED.jsonl.
bool IsPileFile(const std::string& name) {
  const bool numbered = !name.empty() && std::isdigit(static_cast<unsigned char>(name[0]));
  return (numbered && name.ends_with(".png")) || (name.starts_with("crops-") && name.ends_with(".jsonl")) ||
         (name.starts_with("goods") && name.ends_with(".txt")) || name == "sources.json";
}

int Run(const Options& options) {
  const fs::path &piles = options.piles, sheets = options.out / "sheets";
  ClearFolder(piles, IsPileFile);
  ClearFolder(sheets, [](const std::string& name) { return name.starts_with("sheet-") && name.ends_with(".png"); });
  CutAllPiles(options, piles);

  std::vector<std::string> goods;
  {
    std::ifstream stream(piles / "goods.txt");
    for (std::string name; std::getline(stream, name);) goods.push_back(name);
  }
  std::ranges::sort(goods);
  const std::vector<Candidate> candidates = ReadCandidates(piles);

  std::vector<const Candidate*> chosen;
  bool complete = true;
  std::mt19937_64 counts(options.order ^ 0x9e3779b97f4a7c15u);
  for (const std::string& good : goods) {
    const int wanted = options.perGood + std::uniform_int_distribution<int>(0, options.extra)(counts);
    std::vector<const Candidate*> own;
    for (const Candidate& candidate : candidates) {
      if (candidate.good == good && candidate.visible >= kLeastVisible) own.push_back(&candidate);
    }
    std::map<std::string, int> restCounts;
    for (const Candidate* candidate : own) ++restCounts[candidate->rest];
    std::ranges::stable_sort(own, std::greater{}, &Candidate::visible);
    std::ranges::stable_sort(own, std::greater{},
                             [&](const Candidate* candidate) { return restCounts[candidate->rest]; });
    const std::vector<const Candidate*> mine = Choose(own, wanted);
    std::set<std::string> rests;
    for (const Candidate* candidate : mine) rests.insert(candidate->rest);
    fmt::print("{:<16} {} crops of {} open, resting on {}\n", good, mine.size(), own.size(), fmt::join(rests, ", "));
    if (std::ssize(mine) < wanted || (rests.size() < 2 && wanted > 1)) complete = false;
    std::ranges::copy(mine, std::back_inserter(chosen));
  }

  std::mt19937_64 random(options.order);
  std::ranges::shuffle(chosen, random);
  std::vector<Bitmap> pictures;
  nlohmann::ordered_json key = nlohmann::ordered_json::object(), sources = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    pictures.push_back(ReadPicture(chosen[i]->file));
    key[std::to_string(i + 1)] = chosen[i]->good;
    sources[std::to_string(i + 1)] = {{"file", chosen[i]->file.filename().string()}, {"rest", chosen[i]->rest}};
  }
  WriteSheets(pictures, sheets);
  std::ofstream(options.out / "key.json") << key.dump(1) << '\n';
  std::ofstream(piles / "sources.json") << sources.dump(1) << '\n';
  std::ofstream names(options.out / "goods.txt");
  for (const std::string& good : goods) names << good << '\n';
  fmt::print("{} crops of {} goods on {} sheets in {}\n", chosen.size(), goods.size(),
             (chosen.size() + kColumns * kRows - 1) / (kColumns * kRows), sheets.string());
  if (!complete) fmt::print("some goods have too few crops or sides: add seeds or levels\n");
  return complete ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace shelvora::crops

int main(int argc, char** argv) {
  using namespace shelvora;
  try {
    const std::span<char*> arguments(argv + 1, argv + argc);
    if (arguments.size() == 5 && std::string_view(arguments[0]) == "--pile") {
      crops::CutPile(drive::ParseNumber<int>(arguments[1]), drive::ParseNumber<std::uint64_t>(arguments[2]),
                     drive::ParseNumber<int>(arguments[3]), arguments[4]);
      return EXIT_SUCCESS;
    }
    return crops::Run(crops::ParseOptions(arguments));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
