/*
 * Turns awards into flights and counts each star only when it lands. Both kinds of award become a
 * list of numbers for AddByAnim, which raises the in-flight count, hands the view a landing
 * callback and lets that callback raise the stored total. The in-flight count is shared by all
 * batches.
 */
#include "level/score/star_control.h"

#include <algorithm>

#include "data/records/db.h"
#include "engine/render/camera.h"
#include "level/score/star_view.h"
#include "puzzle/game.h"
#include "puzzle/game_mgr.h"

namespace shelvora {
namespace {

constexpr float kComboFlightSeconds = 1;
constexpr float kHealthFlightSeconds = 0.6f;

std::vector<int> SingleStars(int count) { return std::vector<int>(count, 1); }

void ShowVictoryIfWon() {
  if (GameMgr::I()) GameMgr::I()->Game()->VictoryControl().ShowVictoryDialog();
}

}  // namespace

void StarControl::Init(Ref<Camera> gameCamera, Ref<StarView> view) {
  _gameCamera = gameCamera;
  _view = view;
  // Comes before the resets, so that no earlier flight can land on the new count and total.
  _view->Init();
  _animNumber = 0;
  Set(0);
}

void StarControl::Set(int value) {
  DB::User().SetSumStarLevel(value);
  _view->SetStarNumber(value);
}

void StarControl::_Add(int number) { Set(DB::User().SumStarLevel() + number); }

void StarControl::AddComboStars(int number, Vec3 position) {
  const Vec3 onScreen = _gameCamera->WorldToScreen(position);
  const Ref<Camera> uiCamera = Camera::Main();
  const Vec3 start = uiCamera ? uiCamera->ScreenToWorld(onScreen) : onScreen;
  AddByAnim(kComboFlightSeconds, SingleStars(number), start, {}, &ShowVictoryIfWon);
}

void StarControl::AddHealthStars(int residueHealth, Vec3 position, Callback<void(int)> callback, Action completed) {
  if (residueHealth <= 0) return completed();
  const Action dropHeart = Unowned([hearts = residueHealth, callback]() mutable {
    hearts = std::max(0, hearts - 1);
    callback(hearts);
  });
  // Two hearts give three stars, and `callback` hears 1, 0 and 0: the extra star is why the count
  // stops at 0.
  AddByAnim(kHealthFlightSeconds, SingleStars(residueHealth + 1), position, dropHeart, std::move(completed));
}

void StarControl::AddByAnim(float duration, std::vector<int> numbers, Vec3 position, Action callback,
                            Action completed) {
  // The whole batch counts before its first launch. If 3 stars are followed by 2, the count is 5,
  // and `completed` waits for the fifth landing.
  _animNumber += static_cast<int>(numbers.size());
  const auto land = Bind(this, [this, callback, completed](int number) {
    _Add(number);
    _animNumber = std::max(0, _animNumber - 1);
    callback();
    if (_animNumber == 0) completed();
  });
  _view->FlyStar(duration, std::move(numbers), position, land);
}

}  // namespace shelvora
