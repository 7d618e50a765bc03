/*
 * Builds one row per configured language from a hidden template cell, and opens or closes the list
 * by changing the scroll view's height. The expand button's nParam holds the state, 0 for
 * collapsed, and each row's data carries the name and index that a click on it needs. Whichever
 * way the list changes, the row at _selectedIndex is scrolled to the top, so the collapsed list
 * shows the current language.
 */
#include "meta/settings/language_ctrl.h"

#include "data/center/storage/prefs_operator.h"
#include "data/language/language_manager.h"
#include "engine/ui/input/toggle.h"
#include "engine/ui/scroll/scroll_view.h"
#include "engine/ui/text/text.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/tween/tween_extend.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora {
namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr float kArrowTurnSeconds = 0.2f;
constexpr float kArrowUpAngle = 180;

Ref<Toggle> ToggleOf(AnyObject cell) { return ComponentExtend::FindC<Toggle>(cell, "Toggle"); }

}  // namespace

REGISTER_COMPONENT(LanguageCtrl);

void LanguageCtrl::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _scroll, _cell, _showNum, _expandBtn);
}

void LanguageCtrl::OnCreate() {
  _cellHeight = ComponentExtend::AsRT(_cell)->Size().y;
  // Both events are needed because _ClickExpand flips the button's interactable state each time,
  // and the next click has to reach it in either state.
  _expandBtn->AddClick(Bind(this, &LanguageCtrl::_ClickExpand));
  _expandBtn->AddUnClick(Bind(this, &LanguageCtrl::_ClickExpand));
}

void LanguageCtrl::OnFirstFrame() {
  _cell->Object()->SetActive(false);
  for (const auto& [name, language] : LanguageManager::Instance().Cfgs()) AddCell(language);

  const int count = static_cast<int>(_languageItems.size());
  // With three languages and _showNum at 5, the list expands to three rows and leaves no blank
  // space below them.
  _showNum = std::min(_showNum, count);
  SetScrollContentPosY(_selectedIndex);
  TweenExtend::DelayCall(this, kSettleSeconds, Bind(this, [this] { _scroll->SetEnabled(false); }));
  if (count == 1) _expandBtn->Object()->SetActive(false);
}

void LanguageCtrl::AddCell(const ConfigurationData& language) {
  const int index = static_cast<int>(_languageItems.size());
  const Ref<Node> item = Scene::Clone(*_cell->Object(), _scroll->Content());
  item->SetName(language.name);
  item->SetActive(true);
  _languageItems.push_back(item);

  const Ref<MButton> button = item->GetComponent<MButton>();
  button->AddClick(Bind(this, &LanguageCtrl::_ClickCell));
  button->Data()->sParam = language.name;
  button->Data()->nParam = index;
  ComponentExtend::FindC<Text>(item, "Value")->SetContent(language.describe);

  // When no row matches the current language, _selectedIndex stays 0 and the first row is on top.
  if (language.name != LanguageManager::Instance().Language()) return;
  _selectedIndex = index;
  TweenExtend::DelayCall(this, kSettleSeconds, Bind(item, [item] { ToggleOf(item)->SetOn(true); }));
}

void LanguageCtrl::SetScrollContentPosY(int index) {
  // With cells 80 high, index 3 puts the content at 240. This holds while the rows follow each
  // other without gaps.
  ComponentExtend::SetLocPosY(_scroll->Content(), _cellHeight * static_cast<float>(index));
}

void LanguageCtrl::_ClickExpand(Ref<MButton> button) {
  const bool expand = button->Data()->nParam == 0;
  button->Data()->nParam = expand ? 1 : 0;
  button->SetInteractable(!button->Interactable());

  const Ref<Node> arrow = button->Object()->Find("Icon");
  Tweens::Kill(arrow);
  Tweens::LocalRotate(arrow, {0, 0, expand ? kArrowUpAngle : 0}, kArrowTurnSeconds);

  ComponentExtend::SetHeight(_scroll, _cellHeight * static_cast<float>(expand ? _showNum : 1));
  _scroll->SetEnabled(expand);
  SetScrollContentPosY(_selectedIndex);
}

void LanguageCtrl::_ClickCell(Ref<MButton> cell) {
  // A click on the current language changes nothing, and so leaves the list as it is.
  if (ToggleOf(cell)->IsOn()) return;
  // Going through every row switches the old choice off in the same pass that switches the new one
  // on.
  for (const Ref<Node>& item : _languageItems) ToggleOf(item)->SetOn(item == cell->Object());

  const Ref<DataBase> language = cell->Data();
  LanguageManager::Instance().SetLanguage(language->sParam);
  PrefsOperator::SetString(LanguageManager::LanguageIdentify, language->sParam);
  // Must be set before _ClickExpand, which scrolls to this index. That call toggles, so it closes
  // the open list.
  _selectedIndex = language->nParam;
  _ClickExpand(_expandBtn);
}

}  // namespace shelvora
