// First draws made on another thread, in a context of their own, for a run that remembers none.
#pragma once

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

/// SVG pictures that the shared cache holds, at a size each, whose mipmaps are to be made on the side. Safe on any
/// thread.
class PicturesForMipmaps {
 public:
  void Add(std::string svg, glm::ivec2 size);
  /// The one added first of those not taken yet.
  std::optional<std::pair<std::string, glm::ivec2>> Take();

 private:
  std::mutex _mutex;
  std::deque<std::pair<std::string, glm::ivec2>> _pictures;
};

/// On a thread of the lowest priority, it draws each set once, in order, where nothing shows, in a second context of
/// the same device, into targets of the formats that the renderer draws into. A device that keeps what it compiles for
/// a set (a software rasteriser does, in memory and on disk) then spares the renderer's first draw of that set most of
/// its cost. It touches nothing but its own context and stops when it goes; a context that cannot be made current, or
/// a set that does not compile, only leaves that time unspared.
///
/// The software rasteriser files what it compiles for a set under the program's compiled form, and a program that has
/// compiled for a set itself, rather than finding the result in the device's cache, is in another form from then on.
/// A renderer's program stays in its first form as long as every set that it meets was made here before, so each set
/// is drawn here with a program linked for it alone. The plain paint is drawn from the first frame on, often before its
/// sets are made here, so its sets are drawn a second time with one program that has compiled already.
///
/// Between the sets it makes the mipmaps of the pictures given to it and keeps them in the shared cache, one picture
/// after each set, and those still waiting after the last set: a software rasteriser makes each level by a draw that
/// it waits for, and the renderer uploads them instead.
class DrawsAside {
 public:
  DrawsAside(std::unique_ptr<SpareContext> context, std::vector<NamedSet> sets,
             std::shared_ptr<PicturesForMipmaps> pictures = nullptr);
  DrawsAside(const DrawsAside&) = delete;
  ~DrawsAside();

  /// What it does, on the calling thread, in the context current there. Returns how many sets it drew.
  static std::size_t Run(const std::vector<NamedSet>& sets, const DrawTarget& target, const std::stop_token& stop = {},
                         PicturesForMipmaps* pictures = nullptr);

 private:
  std::unique_ptr<SpareContext> _context;
  std::jthread _thread;  // after the context, so that it stops first
};

}  // namespace shelvora
