// The root of the screen between levels, and the holders of its counters and its panel.
#pragma once

#include "engine/scene/rect_node.h"
#include "framework/events/event_keys.h"

namespace shelvora {

class Image;
class MainSceneBottomView;
class TutorialsView;

class MainSceneTopView : public Component {};
class MainSceneContentView : public Component {};

class MainSceneView : public Component {
 public:
  // Both are scoped to this class.
  static constexpr events::Key kSetMaskAlpha = "SetMaskAlpha";      ///< float alpha
  static constexpr events::Key kEventTutorials = "EventTutorials";  ///< std::string name

  void Fields(FieldList& fields) override;

  /// Dims the room behind the panel.
  void SetMaskAlpha(float alpha);
  /// Plays the tutorial of this key, unless it has been played.
  void EventTutorials(const std::string& name);
  /// Slides the counters and the bottom bar off the screen, or back.
  void MainMenuMoveUp(bool up);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTeardown() override;

  /// The counters and the room hear of a cleared account themselves.
  void ClearAccount() {}
  void _OpenMask() { _maskObj->SetActive(true); }
  void _CloseMask() { _maskObj->SetActive(false); }

  Ref<Node> _maskObj;
  Ref<Image> _imgBackgroundMask;
  Ref<MainSceneTopView> _pTopView;
  Ref<MainSceneContentView> _pContentView;
  Ref<MainSceneBottomView> _pBottomView;
  Ref<TutorialsView> _pTutorialsView;
  Ref<Node> _objAddGold;
};

}  // namespace shelvora
