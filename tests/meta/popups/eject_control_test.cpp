/*
 * Checks the queue that shows pop-ups one after another when the lobby is refreshed. A small lobby
 * scene holds three items that note their calls in two globals instead of opening dialogs. A test
 * starts the queue with Refresh and then plays the player's part by calling End on the item shown,
 * which lets the queue go on or breaks it off. Nothing clears the globals between tests, so they
 * rely on each test having its own process.
 */
#include "meta/popups/eject_control.h"

#include "framework/views/scene_mgr.h"
#include "framework/views/ui_mgr.h"
#include "support/game/game_test.h"

namespace shelvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> shown;
int initialised = 0;

class NotedItem : public EjectItem {
 public:
  void Init() override { ++initialised; }
  // An item that is not willing notes nothing and returns false, which tells the queue to try the
  // next one.
  bool Eject() override {
    if (willing) shown.push_back(EnumName(functionType));
    return willing;
  }
  void ForceEject() override { shown.push_back("forced " + EnumName(functionType)); }

  bool willing = true;
};
REGISTER_COMPONENT(NotedItem);

class OpenView : public UIBase {};

class PopUps : public GameTest {
 protected:
  PopUps() {
    assets.Write("Lobby.template.json", R"({"anchor": "stretch",
      "EjectControl": {"items": ["Lucky", "NoAds", "Pig"]}, "children": [
        {"name": "Lucky", "NotedItem": {"functionType": "LuckyPrize"}},
        {"name": "NoAds", "NotedItem": {"functionType": "NoAds"}},
        {"name": "Pig", "NotedItem": {"functionType": "Pig"}}]})");
    SceneMgr::MainRoot = UIMgr::TopRoot;
    SceneMgr::LoadScene("Lobby");
    // This order puts Pig before NoAds, the reverse of their order in the scene.
    base_const::AutoEjectDialogOrder = {4, 3, 2, 1};
    base_const::AutoEjectDialogMaxNumber = 2;
  }

  static Ref<NotedItem> Item(std::string_view name) {
    return SceneMgr::GetCurScene()->Find(name)->GetComponent<NotedItem>();
  }
};

TEST_F(PopUps, ShowOneAtATimeInOrderUpToTheMaximum) {
  EjectControl::I()->Refresh(true);
  EXPECT_THAT(shown, ElementsAre("Pig"));
  Item("Pig")->End(EjectType::Continue);
  Item("NoAds")->End(EjectType::Continue);
  // Lucky is still waiting, but two showings are the maximum.
  EXPECT_THAT(shown, ElementsAre("Pig", "NoAds"));
}

TEST_F(PopUps, OneThatDeclinesUsesNoShowingAndABreakDropsTheRest) {
  base_const::AutoEjectDialogMaxNumber = 1;
  // Pig declines and is not counted, so the single showing is left for NoAds.
  Item("Pig")->willing = false;
  EjectControl::I()->Refresh(true);
  Item("NoAds")->End(EjectType::Continue);
  EXPECT_THAT(std::exchange(shown, {}), ElementsAre("NoAds"));

  base_const::AutoEjectDialogMaxNumber = 3;
  EjectControl::I()->Refresh(true);
  Item("NoAds")->End(EjectType::Break);
  // Lucky is left and only one of three showings is used, yet nothing follows: the break has
  // emptied the queue.
  EjectControl::I()->Next(EjectType::Continue);
  EXPECT_THAT(shown, ElementsAre("NoAds"));
}

TEST_F(PopUps, TheScenesDataForcesOneAndQueuesNothing) {
  // The explicit std::string matters for the type, since a bare literal would be passed as
  // characters.
  SceneMgr::AddData(std::string("OpenNoAds"));
  EjectControl::I()->Refresh(true);
  Item("NoAds")->End(EjectType::Continue);
  EXPECT_THAT(shown, ElementsAre("forced NoAds"));
}

TEST_F(PopUps, AreOnlyInitialisedWithoutTheCheckWithTwoOfAKindOrUnderADialog) {
  EjectControl::I()->Refresh(false);

  // Two items now share a function type, which keeps the whole queue from starting.
  Item("Lucky")->functionType = EjectFunctionType::NoAds;
  EjectControl::I()->Refresh(true);
  Item("Lucky")->functionType = EjectFunctionType::LuckyPrize;

  UIMgr::AddNode(Scene::Create("Dialog")->AddComponent<OpenView>());
  EjectControl::I()->Refresh(true);
  // Three refreshes initialise three items each, although none of them shows anything.
  EXPECT_EQ(initialised, 9);
  EXPECT_THAT(shown, IsEmpty());
}

}  // namespace
}  // namespace shelvora
