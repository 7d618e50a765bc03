/*
 * Moves, scales and fades a dialog's content, then reports the end through the callback it was
 * given. DialogBase calls Init once and later Open, Close, Pause or Reply; Open and Close come
 * only for a dialog that has a root, which the moving animations rely on. The ordinary and the
 * toast animation build their steps in a sequence owned by the component, so that a new one
 * replaces the last.
 */
#include "framework/dialogs/dialog_animation.h"

#include "engine/tween/ui_tweens.h"
#include "framework/dialogs/dialog_base.h"
#include "toolkit/scene/component_extend.h"

namespace shelvora {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kTravel = 200;
constexpr float kBounce = -10;
constexpr float kUnfoldSeconds = 0.1f;
constexpr float kFloatSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(DialogAnimation);
REGISTER_COMPONENT(DialogGradualChangeAnimation);
REGISTER_COMPONENT(DialogOrdinaryAnimation);
REGISTER_COMPONENT(DialogToastAnimation);

Tween DialogAnimation::FadeContent(float alpha, float seconds) const {
  return Tweens::Fade(_dialog->RootGroup(), alpha, seconds);
}

Sequence DialogAnimation::RestartSequence() const {
  Tweens::Kill(this);
  const Sequence sequence = Tweens::NewSequence();
  // The target is what lets the next call find this sequence and kill it.
  sequence.SetTarget(this);
  return sequence;
}

void DialogGradualChangeAnimation::Pause(Action callback) { FadeContent(0, kFadeSeconds).OnComplete(callback); }
void DialogGradualChangeAnimation::Reply(Action callback) { FadeContent(1, kFadeSeconds).OnComplete(callback); }

void DialogOrdinaryAnimation::Init(Ref<DialogBase> dialog) {
  DialogAnimation::Init(dialog);
  // The resting place has to be read here, before Open moves the content away from it.
  if (dialog->Root()) _originalPosition = dialog->Root()->LocalPosition();
}

void DialogOrdinaryAnimation::Open(Action callback) {
  const Ref<Node> root = _dialog->Root();
  // For a resting height of 50 the content starts at 250, fades in while falling to 40 in 0.2 s,
  // and settles at 50 after another 0.1 s.
  root->SetLocalPosition(Above(kTravel));
  RestartSequence()
      .Append(FadeContent(1, kFadeSeconds))
      .Join(Tweens::LocalMove(root, Above(kBounce), kFadeSeconds))
      .Append(Tweens::LocalMove(root, Above(0), kBounceSeconds))
      .OnComplete(std::move(callback));
}

void DialogOrdinaryAnimation::Close(Action callback) {
  const Ref<Node> root = _dialog->Root();
  root->SetLocalPosition(Above(0));
  RestartSequence()
      .Append(Tweens::LocalMove(root, Above(kBounce), kBounceSeconds))
      .Append(FadeContent(0, kFadeSeconds))
      .Join(Tweens::LocalMove(root, Above(kTravel), kFadeSeconds))
      .OnComplete(std::move(callback));
}

Vec3 DialogOrdinaryAnimation::Above(float height) const {
  // Only the height is measured from the resting place; x is the current one, so a sideways move
  // made since Init is kept.
  return {_dialog->Root()->LocalPosition().x, _originalPosition.y + height, 0};
}

void DialogToastAnimation::Fields(FieldList& fields) {
  DialogAnimation::Fields(fields);
  ADD_FIELDS(fields, _fWaitingTime);
}

void DialogToastAnimation::Init(Ref<DialogBase> dialog) {
  DialogAnimation::Init(dialog);
  if (dialog->Root()) ComponentExtend::SetScaleY(dialog->Root(), 0);
}

void DialogToastAnimation::Open(Action callback) {
  const Ref<Node> root = _dialog->Root();
  // With the default wait this takes 0.1 + 1 + 0.5 = 1.6 s. The callback from DialogBase::OnOpen,
  // which unlocks input and runs the open callbacks, is handed on to OnClose, so it runs only at
  // the end, just before disposal.
  RestartSequence()
      .Append(Tweens::ScaleY(root, 1, kUnfoldSeconds))
      .AppendInterval(_fWaitingTime)
      .Append(Tweens::LocalMoveBy(root, kUp * kTravel, kFloatSeconds))
      .Join(FadeContent(0, kFloatSeconds))
      .OnComplete(Bind(this, [this, callback] { _dialog->OnClose(callback); }));
}

}  // namespace shelvora
