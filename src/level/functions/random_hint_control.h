// The function of the hint booster: it finds a pair, or the partner of the good on the platform.
#pragma once

#include "level/functions/function_base.h"
#include "puzzle/goods/element.h"

namespace shelvora {

class RandomHintControl : public FunctionBase {
 public:
  /// Ends the last hint, and announces the goods of the new one. A pair never repeats a good of the last hint.
  bool Use(const FunctionArgs& param) override;

 private:
  struct Rule {
    std::optional<int> modelId;  // any model, unless given
    std::size_t count = 0;
  };

  static Rule _HintRule();
  ElementList GetHintElements();
  /// As many of one model's goods as the rule wants, or none.
  ElementList ChooseAmong(const ElementList& goods, const Rule& rule) const;

  ElementList _lastHintElements;
};

}  // namespace shelvora
