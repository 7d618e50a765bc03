/*
 * Lays out the rows of the room collection and serves them to the recycling list. InitCfgData
 * orders the rooms and puts a separator at both ends; the overrides then look rows up in _ayInfo
 * by index, to pick a template and to fill the holder.
 */
#include "meta/rooms/collect_scroll_view.h"

#include "data/config/config_manager.h"
#include "data/records/db.h"
#include "meta/rooms/collect_item.h"

namespace shelvora {
namespace {

// This marker is all that tells a separator's row from a room's, so no room may have it as its
// index.
constexpr int kSeparatorIndex = -1;

struct CollectCellHolder : RowHolder {
  void CollectViews() override { pItem = Root()->GetComponent<BaseCellItem>(); }

  Ref<BaseCellItem> pItem;
};

Ref<BaseCellItem> ItemOf(const RowHolder& holder) { return static_cast<const CollectCellHolder&>(holder).pItem; }

}  // namespace

REGISTER_COMPONENT(CollectScrollView);

void CollectScrollView::Fields(FieldList& fields) {
  RecyclingList::Fields(fields);
  _params.Fields(fields);
}

void CollectScrollView::InitCfgData() {
  _ayInfo = ConfigManager::cfgRoomDesignInfo;
  const auto next = std::ranges::find(_ayInfo, DB::RoomDesign().NextId(), &cfgRoomDesignInfo::index);
  // Moves one row to the front and keeps the others in order: 1, 2, 3, 4 with 3 next becomes 3, 1,
  // 2, 4. If no row matches, the table's order stays.
  if (next != _ayInfo.end()) std::rotate(_ayInfo.begin(), next, next + 1);
  _ayInfo.insert(_ayInfo.begin(), {.index = kSeparatorIndex});
  _ayInfo.push_back({.index = kSeparatorIndex});
  // Comes last, because the list's callbacks index _ayInfo and must find it finished.
  ResetRows(static_cast<int>(_ayInfo.size()));
}

void CollectScrollView::OnCreate() {
  _params.tfCollectItem->SetActive(false);
  _params.tfSeparatorItem->SetActive(false);
}

std::unique_ptr<RowHolder> CollectScrollView::CreateHolder(int index) {
  auto holder = std::make_unique<CollectCellHolder>();
  holder->Init(IsSeparator(index) ? *_params.tfSeparatorItem : *_params.tfCollectItem, Content());
  return holder;
}

void CollectScrollView::FillHolder(RowHolder& holder) {
  if (const Ref<BaseCellItem> item = ItemOf(holder)) item->Initialized(_ayInfo.at(holder.Index()));
}

bool CollectScrollView::CanRecycle(const RowHolder& holder, int index) const {
  // A holder stays a copy of the template it was made from, so it can serve only rows of the same
  // kind.
  return IsSeparator(holder.Index()) == IsSeparator(index);
}

float CollectScrollView::MeasureRow(RowHolder& holder) {
  const Ref<RectNode> root = holder.Root();
  if (const Ref<BaseCellItem> item = ItemOf(holder)) root->SetSize({root->Size().x, item->Height()});
  return root->Size().y;
}

bool CollectScrollView::IsSeparator(int index) const { return _ayInfo.at(index).index == kSeparatorIndex; }

}  // namespace shelvora
