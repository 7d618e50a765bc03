/*
 * Turns model rows into hidden goods, either within one call or in a routine that waits for each
 * template. Both ways check the template and then go through CreateGroup, which makes the group
 * and passes each good to the caller's hook. The wrappers come from a pool that this component
 * owns, and are reused after Element::Destroy.
 */
#include "puzzle/goods/element_create_control.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "framework/res_mgr.h"
#include "puzzle/content/level_error.h"

namespace shelvora {
namespace {

std::string TemplatePath(const cfgModel& config) { return config.Prefab + "/" + config.Prefab; }

// Element::Init uses the model child without a null check, so a template that lacks it has to be
// turned away here.
bool IsUsable(const Asset<Template>& res) { return res && res->Root().Find(Element::kModelName); }

}  // namespace

REGISTER_COMPONENT(ElementCreateControl);

void ElementCreateControl::Init(Ref<Node> parentNode, int aGroupNumber) {
  _parentNode = parentNode;
  _aGroupNumber = aGroupNumber;
}

ElementList ElementCreateControl::SynCreateGroup(const std::vector<cfgModel>& configs, const Attribute& attribute) {
  ElementList created;
  for (const cfgModel& config : configs) {
    Asset<Template> res;
    // A load that assigns nothing leaves res empty, which ends in the same LevelError as a
    // template without a model.
    Errors::Guard("loading", [&] { res = ResMgr::Load<Template>(TemplatePath(config)); });
    if (!IsUsable(res)) throw LevelError("cfgModel", config.Id);
    CreateGroup(config, *res, attribute, created);
  }
  return created;
}

void ElementCreateControl::RealAsyCreate(std::vector<cfgModel> configs, Completed completed, Attribute attribute) {
  StartRoutine(_IERealAsyCreate(std::move(configs), std::move(completed), std::move(attribute)));
}

void ElementCreateControl::RealAsyCreate(const std::vector<int>& ids, Completed completed) {
  std::vector<cfgModel> configs;
  for (const int id : ids) {
    // An unknown id still gets a row, so that a LevelError can name it.
    configs.push_back(ConfigManager::cfgModel.contains(id) ? ConfigManager::cfgModel.at(id) : cfgModel{.Id = id});
  }
  RealAsyCreate(std::move(configs), std::move(completed));
}

Routine ElementCreateControl::_IERealAsyCreate(std::vector<cfgModel> configs, Completed completed,
                                               Attribute attribute) {
  ElementList created;
  for (const cfgModel& config : configs) {
    const Resources::Request<Template> request(TemplatePath(config));
    const Until loaded([&] { return request.IsDone(); });
    co_await loaded;
    if (!IsUsable(request.Result())) {
      AbandonLevel(LevelError("cfgModel", config.Id));
      // Leaving here skips the callback, so the caller does not receive a partial list.
      co_return;
    }
    CreateGroup(config, *request.Result(), attribute, created);
  }
  completed(std::move(created));
}

void ElementCreateControl::CreateGroup(const cfgModel& config, const Template& res, const Attribute& attribute,
                                       ElementList& created) {
  // Rows a and b with a group number of 2 give the order a, a, b, b.
  for (int i = 0; i < _aGroupNumber; ++i) {
    created.push_back(_Create(config, res));
    attribute(created.back());
  }
}

Ref<Element> ElementCreateControl::_Create(const cfgModel& config, const Template& res) {
  const Ref<Element> element = _GetElement();
  element->Init(_parentNode, res.Instantiate(_parentNode), config);
  element->SetActive(false);
  return element;
}

Ref<Element> ElementCreateControl::_GetElement() {
  const auto free = std::ranges::find_if(_elements, &Element::IsFree);
  // Each wrapper is allocated on its own, so Refs handed out earlier stay valid when the vector
  // grows.
  return free != _elements.end() ? free->get() : _elements.emplace_back(std::make_unique<Element>()).get();
}

}  // namespace shelvora
