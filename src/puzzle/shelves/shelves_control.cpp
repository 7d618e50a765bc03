/*
 * Keeps a row of random shelves and a cursor for the place that takes the next pair. Init builds
 * shelves until their places suffice, and MoveNext steps the cursor and slides the row once the
 * count of shelved goods shows the current shelf to be full. The effects find their place by the
 * same cursor. Looking up the current shelf throws while the row is empty, so Init must have built
 * one first.
 */
#include "puzzle/shelves/shelves_control.h"

#include "data/config/config_manager.h"
#include "framework/res_mgr.h"
#include "puzzle/content/level_error.h"
#include "puzzle/game.h"
#include "puzzle/game_mgr.h"
#include "puzzle/goods/config.h"
#include "puzzle/shelves/shelves_view.h"
#include "toolkit/collections/list_extend.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/tween/tween_extend.h"

namespace shelvora {
namespace {

const Vec3 kShelfSpacing{9, 0, 0};
constexpr float kSlideSeconds = 0.8f;

Ref<ShelvesView> CreateRandomShelf(Ref<Node> parentNode) {
  if (ConfigManager::cfgShelvesShape.empty()) throw LevelError("cfgShelvesShape", 0);
  const cfgShelvesShape row = ListExtend::Random(ConfigManager::cfgShelvesShape);
  Ref<ShelvesView> shelf;
  Errors::Guard("loading", [&] { shelf = ResMgr::LoadRes<ShelvesView>(row.Prefab, parentNode); });
  // A shelf without places has to be refused, since the loop in Init would add such shelves
  // without ever getting nearer to its count.
  if (!shelf || shelf->GetCount() == 0) throw LevelError("cfgShelvesShape", row.id);
  return shelf;
}

}  // namespace

void ShelvesControl::Init(int allModelCount, Ref<Node> parentNode) {
  _currentShelvesViewIndex = _shelvesCursor = _collectedCount = 0;
  DestroyShelves();
  // For 7 pairs and shelves of 3 places, the count goes 3, 6, 9 and stops after three shelves,
  // shifted by 0, 9 and 18 along x. For 0 pairs the row stays empty.
  for (int places = 0; places < allModelCount; places += _shelvesViews.back()->GetCount()) {
    const Vec3 offset = kShelfSpacing * static_cast<float>(_shelvesViews.size());
    const Ref<Node> shelf = _shelvesViews.emplace_back(CreateRandomShelf(parentNode))->Object();
    shelf->SetLocalPosition(shelf->LocalPosition() + offset);
  }
}

void ShelvesControl::DestroyShelves() {
  for (const Ref<ShelvesView>& shelf : std::exchange(_shelvesViews, {})) {
    if (shelf) ComponentExtend::DestroySelf(shelf);
  }
}

Ref<Node> ShelvesControl::GetCurrentShelvesTransform() const {
  return GetCurrentShelves()->GetShelvesTransform(_shelvesCursor);
}

void ShelvesControl::MoveNext() {
  ++_shelvesCursor;
  // Counted in goods over the whole level, two to a pair: a first shelf of 3 places is full at 6,
  // and a second of 4 places at 6 + 8 = 14.
  const int countWhenFull = _collectedCount + Config::MergeCountNeed * GetCurrentShelves()->GetCount();
  if (std::ssize(GameMgr::I()->Game()->ElementsData().ShelveElements()) < countWhenFull) return;
  _shelvesCursor = 0;
  if (GetCurrentShelves() == _shelvesViews.back()) return;

  _collectedCount = countWhenFull;
  ++_currentShelvesViewIndex;
  // All shelves move by one spacing, so the next one arrives where the current one stood.
  for (const Ref<ShelvesView>& shelf : _shelvesViews) {
    Tweens::LocalMoveBy(shelf->Object(), -kShelfSpacing, kSlideSeconds);
  }
}

void ShelvesControl::PlayParticleInCurrentShelves(float delay) {
  const Ref<ShelvesView> shelf = GetCurrentShelves();
  // The place is copied now, because the cursor may have moved on by the time the delay is over.
  const Action play = Bind(shelf, [shelf, place = _shelvesCursor] { shelf->PlayParticle(place); });
  if (delay > 0) {
    TweenExtend::DelayCall(shelf, delay, play);
  } else {
    play();
  }
}

void ShelvesControl::PlayParticleInLastShelves() const {
  if (_shelvesCursor > 0) {
    GetCurrentShelves()->PlayParticle(_shelvesCursor - 1);
  } else if (_currentShelvesViewIndex > 0) {
    // With the cursor at 0, the place before it is the final one of the previous shelf.
    const Ref<ShelvesView> previous = _shelvesViews[_currentShelvesViewIndex - 1];
    previous->PlayParticle(previous->GetCount() - 1);
  }
}

}  // namespace shelvora
