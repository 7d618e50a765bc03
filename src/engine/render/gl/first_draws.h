// The first draw with each program and set of states, made ahead of need. A device may compile a program further at
// its first draw in each set of states (a software rasteriser turns it into machine code then, taking 5 to 90 ms), so
// the renderer remembers the sets that it met, in the cache folder, and in a later run draws each once, where nothing
// shows, before the screen that needs it: the sets of the first frame before that frame, the others in light frames,
// in the order in which they were first met.
#pragma once

#include <chrono>
#include <set>

#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/set_sketch.h"

namespace shelvora {

class FirstDraws {
 public:
  using Clock = std::chrono::steady_clock;
  /// A frame's drawing goes on with the draws ahead until it has taken this long; one draw ahead may take longer.
  static constexpr std::chrono::milliseconds kBudget{16};
  /// A set that this many runs in turn did not meet is forgotten.
  static constexpr int kRunsRemembered = 8;
  /// The name of its file in the cache folder.
  static constexpr std::string_view kFileName = "first-draws.json";

  /// Reads the sets remembered in `folder`, if any: a missing or damaged file is a run with none, and a set whose
  /// shader no longer compiles is left out quietly. Without a folder it remembers nothing.
  FirstDraws(GpuCache& cache, std::filesystem::path folder);
  FirstDraws(const FirstDraws&) = delete;
  /// Keeps what this run met, if it drew a frame and can.
  ~FirstDraws();

  /// Tells of a real draw. Cheap for a set met before in this run.
  void Met(const Program& program, const DrawState& state);
  /// Makes the first draws of the first frame's sets, into the window.
  void MakeFirstFrames();
  /// Makes more of the first draws, into `target`, until the frame's drawing, which began at `start`, has spent the
  /// budget, and then binds `target` again. Called after a frame's own drawing.
  void MakeSome(const DrawTarget& target, Clock::time_point start);
  /// Ends the frame: keeps the sets met in it, if they are new.
  void EndFrame();

  /// How many remembered sets it has yet to draw.
  std::size_t Pending() const { return _pending.size() - _next; }

 private:
  struct Entry {
    std::string shader;  ///< The shader's definition, as JSON.
    ShaderFeatures features;
    DrawState state;
    /// The frame that first met it, where 0 is the first.
    int frame = 0;
    /// Runs in turn that did not meet it.
    int runsUnmet = 0;

    void Fields(FieldList& fields) { ADD_FIELDS(fields, shader, features, state, frame, runsUnmet); }
  };
  using Key = std::tuple<std::string, ShaderFeatures, DrawState>;

  void Load();
  void Save();
  void Make(const Entry& entry, const DrawTarget& target);
  /// Leaves the device as the passes expect it, drawing into `target`.
  static void Restore(const DrawTarget& target);

  GpuCache& _cache;
  std::filesystem::path _file;
  std::vector<Entry> _entries;
  std::map<Key, std::size_t> _indices;  // into _entries
  std::set<std::pair<const Program*, DrawState>> _met;
  std::vector<std::size_t> _pending;  // entries to draw ahead, in the order in which they were first met
  std::size_t _next = 0;
  int _frame = 0;
  bool _changed = false;
  bool _metNew = false;

  std::optional<SetSketch> _sketch;  // made at the first draw ahead
};

}  // namespace shelvora
