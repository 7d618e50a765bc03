// Switch targets that give a text, its outlines or its shadows another colour while not interactable.
//
//     "InteractableSetText": {"color": "#808080"}
//     "InteractableSetOutLine": {"color": "#808080"}
//     "InteractableSetShadow": {"color": "#808080"}
#pragma once

#include "toolkit/switches/interactable_switch.h"

namespace shelvora {

class InteractableSetColorBase : public InteractableSetBase {
 public:
  void Fields(FieldList& fields) override;
  void Interactable(bool bInteractable) override;

 protected:
  /// Has `set` switch between the colour that it has now and the target's.
  void Record(Color colorOld, Callback<void(Color)> set) { _tinted.push_back({colorOld, std::move(set)}); }

 private:
  struct Tinted {
    Color colorOld;
    Callback<void(Color)> set;
  };

  Color _color{0.5f, 0.5f, 0.5f, 1};
  std::vector<Tinted> _tinted;
};

/// Needs a text beside it.
class InteractableSetText : public InteractableSetColorBase {
  void InitSet() override;
};

/// The outline effects beside it, and a text's own outline.
class InteractableSetOutLine : public InteractableSetColorBase {
 protected:
  void InitSet() override;
};

/// The shadows beside it, and the outlines too.
class InteractableSetShadow : public InteractableSetOutLine {
  void InitSet() override;
};

}  // namespace shelvora
