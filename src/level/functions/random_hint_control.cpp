/*
 * Chooses goods to hint at and announces them. The platform decides the rule: a good lying there
 * asks for one partner of its model, an empty platform for a whole group of any model. The chosen
 * goods are remembered, so that the next call can switch off their line and avoid them.
 */
#include "level/functions/random_hint_control.h"

#include <algorithm>

#include "framework/events/event_keys.h"
#include "framework/events/event_mgr.h"
#include "puzzle/game.h"
#include "puzzle/game_mgr.h"
#include "puzzle/goods/config.h"
#include "puzzle/platform/shelves_platform_mgr.h"

namespace shelvora {

bool RandomHintControl::Use(const FunctionArgs&) {
  const ElementList elements = GetHintElements();
  if (elements.empty()) return false;
  EventMgr::Emit(events::RandomHintSuccess, elements);
  return true;
}

RandomHintControl::Rule RandomHintControl::_HintRule() {
  for (const auto& point : ShelvesPlatformMgr::Instance()->Points()) {
    // The first occupied point decides; any further ones are not looked at.
    if (!point.IsFree()) return {point.PlacedElement()->Config().Id, 1};
  }
  return {std::nullopt, Config::MergeCountNeed};
}

ElementList RandomHintControl::GetHintElements() {
  for (const Ref<Element>& element : _lastHintElements) element->SetLine(false);

  const Rule rule = _HintRule();
  for (const auto& [modelId, goods] : GameMgr::I()->Game()->ElementsData().DisplayedElementsId()) {
    if (rule.modelId && modelId != *rule.modelId) continue;
    const ElementList chosen = ChooseAmong(goods, rule);
    if (!chosen.empty()) return _lastHintElements = chosen;
  }
  return {};
}

ElementList RandomHintControl::ChooseAmong(const ElementList& goods, const Rule& rule) const {
  ElementList chosen;
  for (const Ref<Element>& good : goods) {
    // Only a free choice avoids the last hint. For a good on the platform the model is fixed, so
    // the same partner may be named again.
    const bool repeatsLastPair = !rule.modelId && std::ranges::count(_lastHintElements, good) > 0;
    if (!good->IsAvailable() || repeatsLastPair) continue;
    chosen.push_back(good);
    if (chosen.size() == rule.count) return chosen;
  }
  // Too few goods count as none, so a hint is never partial.
  return {};
}

}  // namespace shelvora
