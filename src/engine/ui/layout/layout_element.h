// Overrides what an object asks of a layout. Sizes are [width, height]; a negative one leaves that as it is.
//
//     "LayoutElement": {"minSize": [-1, -1], "preferredSize": [200, -1], "flexibleSize": [-1, -1],
//                       "ignoreLayout": false}
#pragma once

#include "engine/ui/layout/layout.h"

namespace shelvora {

class LayoutElement : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Whether the parent's layout group leaves the object out.
  bool IgnoresLayout() const { return _ignoreLayout; }
  void Override(LayoutSize& size, int axis) const;

 private:
  Vec2 _minSize{-1};
  Vec2 _preferredSize{-1};
  Vec2 _flexibleSize{-1};
  bool _ignoreLayout = false;
};

}  // namespace shelvora
