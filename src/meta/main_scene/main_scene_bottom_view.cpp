/*
 * Places the home panel in the content node and slides the bar out of the screen and back. Other
 * views reach it through two events scoped to this class, which are registered on creation. The
 * first panel comes from a delayed call made in the first frame; later requests and button clicks
 * end in the same _execute.
 */
#include "meta/main_scene/main_scene_bottom_view.h"

#include "framework/events/event_mgr.h"
#include "framework/res_mgr.h"
#include "framework/views/scene_mgr.h"
#include "meta/main_scene/main_scene_view.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/tween/tween_extend.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora {
namespace {

constexpr float kFirstPanelDelay = 0.1f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kHiddenGap = 50;
constexpr const char* kHomePanel = "MainPanel/HomePanel";

// The panel that the home view shows first.
[[maybe_unused]] const bool kPanelToCome = SceneMgr::AlsoPrepare("MainScene", [] { SceneMgr::Prepare(kHomePanel); });

}  // namespace

REGISTER_COMPONENT(MainSceneBottomView);

void MainSceneBottomView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _pMain, _tfContent, _tfBackground, _ayButtons);
  ADD_HANDLER(fields, ClickMenuBtn);
}

void MainSceneBottomView::OnCreate() {
  EventMgr::OnC<MainSceneBottomView>(kActivePanel, Bind(this, &MainSceneBottomView::ActivePanel));
  EventMgr::OnC<MainSceneBottomView>(kGotoPanel, Bind(this, &MainSceneBottomView::GotoPanel));
}

void MainSceneBottomView::OnFirstFrame() {
  // Home is 2 in PanelButtonType, and GotoPanel ignores a kind past the end of the button list, so
  // the list needs at least three entries for the first panel to appear.
  TweenExtend::DelayCall(this, kFirstPanelDelay, Bind(this, [this] { GotoPanel(PanelButtonType::Home); }));
}

void MainSceneBottomView::OnTeardown() {
  EventMgr::OffC<MainSceneBottomView>(kActivePanel, Bind(this, &MainSceneBottomView::ActivePanel));
}

void MainSceneBottomView::GotoPanel(PanelButtonType kind) {
  const int index = static_cast<int>(kind);
  // The signed size lets a negative index be compared correctly. With five entries, 0 to 4 pass.
  if (index >= 0 && index < std::ssize(_ayButtons)) _execute();
}

void MainSceneBottomView::ClickMenuBtn(Ref<MButton> button) {
  if (button) _execute();
}

void MainSceneBottomView::_execute() { ResMgr::LoadRes<Node>(kHomePanel, _tfContent); }

void MainSceneBottomView::ActivePanel(bool active) {
  // A slide out that is still under way would otherwise deactivate the bar after it has been called back.
  Tweens::Kill(_tfBackground);
  if (active) {
    // An earlier slide out may have left the bar inactive, so it is switched on before it moves.
    _tfBackground->SetActive(true);
    Tweens::AnchoredMoveY(_tfBackground, 0, kSlideSeconds);
  } else {
    // Left to the end of the slide, so that the bar stays visible while it moves out.
    const Action deactivate = Bind(this, [this] { _tfBackground->SetActive(false); });
    Tweens::AnchoredMoveY(_tfBackground, HiddenY(), kSlideSeconds).OnComplete(deactivate);
  }
}

// Unlike ActivePanel(false) this leaves the bar active and only moves it, to the place from which
// a slide in can start.
void MainSceneBottomView::HidePanel() { ComponentExtend::SetAnchorPosY(_tfBackground, HiddenY()); }

// The bar rests at 0, so its height and the gap take it below the edge: a height of 200 gives
// -250.
float MainSceneBottomView::HiddenY() const { return -kHiddenGap - _tfBackground->Size().y; }

}  // namespace shelvora
