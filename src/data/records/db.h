// The way to the player's records: DB::User().MaxLv().
#pragma once

#include "data/records/account.h"
#include "data/records/activities.h"
#include "data/records/bag.h"
#include "data/records/chest.h"
#include "data/records/gift_stalls.h"
#include "data/records/room_design.h"
#include "data/records/track.h"
#include "data/records/user.h"

namespace shelvora::DB {

/// Makes the records, with their defaults; DataManager::LoadData reads the stored values. Asking for a record
/// before this throws.
void Init();

shelvora::Account& Account();
shelvora::Bag& Bag();
shelvora::Chest& Chest();
shelvora::CollectBullion& CollectBullion();
shelvora::GiftStalls& GiftStalls();
shelvora::LuckyPrize& LuckyPrize();
shelvora::Other& Other();
shelvora::Pig& Pig();
shelvora::RoomDesign& RoomDesign();
shelvora::Track& Track();
shelvora::User& User();

}  // namespace shelvora::DB
