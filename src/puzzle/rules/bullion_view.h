// A label for the gold bars that are collected in a level.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class MText;

class BullionView : public Component {
 public:
  void Fields(FieldList& fields) override;

  void Init(bool isOpen) { _rootNode->SetActive(isOpen); }
  void SetBullionNumber(int number);

 private:
  Ref<Node> _rootNode;
  Ref<MText> _valueTex;
};

}  // namespace shelvora
