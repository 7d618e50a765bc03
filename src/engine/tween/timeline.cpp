/*
 * Turns elapsed time into eased progress, for one value or for a tree of parts. Advance feeds an
 * independent timeline, Seek takes off the delay and settles loops and completion, and Show writes
 * the progress and then seeks the parts in their own time. A callback may pause, kill or restart
 * the root, so the Step is asked again before going on. Rewinding keeps the writer, and with it
 * the start value first read.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"

namespace shelvora {
namespace {

/// Frame times add up to a little less than they should; without this slack a tween could end a frame late.
constexpr double kSlackSeconds = 1e-5;

void Call(const Action& callback) { Errors::Guard("a tween's callback", callback); }

}  // namespace

Timeline::Timeline(double seconds, Lifetime subject, Tweens::Starter starter)
    : _duration(std::max(seconds, 0.0)), _subject(subject), _starter(std::move(starter)) {}

// Moves the point where parts join to the present end. Appending 2 s and 1 s and then joining 3 s
// gives starts of 0, 2 and 2, and a duration of 5.
void Timeline::Append(std::shared_ptr<Timeline> part) {
  _lastAppended = _duration;
  Join(std::move(part));
}

void Timeline::Join(std::shared_ptr<Timeline> part) {
  if (!part) return;
  part->_isPart = true;
  // A part must outlive its own completion, or the next loop or a restart could not play it again.
  // An endless part would leave the sequence without an end, so it plays once.
  part->settings.autoKill = false;
  part->settings.loops = std::max(part->settings.loops, 1);
  _duration = std::max(_duration, _lastAppended + part->settings.delay + part->_duration * part->settings.loops);
  _parts.push_back({_lastAppended, std::move(part)});
}

void Timeline::Advance(double seconds) {
  if (!IsPlaying()) return;
  _elapsed += seconds;
  Seek(_elapsed, {*this, _run});
}

void Timeline::Restart() {
  // A new run number calls off any step still under way, even though the timeline is playing
  // again.
  ++_run;
  _elapsed = 0;
  settings.paused = false;
  Rewind();
}

void Timeline::Seek(double time, const Step& step) {
  time -= settings.delay;
  if (_completed || !IsAlive() || time < -kSlackSeconds) return;
  if (!_started) Start();

  const auto loopHasEnded = [&] { return time + kSlackSeconds >= _duration * (_loop + 1); };
  const auto loopsAgain = [&] { return _duration > 0 && (settings.loops < 0 || _loop + 1 < settings.loops); };
  // One long step may cross several loops. With a duration of 1 and 3 loops, a time of 2.5 shows
  // two loop ends and then 0.5 of the third. A timeline without duration never loops here, as it
  // would not get out.
  while (loopHasEnded() && loopsAgain()) {
    Show(_duration, step);
    if (!step.GoesOn()) return;
    ++_loop;
    RewindParts();
  }

  const bool ends = loopHasEnded();
  Show(ends ? _duration : time - _duration * _loop, step);
  if (step.GoesOn()) Call(settings.onUpdate);
  if (!ends || !step.GoesOn()) return;
  // Set before the callback, so that a Restart from within onComplete is not overwritten.
  _completed = true;
  if (settings.autoKill) Kill();
  Call(settings.onComplete);
}

void Timeline::Start() {
  _started = true;
  Call(settings.onStart);
  if (!_starter || !IsAlive()) return;
  // The starter is used up, so a later start reuses the writer.
  Errors::Guard("starting a tween", [&] { _writer = std::exchange(_starter, nullptr)(); });
}

void Timeline::Show(double timeInLoop, const Step& step) {
  if (!step.GoesOn()) return;
  const double fraction = _duration > 0 ? timeInLoop / _duration : 1;
  const float progress = Eased(settings.ease, static_cast<float>(fraction));
  Write(progress);

  // The ease bends the time of the parts: InQuad halfway through 4 s puts them at 1 s.
  const double time = settings.ease == Ease::Linear ? timeInLoop : progress * _duration;
  // By index, because a callback may append parts.
  for (std::size_t i = 0; i < _parts.size() && step.GoesOn(); ++i) {
    _parts[i].timeline->Seek(time - _parts[i].start, step);
  }
}

void Timeline::Write(float progress) {
  if (_writer && IsAlive()) Errors::Guard("a tween", [&] { _writer(progress); });
}

void Timeline::Rewind() {
  // A timeline that never started has written nothing to take back.
  if (!std::exchange(_started, false)) return;
  _completed = false;
  _loop = 0;
  RewindParts();
  Write(0);
}

void Timeline::RewindParts() {
  // Backwards, so that of several parts that write one value the first has the last word.
  for (const Part& part : std::views::reverse(_parts)) part.timeline->Rewind();
}

}  // namespace shelvora
