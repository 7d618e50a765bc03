// Gives the level's camera its clear colour.
#pragma once

#include "puzzle/level_singleton.h"

namespace shelvora {

class Camera;

class CameraMgr : public LevelSingleton<CameraMgr> {
 public:
  void Fields(FieldList& fields) override;

  void Init();
  Ref<Camera> UseCamera() const { return _useCamera; }

 private:
  Ref<Camera> _useCamera;
  Color _transparentCubeColor = kBlack;
};

}  // namespace shelvora
