// Puts goods that have strayed from the play area back into it, every few seconds of play.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class BoundaryControl;
class Element;

class CorrectControl : public Component {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnUpdate() override;
  void Correct(Element& element) const;

  float _timeInterval = 6;
  Ref<BoundaryControl> _boundaryControl;
  float _duration = 0;
};

}  // namespace shelvora
