/*
 * Supplies the recycling list with store rows. RefreshItems stores the rows, and the overrides
 * look them up in `_infos` by index to create, fill, match and measure holders.
 */
#include "meta/store/store_scroll_view.h"

namespace shelvora {
namespace {

class StoreIvh : public RowHolder {
 public:
  Ref<StoreItemInBoard> Item;

 private:
  void CollectViews() override { Item = Root()->GetComponent<StoreItemInBoard>(); }
};

// The cast holds because CreateHolder makes no other kind of holder than StoreIvh.
StoreItemInBoard& ItemOf(const RowHolder& holder) { return *static_cast<const StoreIvh&>(holder).Item; }

}  // namespace

REGISTER_COMPONENT(StoreScrollView);

Ref<StoreItemInBoard> StoreListPwp::GetItem(StoreItemType type) const {
  switch (type) {
    case StoreItemType::Big:
      return bigItem;
    case StoreItemType::Ad:
      return adItem;
    case StoreItemType::Money:
      return goldRoot;
    case StoreItemType::Prop:
      return propItem;
    case StoreItemType::Restore:
      return restoreItem;
  }
  // Reached only by a value outside the enumerators, each of which returns above.
  throw std::out_of_range("no such kind of store row");
}

void StoreScrollView::Fields(FieldList& fields) {
  RecyclingList::Fields(fields);
  ADD_FIELDS(fields, _parameters);
}

void StoreScrollView::RefreshItems(std::vector<StoreInfo> infos) {
  // Replaced before the reset, because the overrides read `_infos` by the new indices.
  _infos = std::move(infos);
  ResetRows(static_cast<int>(_infos.size()));
}

std::unique_ptr<RowHolder> StoreScrollView::CreateHolder(int index) {
  auto holder = std::make_unique<StoreIvh>();
  holder->Init(*_parameters.GetItem(_infos.at(index).Type)->Object(), Content());
  return holder;
}

void StoreScrollView::FillHolder(RowHolder& holder) { ItemOf(holder).Init(_infos.at(holder.Index())); }

// A holder keeps the views of the template it was cloned for, so a Money holder cannot serve a
// Prop row.
bool StoreScrollView::CanRecycle(const RowHolder& holder, int index) const {
  return ItemOf(holder).Info().Type == _infos.at(index).Type;
}

float StoreScrollView::MeasureRow(RowHolder& holder) {
  const float height = ItemOf(holder).Height();
  holder.Root()->SetSize({holder.Root()->Size().x, height});
  return height;
}

}  // namespace shelvora
