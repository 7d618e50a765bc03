/*
 * Runs a level's status and its stock of goods. Set-up goes from InitData through CreateCompleted,
 * which stores the goods in waves and displays them, to StartGame. Pause events and other status
 * requests pass through ModifyGameStatus, which emits GameStatusChange for those it accepts.
 */
#include "puzzle/game.h"

#include "engine/core/game_time.h"
#include "engine/tween/tweens.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/events/event_mgr.h"
#include "level/guides/rotate_guide_mgr.h"
#include "puzzle/goods/element_create_control.h"
#include "puzzle/rules/regenerate_view.h"
#include "puzzle/touch/finger_touch_mgr.h"

namespace shelvora {

void Game::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _createControl);
}

bool Game::ModifyGameStatus(GameStatus status, bool isForce) {
  // Refused even when forced: None is set only by _ClearGameStatus, which announces nothing.
  if (status == GameStatus::None) return false;
  if (!isForce && !Admit(status)) return false;
  _status = status;
  EventMgr::Emit(events::GameStatusChange, status);
  return true;
}

// Outside a pause only Playing admits requests. Two pauses in a row set Waiting and then
// `_waitingNumber` to 1; the first resume brings it back to 0 and is refused, and the second is
// admitted.
bool Game::Admit(GameStatus status) {
  if (_status != GameStatus::Waiting) return _status == GameStatus::Playing;
  if (status == GameStatus::Waiting) {
    ++_waitingNumber;
    return false;
  }
  if (status == GameStatus::Playing && _waitingNumber > 0) {
    --_waitingNumber;
    return false;
  }
  return true;
}

void Game::RemoveElements(const ElementList& elements) {
  if (elements.empty()) return;
  _elementsData.Remove(elements);
  // Tested first, because with no goods left none are displayed either, and there is no next wave
  // to load.
  if (_elementsData.Elements().empty()) {
    _victoryControl.JudgeVictory(false);
  } else if (_elementsData.DisplayedElementsId().empty()) {
    _regenerateView->PlayLoadNextWaveAnim(Bind(this, &Game::DisplayElements));
  }
}

void Game::Destroy() {
  _elementsData.Clear();
  Object()->Destroy();
}

void Game::OnCreate() {
  // FailControl() dereferences this optional, so it must not be called before OnCreate.
  _failControl.emplace();
  EventMgr::On(events::GamePause, Bind(this, &Game::_GamePause));
}

void Game::OnUpdate() {
  if (_status != GameStatus::Playing) return;
  _internalTiming += Time::Delta();
  if (_internalTiming < 1) return;
  EventMgr::Emit(events::GameTimeChange, static_cast<int>(_internalTiming));
  _internalTiming = 0;
}

void Game::OnTeardown() {
  Tweens::Kill(this);
  _elementsData.Clear();
}

void Game::InitData(Ref<RegenerateView> regenerateView, Ref<shelvora::LevelData> data) {
  _regenerateView = regenerateView;
  _levelData = data;
  _ClearGameStatus();
  // Pauses still counted from an earlier level would swallow as many resumes in this one.
  _waitingNumber = 0;
  _elementsData.Init();
}

void Game::CreateCompleted(ElementList elements) {
  WaveDivision(elements);
  DisplayElements();
  BlackCutDialog::Hide();
}

void Game::StartGame() {
  // InitData left the status at None, from which Admit accepts nothing, so the start has to be
  // forced.
  ModifyGameStatus(GameStatus::Playing, /*isForce=*/true);
  RotateGuideMgr::Instance()->CheckGuide();
  FingerTouchMgr::Instance()->ModifyRaycastMask(PickMode::Normal);
}

// Moves the goods into the data and leaves the caller's list empty.
void Game::WaveDivision(ElementList& elements) { _elementsData.AddWaveElements(std::exchange(elements, {})); }

void Game::_GamePause(bool pause, const std::string& /*reason*/) {
  ModifyGameStatus(pause ? GameStatus::Waiting : GameStatus::Playing);
}

}  // namespace shelvora
