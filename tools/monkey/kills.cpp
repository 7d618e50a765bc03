// The same seed gives the same game. So each run is first rehearsed on a copy of the save, which tells what every
// frame saves and how long it takes, and then played again with a timer set to go off inside one of its frames.
#include "monkey/kills.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <iostream>
#include <span>

#include "data/center/storage/prefs_operator.h"
#include "drive/scripted/temporary_folder.h"
#include "engine/storage/prefs_database.h"
#include "monkey/monkey.h"
#include "services/purchases/iap_manager.h"

namespace shelvora::drive {
namespace {

using namespace std::chrono;

constexpr int kMostFrames = 4000;
/// A timer is not exact, so the rehearsal goes on for this long after the last frame that may be aimed at.
constexpr int kSpareFrames = 5;

struct Fingerprint {
  std::size_t all = 0;
  std::size_t holdings = 0;
};

Fingerprint FingerprintOf(const Prefs::Values& values) {
  std::string all, holdings;
  for (const auto& [key, value] : values) {
    const std::string line = std::visit([&](const auto& held) { return fmt::format("{}={}\n", key, held); }, value);
    all += line;
    if (key.starts_with("Bag.") || key.starts_with("User.")) holdings += line;
  }
  return {std::hash<std::string>()(all), std::hash<std::string>()(holdings)};
}

Prefs::Values ReadSave(const std::filesystem::path& folder) { return PrefsDatabase(folder / "prefs.db").Read(); }

/// How many deliveries of purchases in one frame the rehearsal tells apart.
constexpr int kMostDeliveries = 4;

struct Frame {
  Fingerprint saved;
  nanoseconds length{0};
  bool purchases = false;
  bool flushes = false;
  /// The save as each delivery of a purchase has flushed it, on the way through the frame.
  std::array<Fingerprint, kMostDeliveries> delivered{};
  int deliveries = 0;
};

/// Shared with the child processes. Frame 0 stands for the save before the run.
struct Record {
  std::array<Frame, kMostFrames + 1> frames;
  int finished = 0;
};

auto ShareRecord() {
  void* const memory = mmap(nullptr, sizeof(Record), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  const auto unmap = [](Record* record) { munmap(record, sizeof(Record)); };
  return std::unique_ptr<Record, decltype(unmap)>(new (memory) Record);
}

void KillSelfIn(nanoseconds delay) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  const itimerspec when{.it_value = {delay / 1s, (delay % 1s).count()}};
  timer_t timer{};
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) {
    throw std::runtime_error("cannot set a timer");
  }
}

/// Runs `play` in a child process, which it must end by SIGKILL.
void PlayUntilKilled(const std::function<void()>& play) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      play();
    } catch (const std::exception& fault) {
      std::cerr << fault.what() << '\n';
    }
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    throw std::runtime_error("the game failed before it was killed");
  }
}

/// Calls `finished` with the number of each frame, from 1 on, until that ends the process.
void Play(const DriverOptions& options, const std::function<void(int, const Audit&)>& finished,
          Action afterTaking = {}) {
  Driver driver(options);
  driver.Device().store.afterTaking = std::move(afterTaking);
  if (!driver.Device().shell.alerts.empty()) throw std::runtime_error(driver.Device().shell.alerts.front());
  Monkey monkey(driver, options.seed);
  int frame = 0;
  monkey.afterFrame = Unowned([&] { finished(++frame, monkey.Books()); });
  monkey.Run(kMostFrames);
}

void Rehearse(DriverOptions options, int frames, Record& record) {
  const TemporaryFolder copy;
  std::filesystem::copy(options.dataFolder, copy.Path(), std::filesystem::copy_options::recursive);
  options.dataFolder = copy.Path();
  record.frames.fill({});
  record.frames[0] = {FingerprintOf(ReadSave(copy.Path()))};
  PlayUntilKilled([&] {
    steady_clock::time_point start = steady_clock::now();
    int flushes = 0;
    int running = 1;
    const auto noteDelivery = Unowned([&] {
      Frame& frame = record.frames.at(running);
      if (frame.deliveries < kMostDeliveries) frame.delivered.at(frame.deliveries++) = FingerprintOf(Prefs::All());
    });
    Play(
        options,
        [&](int frame, const Audit& audit) {
          Frame& done = record.frames.at(frame);
          done.length = steady_clock::now() - start;
          done.purchases = audit.SawPurchase();
          done.flushes = std::exchange(flushes, Prefs::FlushCount()) != Prefs::FlushCount();
          done.saved = FingerprintOf(Prefs::All());
          if (frame == frames) raise(SIGKILL);
          running = frame + 1;
          start = steady_clock::now();
        },
        noteDelivery);
  });
}

