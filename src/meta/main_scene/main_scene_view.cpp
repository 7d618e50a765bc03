/*
 * Sets up the main scene and serves the requests that other views send it. Class-scoped events
 * fade the dimming mask and play a tutorial by its name, and MainMenuMoveUp slides the top and
 * bottom views away or back. What OnCreate registers, OnTeardown takes off again with the same
 * scope, key and method, so a handler added to one belongs in the other as well.
 */
#include "meta/main_scene/main_scene_view.h"

#include "data/center/data_manager.h"
#include "engine/device/input.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "framework/audio_mgr.h"
#include "framework/events/event_mgr.h"
#include "framework/global.h"
#include "level/tutorials/tutorials_view.h"
#include "meta/main_scene/main_scene_bottom_view.h"
#include "meta/rooms/room_design_view.h"
#include "services/ads/ad_manager.h"
#include "toolkit/scene/component_extend.h"

namespace shelvora {
namespace {

// Both keys are spelled out here, so they have to match the sender's text letter for letter.
constexpr events::Key kBullionStartReceive = "Collect_Bullion_Start_Receive";
constexpr events::Key kBullionEndReceive = "Collect_Bullion_End_Receive";

constexpr float kMaskFadeSeconds = 0.3f;
constexpr float kMenuSlideSeconds = 0.3f;
constexpr float kTopClearance = 200;

/// Ends at `awayY`, or comes from there to rest at 0.
void Slide(Ref<RectNode> holder, float awayY, bool away) {
  // A slide that is still running would pull on the same position as the new one.
  Tweens::Kill(holder);
  // A return starts from outside even if the slide away was stopped halfway, whereas a slide away
  // starts from wherever the holder is.
  if (!away) ComponentExtend::SetAnchorPosY(holder, awayY);
  Tweens::AnchoredMoveY(holder, away ? awayY : 0, kMenuSlideSeconds);
}

}  // namespace

REGISTER_COMPONENT(MainSceneView);
REGISTER_COMPONENT(MainSceneTopView);
REGISTER_COMPONENT(MainSceneContentView);

void MainSceneView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _maskObj, _imgBackgroundMask, _pTopView, _pContentView, _pBottomView, _pTutorialsView,
             _objAddGold);
}

void MainSceneView::OnCreate() {
  AudioMgr::I()->PlayMusic("bgm1");
  Global::CheckRefreshCfgBy12Clock();
  Input::SetMultiTouch(false);
  EventMgr::OnC<MainSceneView>(kSetMaskAlpha, Bind(this, &MainSceneView::SetMaskAlpha));
  EventMgr::OnC<MainSceneView>(kEventTutorials, Bind(this, &MainSceneView::EventTutorials));
  // Scoped to DataManager and not to this view, so the matching OffC must name that class too.
  EventMgr::OnC<DataManager>(events::InitLocalDataAll, Bind(this, &MainSceneView::ClearAccount));
  EventMgr::On(kBullionStartReceive, Bind(this, &MainSceneView::_OpenMask));
  EventMgr::On(kBullionEndReceive, Bind(this, &MainSceneView::_CloseMask));
}

void MainSceneView::OnFirstFrame() { AdManager::I().HideBanner(); }

void MainSceneView::OnTeardown() {
  EventMgr::EmitC<RoomDesignView>(RoomDesignView::kDestroySelf);
  EventMgr::OffC<MainSceneView>(kSetMaskAlpha, Bind(this, &MainSceneView::SetMaskAlpha));
  EventMgr::OffC<MainSceneView>(kEventTutorials, Bind(this, &MainSceneView::EventTutorials));
  EventMgr::OffC<DataManager>(events::InitLocalDataAll, Bind(this, &MainSceneView::ClearAccount));
  EventMgr::Off(kBullionStartReceive, Bind(this, &MainSceneView::_OpenMask));
  EventMgr::Off(kBullionEndReceive, Bind(this, &MainSceneView::_CloseMask));
}

void MainSceneView::SetMaskAlpha(float alpha) {
  // Without this an older fade could win over a newer one: a fade to 0 that is followed at once by
  // one to 0.8 has to end at 0.8.
  Tweens::Kill(_imgBackgroundMask);
  Tweens::Fade(Ref<Graphic>(_imgBackgroundMask), alpha, kMaskFadeSeconds);
}

void MainSceneView::EventTutorials(const std::string& name) { _pTutorialsView->SetKey(name, true).Play(); }

void MainSceneView::MainMenuMoveUp(bool up) {
  const Ref<RectNode> top = ComponentExtend::AsRT(_pTopView);
  const Ref<RectNode> bottom = ComponentExtend::AsRT(_pBottomView);
  // The two leave in opposite directions, the top view with some extra clearance. Heights of 300
  // and 180 give targets of 500 and -180, and both come back to 0.
  Slide(top, top->Size().y + kTopClearance, up);
  Slide(bottom, -bottom->Size().y, up);
}

}  // namespace shelvora
