// Fades an object together with all below it, and decides whether they take touches.
//
//     "CanvasGroup": {"alpha": 1, "interactable": true, "blocksRaycasts": true}
#pragma once

#include "engine/ui/canvas.h"

namespace shelvora {

class CanvasGroup : public CanvasFilter {
 public:
  void Fields(FieldList& fields) override;

  /// At 0 nothing is drawn, but touches still hit.
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = glm::clamp(alpha, 0.f, 1.f); }
  /// While false, toggles and input fields ignore the touches that hit them.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// While false, touches pass through to what lies behind.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  void Narrow(CanvasState& state) const override;

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace shelvora
