// The components of the templates in assets/Host: cards that ask the player one question, and their buttons.
#pragma once

#include "engine/scene/event.h"
#include "engine/ui/image.h"
#include "engine/ui/input/pointer_handlers.h"
#include "engine/ui/text/text.h"

namespace shelvora::host {

/// Its buttons are bound to the handlers Accept and Decline.
class Card : public Component {
 public:
  void Fields(FieldList& fields) override;

  void SetMessage(std::string text) { _message->SetContent(std::move(text)); }
  /// What the card is about, on cards that name it.
  void SetSubject(std::string text);
  void Accept() { Close(true); }
  void Decline() { Close(false); }

  /// Called once.
  Callback<void(bool accepted)> onClosed;

 protected:
  void OnCreate() override;
  void Close(bool accepted);

 private:
  Ref<Node> _panel;
  Ref<Text> _message;
  Ref<Text> _subject;
};

/// Closing it accepts once its time has run, and declines before.
class TimedCard : public Card {
 public:
  void Fields(FieldList& fields) override;

  void Dismiss() { Close(IsOver()); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  bool IsOver() const { return _elapsed >= _seconds; }
  void Refresh();

  float _seconds = 0;
  Ref<Node> _whileRunning;
  Ref<Node> _whenOver;
  Ref<Image> _progress;
  Ref<Text> _secondsLeft;
  float _elapsed = 0;
};

class CardButton : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler,
                   public CancelHandler {
 public:
  void Fields(FieldList& fields) override;

  void OnPointerDown(const PointerEvent& /*event*/) override { SetPressed(true); }
  void OnPointerUp(const PointerEvent& /*event*/) override { SetPressed(false); }
  void OnCancel(const PointerEvent& /*event*/) override { SetPressed(false); }
  void OnPointerClick(const PointerEvent& /*event*/) override { _onClick(); }

 private:
  void SetPressed(bool pressed);

  Event<> _onClick;
};

}  // namespace shelvora::host
