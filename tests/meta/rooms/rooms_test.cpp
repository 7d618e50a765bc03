/*
 * Checks the room feature from its data to its screens: the table written from a layout, the
 * shipped tables against their pictures, the view in which a room is decorated, and the list of
 * collected rooms. Progress lives in the RoomDesign records, so tests set those before they load a
 * view. After that they drive the views by events and clicks, and step some frames so that loading
 * and layout can finish. Some tests write their own table or catalog into the test assets first,
 * to override what ships.
 */
#include "data/center/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/text/text.h"
#include "framework/events/event_mgr.h"
#include "framework/views/ui_mgr.h"
#include "meta/rooms/base_path_handler.h"
#include "meta/rooms/collect_item.h"
#include "meta/rooms/collect_scroll_view.h"
#include "meta/rooms/room_design_view.h"
#include "meta/rooms/room_gizmos.h"
#include "support/game/game_test.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoomTable : public GameTest {
 protected:
  // Builds a layout of two parts, each with a button of the same name. The sprite of part B is
  // spliced into the JSON, so a test can pass one that names no part. The node is called Room7
  // because the output folder takes that name.
  Ref<RoomGizmosControl> Layout(std::string_view secondSprite) {
    const Ref<Node> layout = Spawn(R"({"RoomGizmosControl": {"tfParts": "Parts", "tfButtons": "Buttons"}, "children": [
      {"name": "Parts", "children": [
        {"name": "A", "position": [1.25, -0.5, 0], "SpriteRenderer": {"sprite": "Rooms/Room1/room_1_1_1"}},
        {"name": "B", "SpriteRenderer": {"sprite": ")" +
                                   std::string(secondSprite) + R"("}}]},
      {"name": "Buttons", "children": [
        {"name": "A", "RoomTileGizmosOne": {}},
        {"name": "B", "position": [2, 3, 0], "RoomTileGizmosOne": {"nPrice": 4, "ayType": [{}, {"type": "Ads"}]}}]}]})");
    layout->SetName("Room7");
    return layout->GetComponent<RoomGizmosControl>();
  }
};

TEST_F(RoomTable, IsWrittenFromTheLayout) {
  Layout("Rooms/Room3/room_3_2_1")->OutputData();
  // Positions are multiplied by 100, so 1.25 becomes 125. Part A shows the defaults, a price of 1
  // and three free colours, while B brings its own price and two colours, the second for an ad.
  EXPECT_EQ(Json::parse(ReadWholeFile(assets.Path() / RoomGizmosControl::RoomPath / "Room7/cfgInfo.json")), R"([
    {"partId": 1, "partPoint": {"x": 125, "y": -50}, "btnPoint": {"x": 0, "y": 0}, "unlockType": [0, 0, 0],
     "partPrice": 1},
    {"partId": 2, "partPoint": {"x": 0, "y": 0}, "btnPoint": {"x": 200, "y": 300}, "unlockType": [0, 1],
     "partPrice": 4}])"_values);
}

TEST_F(RoomTable, IsNotWrittenWhenASpriteNamesNoPart) {
  for (const char* sprite : {"Rooms/Room1/room_1AO", "Ui/Hand", ""}) {
    // The error names the path of the faulty node, so whoever edits the layout can find it.
    EXPECT_THAT(ErrorOf([&] { Layout(sprite)->WriteJson(data.Path()); }), HasSubstr("Room7/Parts/B")) << sprite;
  }
  // Part A is valid, but not even the folder may be left behind by a failed run.
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "Room7"));
}

TEST_F(RoomTable, OfEveryShippedRoomMatchesItsPictures) {
  // With an empty table the loop below would pass without checking anything.
  ASSERT_FALSE(ConfigManager::cfgRoomDesignInfo.empty());
  for (const cfgRoomDesignInfo& room : ConfigManager::cfgRoomDesignInfo) {
    const auto table = ResMgr::LoadJson<std::vector<cfgPartInfo>>(BasePathHandler::CfgInfoPath(room.index)).value();
    // This has to be an ASSERT, because the loop indexes the table by part number.
    ASSERT_EQ(std::ssize(table), room.partCount);
    for (int part = 1; part <= room.partCount; ++part) {
      EXPECT_EQ(table[part - 1].partId, part);
      // The entries of unlockType stand for the colours of a part, so their count tells how many
      // pictures must exist.
      for (int color = 1; color <= std::ssize(table[part - 1].unlockType); ++color) {
        for (const auto pathOf : {BasePathHandler::PartPath, BasePathHandler::ColorPath}) {
          const std::string path = pathOf(room.index, part, color);
          EXPECT_TRUE(Resources::Find(path, {".svg"})) << path;
        }
      }
    }
  }
}

