// The root of the level scene: it sets up each level, and owns the controllers that stand around the game.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class Camera;
class Game;
class GameView;
class LevelData;
struct LevelFacts;

class GameMgr : public Component {
 public:
  /// Null outside the level scene.
  static Ref<GameMgr> I() { return _instance; }
  /// Whether there is a level, and its status is Playing.
  static bool IsPlaying();

  void Fields(FieldList& fields) override;

  Ref<shelvora::Game> Game() const { return _game; }
  /// Null until the first level is set up.
  Ref<LevelData> Data() const;
  Ref<Camera> ElementCamera() const { return _elementCamera; }
  /// What analytics is told about the running level.
  LevelFacts Facts() const;

  /// Starts the player's current level again, within this call.
  void Reset() { _Init(/*isReset=*/true); }
  /// Sets up the player's current level over the next frames, and then lifts the black cover.
  void Next() { _Init(/*isReset=*/false); }
  /// After the pause dialog.
  void Continue();
  /// Lets a failed level go on, with the platform emptied and hearts given back.
  void Revive(bool isAd);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void _Init(bool isReset);
  void SetUpLevel(bool isReset);
  void ReportStart() const;

  static inline Ref<GameMgr> _instance;

  Ref<Camera> _elementCamera;
  Ref<shelvora::Game> _game;
  Ref<GameView> _gameView;
  std::shared_ptr<LevelData> _data;
};

}  // namespace shelvora
