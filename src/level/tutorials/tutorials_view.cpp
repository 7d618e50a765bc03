/*
 * Runs a script as a chain of steps. GotoStep ends the step before, finds the handler for the new
 * step's type and calls it; the handler either moves on at once or arms a wait that will. Waits
 * made with DuringStep belong to `_stepLife`, which EndStep replaces, so leaving a step by one way
 * silences its other ways out. The lifted object's way back is held in `_funcCallbackNext` until
 * Restore runs it. SetKey must accept a key before Play has an effect.
 */
#include "level/tutorials/tutorials_view.h"

#include <fmt/format.h>

#include "data/center/storage/prefs_operator.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/events/event_mgr.h"
#include "framework/res_mgr.h"
#include "framework/tween_mgr.h"
#include "framework/views/scene_mgr.h"
#include "level/tutorials/save_transform.h"
#include "toolkit/animation/animation_control.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

constexpr const char* kTutorialsKey = "Tutorials.";
constexpr const char* kScriptFolder = "Json/Tutorials/";
constexpr const char* kShowHandTweenId = "Tutorials_ShowHand";
constexpr float kMaskFadeSeconds = 0.2f;

struct StepHandler {
  std::string_view type;
  void (TutorialsView::*run)(const TutorialStep&);
};

constexpr StepHandler kHandlers[] = {
    {"Mask", &TutorialsView::FuncMask},
    {"Delay", &TutorialsView::FuncDelay},
    {"Target", &TutorialsView::FuncTarget},
    {"MainTarget", &TutorialsView::FuncMainTarget},
    {"TargetOpt", &TutorialsView::FuncTargetOpt},
    {"Condition", &TutorialsView::FuncCondition},
    {"TouchProp", &TutorialsView::FuncTouchProp},
    {"TouchButton", &TutorialsView::FuncTouchButton},
    {"MainTouchButton", &TutorialsView::FuncMainTouchButton},
    {"TouchButtonTag", &TutorialsView::FuncTouchButtonTag},
    {"TouchButtons", &TutorialsView::FuncTouchButtons},
};

// Callers read this after Lift, so the position is relative to the anchors under the new parent.
Vec3 AnchoredPlace(Ref<Node> target) { return {target.As<RectNode>()->AnchoredPosition(), 0}; }

}  // namespace

REGISTER_COMPONENT(TutorialsView);

void TutorialsView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _tfRoot, _tfContent, _imgMask, _pAniHand, _textHint, _bOnEqualCondition, _dictConfigs);
  ADD_HANDLER(fields, ClickNextStep);
}

void TutorialsView::OnCreate() {
  // Has to be read before Play clears the mask, because SetMaskTransparency fades back to this
  // value.
  _fMaskAlpha = _imgMask->Alpha();
  _btnMask = _imgMask->GetComponent<MButton>();
  if (!_tfRoot) _tfRoot = SceneMgr::MainRoot;
  // This listener lasts as long as the component, not a step. EqualCondition filters the names by
  // what the current step awaits.
  if (_bOnEqualCondition) EventMgr::On(events::TutorialsEqualCondition, Bind(this, &TutorialsView::EqualCondition));
}

TutorialsView& TutorialsView::SetKey(const std::string& key, bool save) {
  // Without `save` the stored flag is neither read here nor written in Play, so the tutorial can
  // be repeated.
  _isPlay = _dictConfigs.contains(key) && !(save && PrefsOperator::GetBool(kTutorialsKey + key, false));
  if (_isPlay) {
    _sKey = key;
    _bSave = save;
  }
  return *this;
}

void TutorialsView::Play() {
  if (!_isPlay) return;
  // A downloaded script that is not one gives way to the packaged script.
  std::optional<std::vector<TutorialStep>> steps;
  ResMgr::ReadText(kScriptFolder + _dictConfigs.at(_sKey), "", [&](std::string_view script, std::string_view source) {
    steps = script.empty() ? std::nullopt : std::optional(FromJson<std::vector<TutorialStep>>(script, source));
  });
  // Leaves before the flag is stored, so a tutorial whose script could not be read does not count
  // as played.
  if (!steps) return;
  _cfg = std::move(*steps);
  // Stored at the start, so a tutorial that is broken off halfway is not offered again under
  // `save`.
  if (_bSave) PrefsOperator::SetBool(kTutorialsKey + _sKey, true);

  _imgMask->Object()->SetActive(true);
  _imgMask->SetAlpha(0);
  SetMaskClickable(false);
  GotoStep(0);
}

