/*
 * Fades a full cover in and out by driving the alpha of its canvas group. EnterGame and Show each
 * make a new cover and continue once it is opaque; Hide works on whichever cover registered itself
 * last in `_newest`.
 */
#include "framework/dialogs/black_cut_dialog.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "framework/views/scene_mgr.h"
#include "toolkit/tween/tween_extend.h"

namespace shelvora {
namespace {

constexpr const char* kTemplate = "BlackCutDialog";
constexpr float kFadeSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(BlackCutDialog);

void BlackCutDialog::EnterGame(Action callback) {
  UIMgr::AddSuperNode<BlackCutDialog>(kTemplate)->JumpScene(std::move(callback));
}

void BlackCutDialog::Show(Action callback) {
  UIMgr::AddSuperNode<BlackCutDialog>(kTemplate, false, /*addQueue=*/false)->Open(std::move(callback));
}

void BlackCutDialog::Hide(Action callback) {
  if (_newest) {
    _newest->Close(std::move(callback));
  } else {
    callback();
  }
}

void BlackCutDialog::Fields(FieldList& fields) {
  UIBase::Fields(fields);
  ADD_FIELDS(fields, _group);
}

void BlackCutDialog::JumpScene(Action callback) {
  // The scene is prepared before the fade starts, but loaded only when the cover is opaque, so the
  // switch itself is not seen.
  SceneMgr::Prepare("GameScene");
  Open(Bind(this, [callback] { SceneMgr::LoadScene3D("GameScene", callback); }));
}

void BlackCutDialog::Open(Action callback) { Fade(0, 1, std::move(callback)); }

void BlackCutDialog::Close(Action callback) {
  Fade(1, 0, Bind(this, [this, callback] {
         // The callback comes first, while the cover still exists.
         callback();
         CloseSelf();
       }));
}

void BlackCutDialog::OnCreate() {
  _newest = this;
  _group->SetAlpha(0);
}

void BlackCutDialog::Fade(float from, float to, Action completed) {
  // An opening fade may still be running when the cover is closed; without this both would set the
  // alpha.
  Tweens::Kill(_group);
  TweenExtend::TweenCounter(_group, from, to, kFadeSeconds, Bind(_group, &CanvasGroup::SetAlpha))
      .OnComplete(std::move(completed));
}

}  // namespace shelvora
