/*
 * Fills a reward cell with the icon and amount of one kind of prop; SetReward stores the kind
 * first, because the text of the amount depends on it.
 */
#include "level/rewards/reward_item.h"

#include "engine/ui/image.h"
#include "framework/global.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {

REGISTER_COMPONENT(RewardItemBase);
REGISTER_COMPONENT(RewardItem);

void RewardItemBase::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _iconImg, _valueTex);
}

void RewardItemBase::SetReward(PropID pType, int value) {
  _propId = pType;
  _iconImg->SetSprite(Global::GetPropSprite(pType));
  SetValue(value);
}

// Changes the amount alone. Its text follows the kind from the last SetReward, or Money if there
// was none.
void RewardItemBase::SetValue(int value) {
  _value = value;
  _valueTex->SetContent(Global::GetPropCountInfo(_propId, value));
}

void RewardItem::Fields(FieldList& fields) {
  RewardItemBase::Fields(fields);
  ADD_FIELDS(fields, _imgBackground);
}

}  // namespace shelvora
