// Gives an object the size that its text, image or layout group asks for.
//
//     "ContentSizeFitter": {"horizontalFit": "Unconstrained", "verticalFit": "PreferredSize"}
#pragma once

#include "engine/ui/layout/layout.h"

namespace shelvora {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
ENUM_NAMES(FitMode, Unconstrained, MinSize, PreferredSize)

class ContentSizeFitter : public LayoutController {
 public:
  void Fields(FieldList& fields) override;

  FitMode Mode(int axis) const { return axis == 0 ? _horizontalFit : _verticalFit; }
  bool SetLayout(int axis) override;

 protected:
  /// Asked only for an axis that is not unconstrained.
  virtual float FittedSize(int axis) const;
  /// The object has been resized along the axis: once after enabling, then whenever the fitted size changes.
  virtual void OnFitted(int /*axis*/) {}
  void OnEnable() override;

 private:
  FitMode _horizontalFit = FitMode::Unconstrained;
  FitMode _verticalFit = FitMode::Unconstrained;
  std::array<std::optional<float>, 2> _fitted;
};

}  // namespace shelvora
