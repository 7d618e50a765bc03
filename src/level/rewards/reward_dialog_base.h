// The base of a dialog that shows a list of rewards as cells and hands them to the player.
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "level/rewards/reward_list.h"

namespace shelvora {

class RewardItem;

class RewardDialogBase : public DialogBase {
 public:
  /// Hears, once the dialog has closed, whether the player received again after a video.
  using Completion = Callback<void(bool isAds)>;

  void Fields(FieldList& fields) override;

  /// Sets the list and builds its cells, scaled to nothing. A count that has no layout gets no cells. Ad removal is
  /// left out for a player who has it, unless `bShowAdFreeIcon`.
  void SetInfo(const IntTable& rewards, bool bShowAdFreeIcon);
  void SetInfo(std::string_view rewards, bool bShowAdFreeIcon);

  /// Makes the counters roll up, and closes. With `isAds` the list is granted once more.
  void Receive(bool isAds);

 protected:
  void OnCreate() override;

  /// Each rests at its place in the layout.
  const std::vector<Ref<Node>>& Cells() const { return _cells; }
  /// Puts the list into the bag without telling the counters.
  void Grant() { _rewards.Grant(_sSign); }
  void SetSign(std::string sign) { _sSign = std::move(sign); }
  void SetCompletion(Completion callback) { _closeCallback = std::move(callback); }

 private:
  void BuildCells();

  Ref<RewardItem> _templateRewardItem;
  Ref<Node> _tfPropContent;

  RewardList _rewards;
  std::vector<Ref<Node>> _cells;
  /// The source of every change to the bag.
  std::string _sSign;
  Completion _closeCallback;
};

}  // namespace shelvora
