/*
 * Runs a busy overlay on one tween sequence: an optional wait until the content is revealed, then
 * an optional wait until the overlay ends and its callback is called. Open reuses a single shared
 * overlay, while Create makes a new one on each call. Both hand over to Show, which first resets
 * what an earlier run may have left. Progress has no effect until Reveal has run.
 */
#include "framework/dialogs/waiting_dialog.h"

#include <fmt/format.h>

#include "engine/core/game_time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text/text.h"

namespace shelvora {
namespace {

constexpr const char* kTemplate = "Prefabs/WaitingDialog";
constexpr float kSpinDegreesPerSecond = 100;

}  // namespace

REGISTER_COMPONENT(WaitingDialog);

Ref<WaitingDialog> WaitingDialog::Open(float fDestroyTime, float fShowTime, Action callback, bool b_destroy) {
  if (!_tempWaitingDialog) _tempWaitingDialog = UIMgr::AddSuperNode<WaitingDialog>(kTemplate);
  _tempWaitingDialog->Show(fDestroyTime, fShowTime, std::move(callback), b_destroy);
  return _tempWaitingDialog;
}

void WaitingDialog::Close() {
  if (_tempWaitingDialog) _tempWaitingDialog->Dispose();
}

Ref<WaitingDialog> WaitingDialog::Create(float fDestroyTime, float fShowTime, Action callback, bool b_destroy) {
  const Ref<WaitingDialog> dialog = UIMgr::AddTopNode<WaitingDialog>(kTemplate);
  dialog->Show(fDestroyTime, fShowTime, std::move(callback), b_destroy);
  return dialog;
}

void WaitingDialog::Fields(FieldList& fields) {
  DialogBase::Fields(fields);
  ADD_FIELDS(fields, _valueTex, _valueObj);
}

void WaitingDialog::Dispose() {
  // The sequence holds the callbacks that would reveal or end this overlay, so it must not run on
  // after disposal.
  _showSeq.Kill();
  // An overlay from Create leaves the shared reference alone; once the shared one is disposed, the
  // next Open builds another.
  if (_tempWaitingDialog == this) _tempWaitingDialog = nullptr;
  DialogBase::Dispose();
}

void WaitingDialog::Show(float fDestroyTime, float fShowTime, Action callback, bool b_destroy) {
  _isCanShow = false;
  _valueObj->SetActive(false);
  Tweens::Kill(MaskGraphic());
  MaskGraphic()->SetAlpha(0);
  Root()->SetActive(false);
  Object()->SetActive(true);
  // An overlay that is used again must also cover the dialogs that were opened since it was made.
  Object()->SetSiblingIndex(Object()->Parent()->ChildCount());

  Tweens::Kill(this);
  _showSeq.Kill();
  _showSeq = Tweens::NewSequence();
  _showSeq.SetId("WaitingDialog_Show");
  // The intervals add up: with fShowTime 2 and fDestroyTime 5 the content appears after 2 seconds
  // and the overlay ends after 7. With a negative fShowTime it ends after 5, never revealed.
  if (fShowTime >= 0) _showSeq.AppendInterval(fShowTime).AppendCallback(Bind(this, &WaitingDialog::Reveal));
  if (fDestroyTime <= 0) return;
  _showSeq.AppendInterval(fDestroyTime).AppendCallback(Bind(this, [this, callback, b_destroy] {
    if (b_destroy) {
      Dispose();
    } else {
      Object()->SetActive(false);
    }
    callback();
  }));
}

void WaitingDialog::Progress(float va) {
  if (!_isCanShow) return;
  _valueObj->SetActive(true);
  // The cast drops the fraction, so 0.456 is shown as 45%.
  _valueTex->SetContent(fmt::format("{0}%", static_cast<int>(va * 100)));
}

// Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.02 seconds
// turns the root by 2 degrees.
void WaitingDialog::OnUpdate() { Root()->Rotate(kForward, -kSpinDegreesPerSecond * Time::Delta()); }

void WaitingDialog::Reveal() {
  _isCanShow = true;
  Root()->SetActive(true);
  ShowMask();
}

}  // namespace shelvora
