// Components that hide objects while dialogs that announce themselves are open.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

/// Hides at the first opening, and shows again when the last dialog is disposed. Objects that are inactive at
/// the start are left alone.
class DialogEvents : public Component {
 public:
  void Fields(FieldList& fields) override;

 protected:
  void OnCreate() override;
  void OnTeardown() override;
  virtual void OnHide() = 0;
  virtual void OnShow() = 0;

  std::vector<Ref<Node>> _temp;

 private:
  void CountOpening();
  void CountClosing();

  int _counter = 0;
};

class DialogEvent_Fade : public DialogEvents {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnHide() override;
  void OnShow() override;

  float _duration = 0.2f;
};

class DialogEvent_ShowHide : public DialogEvents {
  void OnHide() override;
  void OnShow() override;
};

}  // namespace shelvora
