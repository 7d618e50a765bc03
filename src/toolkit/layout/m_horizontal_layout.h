// Puts the active children, by their centres, in one row that is centred on the object's origin.
//
//     "MHorizontalLayout": {"spacing": 20}
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class MHorizontalLayout : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Lays the row out in the next frame, or once it is shown.
  void Refresh();
  /// Called after each layout.
  void SetFunRefresh(Action funcRefresh) { _funcRefresh = std::move(funcRefresh); }

 private:
  void OnCreate() override { _bRefresh |= Object()->ChildCount() > 0; }
  void OnEnable() override;
  Routine Pass();

  float _spacing = 0;
  Action _funcRefresh;
  bool _bRefresh = false;
};

}  // namespace shelvora
