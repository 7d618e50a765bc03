// A running level: its status, its clock, its goods, and the steps in which it is set up.
#pragma once

#include "engine/scene/rect_node.h"
#include "puzzle/game_status.h"
#include "puzzle/goods/elements_data.h"
#include "puzzle/rules/fail_control.h"
#include "puzzle/rules/victory_control.h"

namespace shelvora {

class Camera;
class ElementCreateControl;
class LevelData;
class RegenerateView;

class Game : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Sets up one level. `gameRect` is the part of the screen that the pile may fill. Unless `isAsyCreate`, play has
  /// started when this returns.
  virtual void Init(Ref<Camera> gameCamera, Ref<RectNode> gameRect, Ref<RegenerateView> regenerateView,
                    bool isAsyCreate, Ref<shelvora::LevelData> data) = 0;

  GameStatus Status() const { return _status; }
  /// Requests a status, and tells whether it was accepted and announced. Pauses nest: play resumes with the request
  /// that balances the first. Only a forced request starts a level or leaves its end.
  bool ModifyGameStatus(GameStatus status, bool isForce = false);

  /// Takes goods out of the level for good. Removing the last ones wins it.
  virtual void RemoveElements(const ElementList& elements);

  shelvora::ElementsData& ElementsData() { return _elementsData; }
  shelvora::FailControl& FailControl() { return *_failControl; }
  shelvora::VictoryControl& VictoryControl() { return _victoryControl; }
  Ref<ElementCreateControl> CreateControl() const { return _createControl; }
  Ref<shelvora::LevelData> LevelData() const { return _levelData; }

  /// Ends the game's object, and its goods with it.
  void Destroy();
  void ModifyParent(Ref<Node> node, bool worldPositionStays) { Object()->SetParent(node, worldPositionStays); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTeardown() override;

  // The steps of a set-up, in order.
  virtual void InitData(Ref<RegenerateView> regenerateView, Ref<shelvora::LevelData> data);
  virtual void CreateElements(bool isAsyCreate) = 0;
  virtual void CreateCompleted(ElementList elements);
  virtual void DisplayElements() = 0;
  virtual void StartGame();

 private:
  /// Also counts the pauses within a pause.
  bool Admit(GameStatus status);
  void WaveDivision(ElementList& elements);
  void _GamePause(bool pause, const std::string& reason);
  void _ClearGameStatus() { _status = GameStatus::None; }

  GameStatus _status = GameStatus::None;
  shelvora::ElementsData _elementsData;
  std::optional<shelvora::FailControl> _failControl;
  shelvora::VictoryControl _victoryControl;
  Ref<ElementCreateControl> _createControl;
  Ref<shelvora::LevelData> _levelData;
  int _waitingNumber = 0;
  Ref<RegenerateView> _regenerateView;
  float _internalTiming = 0;
};

}  // namespace shelvora
