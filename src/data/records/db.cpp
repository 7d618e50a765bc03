/*
 * Keeps one pointer for each record type and hands the records out by reference. Init fills the
 * pointers from the DataManager, and the accessors go through Get, which throws while a pointer is
 * still empty.
 */
#include "data/records/db.h"

#include "data/center/data_manager.h"

namespace shelvora::DB {
namespace {

template <class Record>
Record* instance = nullptr;

template <class... Records>
void Create() {
  ((instance<Records> = &DataManager::I().Create<Records>()), ...);
}

template <class Record>
Record& Get() {
  // A type missing from the list in Init ends here too, even after Init has run.
  if (!instance<Record>) throw std::logic_error(TypeName(typeid(Record)) + " is used before DB::Init");
  return *instance<Record>;
}

}  // namespace

void Init() {
  // The records are created from left to right. A new record needs a place here as well as an
  // accessor.
  Create<shelvora::Account, shelvora::Bag, shelvora::Chest, shelvora::CollectBullion, shelvora::GiftStalls,
         shelvora::LuckyPrize, shelvora::Other, shelvora::Pig, shelvora::RoomDesign, shelvora::Track, shelvora::User>();
}

// Inside DB the function hides the class of the same name, hence the qualified types.
shelvora::Account& Account() { return Get<shelvora::Account>(); }
shelvora::Bag& Bag() { return Get<shelvora::Bag>(); }
shelvora::Chest& Chest() { return Get<shelvora::Chest>(); }
shelvora::CollectBullion& CollectBullion() { return Get<shelvora::CollectBullion>(); }
shelvora::GiftStalls& GiftStalls() { return Get<shelvora::GiftStalls>(); }
shelvora::LuckyPrize& LuckyPrize() { return Get<shelvora::LuckyPrize>(); }
shelvora::Other& Other() { return Get<shelvora::Other>(); }
shelvora::Pig& Pig() { return Get<shelvora::Pig>(); }
shelvora::RoomDesign& RoomDesign() { return Get<shelvora::RoomDesign>(); }
shelvora::Track& Track() { return Get<shelvora::Track>(); }
shelvora::User& User() { return Get<shelvora::User>(); }

}  // namespace shelvora::DB