void TutorialsView::GotoStep(int step) {
  // Must precede the handler, which arms its waits on the fresh `_stepLife` and fills the callback
  // that Restore empties.
  EndStep();
  _nCurStep = step;
  // A negative step closes the tutorial too: an entry of 0 in "selects" becomes GotoStep(-1).
  if (step < 0 || step >= std::ssize(_cfg)) return Close();
  // Each step begins with a clickable mask, and handlers that wait for something else switch it
  // off again.
  SetMaskClickable(true);
  const auto handler = std::ranges::find(kHandlers, _cfg[step].type, &StepHandler::type);
  // A handler without a wait, such as FuncMask, calls GotoStep again from inside this call. Code
  // placed after it would find a later step current, or the tutorial closed.
  if (handler != std::end(kHandlers)) (this->*handler->run)(_cfg[step]);
}

void TutorialsView::NextStep() {
  if (_isPlay) GotoStep(_nCurStep + 1);
}

void TutorialsView::ClickNextStep() {
  EndStep();
  NextStep();
}

void TutorialsView::EqualCondition(const std::string& name) {
  // While no condition is pending the optional is empty and equals no name, not even an empty one.
  if (_sCondition == name) ClickNextStep();
}

void TutorialsView::ExecSelects(int index) {
  // With "selects" of 4 and 7, index 1 picks 7 and goes to step 6 counted from 0. An index outside
  // the list is ignored and the step goes on waiting.
  if (index >= 0 && index < std::ssize(_aySelects)) GotoStep(_aySelects[index] - 1);
}

void TutorialsView::SetMaskTransparency(bool on) {
  const float alpha = on ? _fMaskAlpha : 0;
  // Stops a running fade first, so that two fades do not pull at the mask and the comparison below
  // sees the alpha where it stopped.
  Tweens::Kill(_imgMask);
  if (_imgMask->Alpha() != alpha) Tweens::Fade(_imgMask, alpha, kMaskFadeSeconds);
}

void TutorialsView::Close() {
  EndStep();
  // Cleared before the event goes out, so a listener that arms the next tutorial does not have its
  // state overwritten here.
  _isPlay = false;
  _imgMask->Object()->SetActive(false);
  EventMgr::Emit(events::TutorialsEnd);
}

void TutorialsView::FuncMask(const TutorialStep& step) {
  if (step.show) _imgMask->Object()->SetActive(*step.show);
  if (step.alpha) SetMaskTransparency(*step.alpha);
  // Does not wait for the fade, which goes on during the following step.
  NextStep();
}

void TutorialsView::FuncDelay(const TutorialStep& step) {
  SetMaskClickable(false);
  Tweens::NewSequence().AppendInterval(step.time).OnComplete(DuringStep([this] { NextStep(); }));
}

void TutorialsView::FuncTarget(const TutorialStep& step) { _set_target(step, _tfRoot->Find(step.target)); }
void TutorialsView::FuncMainTarget(const TutorialStep& step) { _set_target(step, Scene::Find(step.target)); }

void TutorialsView::FuncTargetOpt(const TutorialStep& step) {
  const Ref<Node> target = _tfRoot->Find(step.target);
  if (!RequireTarget(target)) return;
  if (step.show) target->SetActive(*step.show);
  if (const Ref<Image> image = target->GetComponent<Image>(); image && step.white) image->SetColor(kWhite);
  NextStep();
}

void TutorialsView::FuncCondition(const TutorialStep& step) {
  SetMaskClickable(false);
  _sCondition = step.name;
}

void TutorialsView::FuncTouchProp(const TutorialStep& step) {
  const Ref<Node> target = _tfRoot->Find(step.target);
  if (!RequireTarget(target)) return;
  Lift(target, Return::AsLastChild);
  // This type shows the hint only; a "hand" in its step has no effect.
  _ShowHint(step, target->LocalPosition().y);
  SetMaskClickable(false);
  EventMgr::Once(events::TutorialsTouchProp, DuringStep([this] { ClickNextStep(); }));
}

void TutorialsView::FuncTouchButton(const TutorialStep& step) {
  _TouchButtonByTarget(step, _tfRoot->Find(step.target));
}

void TutorialsView::FuncMainTouchButton(const TutorialStep& step) {
  _TouchButtonByTarget(step, Scene::Find(step.target));
}

void TutorialsView::FuncTouchButtonTag(const TutorialStep& step) {
  const Ref<Node> parent = _tfRoot->Find(step.parent);
  // For a parent with 3 children the indexes 1 to 3 are accepted and become 0 to 2. A step without
  // "index" has 0, which leads to no target and so closes the tutorial.
  const bool hasChild = parent && step.index >= 1 && step.index <= parent->ChildCount();
  const Ref<Node> child = hasChild ? parent->Child(step.index - 1) : nullptr;
  _TouchButtonByTarget(step, child && !step.name.empty() ? child->Find(step.name) : child);
}

void TutorialsView::FuncTouchButtons(const TutorialStep& step) {
  const Ref<Node> target = _tfRoot->Find(step.target);
  if (!RequireTarget(target)) return;
  Lift(target, Return::ToItsPlace);
  PointAt(step, target->LocalPosition());
  SetMaskClickable(false);
  const auto clicked = [this, awaited = step.condition](Ref<MButton> button) {
    if (button->Object()->Name() == awaited) ClickNextStep();
  };
  // Stays subscribed, unlike the other touch steps, because clicks on buttons with other names
  // must not use up the wait.
  EventMgr::On(events::TutorialsTouchButton, DuringStep(clicked));
}

