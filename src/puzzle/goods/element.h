// One good: its scene object, its model, and the state that touches, the platform and boosters go by.
#pragma once

#include "data/config/rows.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"

namespace shelvora {

class Outline3D;

/// A pooled wrapper: after Destroy it may stand for another good, so nothing keeps one past its level.
class Element : public Owner {
 public:
  /// The child of a good's object that shows it.
  static constexpr std::string_view kModelName = "Model";

  /// Binds a new object, whose template is on Config::ElementLayer. `parentNode` is the pile.
  void Init(Ref<Node> parentNode, Ref<Node> self, const cfgModel& config);
  /// Ends the object and frees the wrapper.
  virtual void Destroy();

  Ref<Node> Self() const { return _self; }
  const cfgModel& Config() const { return _config; }
  Ref<Node> DefaultParentNode() const { return _defaultParentNode; }
  Color OutLineDefaultColor() const { return _outLineDefaultColor; }

  /// A finger holds it.
  bool IsSelected() const { return _isSelected; }
  /// Out of the pile's play: it cannot be picked, corrected or chosen by a booster.
  bool IsLocked() const { return _isLocked; }
  bool IsPlaced() const { return _isPlaced; }
  bool IsGuided() const { return _isGuided; }
  bool IsHighlight() const { return _isHighlight; }
  /// Neither locked, held nor guided: a booster may act on it.
  bool IsAvailable() const { return !_isLocked && !_isSelected && !_isGuided; }
  /// The wrapper has no good, and may be reused.
  bool IsFree() const { return _isFree; }
  float ScaleBase() const { return _scaleBase; }
  /// The mirrored one of a pair, which prefers the left slot.
  bool Left() const { return _left; }

  void ModifySelectionStatus(bool isSelected) { _isSelected = isSelected; }
  void ModifyLockStatus(bool isLocked) { _isLocked = isLocked; }
  void ModifyPlaceStatus(bool isPlaced) { _isPlaced = isPlaced; }
  void ModifyGuideStatus(bool isGuided) { _isGuided = isGuided; }
  void ModifyHighlightStatus(bool isHighlight) { _isHighlight = isHighlight; }
  void ModifyScaleBase(float value) { _scaleBase = value; }
  void InitSide(bool left);

  void SetPosition(Vec3 position, bool isLocal);
  void SetAngle(Vec3 angle) { _self->SetLocalEulerAngles(angle); }
  void SetSize(float size, bool isUseScaleBase) { _self->SetLocalScale(Vec3(Sized(size, isUseScaleBase))); }
  void ModifyParent(Ref<Node> node, bool worldPositionStays) { _self->SetParent(node, worldPositionStays); }
  void SetActive(bool isActive) { _self->SetActive(isActive); }
  void SetLayer(int layer);

  // ClearAnim kills what these start.
  Tween MoveToPosition(Vec3 position, float duration, bool isLocal);
  Tween RotateToAngle(Vec3 angle, float duration);
  Tween ScaleToSize(float size, float duration, bool isUseScaleBase);
  void DelayCall(float delay, Action callback);
  void ClearAnim();

  // These do nothing to a good without an outline, or without a body.
  void SetLine(bool isOpen);
  void SetLineColor(Color color);
  void SetGravity(bool isUse);
  void Freeze(RigidbodyConstraints type);
  void AddForce(Vec3 force, ForceMode mode);

  bool ExecuteDestroyEffect() { return true; }

 private:
  float Sized(float size, bool isUseScaleBase) const { return isUseScaleBase ? size * _scaleBase : size; }

  Ref<Node> _defaultParentNode;
  Color _outLineDefaultColor;
  Ref<Node> _self;
  cfgModel _config;
  bool _isSelected = false;
  bool _isLocked = false;
  bool _isPlaced = false;
  bool _isGuided = false;
  bool _isHighlight = false;
  bool _isFree = false;
  float _scaleBase = 1;
  bool _left = false;
  int _layer = 0;
  Ref<Rigidbody> _body;
  Ref<Outline3D> _outline;
  Ref<Node> _model;
};

using ElementList = std::vector<Ref<Element>>;

}  // namespace shelvora
