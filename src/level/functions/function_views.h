// The views that functions play: the magnet of the Destroy function, and the frost of a frozen clock.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class ClipPlayer;
class ParticleSystemInfo;

/// Its animator has the states "Start", "Show" and "Hide".
class MagnetView : public Component {
 public:
  void Fields(FieldList& fields) override;

  void Init();
  void Play();
  void Pause();
  /// `completed` runs once the magnet has appeared and begins to pull.
  void StartAnim(Action completed);
  /// `completed` runs once it is gone.
  void EndAnim(Action completed);

  /// Where the goods are pulled to, and the node that holds them meanwhile.
  Ref<Node> TargetNode() const { return _targetNode; }
  Ref<Node> ParentNode() const { return _parentNode; }

 private:
  Ref<ClipPlayer> _animator;
  Ref<ParticleSystemInfo> _particleSystem;
  Ref<Node> _targetNode, _parentNode;
};

/// Its animator has the states "snow-loop-nothing", "snow-start" and "snow-end".
class FreezeTimeView : public Component {
 public:
  void Fields(FieldList& fields) override;

  void Init();
  void StartFreeze();
  void EndFreeze();

 private:
  Ref<ClipPlayer> _animator;
};

}  // namespace shelvora
