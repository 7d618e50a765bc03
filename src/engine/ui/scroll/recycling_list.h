// A vertical scroll view that has objects only for the rows in sight, and reuses them as it moves. A subclass
// supplies the rows. Besides a scroll view's fields:
//
//     {"name": "List", "size": [680, 900], "Mask": {},
//      "MyList": {"content": "Content", "spacing": 0, "paddingTop": 0, "paddingBottom": 0, "defaultRowSize": 200},
//      "children": [{"name": "Content"}]}
//
// The list anchors and sizes the content, and places the rows vertically; a row keeps its horizontal anchors.
#pragma once

#include "engine/ui/scroll/scroll_view.h"

namespace shelvora {

/// The objects of one row. A subclass keeps the row's components.
class RowHolder {
 public:
  virtual ~RowHolder() = default;

  /// Makes the root, an active copy of `rowTemplate` below `content`, and then collects the views.
  void Init(const Node& rowTemplate, Ref<Node> content);
  Ref<RectNode> Root() const { return _root; }
  /// The row that the holder shows, or last showed.
  int Index() const { return _index; }

 protected:
  virtual void CollectViews() {}

 private:
  friend class RecyclingList;

  Ref<RectNode> _root;
  int _index = -1;
};

class RecyclingList : public ScrollView {
 public:
  void Fields(FieldList& fields) override;

  int RowCount() const { return static_cast<int>(_rowSizes.size()); }
  /// Has this many rows from now on, and fills those in sight afresh. The list stays scrolled as far as it can.
  void ResetRows(int count);
  /// Null for a row that is out of sight.
  RowHolder* HolderOf(int index) const;

 protected:
  /// A holder, initialised below Content(), that suits the row.
  virtual std::unique_ptr<RowHolder> CreateHolder(int index) = 0;
  /// Shows the row `holder.Index()` in a new or recycled holder.
  virtual void FillHolder(RowHolder& holder) = 0;
  /// Whether a spare holder may show that row. Its own index may be from before the last reset.
  virtual bool CanRecycle(const RowHolder& /*holder*/, int /*index*/) const { return true; }
  /// The second pass, after each filling: the height that the row takes in the list.
  virtual float MeasureRow(RowHolder& holder) { return holder.Root()->Size().y; }

  void OnLateUpdate() override;

 private:
  void ShowRowsInSight();
  void Show(int index);
  void Release(const std::function<bool(const RowHolder&)>& unwanted);
  void FitContent();
  float TopOf(int index) const;

  float _spacing = 0;
  float _paddingTop = 0;
  float _paddingBottom = 0;
  float _defaultRowSize = 200;  // stands in for a row that has not been measured yet

  std::vector<float> _rowSizes;
  std::vector<std::unique_ptr<RowHolder>> _shown;
  std::vector<std::unique_ptr<RowHolder>> _spare;
};

}  // namespace shelvora
