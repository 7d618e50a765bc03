// The guide to a booster's free use: its button is lifted above a dimming layer, with a hand and an explanation.
#pragma once

#include "data/records/prop_id.h"
#include "engine/scene/rect_node.h"
#include "puzzle/level_singleton.h"

namespace shelvora {

class MButton;
class MText;

/// A pointing hand. Its motion comes with its template.
class HandClickAnim : public Component {
 public:
  void Play(Vec3 position) { Object()->SetLocalPosition(position); }
};

class PropGuidMgr : public LevelSingleton<PropGuidMgr> {
 public:
  void Fields(FieldList& fields) override;

  void Init() { Hide(false); }
  /// Starts the guide for the first booster that is free, and answers whether there is one. Back gets no guide: it
  /// cannot be used until a good is placed.
  bool CheckGuide();
  /// Runs once, when the guide that is showing is hidden.
  void AddCompletedCallback(Action completed) { _completed = std::move(completed); }

  /// With `isHide` it only prepares the guide, for a later Show().
  void Show(PropID type, Ref<Node> target, bool isHide, bool isPauseTime);
  void Show();
  /// Puts the lifted button back.
  void Hide(bool isPlayTime);

 private:
  void OnCreate() override;
  void PlaceBubble(Vec3 button);

  Ref<Node> _rootNodeTf;
  Ref<RectNode> _tipWordTf;
  Ref<HandClickAnim> _handAnim;
  Ref<MText> _descTex;
  Ref<MButton> _closeButton;  // optional
  float _width = 704;         // of the area that the bubble stays within
  float _yDistance = 310;     // from the button up to the bubble
  bool _isFixedTip = false;

  Ref<Node> _target;
  Ref<Node> _targetOriginallyParent;
  Action _completed;
};

}  // namespace shelvora
