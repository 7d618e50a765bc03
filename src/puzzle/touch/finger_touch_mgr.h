// Turns touches into picks: the good under a finger is highlighted, and picked when the finger lifts.
#pragma once

#include <array>

#include "puzzle/game_status.h"
#include "puzzle/level_singleton.h"
#include "puzzle/touch/finger_touch_handle.h"

namespace shelvora {

class Camera;
struct Touch;

/// Which goods a finger can reach.
enum class PickMode { Nothing, Guided, Normal };

/// Follows the first two fingers while the level is Playing, and announces a pick as events::SelectedValidElement.
class FingerTouchMgr : public LevelSingleton<FingerTouchMgr> {
 public:
  /// Nothing can be picked until play starts and the mask is set.
  void Init(Ref<Camera> rayCamera, std::unique_ptr<IFingerTouchHandle> touchHandle);
  void ModifyRaycastMask(PickMode state);
  /// Lets go of every highlighted good without a pick. A finger must lift before it counts again.
  void ClearTouchInfos();

  /// The good that a finger at this screen point would touch, locked or not; null when there is none.
  Ref<Element> ElementAt(Vec2 screenPoint) const;

 private:
  enum class Status { Open, StartClear, Cleared, StartStop, Stopped };

  struct TouchInfo {
    bool isDown = false;
    Ref<Element> selectedElement;
    Vec2 position{0};
  };

  void OnCreate() override;
  void OnUpdate() override;

  void _ChangeStatus(GameStatus status);
  void _Touch();
  void Follow(const Touch& touch);
  void _Down(TouchInfo& info);
  void _Move(TouchInfo& info);
  void _Up(TouchInfo& info);
  static void _ClearTouchInfo(TouchInfo& info) { info.isDown = false; }
  void _LaunchRay(TouchInfo& info);
  /// Tells whether the finger held a good that can still be picked.
  bool _ReleaseElement(TouchInfo& info, bool isInvalid);

  Status _status = Status::Stopped;
  int _raycastMask = 0;
  bool _isFirstSelected = true;
  Ref<Camera> _camera;
  std::unique_ptr<IFingerTouchHandle> _touchHandle;
  std::array<TouchInfo, 2> _touchInfos;  // by finger id
};

}  // namespace shelvora
