/*
 * Turns a reward list into cells placed by a layout table, and later announces the list and
 * closes. OnCreate hides the template and loads the layouts that BuildCells needs, so it has to
 * run before SetInfo. The cells are left at scale 0, and a derived dialog has to scale them up.
 */
#include "level/rewards/reward_dialog_base.h"

#include "framework/audio_mgr.h"
#include "level/rewards/reward_item.h"
#include "toolkit/scene/component_extend.h"

namespace shelvora {
namespace {

/// The places of the cells, by the number of rewards.
using RewardLayouts = OrderedMap<int, std::vector<Vec3>>;

RewardLayouts cfgRewardPropPoint;

}  // namespace

void RewardDialogBase::Fields(FieldList& fields) {
  DialogBase::Fields(fields);
  ADD_FIELDS(fields, _templateRewardItem, _tfPropContent);
}

void RewardDialogBase::OnCreate() {
  DialogBase::OnCreate();
  ComponentExtend::HideSelf(_templateRewardItem);
  // The layouts are shared by all these dialogs. A failed load leaves the map empty, so the next
  // dialog tries again.
  if (cfgRewardPropPoint.empty()) {
    cfgRewardPropPoint = ResMgr::LoadJson<RewardLayouts>("Json/Other/RewardPropPoint").value_or(RewardLayouts());
  }
}

void RewardDialogBase::SetInfo(const IntTable& rewards, bool bShowAdFreeIcon) {
  _rewards = RewardList(rewards, bShowAdFreeIcon);
  BuildCells();
}

void RewardDialogBase::SetInfo(std::string_view rewards, bool bShowAdFreeIcon) {
  SetInfo(StringExtend::ToInt(rewards), bShowAdFreeIcon);
}

void RewardDialogBase::BuildCells() {
  // A second SetInfo replaces the cells of the first instead of adding to them.
  for (const Ref<Node>& cell : std::exchange(_cells, {})) cell->Destroy();

  const std::vector<RewInfo>& entries = _rewards.Entries();
  const auto layout = cfgRewardPropPoint.find(static_cast<int>(entries.size()));
  // Only the cells are given up here: the list stays set, so Grant and Receive still work on it.
  // Spare places in a layout are ignored.
  if (layout == cfgRewardPropPoint.end() || layout->second.size() < entries.size()) return;

  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Ref<Node> cell = Scene::Clone(*_templateRewardItem->Object(), _tfPropContent);
    cell->GetComponent<RewardItem>()->SetReward(entries[i].propId, entries[i].value);
    cell->SetLocalPosition(layout->second[i]);
    cell->SetActive(true);
    ComponentExtend::SetScale(cell, 0);
    _cells.push_back(cell);
  }
}

// Without a video nothing is added to the bag: the counters only catch up with what was granted
// before.
void RewardDialogBase::Receive(bool isAds) {
  AudioMgr::I()->PlaySound("getRew");
  if (isAds) {
    _rewards.GrantAndAnnounce(_sSign);
  } else {
    _rewards.Announce();
  }
  OnClose(Bind(this, [this, isAds] { _closeCallback(isAds); }));
}

}  // namespace shelvora
