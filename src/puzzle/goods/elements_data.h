// The registry of a level's goods: those to come, those on show, and those that have fused.
#pragma once

#include "puzzle/goods/element.h"

namespace shelvora {

class ElementsData {
 public:
  /// By model id. A model without goods has no entry.
  using ByModel = OrderedMap<int, ElementList>;

  /// Destroys the last level's goods, the fused ones too, and starts from nothing.
  void Init();
  /// Destroys the goods that have not been removed. The counts and the fused goods stay.
  void Clear();

  int TotalNumber() const { return _totalNumber; }
  int RemainingNumber() const { return _remainingNumber; }
  /// Every good that has been registered and not removed.
  const ByModel& Elements() const { return _elements; }
  /// Those of them that are in the pile or on the platform, by model and by object.
  const ByModel& DisplayedElementsId() const { return _displayedElementsId; }
  const OrderedMap<Ref<Node>, Ref<Element>>& DisplayedElementsTf() const { return _displayedElementsTf; }
  /// The removed goods, in the order of their removal.
  const ElementList& ShelveElements() const { return _shelveElements; }

  /// Registers the goods as the last wave.
  void AddWaveElements(ElementList elements);
  /// Empty when no wave is left.
  ElementList GetNewWaveElementsAndRemove();
  /// With `isNew` the goods are registered as well.
  void AddDisplayedElements(const ElementList& elements, bool isNew, bool isIncreaseRemaining);
  void Remove(const ElementList& elements);

  /// The displayed good with this object, or null.
  Ref<Element> GetElement(Ref<Node> tf) const;
  /// The first displayed good of the model that is neither guided, locked nor selected, or null.
  Ref<Element> GetPlacedElementById(int id) const;
  /// Whether every good that remains is locked.
  bool JudgeWholePlaced() const;

  /// Only ever raises it.
  void SetTotalNumber(int value) { _totalNumber = std::max(_totalNumber, value); }
  void ModifyRemainingNumber(int value) { _remainingNumber += value; }

 private:
  void _JoinTotalElements(const ElementList& elements, bool isIncreaseRemaining);

  int _totalNumber = 0;
  int _remainingNumber = 0;
  ByModel _elements;
  std::vector<ElementList> _waveElements;
  ByModel _displayedElementsId;
  OrderedMap<Ref<Node>, Ref<Element>> _displayedElementsTf;
  ElementList _shelveElements;
};

}  // namespace shelvora