class RoomView : public GameTest {
 protected:
  void Show() {
    view = ResMgr::LoadRes<RoomDesignView>("Rooms/RoomDesignView", UIMgr::TopRoot);
    Step(3);
  }
  int PartCount() const { return view->Object()->Find("PartLayer")->ChildCount(); }
  std::string FirstPicture() const {
    return view->Object()->Find("PartLayer/Image1")->GetComponent<Image>()->GetSprite()->Name();
  }

  Ref<RoomDesignView> view;
};

TEST_F(RoomView, StaysEmptyWithoutATableAndFollowsAResetToTheFirstRoom) {
  // Room 4 has no table here. Neither the update nor the event may create parts for it.
  DB::RoomDesign().SetMaxId(4);
  Show();
  view->UpdateRoomData();
  EventMgr::EmitC<RoomPartsControl>(RoomPartsControl::kActiveTouchBtn, true);
  EXPECT_EQ(PartCount(), 0);

  DataManager::I().InitLocalDataAll();
  // The call above resets the records, and this event tells the view that is already open to read
  // them again.
  EventMgr::EmitC<DataManager>(events::InitLocalDataAll);
  Step(3);
  EXPECT_EQ(FirstPicture(), "room_1_1_1");
}

TEST_F(RoomView, ShowsACardForEachColourOfThePart) {
  // Written before the view is shown, since the view builds its buttons from this table.
  assets.Write("Rooms/Room1/cfgInfo.json",
               R"([{"partId": 1, "unlockType": [0, 0, 0, 1]}, {"partId": 2, "unlockType": [0, 0, 0]}])");
  Show();
  EventMgr::EmitC<RoomPartsControl>(RoomPartsControl::kActiveTouchBtn, true);
  const Ref<Node> cards = view->Object()->Find("ColorPanel/Background/ColorLayer");
  const struct {
    const char* button;
    std::size_t cards;
    // Fewer cards are set further apart: 5 for four of them, 45 for three.
    float spacing;
  } cases[] = {{"Button1", 4, 5}, {"Button2", 3, 45}};
  for (const auto& c : cases) {
    Scene::Find(c.button)->GetComponent<MButton>()->ClickSelf();
    EXPECT_EQ(cards->GetComponentsInChildren<MButton>().size(), c.cards);
    EXPECT_EQ(cards->GetComponent<HorizontalLayoutGroup>()->Spacing(), c.spacing);
    // The panel is closed again so that the next button starts from the same state.
    Scene::Find("BtnNo")->GetComponent<MButton>()->ClickSelf();
  }
}

TEST_F(RoomView, FinishesARoomOnlyOnceTheNextIsDownloaded) {
  // The catalog puts the table of room 2 into a bundle that has yet to be downloaded.
  assets.Write("Catalog.json", R"({"bundles": [{"name": "room2.zip", "address": "https://example.invalid/room2.zip",
                                                "size": 100, "assets": ["Rooms/Room2/cfgInfo"]}]})");
  // Every part of room 1 gets a colour, so the missing download is all that holds the room back.
  for (int part = 1; part <= 9; ++part) DB::RoomDesign().SetColorIndex(1, part, 1);
  Show();
  EventMgr::EmitC<RoomPartsControl>(RoomPartsControl::kActiveTouchBtn, true);
  EXPECT_EQ(DB::RoomDesign().NextId(), 1);

  assets.Write("Catalog.json", "{}");
  // What was loaded under the old catalog has to go before the loader starts again with the empty
  // one, in which room 2 no longer waits for a bundle.
  Resources::ReleaseUnused();
  AssetLoader::Initialize({});
  // Switching the buttons off and on makes the view check again whether the room is finished.
  for (const bool active : {false, true}) EventMgr::EmitC<RoomPartsControl>(RoomPartsControl::kActiveTouchBtn, active);
  EXPECT_EQ(DB::RoomDesign().NextId(), 2);
}