/// Mostly a frame with a purchase, if there is one, or else one that changes the save.
int ChooseFrame(const Record& record, int frames, RandomStream& random) {
  std::vector<int> purchasing, saving;
  for (int frame = 1; frame <= frames; ++frame) {
    if (record.frames[frame].purchases) purchasing.push_back(frame);
    if (record.frames[frame].saved.all != record.frames[frame - 1].saved.all) saving.push_back(frame);
  }
  for (const std::vector<int>& kind : {purchasing, saving}) {
    if (!kind.empty() && random.Range(0, 3) > 0) return kind[random.Range(0, static_cast<int>(kind.size()))];
  }
  return random.Range(1, frames + 1);
}

void KillInFrame(const DriverOptions& options, int target, float share, Record& record) {
  const nanoseconds delay = duration_cast<nanoseconds>(record.frames[target].length * share) + 1ns;
  record.finished = 0;
  PlayUntilKilled([&] {
    if (target == 1) KillSelfIn(delay);
    Play(options, [&](int frame, const Audit&) {
      record.finished = frame;
      if (frame == target - 1) KillSelfIn(delay);
      if (frame == target + kSpareFrames - 1) raise(SIGKILL);
    });
  });
}

void Judge(const Fingerprint& save, const Record& record, KillTally& tally) {
  const Fingerprint& before = record.frames[record.finished].saved;
  const Frame& interrupted = record.frames[record.finished + 1];
  // A flush saves in the middle of a frame, but never between a price and its goods. A delivery flushes all that
  // its frame has written so far, which at the start may be much, and a later flush in the frame may follow it.
  const auto part = interrupted.flushes ? &Fingerprint::holdings : &Fingerprint::all;
  const auto delivered = std::span(interrupted.delivered).first(interrupted.deliveries);
  const bool asDelivered = std::ranges::count(delivered, save.*part, part) > 0;
  if (!asDelivered && save.*part != before.*part && save.*part != interrupted.saved.*part) {
    throw std::runtime_error(
        fmt::format("kill {}: the save is neither that of frame {} nor of the next", tally.kills + 1, record.finished));
  }
  ++tally.kills;
  tally.inPurchases += interrupted.purchases;
  tally.afterCommit += save.all != before.all;
}

/// The store numbers its purchases, so those of the last run are those after the number that it had paid before.
void JudgePurchases(const Prefs::Values& save, const std::filesystem::path& folder, int paidBefore, KillTally& tally) {
  const auto stored = save.find(IAPManager::kDeliveredKey);
  const std::string* text = stored == save.end() ? nullptr : std::get_if<std::string>(&stored->second);
  const auto delivered =
      PrefsOperator::ParseObject<std::vector<std::string>>(text ? *text : "").value_or(std::vector<std::string>());
  const host::TableStore::Ledger ledger = host::TableStore::ReadLedger(folder);
  // The save lists only the latest deliveries.
  const int oldestListed = ledger.paid - static_cast<int>(IAPManager::kDeliveredKept) + 1;
  for (int number = std::max(paidBefore + 1, oldestListed); number <= ledger.paid; ++number) {
    const std::string id = ScriptedStore::TransactionId(number);
    const bool open = std::ranges::count(ledger.unfinished, id, &host::UnfinishedPurchase::transactionId) > 0;
    if (!open && std::ranges::count(delivered, id) == 0) {
      throw std::runtime_error(
          fmt::format("kill {}: {} is paid for, and its goods are neither saved nor still due", tally.kills, id));
    }
    tally.leftOpen += open;
  }
}

}  // namespace

KillTally KillRepeatedly(DriverOptions options, int kills, int framesPerRun) {
  const int frames = std::clamp(framesPerRun, 1, kMostFrames - kSpareFrames);
  const auto record = ShareRecord();
  RandomStream random(options.seed);
  KillTally tally;
  while (tally.kills < kills) {
    options.seed = random.Next();
    options.now += minutes(random.Range(1, 600));
    Rehearse(options, frames + kSpareFrames, *record);
    const int target = ChooseFrame(*record, frames, random);
    const int paidBefore = host::TableStore::ReadLedger(options.dataFolder).paid;
    KillInFrame(options, target, random.Range(0.f, 1.f), *record);
    const Prefs::Values save = ReadSave(options.dataFolder);
    Judge(FingerprintOf(save), *record, tally);
    JudgePurchases(save, options.dataFolder, paidBefore, tally);
  }
  return tally;
}

}  // namespace shelvora::drive
