// Lays items out in rows, each centred, and takes their height.
//
//     "GridLayoutCenter": {"spacing": [20, 16]}
//
// The items hang below the child "Content", or below the grid itself. Anchor them to "top" with the pivot [0, 1].
#pragma once

#include "engine/scene/rect_node.h"

namespace shelvora {

/// The layout follows a frame after it is asked for, when the items have their final sizes.
class GridLayoutCenter : public Component {
 public:
  void Fields(FieldList& fields) override;

  void AddItem(Ref<Node> tf);
  /// Sets the width for `maxColumn` columns, or for one fewer with a wider gap where that fills the rows more
  /// evenly. Does nothing for more than two rows' items.
  void SetWidth(int maxColumn);
  /// Destroys the items.
  void Clear();

  std::vector<Ref<Node>> items;

 private:
  struct Row {
    std::vector<Ref<Node>> items;
    Vec2 size{0};  // each item counts with its gaps
  };

  void OnCreate() override;
  void OnEnable() override;
  Ref<Node> Content() const;
  Routine Pass();
  std::vector<Row> BreakIntoRows() const;

  Vec2 _spacing{0};
  bool _bRefresh = false;
};

}  // namespace shelvora
