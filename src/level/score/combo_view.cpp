/*
 * Displays the state that ComboControl gives it, a text that pops with each new number and a bar
 * that drains. At most one pop should run on the text, so a new number, Init and teardown all stop
 * the old one.
 */
#include "level/score/combo_view.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/tween_mgr.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(ComboView);

void ComboView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _comboTex, _barImg);
}

void ComboView::Init() {
  ClearText();
  SetProgress(0);
  StopPop();
}

void ComboView::SetComboNumber(int number) {
  // Otherwise two tweens would set the scale of the same text at once.
  StopPop();
  _comboTex->SetContent(fmt::format("Combo X{0}", number));
  TweenMgr::ScaleMaxToMin(_comboTex->Object(), kPopScale, 1, kPopSeconds);
}

void ComboView::SetProgress(float value) { _barImg->SetFillAmount(value); }

void ComboView::ClearText() { _comboTex->SetContent(""); }

void ComboView::StopPop() {
  // Teardown also comes here, when the text may already be gone.
  if (_comboTex) Tweens::Kill(_comboTex->Object());
}

}  // namespace shelvora
