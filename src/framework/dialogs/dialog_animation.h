// How dialogs come and go. A dialog uses the animation on its own object, or else the ordinary one.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace shelvora {

class DialogBase;

/// Each step calls its callback when it has ended; here that is at once.
class DialogAnimation : public Component {
 public:
  virtual void Init(Ref<DialogBase> dialog) { _dialog = dialog; }
  virtual void Open(Action callback) { callback(); }
  virtual void Close(Action callback) { callback(); }
  virtual void Pause(Action callback) { callback(); }
  virtual void Reply(Action callback) { callback(); }

 protected:
  Tween FadeContent(float alpha, float seconds) const;
  /// A sequence that takes the place of this animation's running one.
  Sequence RestartSequence() const;

  Ref<DialogBase> _dialog;
};

/// Fades in and out.
class DialogGradualChangeAnimation : public DialogAnimation {
 public:
  void Open(Action callback) override { Reply(std::move(callback)); }
  void Close(Action callback) override { Pause(std::move(callback)); }
  void Pause(Action callback) override;
  void Reply(Action callback) override;
};

/// Also drops in from above with a small bounce, and leaves the same way.
class DialogOrdinaryAnimation : public DialogGradualChangeAnimation {
 public:
  void Init(Ref<DialogBase> dialog) override;
  void Open(Action callback) override;
  void Close(Action callback) override;

 private:
  /// The content's local position at this height above its resting place.
  Vec3 Above(float height) const;

  Vec3 _originalPosition{0};
};

/// Unfolds, stays a moment, floats away, and closes its dialog.
class DialogToastAnimation : public DialogAnimation {
 public:
  void Fields(FieldList& fields) override;
  void Init(Ref<DialogBase> dialog) override;
  void Open(Action callback) override;

 private:
  float _fWaitingTime = 1;
};

}  // namespace shelvora
