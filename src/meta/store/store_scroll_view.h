// The store's list, which has views only for the rows in sight.
#pragma once

#include "engine/ui/scroll/recycling_list.h"
#include "meta/store/store_items.h"

namespace shelvora {

/// The patterns of the rows: inactive objects outside the list's content.
struct StoreListPwp {
  Ref<StoreItemInBoard> bigItem, adItem, goldRoot, propItem, restoreItem;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, bigItem, adItem, goldRoot, propItem, restoreItem); }
  Ref<StoreItemInBoard> GetItem(StoreItemType type) const;
};

class StoreScrollView : public RecyclingList {
 public:
  void Fields(FieldList& fields) override;
  /// Shows these rows from now on, scrolled as far as before.
  void RefreshItems(std::vector<StoreInfo> infos);

 private:
  std::unique_ptr<RowHolder> CreateHolder(int index) override;
  void FillHolder(RowHolder& holder) override;
  bool CanRecycle(const RowHolder& holder, int index) const override;
  float MeasureRow(RowHolder& holder) override;

  StoreListPwp _parameters;
  std::vector<StoreInfo> _infos;
};

}  // namespace shelvora
