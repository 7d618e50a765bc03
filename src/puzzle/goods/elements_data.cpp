/*
 * Keeps several indexes over one set of goods: all registered ones, the waves still to come, and
 * the displayed ones by model and by object. A good enters through a wave or directly, and is then
 * displayed. On Remove a displayed good passes to the fused list, which holds it until the next
 * Init.
 */
#include "puzzle/goods/elements_data.h"

#include "toolkit/collections/list_extend.h"

namespace shelvora {
namespace {

/// Tells whether the good's model was there.
bool RemoveFrom(ElementsData::ByModel& goods, Ref<Element> element) {
  const int id = element->Config().Id;
  if (!goods.contains(id)) return false;
  std::erase(goods.at(id), element);
  // The emptied list goes as well, so contains(id) means that the model has goods.
  if (goods.at(id).empty()) goods.erase(id);
  return true;
}

void DestroyAll(const ElementList& elements) {
  for (const Ref<Element>& element : elements) element->Destroy();
}

}  // namespace

void ElementsData::Init() {
  Clear();
  _totalNumber = _remainingNumber = 0;
  DestroyAll(std::exchange(_shelveElements, {}));
}

void ElementsData::Clear() {
  _waveElements.clear();
  _displayedElementsId.clear();
  _displayedElementsTf.clear();
  // The registry holds waiting and displayed goods alike, so this loop alone reaches them, and the
  // indexes above are just emptied.
  for (const auto& [id, goods] : _elements) DestroyAll(goods);
  _elements.clear();
}

void ElementsData::AddWaveElements(ElementList elements) {
  _JoinTotalElements(elements, /*isIncreaseRemaining=*/true);
  _waveElements.push_back(std::move(elements));
}

ElementList ElementsData::GetNewWaveElementsAndRemove() {
  return _waveElements.empty() ? ElementList() : ListExtend::Pop(_waveElements, 0);
}

void ElementsData::AddDisplayedElements(const ElementList& elements, bool isNew, bool isIncreaseRemaining) {
  for (const Ref<Element>& element : elements) {
    _displayedElementsId[element->Config().Id].push_back(element);
    _displayedElementsTf[element->Self()] = element;
  }
  // Goods from a wave were counted by AddWaveElements and must come with isNew false: a wave of 6
  // then leaves the total at 6, not 12.
  if (isNew) _JoinTotalElements(elements, isIncreaseRemaining);
}

void ElementsData::Remove(const ElementList& elements) {
  // The object and the model id serve as keys, so goods must be removed before they are destroyed.
  for (const Ref<Element>& element : elements) {
    _displayedElementsTf.erase(element->Self());
    if (RemoveFrom(_displayedElementsId, element)) _shelveElements.push_back(element);
    RemoveFrom(_elements, element);
    --_remainingNumber;
  }
}

Ref<Element> ElementsData::GetElement(Ref<Node> tf) const {
  const auto found = _displayedElementsTf.find(tf);
  return found == _displayedElementsTf.end() ? nullptr : found->second;
}

Ref<Element> ElementsData::GetPlacedElementById(int id) const {
  if (!_displayedElementsId.contains(id)) return nullptr;
  for (const Ref<Element>& element : _displayedElementsId.at(id)) {
    if (element->IsAvailable()) return element;
  }
  return nullptr;
}

bool ElementsData::JudgeWholePlaced() const {
  int locked = 0;
  for (const auto& [id, goods] : _elements) {
    if (!std::ranges::all_of(goods, &Element::IsLocked)) return false;
    locked += ListExtend::Count(goods);
  }
  // The remaining count can exceed the registered goods: 2 locked goods with 6 remaining give
  // false, with 2 remaining true.
  return locked >= _remainingNumber;
}

void ElementsData::_JoinTotalElements(const ElementList& elements, bool isIncreaseRemaining) {
  for (const Ref<Element>& element : elements) _elements[element->Config().Id].push_back(element);
  _totalNumber += ListExtend::Count(elements);
  if (isIncreaseRemaining) _remainingNumber += ListExtend::Count(elements);
}

}  // namespace shelvora
