// The hint that a drag turns the pile.
#pragma once

#include "puzzle/level_singleton.h"

namespace shelvora {

class RotateGuideMgr : public LevelSingleton<RotateGuideMgr> {
 public:
  void Fields(FieldList& fields) override;

  void Init() { SetStatus(false); }
  /// Shows the hint on the levels that teach it, and answers whether it did.
  bool CheckGuide();
  void SetStatus(bool isShow);

 private:
  Ref<Node> _rootNode;
};

}  // namespace shelvora
