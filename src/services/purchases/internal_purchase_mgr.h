// Buying a row of the store table: the busy overlay, the goods, the payment counters and the reports.
#pragma once

#include <vector>

#include "data/config/rows.h"
#include "framework/events/event_keys.h"
#include "services/purchases/gift_type.h"

namespace shelvora::InternalPurchaseMgr {

/// Emitted once the table holds the store's own prices.
inline constexpr events::Key InitFinishedEventKey = events::IAPInitFinished;
/// Emitted with the cfgStores row, after its goods are granted.
inline constexpr events::Key BuySuccessEventKey = events::BuySuccess;
/// Emitted with the cfgStores row.
inline constexpr events::Key BuyFailEventKey = events::BuyFail;

/// Connects to the store. The tables must be loaded.
void Init();

/// Whether the purchase has started; if so, one of the two events above follows. A null row starts none.
bool Buy(const cfgStores* config);
/// As Buy, without reporting the attempt. `unanswered` runs if the busy overlay gives up waiting.
bool OnlyBuy(const cfgStores& config, Action unanswered = {});

/// The rows of each type in turn, in the table's order. They last for the run.
std::vector<const cfgStores*> GetCfgs(const std::vector<GiftType>& types);
std::vector<const cfgStores*> GetCfgs(GiftType type);

}  // namespace shelvora::InternalPurchaseMgr
