/*
 * Creates on first use, and hands out from then on, the scene object that relays the pause notice
 * and the timer queue on which deferred work waits.
 */
#include "data/center/app_util.h"

#include "engine/scene/scene.h"

namespace shelvora::AppUtil {

REGISTER_COMPONENT(TaskBehaviour);

Event<bool>& OnAppPause() {
  static Ref<TaskBehaviour> task;
  if (!task) {
    const Ref<Node> object = Scene::Create("DelayCallBack");
    object->KeepAcrossScenes();
    task = object->AddComponent<TaskBehaviour>();
  }
  return task->funcApplicationPause;
}

shelvora::DelayCallBack& DelayCallBack() {
  static shelvora::DelayCallBack& queue = TimeManager::NewDelayCallback();
  return queue;
}

}  // namespace shelvora::AppUtil
