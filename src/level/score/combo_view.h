// The combo's text, and the bar that shows how much of its window is left.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class Image;
class MText;

class ComboView : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// No text, and an empty bar.
  void Init();
  void SetComboNumber(int number);
  /// From 1, a fresh window, to 0.
  void SetProgress(float value);
  void ClearText();

 private:
  void OnTeardown() override { StopPop(); }
  void StopPop();

  Ref<MText> _comboTex;
  Ref<Image> _barImg;
};

}  // namespace shelvora
