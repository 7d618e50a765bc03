// One shelf: its places, each for a pair.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class ShelvesView : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// In the order in which they fill.
  const std::vector<Ref<Node>>& Positions() const { return _positions; }
  Ref<Node> GetShelvesTransform(int index) const { return _positions.at(index); }
  int GetCount() const { return static_cast<int>(_positions.size()); }
  /// Plays the effect that lies at or below the place, if there is one.
  void PlayParticle(int index) const;

 private:
  std::vector<Ref<Node>> _positions;
};

}  // namespace shelvora
