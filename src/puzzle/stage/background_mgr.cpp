/*
 * Shows a picture chosen by level number and blends it towards the look of a lost level through
 * one material value. The countdown, the fail event and the status event all drive that value, and
 * _isChangedBackTexture records that it may need to go back to 0. Static initializers also
 * register the picture folder and have the coming level's picture prepared for the game scene.
 */
#include "puzzle/stage/background_mgr.h"

#include <fmt/core.h>

#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite/picture_warm_up.h"
#include "framework/events/event_mgr.h"
#include "framework/res_mgr.h"
#include "framework/views/scene_mgr.h"
#include "puzzle/content/level_data.h"
#include "puzzle/content/level_mgr.h"

namespace shelvora {
namespace {

constexpr int kPictureCount = 14;
constexpr int kWarningSeconds = 5;
constexpr std::string_view kPictureFolder = "Backgrounds";
[[maybe_unused]] const bool kPicturesOnMeshes = ShownOnMeshes(std::string(kPictureFolder));

// The remainder is shifted by one because the pictures count from 1: level 13 gets picture 14,
// level 14 gets picture 1.
std::string PictureOf(int lv) { return fmt::format("{}/SV3D_Background_{}", kPictureFolder, lv % kPictureCount + 1); }

// The level's picture, chosen as it starts, is brought up while the screen fades to it.
[[maybe_unused]] const bool kPictureToCome = SceneMgr::AlsoPrepare(
    "GameScene", [] { DrawSoon(ResMgr::Load<Texture>(PictureOf(LevelMgr::LevelToPlay())), /*onMesh=*/true); });

}  // namespace

REGISTER_COMPONENT(BackgroundMgr);

void BackgroundMgr::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _meshRenderer);
}

void BackgroundMgr::Init(const LevelData& data) {
  _DirectBackTexture(false);
  _meshRenderer->Object()->SetActive(true);
  _meshRenderer->SetReceiveShadows(true);
  _meshRenderer->OwnMaterial().SetMainTexture(ResMgr::Load<Texture>(PictureOf(data.Lv())));
}

void BackgroundMgr::ChangeBackTexture(float value) { _meshRenderer->OwnMaterial().SetFloat("_EffectAmount", value); }

void BackgroundMgr::_ResidueGameTime(int residueTime) {
  if (residueTime <= kWarningSeconds) {
    _isChangedBackTexture = true;
    // With 5 seconds left the value is 0, with 4 it is 0.2, and with none it is 1. The cast comes
    // before the division, which in integers would drop the steps between.
    ChangeBackTexture(static_cast<float>(kWarningSeconds - residueTime) / kWarningSeconds);
  } else if (_isChangedBackTexture) {
    // Reached when the time left is above the limit again after a warning; the flag keeps this
    // from being repeated at each report.
    _DirectBackTexture(false);
  }
}

void BackgroundMgr::OnCreate() {
  LevelSingleton::OnCreate();
  EventMgr::On(events::GameFail, Bind(this, &BackgroundMgr::_GameFail));
  EventMgr::On(events::GameStatusChange, Bind(this, &BackgroundMgr::_GameStatusChange));
}

void BackgroundMgr::_GameFail(bool isTimeout) {
  // A time-out is left to the countdown, whose steps end at 1, while a loss by mismatch has no
  // such lead-in and jumps there.
  if (!isTimeout) _DirectBackTexture(true);
}

void BackgroundMgr::_GameStatusChange(GameStatus status) {
  if (status == GameStatus::Playing && _isChangedBackTexture) _DirectBackTexture(false);
}

void BackgroundMgr::_DirectBackTexture(bool isChange) {
  _isChangedBackTexture = isChange;
  ChangeBackTexture(isChange ? 1 : 0);
}

}  // namespace shelvora
