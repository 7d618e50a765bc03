// The data centre's link to the running application: its pause notice and a timer queue.
#pragma once

#include "engine/scene/event.h"
#include "framework/time_manager.h"

namespace shelvora::AppUtil {

/// Sits on a hidden object that outlives scenes, and passes on the application's notices.
class TaskBehaviour : public Component {
 public:
  Event<bool> funcApplicationPause;
  Event<bool> funcApplicationFocus;
  Event<> funcApplicationQuit;

 protected:
  void OnAppPause(bool paused) override { funcApplicationPause(paused); }
  void OnAppFocus(bool focused) override { funcApplicationFocus(focused); }
  void OnAppQuit() override { funcApplicationQuit(); }
};

/// Raised with true on going to the background and with false on coming back.
Event<bool>& OnAppPause();
/// The queue of the deferred flush and the uploads.
shelvora::DelayCallBack& DelayCallBack();

}  // namespace shelvora::AppUtil
