// Makes goods from their models' templates, at once or spread over frames.
#pragma once

#include "engine/scene/template.h"
#include "puzzle/goods/element.h"

namespace shelvora {

/// New goods are hidden, and in the order of their rows. `attribute` is called with each of them.
class ElementCreateControl : public Component {
 public:
  using Completed = Callback<void(ElementList)>;
  using Attribute = Callback<void(Ref<Element>)>;

  /// Goods are made under `parentNode`, `aGroupNumber` for each row.
  void Init(Ref<Node> parentNode, int aGroupNumber);

  /// Throws LevelError for a model without a usable template.
  ElementList SynCreateGroup(const std::vector<cfgModel>& configs, const Attribute& attribute = {});
  /// Loads one template a frame. For a model without a usable one, the level is abandoned in place of completing.
  void RealAsyCreate(std::vector<cfgModel> configs, Completed completed, Attribute attribute = {});
  /// The same by model ids; one without a row has no template.
  void RealAsyCreate(const std::vector<int>& ids, Completed completed);

 private:
  Routine _IERealAsyCreate(std::vector<cfgModel> configs, Completed completed, Attribute attribute);
  void CreateGroup(const cfgModel& config, const Template& res, const Attribute& attribute, ElementList& created);
  Ref<Element> _Create(const cfgModel& config, const Template& res);
  Ref<Element> _GetElement();

  std::vector<std::unique_ptr<Element>> _elements;
  Ref<Node> _parentNode;
  int _aGroupNumber = 0;
};

}  // namespace shelvora
