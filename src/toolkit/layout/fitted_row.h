// A size fitter with an upper bound, and a row that forms anew whenever such a child has resized itself. Besides
// the fields of their bases:
//
//     "MContentSizeFitter": {"maxSize": [300, 0]}
//     "MHorizontalLayoutGroup": {"IsChildSizeFitter": true}
#pragma once

#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/linear_layout_group.h"

namespace shelvora {

/// `maxSize` bounds only a preferred size, and 0 is no bound.
class MContentSizeFitter : public ContentSizeFitter {
 public:
  void Fields(FieldList& fields) override;
  /// Called with the object and the axis after each resizing. Replaces an earlier one.
  void SetFittingAlongAxisFinish(Callback<void(Ref<RectNode>, int)> finish);

 private:
  float FittedSize(int axis) const override;
  void OnFitted(int axis) override { _fittingAlongAxisFinish(Object().As<RectNode>(), axis); }

  Vec2 _maxSize{0};
  Callback<void(Ref<RectNode>, int)> _fittingAlongAxisFinish;
};

/// With `IsChildSizeFitter`, it places its children, and takes their width, only when a fitter reports.
class MHorizontalLayoutGroup : public HorizontalLayoutGroup {
 public:
  void Fields(FieldList& fields) override;
  bool SetLayout(int axis) override { return !_isChildSizeFitter && HorizontalLayoutGroup::SetLayout(axis); }

 private:
  void OnCreate() override;
  void OnChildFitted(Ref<RectNode> child, int axis);

  bool _isChildSizeFitter = false;
};

}  // namespace shelvora
