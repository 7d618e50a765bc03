// The game's one mode: two goods of each model are dropped in a heap, to be paired and put on shelves.
#pragma once

#include "puzzle/game.h"

namespace shelvora {

class BoundaryControl;

class ShelvesGame : public Game {
 public:
  void Fields(FieldList& fields) override;
  void Init(Ref<Camera> gameCamera, Ref<RectNode> gameRect, Ref<RegenerateView> regenerateView, bool isAsyCreate,
            Ref<shelvora::LevelData> data) override;

  /// A random place to drop a good from, local to the pile.
  Vec3 GetPosition() const;
  Vec3 GetPositionLimitMinY(float minY) const;
  static Vec3 GetRandomAngle();

 private:
  void CreateElements(bool isAsyCreate) override;
  void CreateCompleted(ElementList elements) override;
  void DisplayElements() override;
  void StartGame() override;

  Ref<Node> _elementsNode;
  Ref<BoundaryControl> _boundaryControl;
};

}  // namespace shelvora
