// Fits the play area to the part of the ground that the camera shows in the game's rectangle.
#pragma once

#include "engine/scene/rect_node.h"

namespace shelvora {

class Camera;

/// The edges of a box in the world. Forward is the top of the screen, and up is towards the camera.
struct PlayBox {
  float left = 0, right = 0;
  float back = 0, forward = 0;
  float down = 0, up = 0;
};

class BoundaryControl : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Works out the boxes and moves the walls. The camera must look straight down on the world's origin.
  void Init(Ref<Camera> gameCamera, Ref<RectNode> gameRect, bool isHasShape);

  /// Where goods are dropped, and where strays are put back.
  const PlayBox& CreateBox() const { return _createBox; }
  /// What a good must not leave.
  const PlayBox& CorrectBox() const { return _correctBox; }

 private:
  void PlaceWalls(bool isHasShape) const;

  Ref<Node> _leftWallTf, _rightWallTf, _forwardWallTf;
  float _createForwardBoundaryOffset = -2.642004f;
  float _createBackBoundaryOffset = 3.6f;
  float _createLeftBoundaryOffset = 1.6f;
  float _createRightBoundaryOffset = -1.6f;
  float _createUpBoundary = 6;
  float _createDownBoundary = 1;
  float _correctUpBoundary = 12;
  float _correctDownBoundary = 0;

  PlayBox _createBox;
  PlayBox _correctBox;
};

}  // namespace shelvora
