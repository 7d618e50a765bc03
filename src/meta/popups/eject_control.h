// The queue that shows features' dialogs one after another, in the order of base_const::AutoEjectDialogOrder.
#pragma once

#include "engine/core/fields/enum_names.h"
#include "toolkit/collections/queue_pool.h"

namespace shelvora {

enum class EjectFunctionType { None, LuckyPrize, NoAds, CollectBullion, Pig };
ENUM_NAMES(EjectFunctionType, None, LuckyPrize, NoAds, CollectBullion, Pig)

/// How an item ends: by emptying the queue, or by making way for the next.
enum class EjectType { Break, Continue };

/// One feature's place in the queue.
class EjectItem : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Runs at every refresh, whether or not anything will show.
  virtual void Init() = 0;
  /// Answers whether it has shown its dialog. If so, it calls End when that closes.
  virtual bool Eject() = 0;
  /// The scene was entered with the wish to see this feature.
  virtual void ForceEject() {}
  void End(EjectType type) const;

  EjectFunctionType functionType = EjectFunctionType::None;
};

class EjectControl : public QueuePoolComponent<Ref<EjectItem>> {
 public:
  /// Null while there is none.
  static Ref<EjectControl> I() { return _live; }

  void Fields(FieldList& fields) override;

  /// Initialises the items. With `isCheck`, and no dialog open, it then forces the item that the scene's data names
  /// ("OpenPig"), or else starts the queue.
  void Refresh(bool isCheck);
  void Next(EjectType type);

 private:
  void InitQueue() override;
  void OnTeardown() override;

  Ref<EjectItem> RequestedItem() const;
  /// False, leaving the queue empty, when two items claim one place in the order.
  bool QueueItems();

  static inline Ref<EjectControl> _live;

  std::vector<Ref<EjectItem>> _items;
  int _maxShowNumber = 0;
};

}  // namespace shelvora