void TutorialsView::_set_target(const TutorialStep& step, Ref<Node> target) {
  if (!RequireTarget(target)) return;
  Lift(target, Return::AsLastChild);
  PointAt(step, AnchoredPlace(target));
  const auto clicked = [this](Ref<MButton> button) {
    // The mask's own listener is about to end the step, and one click must not count twice.
    if (button != _btnMask) ClickNextStep();
  };
  EventMgr::Once(events::TutorialsTouchButton, DuringStep(clicked));
}

void TutorialsView::_TouchButtonByTarget(const TutorialStep& step, Ref<Node> target) {
  if (!RequireTarget(target)) return;
  Lift(target, Return::ToItsPlace);
  PointAt(step, AnchoredPlace(target));
  if (step.selects) {
    _aySelects = *step.selects;
    // Armed together with the click listener, so the selection may come before the click as well.
    // GotoStep then ends the step and the click listener with it.
    EventMgr::Once(events::TutorialsExecSelects, DuringStep([this](int index) { ExecSelects(index); }));
  }
  SetMaskClickable(false);
  const auto clicked = [this, waitsForSelection = step.selects.has_value()](Ref<MButton>) {
    // Only Restore, not EndStep: the object goes back, while `_aySelects` and the selection
    // listener must survive until the choice is made.
    Restore();
    if (!waitsForSelection) NextStep();
  };
  EventMgr::Once(events::TutorialsTouchButton, DuringStep(clicked));
}

void TutorialsView::_ShowHint(const TutorialStep& step, float y) {
  if (!step.hint) return;
  _textHint->SetBy(step.hint->text);
  ComponentExtend::SetLocPosY(_textHint, y + step.hint->offy);
  _textHint->Object()->SetActive(true);
}

void TutorialsView::_ShowHand(const TutorialStep& step, Vec3 at) {
  if (step.hand.play.empty()) return;
  // Copies the hand and the place, since a delay may run this later. It is bound to the component
  // rather than the step, so _HideAniHand must kill the delay by its id.
  const Action show = Bind(this, [this, hand = step.hand, at] {
    _pAniHand->Object()->SetLocalPosition(at + Vec3(hand.offx, hand.offy, 0));
    _pAniHand->Object()->SetActive(true);
    _pAniHand->PlayLoop("figer-" + hand.play);
  });
  if (step.hand.delay) {
    TweenMgr::DelayCall(*step.hand.delay, show).SetId(kShowHandTweenId);
  } else {
    show();
  }
}

void TutorialsView::_HideAniHand() {
  Tweens::Kill(kShowHandTweenId);
  _pAniHand->Object()->SetActive(false);
}

bool TutorialsView::RequireTarget(Ref<Node> target) {
  if (target) return true;
  // Close has already run when this returns false, so a handler must return without touching the
  // step. The number logged counts from 1, as scripts do.
  Log::Write(LogLevel::Error, fmt::format("step {} of the tutorial {} finds no target", _nCurStep + 1, _sKey));
  Close();
  return false;
}

void TutorialsView::Lift(Ref<Node> target, Return how) {
  // Constructing this already moves the target; the closure below keeps only the way back.
  const SaveTransform saved(target, _tfContent);
  // There is room for one lifted object. A second Lift without a Restore in between would lose the
  // first one's way back.
  _funcCallbackNext = Unowned([saved, target, how] {
    saved.Pop();
    // Runs after Pop, so it overrides the saved sibling index and puts the target last among its
    // parent's children.
    if (target && how == Return::AsLastChild) target->SetSiblingIndex(target->Parent()->ChildCount());
  });
}

void TutorialsView::PointAt(const TutorialStep& step, Vec3 at) {
  _ShowHint(step, at.y);
  _ShowHand(step, at);
}

void TutorialsView::Restore() {
  // The callback is taken out before it runs, so a repeated Restore, as when ClickNextStep and
  // then GotoStep end the same step, moves nothing twice.
  std::exchange(_funcCallbackNext, {})();
  _textHint->Object()->SetActive(false);
  _HideAniHand();
}

void TutorialsView::EndStep() {
  Restore();
  // Destroys the old Owner, and the callbacks that DuringStep bound to it lapse.
  _stepLife.emplace();
  _sCondition.reset();
  _aySelects.clear();
}

void TutorialsView::SetMaskClickable(bool clickable) {
  _btnMask->SetInteractable(clickable);
  // A button that is switched off lets touches through, but the mask must keep them from the screen below.
  _imgMask->SetRaycastTarget(true);
}

}  // namespace shelvora
