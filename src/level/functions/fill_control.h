// Drops further goods into the running level. No booster uses it at present.
#pragma once

#include "level/functions/function_base.h"
#include "puzzle/goods/element.h"

namespace shelvora {

class FillControl : public FunctionBase {
 public:
  /// Forgets the pending requests.
  void Init(const FunctionArgs& /*param*/) override { _ids.clear(); }
  /// Takes a std::vector<int> of model ids, or an IntGrid whose rows are a model group and the least and the most
  /// models to draw from it. A pair of each model arrives over the next frames.
  bool Use(const FunctionArgs& param) override;

 private:
  virtual void Effect(const ElementList& /*elements*/) {}
  /// Whether the request was still pending.
  bool Deliver(int id, const ElementList& elements);

  std::vector<int> _ids;  // the pending requests
  int _id = 0;
};

class ShelvesFillControl : public FillControl {
  void Effect(const ElementList& elements) override;
};

}  // namespace shelvora
