// Fits the play area to the part of the ground that the camera shows in the game's rectangle.
#pragma once

#include "engine/scene/rect_node.h"

namespace shelvora {

class Camera;

/// Its boundaries are in the world. Forward is the top of the screen, and up is towards the camera.
class BoundaryControl : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Works out the boxes and moves the walls. The camera must look straight down on the world's origin.
  void Init(Ref<Camera> gameCamera, Ref<RectNode> gameRect, bool isHasShape);

  // The box that a good must not leave.
  float CorrectLeftBoundary() const { return -_halfWidth; }
  float CorrectRightBoundary() const { return _halfWidth; }
  float CorrectBackBoundary() const { return _back; }
  float CorrectForwardBoundary() const { return _forward; }
  float CorrectDownBoundary() const { return _correctDownBoundary; }
  float CorrectUpBoundary() const { return _correctUpBoundary; }

  // The box within it where goods are dropped, and where strays are put back.
  float CreateLeftBoundary() const { return -_halfWidth + _createLeftBoundaryOffset; }
  float CreateRightBoundary() const { return _halfWidth + _createRightBoundaryOffset; }
  float CreateBackBoundary() const { return _back + _createBackBoundaryOffset; }
  float CreateForwardBoundary() const { return _forward + _createForwardBoundaryOffset; }
  float CreateDownBoundary() const { return _createDownBoundary; }
  float CreateUpBoundary() const { return _createUpBoundary; }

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

  // The ground that is seen in the game's rectangle.
  float _halfWidth = 0;
  float _back = 0;
  float _forward = 0;
};

}  // namespace shelvora
