// The button of every screen.
//
//     "MButton": {"onClick": "ClickHome", "tfRoot": "", "mInteractable": true, "mPenetrate": false,
//                 "bPlaySound": true, "sSoundName": "button"}
#pragma once

#include "engine/scene/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input/pointer_handlers.h"
#include "framework/data_base.h"

namespace shelvora {

/// Touches hit the graphic or collider of `tfRoot`, which is the button's own object unless given. An ITweenModule
/// beside the button plays its press, and the switch targets on and below it show whether it is interactable.
class MButton : public Component,
                public PointerClickHandler,
                public PointerDownHandler,
                public PointerUpHandler,
                public CancelHandler {
 public:
  using VoidDelegate = Event<Ref<MButton>>;
  /// One that takes no argument serves too.
  using Listener = VoidDelegate::Listener;

  void Fields(FieldList& fields) override;

  bool Interactable() const { return _mInteractable; }
  /// Applies the state even when it is the current one. A button that is to answer unclicks must have its
  /// AddUnClick first, or touches no longer hit it.
  void SetInteractable(bool interactable);

  Ref<Node> Root() const { return _tfRoot ? _tfRoot : Object(); }
  Ref<Graphic> GetGraphic() const { return Root()->GetComponent<Graphic>(); }
  /// The payload beside the button, or null.
  Ref<DataBase> Data() const { return GetComponent<DataBase>(); }

  void AddClick(Listener listener) { _onClick.Add(std::move(listener)); }
  /// An unclick is a click while the button is not interactable.
  void AddUnClick(Listener listener);
  void AddDown(Listener listener) { _onDown.Add(std::move(listener)); }
  void AddUp(Listener listener) { _onUp.Add(std::move(listener)); }
  void RemoveClick(const Listener& listener) { _onClick.Remove(listener); }
  void RemoveUnClick(const Listener& listener);
  void RemoveDown(const Listener& listener) { _onDown.Remove(listener); }
  void RemoveUp(const Listener& listener) { _onUp.Remove(listener); }

  /// Clicks as the player would: tells the tutorials, plays the sound, calls the listeners. False when refused.
  bool ClickSelf();
  void UnClickSelf();

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnCancel(const PointerEvent& event) override { OnPointerUp(event); }

  Event<bool> EventInteractable;
  bool bPlaySound = true;

 protected:
  void OnCreate() override;
  void OnDisable() override { ReleasePress(); }
  void OnTeardown() override;

 private:
  void Accept(const VoidDelegate& listeners);
  void ReleasePress();

  Ref<Node> _tfRoot;
  bool _mPenetrate = false;
  bool _mInteractable = true;
  std::string _sSoundName = "button";
  VoidDelegate _onClick;
  VoidDelegate _onDown;
  VoidDelegate _onUp;
  std::optional<VoidDelegate> _onUnClick;
  Ref<PointerDownHandler> _anotherPointDown;
  bool _bTweenDownPlay = false;
};

}  // namespace shelvora
