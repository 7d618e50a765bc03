// The shuffle of the pile, when the pile holds no good that it may toss.
#include "level/functions/functions_mgr.h"
#include "level/props/prop_control.h"
#include "level/props/prop_view.h"
#include "puzzle/game.h"
#include "support/play/hud_test.h"

namespace shelvora {
namespace {

class Refresh : public HudTest {};

TEST_F(Refresh, APileWithoutAFreeGoodIsRefusedAndStartsNoCooldown) {
  EnterAtRest();
  FunctionBase& refresh = FunctionsMgr::Instance()->Get(FunctionType::Refresh);
  const Ref<PropViewExtend> button = GameMgr::I()->PropControl().FindProp(PropID::Refresh);
  ElementList pile;
  for (const auto& [node, good] : Goods().DisplayedElementsTf()) pile.push_back(good);
  ASSERT_GE(pile.size(), 3u);

  // Each good is held in one of the three ways that keep it out of a shuffle.
  for (std::size_t i = 0; i < pile.size(); ++i) {
    pile[i]->ModifyLockStatus(i % 3 == 0);
    pile[i]->ModifySelectionStatus(i % 3 == 1);
    pile[i]->ModifyGuideStatus(i % 3 == 2);
  }
  EXPECT_FALSE(refresh.Use({}));
  EXPECT_FALSE(button->IsCooling());

  // One free good is enough, at once: the refusal left no cooldown behind.
  pile.back()->ModifyLockStatus(false);
  pile.back()->ModifySelectionStatus(false);
  pile.back()->ModifyGuideStatus(false);
  EXPECT_TRUE(refresh.Use({}));
  EXPECT_TRUE(button->IsCooling());
  EXPECT_FALSE(refresh.Use({}));
}

}  // namespace
}  // namespace shelvora
