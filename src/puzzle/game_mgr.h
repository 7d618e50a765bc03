// The root of the level scene: it sets up each level, and owns the controllers that stand around the game.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class Camera;
class ComboControl;
class Game;
class GameView;
class HealthControl;
class InsideInterstitialControl;
class LevelData;
class MagnetView;
class PropControl;
class StarControl;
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
  shelvora::ComboControl& ComboControl() const { return *_comboControl; }
  shelvora::PropControl& PropControl() const { return *_propControl; }
  shelvora::StarControl& StarControl() const { return *_starControl; }
  shelvora::HealthControl& HealthControl() const { return *_healthControl; }
  shelvora::InsideInterstitialControl& InsideInterstitialControl() const { return *_insideInterstitialControl; }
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
  void OnTeardown() override;

  void _Init(bool isReset);
  void SetUpLevel(bool isReset);
  void InitControllers();
  void ReportStart() const;

  static inline Ref<GameMgr> _instance;

  Ref<Camera> _elementCamera;
  Ref<MagnetView> _magnetView;
  Ref<shelvora::Game> _game;
  Ref<GameView> _gameView;
  std::shared_ptr<LevelData> _data;
  std::shared_ptr<shelvora::ComboControl> _comboControl;
  std::shared_ptr<shelvora::PropControl> _propControl;
  std::shared_ptr<shelvora::StarControl> _starControl;
  std::shared_ptr<shelvora::HealthControl> _healthControl;
  std::shared_ptr<shelvora::InsideInterstitialControl> _insideInterstitialControl;
};

}  // namespace shelvora
