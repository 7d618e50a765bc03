// The black cover that fades in before a scene changes, and out after it.
#pragma once

#include "framework/views/ui_mgr.h"

namespace shelvora {

class CanvasGroup;

class BlackCutDialog : public UIBase {
 public:
  /// The cover made last, while it exists.
  static Ref<BlackCutDialog> I() { return _newest; }

  /// Covers the screen and loads the level scene; `callback` runs when the switch is complete. The cover stays,
  /// on the dialog stack, until Hide.
  static void EnterGame(Action callback = {});
  /// Covers the screen, without joining the dialog stack, then calls `callback`.
  static void Show(Action callback = {});
  /// Lifts the newest cover, then calls `callback`; at once if there is none.
  static void Hide(Action callback = {});

  void Fields(FieldList& fields) override;

  void JumpScene(Action callback = {});
  void Open(Action callback = {});
  void Close(Action callback = {});

 private:
  void OnCreate() override;
  void Fade(float from, float to, Action completed);

  static inline Ref<BlackCutDialog> _newest;

  Ref<CanvasGroup> _group;
};

}  // namespace shelvora
