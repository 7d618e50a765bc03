/*
 * Runs a dialog from creation to disposal. OnCreate finds or adds the mask, the canvas group and
 * the animation. OnOpen and OnClose fade the mask, lock the content's input and let the animation
 * play; its callback then finishes the job. Closing ends in Dispose, which runs the close callback
 * and announces the end.
 */
#include "framework/dialogs/dialog_base.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "framework/dialogs/dialog_animation.h"
#include "framework/events/event_mgr.h"
#include "toolkit/tween/tween_extend.h"

namespace shelvora {
namespace {

constexpr float kMaskFadeSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(DialogBase);
REGISTER_COMPONENT(DialogShow);

void DialogBase::Fields(FieldList& fields) {
  UIBase::Fields(fields);
  ADD_FIELDS(fields, _root, _maskAlpha, _isEmitDialogEvent);
  ADD_HANDLER(fields, OnTouchCloseBtn);
}

void DialogBase::OnCreate() {
  // A graphic already on the dialog's object serves as the mask and keeps its colour; only its
  // alpha is set.
  _mask = GetComponent<Graphic>();
  if (!_mask) {
    _mask = Object()->AddComponent<RawImage>();
    _mask->SetColor(kBlack);
  }
  _mask->SetAlpha(_maskAlpha);
  if (_root) _canvasGroup = _root->GetOrAddComponent<CanvasGroup>();
  _anim = GetComponent<DialogAnimation>();
  if (!_anim) _anim = Object()->AddComponent<DialogOrdinaryAnimation>();
  // Init comes last because animations read the root and may change it at once, as the toast does.
  _anim->Init(this);
}

void DialogBase::OnTeardown() { Tweens::Kill(_mask); }

void DialogBase::Dispose() {
  // The callback is taken out before it runs, so a repeated Dispose cannot run it twice.
  std::exchange(_closeCallback, {})();
  if (_isEmitDialogEvent) EventMgr::Emit(events::DialogClose);
  UIBase::Dispose();
}

void DialogBase::OnOpen(Action callback) {
  ShowMask();
  const Action done = Bind(this, [this, callback] {
    // Input is unlocked first, so the callbacks find a usable dialog and may lock it again.
    OpenOperation();
    callback();
    _openCallback();
  });
  if (!_root) return done();
  CloseOperation();
  _anim->Open(done);
}

void DialogBase::OnClose(Action callback) {
  HideMask();
  const Action done = Bind(this, [this, callback] {
    callback();
    Dispose();
  });
  if (!_root) return done();
  // The content takes no more clicks while it leaves, so a button in it cannot start a second
  // close.
  CloseOperation();
  _anim->Close(done);
}

void DialogBase::OnPause(Action callback) { _anim->Pause(std::move(callback)); }
void DialogBase::OnReply(Action callback) { _anim->Reply(std::move(callback)); }
void DialogBase::OnTouchCloseBtn(Ref<MButton>) { CloseSelf(); }

void DialogBase::ShowMask() {
  // The matching DialogClose is sent by Dispose, not by HideMask, so listeners count a dialog
  // until its closing animation has ended.
  if (_isEmitDialogEvent) EventMgr::Emit(events::DialogOpen);
  if (_mask) TweenExtend::TweenFade(_mask, 0, _maskAlpha, kMaskFadeSeconds);
}

void DialogBase::HideMask() {
  if (_mask) Tweens::Fade(_mask, 0, kMaskFadeSeconds);
}

void DialogBase::SetTakesInput(bool takesInput) {
  // Without content there is no canvas group and nothing to lock.
  if (!_canvasGroup) return;
  _canvasGroup->SetInteractable(takesInput);
  _canvasGroup->SetBlocksRaycasts(takesInput);
}

void DialogShow::Fields(FieldList& fields) {
  DialogBase::Fields(fields);
  fields.Add("IsStartOpenSelf", _isStartOpenSelf);
}

void DialogShow::OnFirstFrame() {
  if (_isStartOpenSelf) OpenSelf();
}

}  // namespace shelvora
