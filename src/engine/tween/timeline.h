// What a Tween handle stands for. Only the tween engine itself includes this.
#pragma once

#include <vector>

#include "engine/tween/tweens.h"

namespace shelvora {

/// A stretch of time that writes a value, or holds other timelines as its parts, or merely passes.
class Timeline {
 public:
  struct Settings {
    Ease ease = Ease::OutQuad;
    double delay = 0;
    int loops = 1;
    bool autoKill = true;
    bool paused = false;
    Lifetime target;
    std::string id;
    Action onStart;
    Action onUpdate;
    Action onComplete;
  };

  /// `subject` is what the writer changes: the timeline does not outlive it, whatever its target.
  Timeline(double seconds, Lifetime subject, Tweens::Starter starter);

  void Append(std::shared_ptr<Timeline> part);
  void Join(std::shared_ptr<Timeline> part);

  void Advance(double seconds);
  void Restart();
  void Kill() { _killed = true; }

  bool IsAlive() const { return !_killed && !_subject.HasEnded() && !settings.target.HasEnded(); }
  bool IsPlaying() const { return IsAlive() && !settings.paused && !_completed; }
  /// Whether it runs on the engine's clock, and not as a part of a sequence.
  bool IsIndependent() const { return IsAlive() && !_isPart; }

  Settings settings;

 private:
  struct Part {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  /// One step of an independent timeline, which any callback on the way may call off.
  struct Step {
    const Timeline& root;
    int run;

    bool GoesOn() const { return root.IsPlaying() && root._run == run; }
  };

  void Seek(double time, const Step& step);
  void Start();
  void Show(double timeInLoop, const Step& step);
  void Write(float progress);
  void Rewind();
  void RewindParts();

  double _duration = 0;
  Lifetime _subject;
  Tweens::Starter _starter;
  Tweens::Writer _writer;
  std::vector<Part> _parts;
  double _lastAppended = 0;

  double _elapsed = 0;
  int _loop = 0;
  /// Counts the restarts.
  int _run = 0;
  bool _isPart = false;
  bool _started = false;
  bool _completed = false;
  bool _killed = false;
};

}  // namespace shelvora
