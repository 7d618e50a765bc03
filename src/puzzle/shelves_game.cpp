/*
 * Builds the heap of goods and opens play. Init straightens the pile, fits the boundaries and has
 * the goods created, at once or asynchronously; both ways end in CreateCompleted, which gives each
 * good a side and passes them to the base class. DisplayElements drops one wave at random places
 * and angles and goes on to StartGame, which decides what can be picked while a guide runs.
 */
#include "puzzle/shelves_game.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "level/guides/guide_mgr.h"
#include "level/guides/prop_guid_mgr.h"
#include "puzzle/content/level_data.h"
#include "puzzle/goods/config.h"
#include "puzzle/goods/element_create_control.h"
#include "puzzle/stage/boundary_control.h"
#include "puzzle/touch/finger_touch_mgr.h"

namespace shelvora {
namespace {

constexpr float kSelectedScale = 1.1f;
constexpr float kDefaultScale = 1;

// Draws in whole tenths, with the bounds cut towards zero: -1.25 and 2.48 become -12 and 24, so
// the result lies between -1.2 and 2.4.
float RandomTenth(float from, float to) {
  return static_cast<float>(Random::Range(static_cast<int>(from * 10), static_cast<int>(to * 10))) / 10;
}

float RandomDegree() { return static_cast<float>(Random::Range(0, 360)); }

void AllowAllPicks() { FingerTouchMgr::Instance()->ModifyRaycastMask(PickMode::Normal); }

}  // namespace

REGISTER_COMPONENT(ShelvesGame);

void ShelvesGame::Fields(FieldList& fields) {
  Game::Fields(fields);
  ADD_FIELDS(fields, _elementsNode, _boundaryControl);
}

void ShelvesGame::Init(Ref<Camera> gameCamera, Ref<RectNode> gameRect, Ref<RegenerateView> regenerateView,
                       bool isAsyCreate, Ref<shelvora::LevelData> data) {
  Tweens::Kill(this);
  Config::Init(kSelectedScale, kDefaultScale);
  InitData(regenerateView, data);
  // The drop positions are local to the pile: were it still turned by the last level's drags, they would lie
  // beyond the walls or below the floor.
  _elementsNode->SetRotation(kNoRotation);
  // With the pile at the origin and unturned, the boundaries, which are in world space, serve as
  // local positions unchanged.
  _elementsNode->SetPosition(Vec3(0));
  _boundaryControl->Init(gameCamera, gameRect, /*isHasShape=*/false);
  CreateControl()->Init(_elementsNode, Config::MergeCountNeed);
  // This comes last because the synchronous way runs CreateCompleted before it returns, and the
  // drop positions are read from the boundaries set above.
  CreateElements(isAsyCreate);
}

Vec3 ShelvesGame::GetPosition() const { return GetPositionLimitMinY(_boundaryControl->CreateDownBoundary()); }

Vec3 ShelvesGame::GetPositionLimitMinY(float minY) const {
  const BoundaryControl& area = *_boundaryControl;
  const float x = RandomTenth(area.CreateLeftBoundary(), area.CreateRightBoundary());
  const float y = Random::Range(minY, area.CreateUpBoundary());
  const float z = RandomTenth(area.CreateBackBoundary(), area.CreateForwardBoundary());
  return {x, y, z};
}

Vec3 ShelvesGame::GetRandomAngle() { return {RandomDegree(), RandomDegree(), RandomDegree()}; }

void ShelvesGame::CreateElements(bool isAsyCreate) {
  const std::vector<cfgModel>& rows = LevelData()->ModelConfigs();
  if (isAsyCreate) {
    CreateControl()->RealAsyCreate(rows, Bind(this, &ShelvesGame::CreateCompleted));
  } else {
    CreateCompleted(CreateControl()->SynCreateGroup(rows));
  }
}

void ShelvesGame::CreateCompleted(ElementList elements) {
  // Sorting by id puts the goods of one model side by side, so that alternating sides splits each
  // pair. Ids 7, 3, 7, 3 become 3, 3, 7, 7 and get left, right, left, right; unsorted, both 7s
  // would be left.
  std::ranges::stable_sort(elements, {}, [](const Ref<Element>& element) { return element->Config().Id; });
  for (std::size_t i = 0; i < elements.size(); ++i) elements[i]->InitSide(/*left=*/i % 2 == 0);
  Game::CreateCompleted(std::move(elements));
}

void ShelvesGame::DisplayElements() {
  const ElementList wave = ElementsData().GetNewWaveElementsAndRemove();
  ElementsData().AddDisplayedElements(wave, /*isNew=*/false, /*isIncreaseRemaining=*/true);
  for (const Ref<Element>& element : wave) {
    element->SetActive(true);
    element->SetPosition(GetPosition(), /*isLocal=*/true);
    element->SetAngle(GetRandomAngle());
  }
  StartGame();
}

void ShelvesGame::StartGame() {
  ModifyGameStatus(GameStatus::Playing, /*isForce=*/true);
  // The prop guide is asked only if the first guide has nothing to show. Either one restricts
  // picking until its completed callback restores the normal mask.
  if (GuideMgr::Instance()->CheckGuide()) {
    FingerTouchMgr::Instance()->ModifyRaycastMask(PickMode::Guided);
    GuideMgr::Instance()->AddCompletedCallback(&AllowAllPicks);
  } else if (PropGuidMgr::Instance()->CheckGuide()) {
    FingerTouchMgr::Instance()->ModifyRaycastMask(PickMode::Nothing);
    PropGuidMgr::Instance()->AddCompletedCallback(&AllowAllPicks);
  } else {
    AllowAllPicks();
  }
}

}  // namespace shelvora
