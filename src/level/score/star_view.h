// The star counter of the top bar, and the stars that fly to it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace shelvora {

class MText;

class StarView : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Cancels the stars that are under way; they never land.
  void Init();
  void SetStarNumber(int number);
  /// Flies a star for each of `numbers` from a position in the interface's world, one shortly after the other.
  /// `callback` hears each star's number as it lands.
  void FlyStar(float duration, std::vector<int> numbers, Vec3 position, Callback<void(int)> callback);

 private:
  void OnTeardown() override;
  Routine Launch(float duration, std::vector<int> numbers, Vec3 start, Callback<void(int)> callback);
  void Land(Ref<Node> star);
  Ref<Node> _GetStar();

  Ref<Node> _iconTf;
  Ref<Node> _rootNode;  // the icon's parent, in whose space the stars fly
  Ref<MText> _valueTex;
  Asset<Template> _starTemplate;
  Ref<Node> _starParentNode;
  std::vector<Ref<Node>> _stars;  // an inactive one is free
};

}  // namespace shelvora