TEST_F(RoomView, BadgeShowsFromFiveCoinsOn) {
  for (const int coins : {4, 5}) {
    DB::Bag().SetDesignCoin(coins);
    // A new entrance is spawned for each amount, after the coins are set.
    const Ref<Node> entrance = Spawn(R"({"RoomDesignEntrance": {"objSign": "Sign"}, "children": [{"name": "Sign"}]})");
    EXPECT_EQ(entrance->Find("Sign")->IsActive(), coins == 5);
  }
}

class Collection : public GameTest {
 protected:
  Collection() {
    // Four rooms of seven parts cover the states of a card: room 1 is complete, room 2 has three
    // parts, room 3 is next to be unlocked and room 4 is out of reach.
    ConfigManager::cfgRoomDesignInfo = {{1, "One", 7}, {2, "Two", 7}, {3, "Three", 7}, {4, "Four", 7}};
    for (int part = 1; part <= 7; ++part) DB::RoomDesign().SetColorIndex(1, part, 1);
    for (int part = 1; part <= 3; ++part) DB::RoomDesign().SetColorIndex(2, part, 2);
    DB::RoomDesign().SetMaxId(2);
    DB::RoomDesign().SetNextId(3);
    // Subscribed before the panel is loaded, so an early announcement would be noted as well.
    EventMgr::OnC<RoomDesignView>(RoomDesignView::kChangeRoom, Unowned([this](int room) { shown.push_back(room); }));

    const Ref<Node> frame = Spawn(R"({"size": [600, 1200]})", UIMgr::TopRoot);
    list = ResMgr::LoadRes<Node>("MainPanel/CollectPanel", frame)->GetComponentInChildren<CollectScrollView>();
    Step(2);
  }

  /// The name, and what shows of the progress, the complete mark and the lock.
  std::vector<std::string> Cards() const {
    std::vector<std::string> cards;
    // The first and last rows are left out, as they hold no room card.
    for (int row = 1; row < list->RowCount() - 1; ++row) {
      const Ref<Node> card = list->HolderOf(row)->Root();
      std::string text = card->Find("RoomName")->GetComponent<Text>()->Content();
      if (card->Find("Progress")->IsActive())
        text += " " + card->Find("Progress/Percent")->GetComponent<Text>()->Content();
      if (card->Find("Complete")->IsActive()) text += " complete";
      if (card->Find("Lock")->IsActive()) text += " locked";
      // A card can be clicked exactly when it shows no lock.
      EXPECT_NE(card->GetComponent<MButton>()->Interactable(), card->Find("Lock")->IsActive()) << text;
      cards.push_back(text);
    }
    return cards;
  }
  std::string Thumbnail(int row) const {
    return list->HolderOf(row)->Root()->Find("Picture/Icon")->GetComponent<Image>()->GetSprite()->Path();
  }

  Ref<CollectScrollView> list;
  std::vector<int> shown;
};

TEST_F(Collection, ListsTheNextRoomFirstAndUnlocksIt) {
  StepSeconds(0.5f);
  // Three of seven parts are 42.86 percent, and the fraction is cut off. The next room leads the
  // list and is still locked after half a second.
  EXPECT_THAT(Cards(), ElementsAre("Three locked", "One complete", "Two 42%", "Four locked"));
  EXPECT_EQ(Thumbnail(2), "Rooms/Thumb1/Normal");
  // An unfinished room has a grey thumbnail.
  EXPECT_EQ(Thumbnail(3), "Rooms/Thumb2/Gray");

  StepSeconds(0.2f);
  EXPECT_THAT(Cards(), ElementsAre("Three 0%", "One complete", "Two 42%", "Four locked"));
  // The unlock is also saved, not just drawn.
  EXPECT_EQ(DB::RoomDesign().MaxId(), 3);

  // Building the list again must not repeat the unlock, because room 3 now counts as unlocked.
  list->InitCfgData();
  StepSeconds(2);
  EXPECT_EQ(Cards().front(), "Three 0%");
  EXPECT_THAT(shown, ElementsAre(3)) << "the unlock plays once";
}

TEST_F(Collection, ACardThatIsRecycledDuringTheUnlockShowsNoOtherRoom) {
  // The card of room 3 is given to room 4 while the unlock is still pending, as happens when the
  // list is scrolled. The pending step must not act on its new room.
  list->HolderOf(1)->Root()->GetComponent<CollectItem>()->Initialized(ConfigManager::cfgRoomDesignInfo.back());
  StepSeconds(1);
  EXPECT_THAT(shown, testing::IsEmpty());
}

}  // namespace
}  // namespace shelvora
