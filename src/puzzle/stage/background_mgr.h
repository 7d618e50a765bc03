// The picture behind the pile, which changes with the level and turns gloomy while the level is lost.
#pragma once

#include "puzzle/game_status.h"
#include "puzzle/level_singleton.h"

namespace shelvora {

class LevelData;
class MeshRenderer;

class BackgroundMgr : public LevelSingleton<BackgroundMgr> {
 public:
  void Fields(FieldList& fields) override;

  void Init(const LevelData& data);
  /// From 0, the normal look, to 1, that of a lost level.
  void ChangeBackTexture(float value);
  /// Darkens by steps over the last five seconds of a countdown.
  void _ResidueGameTime(int residueTime);

 private:
  void OnCreate() override;
  void _GameFail(bool isTimeout);
  void _GameStatusChange(GameStatus status);
  void _DirectBackTexture(bool isChange);

  Ref<MeshRenderer> _meshRenderer;
  bool _isChangedBackTexture = false;
};

}  // namespace shelvora
