// First draws made on other threads, in contexts of their own, for a run that remembers none.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/render/gl/set_sketch.h"
#include "engine/render/renderer.h"

namespace shelvora {

/// A program, whole, with a set of states that a pass may draw it in.
struct NamedSet {
  std::string source;  ///< As both stages are compiled from it.
  std::filesystem::path file;
  ShaderFeatures features;
  DrawState state;
  /// Also made in the second form (see below), as its program is drawn with from the first frame on.
  bool inBothForms = false;
};

/// Every set that a pass may draw a shipped shader in, the likeliest first.
std::vector<NamedSet> SetsOfThePasses();

/// Sets shared by the threads that make them: each is taken once, in order. Safe on any thread.
class SetsInTurn {
 public:
  /// For `takers` threads.
  explicit SetsInTurn(std::vector<NamedSet> sets, int takers = 1);
  /// The first set not taken yet, if any.
  const NamedSet* Take();
  /// Tells that a set taken is drawn, or would not compile.
  void Done(const NamedSet& set);
  /// Tells that a taker takes no more.
  void Leave();
  /// Waits until each of the first `count` sets is done, for at most `longest`, and for no longer once every taker has
  /// left. Says whether they are done.
  bool WaitForFirst(std::size_t count, std::chrono::milliseconds longest);

 private:
  const std::vector<NamedSet> _sets;
  std::atomic<std::size_t> _next = 0;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::vector<bool> _done;
  int _takers;
};

/// SVG pictures that the shared cache holds, at a size each, whose mipmaps are to be made on the side, as they come.
/// Safe on any thread.
class PicturesForMipmaps {
 public:
  void Add(std::string svg, glm::ivec2 size);
  /// No more are coming.
  void Close();
  /// The one added first of those not taken yet, once there is one; none once it is closed and all are taken, or
  /// once `stop` is requested.
  std::optional<std::pair<std::string, glm::ivec2>> Take(const std::stop_token& stop = {});

 private:
  std::mutex _mutex;
  std::condition_variable_any _added;
  std::deque<std::pair<std::string, glm::ivec2>> _pictures;
  bool _closed = false;
};

/// On threads of the lowest priority, in second contexts of the same device, it draws each set once where nothing
/// shows, the sets in order and several at a time, into targets of the formats that the renderer draws into. A device
/// that keeps what it compiles for a set (a software rasteriser does, in memory and on disk) then spares the
/// renderer's first draw of that set most of its cost. It touches nothing but its own contexts and stops when it goes;
/// a context that cannot be made current, or a set that does not compile, only leaves that time unspared.
///
/// The software rasteriser files what it compiles for a set under the program's compiled form, and a program that has
/// compiled for a set itself, rather than finding the result in the device's cache, is in another form from then on.
/// A renderer's program stays in its first form as long as every set that it meets was made here before, so each set
/// is drawn here with a program linked for it alone. The plain paint is drawn from the first frame on, often before its
/// sets are made here, so its sets are drawn a second time with one program that has compiled already.
///
/// In a context of their own, it makes the mipmaps of the pictures given to it, as they come, and keeps them in the
/// shared cache: a software rasteriser makes each level by a draw that it waits for, and the renderer uploads them
/// instead. A context prepares its way of making mipmaps at its first (a software rasteriser takes about 120 ms), so
/// one context makes them all, and prepares at once.
class DrawsAside {
 public:
  /// Threads for the sets, about a quarter of the processor's cores, at most three: the first screens' sets are ready
  /// by the time the first screens draw, while the game and the pictures keep theirs.
  static int SetThreads();

  DrawsAside() = default;
  DrawsAside(const DrawsAside&) = delete;
  /// Stops its threads.
  ~DrawsAside();

  /// Starts a thread in each context, and they take the sets in turn.
  void StartSets(std::vector<std::unique_ptr<SpareContext>> contexts, std::vector<NamedSet> sets);
  /// Waits, for at most `longest`, until the first `count` sets are drawn: a frame that meets one of them while it is
  /// being compiled here would compile it as well, and take as long again. Says whether they are.
  bool WaitForFirstSets(std::size_t count, std::chrono::milliseconds longest);
  /// Starts the thread for the pictures' mipmaps.
  void StartMipmaps(std::unique_ptr<SpareContext> context, std::shared_ptr<PicturesForMipmaps> pictures);

  /// What a thread for the sets does, on the calling thread, in the context current there, until no set is left or
  /// `stop` is requested. Returns how many sets it drew.
  static std::size_t Run(SetsInTurn& sets, const DrawTarget& target, const std::stop_token& stop = {});
  /// What the thread for the pictures does, likewise, until they are closed and all taken, or `stop` is requested.
  static void MakeMipmaps(PicturesForMipmaps& pictures, const std::stop_token& stop = {});

 private:
  std::shared_ptr<SetsInTurn> _sets;
  std::vector<std::unique_ptr<SpareContext>> _contexts;
  std::vector<std::jthread> _threads;  // after the contexts, so that they stop first
};

}  // namespace shelvora
