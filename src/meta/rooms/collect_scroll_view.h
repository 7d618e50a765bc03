// The list of the room collection.
#pragma once

#include "data/config/rows.h"
#include "engine/ui/scroll/recycling_list.h"

namespace shelvora {

/// The templates of the two kinds of row.
struct CollectListParams {
  Ref<RectNode> tfCollectItem;
  Ref<RectNode> tfSeparatorItem;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, tfCollectItem, tfSeparatorItem); }
};

class CollectScrollView : public RecyclingList {
 public:
  void Fields(FieldList& fields) override;

  /// Lists the room that opens next, or opened last, and then the others in the table's order.
  void InitCfgData();

 private:
  void OnCreate() override;
  std::unique_ptr<RowHolder> CreateHolder(int index) override;
  void FillHolder(RowHolder& holder) override;
  bool CanRecycle(const RowHolder& holder, int index) const override;
  float MeasureRow(RowHolder& holder) override;
  bool IsSeparator(int index) const;

  CollectListParams _params;
  std::vector<cfgRoomDesignInfo> _ayInfo;
};

}  // namespace shelvora
