/*
 * Owns the running timelines and moves them on. The making functions add to one list, Step
 * advances it and then drops what has ended or joined a sequence. Killing only marks a timeline,
 * so it may happen in the middle of a step without disturbing the list.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/timeline.h"

namespace shelvora::Tweens {
namespace {

/// In the order of making. Those that have ended, or joined a sequence, leave at the end of a step.
std::vector<std::shared_ptr<Timeline>> timelines;

std::shared_ptr<Timeline> Add(float seconds, Lifetime subject = {}, Starter starter = {}) {
  return timelines.emplace_back(std::make_shared<Timeline>(seconds, subject, std::move(starter)));
}

template <class Predicate>
void KillWhere(Predicate matches) {
  for (const auto& timeline : timelines) {
    if (timeline->IsIndependent() && matches(timeline->settings)) timeline->Kill();
  }
}

}  // namespace

Tween Animate(TweenTarget subject, float seconds, Starter starter) {
  return Tween(Add(seconds, subject.life, std::move(starter))).SetTarget(subject);
}

Tween Value(float from, float to, float seconds, Callback<void(float)> callback) {
  Writer writer = [=](float progress) { callback(std::lerp(from, to, progress)); };
  // The callback's owner is the subject, so the tween ends with it.
  return Tween(Add(seconds, callback.Identity().owner, [writer] { return writer; }));
}

Tween IntValue(int from, int to, float seconds, Callback<void(int)> callback) {
  // Progress is taken as a double so that large whole numbers keep their precision. From 0 to 3,
  // progress 0.5 gives 1.5, which rounds to 2.
  Writer writer = [=](double progress) { callback(static_cast<int>(std::lround(std::lerp(from, to, progress)))); };
  return Tween(Add(seconds, callback.Identity().owner, [writer] { return writer; }));
}

Tween Wait(float seconds) { return Tween(Add(seconds)); }

Sequence NewSequence() {
  const Sequence sequence(Add(0));
  sequence.SetEase(Ease::Linear);
  return sequence;
}

void Kill(TweenTarget target) {
  if (target.life.IsSet()) KillWhere([&](const Timeline::Settings& tween) { return tween.target == target.life; });
}

void Kill(std::string_view id) {
  // Without the check, an empty id would kill every independent tween that was given none.
  if (!id.empty()) KillWhere([&](const Timeline::Settings& tween) { return tween.id == id; });
}

int Count() { return static_cast<int>(std::ranges::count_if(timelines, &Timeline::IsIndependent)); }

void SetCapacity(int tweens, int sequences) { timelines.reserve(std::max(tweens + sequences, 0)); }

void Step(float seconds) {
  // Callbacks may add timelines, which can move the list's storage. Hence the loop goes by index,
  // and the count taken beforehand leaves new ones for the next step.
  const std::size_t due = timelines.size();
  for (std::size_t i = 0; i < due; ++i) {
    if (timelines[i]->IsIndependent()) timelines[i]->Advance(seconds);
  }

  // What a callback holds may kill or make tweens as it is released, so the list is whole again by then.
  std::vector<std::shared_ptr<Timeline>> ended;
  // Ended timelines are moved out and their empty slots erased. They are destroyed only when
  // `ended` goes out of scope, after the list is in order.
  for (auto& timeline : timelines) {
    if (!timeline->IsIndependent()) ended.push_back(std::move(timeline));
  }
  std::erase(timelines, nullptr);
}

// The list is emptied before the old timelines are destroyed, for the same reason as in Step.
void Stop() { const auto ended = std::exchange(timelines, {}); }

}  // namespace shelvora::Tweens
