/*
 * Keeps pending callbacks sorted by due time and runs those whose time has passed. A component on
 * a persistent node updates the queues made by NewDelayCallback in each frame, and those queues
 * share one pool of spare entries.
 */
#include "framework/time_manager.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/scene/scene.h"

namespace shelvora {
namespace {

// Static, because teardowns may still add to a queue after the timer object has gone.
std::list<DelayCallBack> queues;

class TimeBehaviour : public Component {
  void OnUpdate() override {
    for (DelayCallBack& queue : queues) queue.Update();
  }
};

}  // namespace

int DelayCallBack::Add(float time, Action callback) {
  if (_pool->empty()) _pool->emplace_back();
  ActionEvent& entry = _pool->front();
  entry = {++_counter, Time::Real() + time, std::move(callback)};
  const auto place = std::ranges::lower_bound(_actions, entry.TimeStamp, {}, &ActionEvent::TimeStamp);
  // Splicing moves the list node itself, so the entry reference stays valid for the return.
  _actions.splice(place, *_pool, _pool->begin());
  return entry.ID;
}

void DelayCallBack::Remove(int id) {
  const auto entry = std::ranges::find(_actions, id, &ActionEvent::ID);
  if (entry != _actions.end()) _pool->splice(_pool->begin(), _actions, entry);
}

void DelayCallBack::Update() {
  const double now = Time::Real();
  while (!_actions.empty() && now > _actions.front().TimeStamp) {
    // Taken out of the list first, because the callback may add or remove entries.
    const ActionEvent due = std::move(_actions.front());
    _actions.pop_front();
    due.Invoke();
  }
}

DelayCallBack& TimeManager::NewDelayCallback() {
  static const auto pool = std::make_shared<DelayCallBack::Pool>();
  static Ref<TimeBehaviour> timeBehaviour;
  if (!timeBehaviour) {
    const Ref<Node> object = Scene::Create("TimeManager");
    object->KeepAcrossScenes();
    timeBehaviour = object->AddComponent<TimeBehaviour>();
  }
  // A list keeps the returned reference valid when more queues are added.
  return queues.emplace_back(pool);
}

}  // namespace shelvora
