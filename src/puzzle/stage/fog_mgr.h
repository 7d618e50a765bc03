// Switches on the fog that lies at the bottom of the level.
#pragma once

#include "puzzle/level_singleton.h"

namespace shelvora {

class FogMgr : public LevelSingleton<FogMgr> {
 public:
  void Fields(FieldList& fields) override;

  void Init();

 private:
  Color _transparentCubeColor = kBlack;
};

}  // namespace shelvora
