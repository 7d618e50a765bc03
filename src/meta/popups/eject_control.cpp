/*
 * Shows a limited number of dialogs one after another from a queue. Refresh initialises the items,
 * then either forces the one that the scene's data names or fills the queue and calls Next. Next
 * takes items until one shows its dialog, and that item's End calls Next again through the live
 * control, so the chain goes on only when a closing dialog reports back.
 */
#include "meta/popups/eject_control.h"

#include "data/config/constants.h"
#include "framework/views/scene_mgr.h"
#include "framework/views/ui_mgr.h"

namespace shelvora {

REGISTER_COMPONENT(EjectControl);

void EjectItem::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, functionType);
}

void EjectItem::End(EjectType type) const {
  if (const Ref<EjectControl> control = EjectControl::I()) control->Next(type);
}

void EjectControl::Fields(FieldList& fields) {
  QueuePoolComponent::Fields(fields);
  ADD_FIELDS(fields, _items);
}

void EjectControl::InitQueue() {
  QueuePoolComponent::InitQueue();
  _live = this;
}

void EjectControl::OnTeardown() {
  // A newer control may have taken _live already, and must keep it.
  if (_live.Get() == this) _live = nullptr;
}

void EjectControl::Refresh(bool isCheck) {
  for (const Ref<EjectItem>& item : _items) item->Init();
  if (UIMgr::Count() != 0 || !isCheck) return;
  if (const Ref<EjectItem> requested = RequestedItem()) return requested->ForceEject();

  _maxShowNumber = base_const::AutoEjectDialogMaxNumber;
  try {
    if (QueueItems()) Next(EjectType::Continue);
  } catch (const std::exception& error) {
    // A pop-up that cannot show must not keep the player from the screen behind it.
    Log::Warning(error.what());
    Clear();
  }
}

Ref<EjectItem> EjectControl::RequestedItem() const {
  const std::any data = SceneMgr::GetData();
  // The pointer form of any_cast gives null, not an exception, when the data is empty or of
  // another type.
  const auto* request = std::any_cast<std::string>(&data);
  if (!request) return nullptr;
  for (const Ref<EjectItem>& item : _items) {
    if (*request == "Open" + EnumName(item->functionType)) return item;
  }
  return nullptr;
}

bool EjectControl::QueueItems() {
  for (const int number : base_const::AutoEjectDialogOrder) {
    const auto isDue = [number](const Ref<EjectItem>& item) { return static_cast<int>(item->functionType) == number; };
    // Items added before the clash was found are dropped as well. A number that no item claims is
    // passed over.
    if (std::ranges::count_if(_items, isDue) > 1) {
      Clear();
      return false;
    }
    if (const auto item = std::ranges::find_if(_items, isDue); item != _items.end()) Add(*item);
  }
  return true;
}

void EjectControl::Next(EjectType type) {
  while (type == EjectType::Continue && _maxShowNumber > 0) {
    const Ref<EjectItem> item = Execute();
    if (!item) break;
    // An item that declines uses up none of the allowance. With 2 allowed and the first of four
    // items declining, the second and third show, and the Next after the third clears the fourth.
    if (!item->Eject()) continue;
    --_maxShowNumber;
    return;
  }
  Clear();
}

}  // namespace shelvora
