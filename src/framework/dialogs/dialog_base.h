// The base of every dialog: a dimming mask, an open and a close animation, and an input lock meanwhile.
#pragma once

#include "framework/views/ui_mgr.h"

namespace shelvora {

class CanvasGroup;
class DialogAnimation;
class Graphic;
class MButton;

/// A subclass's static Create adds its template to the stack, fills it and calls OpenSelf. A subclass that
/// overrides Fields, OnCreate or OnTeardown calls this class's first.
class DialogBase : public UIBase {
 public:
  void Fields(FieldList& fields) override;

  void OpenSelf() override { OnOpen(); }
  void CloseSelf() override { OnClose(); }
  void Dispose() override;

  /// `callback` runs when the dialog has opened, before the stored open callback.
  void OnOpen(Action callback = {});
  /// `callback` runs when the dialog has closed, just before it is disposed.
  void OnClose(Action callback = {});
  /// Fade the content away and back, without closing.
  void OnPause(Action callback = {});
  void OnReply(Action callback = {});
  void OnTouchCloseBtn(Ref<MButton> button);

  /// Runs at the end of every opening.
  void SetOpenCallback(Action callback) { _openCallback = std::move(callback); }
  /// Runs when the dialog is disposed.
  void SetCloseCallback(Action callback) { _closeCallback = std::move(callback); }
  /// Whether opening and disposal are announced on the event bus.
  void SetEmitDialogEvent(bool open) { _isEmitDialogEvent = open; }

  void ShowMask();
  void HideMask();
  /// Lock and unlock the content's input.
  void CloseOperation() { SetTakesInput(false); }
  void OpenOperation() { SetTakesInput(true); }

  /// The content that animates. A dialog without one opens and closes at once.
  Ref<Node> Root() const { return _root; }
  Ref<CanvasGroup> RootGroup() const { return _canvasGroup; }

 protected:
  void OnCreate() override;
  void OnTeardown() override;
  Ref<Graphic> MaskGraphic() const { return _mask; }

 private:
  void SetTakesInput(bool takesInput);

  Ref<Node> _root;
  float _maskAlpha = 0.8f;
  bool _isEmitDialogEvent = false;

  Ref<CanvasGroup> _canvasGroup;
  Ref<DialogAnimation> _anim;
  Ref<Graphic> _mask;
  Action _openCallback;
  Action _closeCallback;
};

/// A plain dialog, which can open itself in its first frame.
class DialogShow : public DialogBase {
 public:
  void Fields(FieldList& fields) override;

 protected:
  void OnFirstFrame() override;

 private:
  bool _isStartOpenSelf = false;
};

}  // namespace shelvora
