/*
 * Wraps one good's scene object, so that callers move, scale, outline and freeze it without
 * touching its parts. Init binds the object and resets the state, and the other calls work on that
 * binding. Destroy ends it and marks the wrapper free for the next Init. An outline and a body are
 * optional, but the object and its model must be there.
 */
#include "puzzle/goods/element.h"

#include "puzzle/goods/config.h"
#include "toolkit/effects/outline_3d.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/tween/tween_extend.h"

namespace shelvora {

void Element::Init(Ref<Node> parentNode, Ref<Node> self, const cfgModel& config) {
  _self = self;
  _config = config;
  _defaultParentNode = parentNode;
  _isFree = _isLocked = _isPlaced = _isSelected = _isHighlight = _isGuided = false;
  _scaleBase = 1;
  _layer = Config::ElementLayer;
  _body = self->GetComponent<Rigidbody>();
  _model = self->Find(kModelName);
  _outline = _model->GetComponent<Outline3D>();
  if (_outline) _outLineDefaultColor = _outline->OutlineColor();

  SetSize(Config::DefaultScale, /*isUseScaleBase=*/true);
  SetGravity(true);
  SetLine(false);
  Freeze(RigidbodyConstraints::None);
}

void Element::Destroy() {
  // Set before the early return, so a wrapper without an object counts as free too, and a second
  // Destroy does nothing more.
  _isFree = true;
  if (!_self) return;
  Tweens::Kill(_model);
  ComponentExtend::DestroySelf(_self);
  _self = _model = _defaultParentNode = nullptr;
  _config = {};
  _body = nullptr;
  _outline = nullptr;
}

void Element::InitSide(bool left) {
  _left = left;
  Vec3 scale = _model->LocalScale();
  // copysign replaces the sign and keeps the size, so repeated calls do not flip the model back:
  // -2 stays -2 for the left and becomes 2 for the right.
  scale.x = std::copysign(scale.x, left ? -1.f : 1.f);
  _model->SetLocalScale(scale);
}

void Element::SetPosition(Vec3 position, bool isLocal) {
  if (isLocal) {
    _self->SetLocalPosition(position);
  } else {
    _self->SetPosition(position);
  }
}

void Element::SetLayer(int layer) {
  if (layer == _layer) return;
  _layer = layer;
  ComponentExtend::SetLayers(_self, layer);
}

Tween Element::MoveToPosition(Vec3 position, float duration, bool isLocal) {
  return isLocal ? Tweens::LocalMove(_self, position, duration) : Tweens::Move(_self, position, duration);
}

Tween Element::RotateToAngle(Vec3 angle, float duration) { return Tweens::LocalRotate(_self, angle, duration); }

Tween Element::ScaleToSize(float size, float duration, bool isUseScaleBase) {
  // With a scale base of 2, a size of 1.5 ends at 3, or at 1.5 when the base is not used.
  return Tweens::Scale(_self, Sized(size, isUseScaleBase), duration);
}

void Element::DelayCall(float delay, Action callback) { TweenExtend::DelayCall(_self, delay, std::move(callback)); }

void Element::ClearAnim() { Tweens::Kill(_self); }

void Element::SetLine(bool isOpen) {
  if (_outline) _outline->SetEnabled(isOpen);
}

void Element::SetLineColor(Color color) {
  if (_outline) _outline->SetOutlineColor(color);
}

void Element::SetGravity(bool isUse) {
  if (_body) _body->SetUseGravity(isUse);
}

void Element::Freeze(RigidbodyConstraints type) {
  if (_body) _body->SetConstraints(type);
}

void Element::AddForce(Vec3 force, ForceMode mode) {
  if (_body) _body->AddForce(force, mode);
}

}  // namespace shelvora
