// The busy overlay: it takes all input at once, and can show a spinner after a while.
#pragma once

#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"

namespace shelvora {

class Text;

class WaitingDialog : public DialogBase {
 public:
  /// Shows the one shared overlay, on the super layer; see Show. A second call replaces the first's timing.
  static Ref<WaitingDialog> Open(float fDestroyTime = -1, float fShowTime = -1, Action callback = {},
                                 bool b_destroy = false);
  /// Ends the shared overlay at once, without its callback.
  static void Close();
  /// Shows an overlay of the caller's own, on the top layer.
  static Ref<WaitingDialog> Create(float fDestroyTime = -1, float fShowTime = -1, Action callback = {},
                                   bool b_destroy = false);

  void Fields(FieldList& fields) override;
  void Dispose() override;

  /// Becomes visible after `fShowTime` seconds, or never if that is negative. If `fDestroyTime` is positive, it
  /// ends that much later and calls `callback`: with `b_destroy` it is disposed, otherwise only deactivated,
  /// which leaves it on the stack.
  void Show(float fDestroyTime, float fShowTime, Action callback, bool b_destroy);
  /// Writes a share from 0 to 1 as a percentage, once the overlay is visible.
  void Progress(float va);

 private:
  void OnUpdate() override;
  void Reveal();

  static inline Ref<WaitingDialog> _tempWaitingDialog;

  Ref<Text> _valueTex;
  Ref<Node> _valueObj;
  bool _isCanShow = false;
  Sequence _showSeq;
};

}  // namespace shelvora
