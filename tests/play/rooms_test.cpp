// Decorating rooms, unlocking them in the collection, and the tutorial that leads there.
#include <fmt/format.h>

#include "data/records/db.h"
#include "drive/level_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "framework/events/event_mgr.h"
#include "meta/rooms/room_design_view.h"
#include "support/play/home_test.h"

namespace shelvora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Plays the decorating of rooms from the home screen: a part is opened, a colour is previewed, and
// a yes or no keeps it or takes it back. The first colouring of a part costs design coins and
// later ones are free. Once all nine parts of a room are painted, opening the collection unlocks
// the next room. Results are read from the pictures on screen, the stored preferences and the
// tracked events, and some tests start the game a second time to see what was kept.
constexpr int kPartsInRoom = 9;
constexpr int kSofa = 6;
constexpr int kSofaPrice = 3;
// Maps each part to its chosen colour, so eight parts have colour 1 and only part 9 is left to
// paint.
constexpr const char* kAllButTheLastPart = R"({"1":1,"2":1,"3":1,"4":1,"5":1,"6":1,"7":1,"8":1})";

class Rooms : public HomeTest {
 protected:
  /// Wins level 2, which opens the first chest, and goes home with its design coins.
  void WinTheFirstChest() {
    Click("ClickGoLevel");
    WaitForScene("GameScene");
    ASSERT_TRUE(drive::PlayLevel(Game()).won);
    Click("Receive");
    Click("homeButton");
    WaitForScene("MainScene");
    StepSeconds(1);
  }

  void OpenPart(int part) { Click(fmt::format("TouchLayer/Button{}", part)); }
  void Choose(int color) { Click(fmt::format("Card{}/Background", color)); }
  // Waiting for the panel to go matters, because while it is open no button outside it can be
  // reached.
  void CloseWith(std::string_view button) {
    Click(button);
    StepUntil("the colour panel to close", [] { return !HasButton("ColorPanel"); });
  }
  void Paint(int part, int color) {
    OpenPart(part);
    Choose(color);
    CloseWith("BtnYes");
  }

  /// The name of the picture that an object shows; empty while it is invisible.
  static std::string PictureAt(const std::string& path) {
    const Ref<Image> image = Scene::Find(path)->GetComponent<Image>();
    // An unpainted part keeps its image object but has an alpha of 0, so the empty string stands
    // for unpainted.
    return image->Alpha() > 0 ? image->GetSprite()->Name() : "";
  }
  static std::string LookOf(int part) { return PictureAt(fmt::format("PartLayer/Image{}", part)); }
  static std::string Backdrop() { return PictureAt("RoomNode"); }
  static int Coins() { return DB::Bag().DesignCoin(); }
};

TEST_F(Rooms, ANewPlayerSeesAnUnpaintedRoomThatWaitsForTheRoomButton) {
  StartAtHome();
  EXPECT_EQ(Backdrop(), "room_1AO");
  for (int part = 1; part <= kPartsInRoom; ++part) EXPECT_EQ(LookOf(part), "");
  EXPECT_THAT(Tracked("Room_Open", "RoomID"), ElementsAre(1));

  // Parts ignore touches until the room button is clicked. The single Furniture_Open below comes
  // from the second click.
  Game().Click("PartLayer/Image6");
  EXPECT_FALSE(HasButton("ColorPanel"));
  Click("ClickGoRoomDesign");
  Click("PartLayer/Image6");
  EXPECT_THAT(Tracked("Furniture_Open", "FurnitureID"), ElementsAre(kSofa));
}

TEST_F(Rooms, OnlyTheFirstColouringCostsCoins) {
  StartAtHome({{"Bag.designCoin", kSofaPrice}});
  Click("ClickGoRoomDesign");
  OpenPart(kSofa);
  // A yes without a chosen colour leaves the panel open and costs nothing.
  Click("BtnYes");
  EXPECT_EQ(TextOf("TextCount"), "x3");
  EXPECT_FALSE(HasButton("Card4/Background"));
  Choose(1);
  Choose(2);
  // The picture name holds room, part and colour, here room 1, part 6, colour 2.
  EXPECT_EQ(LookOf(kSofa), "room_1_6_2");
  EXPECT_EQ(Coins(), kSofaPrice) << "neither a preview nor a yes without a choice is charged";

  Click("BtnYes");
  // A second yes straight after the first must not count again. The coins are already at 0, so the
  // two Furniture_Finish events below are what tells: one for this purchase, one for the free
  // recolouring.
  Game().Click("BtnYes");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Prefs::GetString("RoomDesign.colorIndex.1"), R"({"6":2})");

  OpenPart(kSofa);
  Choose(3);
  // The part has been paid for, so no price is shown any more.
  EXPECT_EQ(TextOf("TextCount"), "");
  CloseWith("BtnYes");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(LookOf(kSofa), "room_1_6_3");
  // Every preview counts as a change: colours 1, 2 and 3.
  EXPECT_THAT(Tracked("Furniture_Change", "FurnitureID"), SizeIs(3));
  EXPECT_THAT(Tracked("Furniture_Finish", "FurnitureID"), ElementsAre(kSofa, kSofa));
}

TEST_F(Rooms, APreviewThatIsNotPaidForIsTakenBack) {
  // One coin short of the price for the sofa, while part 1 already has colour 3 from earlier.
  StartAtHome({{"Bag.designCoin", kSofaPrice - 1}, {"RoomDesign.colorIndex.1", R"({"1":3})"}});
  Click("ClickGoRoomDesign");
  OpenPart(kSofa);
  Choose(2);
  Click("BtnYes");
  Click("oneYesBtn");
  // The refused payment leaves the preview standing. Only closing the panel takes it back.
  EXPECT_EQ(LookOf(kSofa), "room_1_6_2");
  CloseWith("BtnNo");
  EXPECT_EQ(LookOf(kSofa), "");

  OpenPart(1);
  Choose(2);
  // Touching the panel itself closes it like a no, and part 1 returns to its stored colour instead
  // of becoming unpainted.
  CloseWith("ColorPanel");
  EXPECT_EQ(LookOf(1), "room_1_1_3");
  EXPECT_EQ(Coins(), kSofaPrice - 1);
  EXPECT_EQ(Prefs::GetString("RoomDesign.colorIndex.1"), R"({"1":3})");
}

TEST_F(Rooms, NothingButTheColourPanelTakesTouchesWhileItIsOpen) {
  StartAtHome();
  Click("ClickGoRoomDesign");
  OpenPart(kSofa);
  StepSeconds(1);
  for (const drive::ShownButton& button : drive::ReadShownUi().buttons) {
    const bool ofThePanel = button.path.find("ColorPanel") != std::string::npos;
    // The test works both ways: buttons of the panel must be reachable and all others must be
    // covered.
    EXPECT_EQ(drive::ReachingPixel(button).has_value(), ofThePanel) << button.path;
  }
  CloseWith("BtnNo");
  Click("CollectButton");
  WaitForDialog("CollectDialog");
}

TEST_F(Rooms, AFinishedRoomUnlocksTheNextInTheCollectionAndKeepsItsColours) {
  // Spreads the three colours over the parts: part 1 gets 2, part 2 gets 3, part 3 gets 1. A
  // mix-up between parts would therefore show after the restart.
  const auto colorOf = [](int part) { return part % 3 + 1; };
  EarlierRun(
      [&] {
        // These 15 coins and those from the chest pay for the nine parts exactly, as the zero
        // below confirms. The tutorial is marked as done so that it does not step in.
        StartAtHome({{"User.maxLv", 2}, {"Bag.designCoin", 15}, {"Tutorials.RoomDesignTutorials", 1}});
        WinTheFirstChest();
        Click("ClickGoRoomDesign");
        for (int part = 1; part <= kPartsInRoom; ++part) {
          // Checked before each part, so the room must not count as finished until the ninth one
          // is painted.
          EXPECT_EQ(DB::RoomDesign().NextId(), 1);
          Paint(part, colorOf(part));
        }
        EXPECT_EQ(Coins(), 0);
        EXPECT_THAT(Tracked("Room_Finish", "RoomID"), ElementsAre(1));
        // Finishing the room does not unlock the next one by itself. That happens once the
        // collection is opened.
        EXPECT_EQ(DB::RoomDesign().MaxId(), 1);

        Click("CollectButton");
        StepUntil("the unlock", [] { return DB::RoomDesign().MaxId() == 2; });
        Click("OnTouchCloseBtn");
        WaitForNoDialog("CollectDialog");
        EXPECT_EQ(Backdrop(), "room_2AO");
      },
      Ending::Killed);

  StartAtHome();
  EXPECT_EQ(Backdrop(), "room_2AO");
  Click("CollectButton");
  StepSeconds(1);
  const Ref<RectNode> completeMark = Scene::Find("Complete").As<RectNode>();
  // The mark is tapped at the centre of its rectangle, with y flipped from screen to touch
  // coordinates.
  Game().Tap(drive::FlipY(ScreenRect(*completeMark).Center()));
  WaitForNoDialog("CollectDialog");
  EXPECT_EQ(Backdrop(), "room_1AO");
  for (int part = 1; part <= kPartsInRoom; ++part) {
    EXPECT_EQ(LookOf(part), fmt::format("room_1_{}_{}", part, colorOf(part)));
  }

  Click("ClickGoRoomDesign");
  Paint(1, 1);
  EXPECT_THAT(Calls("track", "Room_Finish"), IsEmpty()) << "an older room is not finished again";
}

TEST_F(Rooms, TheLastRoomIsNeverFinished) {
  // The third room is both the newest and the next one, so painting its ninth part must not move
  // the next id to 4.
  StartAtHome({{"Bag.designCoin", 20},
               {"RoomDesign.maxId", 3},
               {"RoomDesign.nextId", 3},
               {"RoomDesign.colorIndex.3", kAllButTheLastPart}});
  Click("ClickGoRoomDesign");
  Paint(kPartsInRoom, 1);
  EXPECT_EQ(LookOf(kPartsInRoom), "room_3_9_1");
  EXPECT_EQ(DB::RoomDesign().NextId(), 3);
}

TEST_F(Rooms, ATableThatArrivesAfterANewerRequestIsDropped) {
  StartAtHome();
  // All four requests go out in the same frame, before any table can be shown. Only the last may
  // build its parts, and a child count above nine would mean that an older table was added as
  // well.
  for (const int room : {2, 3, 2, 1}) EventMgr::EmitC<RoomDesignView>(RoomDesignView::kChangeRoom, room);
  StepSeconds(1);
  EXPECT_EQ(Scene::Find("PartLayer")->ChildCount(), kPartsInRoom);
  EXPECT_EQ(Backdrop(), "room_1AO");
  EXPECT_EQ(DB::RoomDesign().CurId(), 1);
}

TEST_F(Rooms, AViewMadeByCodeLiesOnTheSecondCanvasAndEndsWithTheMainScene) {
  StartAtHome({{"RoomDesign.colorIndex.1", R"({"1":3})"}});
  const Ref<RoomDesignView> view = RoomDesignView::Create();
  StepSeconds(1);
  // The full path is needed, since the main scene shows a room view of its own.
  EXPECT_EQ(PictureAt("Second Canvas/DownRoot/RoomDesignView/PartLayer/Image1"), "room_1_1_3");
  Click("ClickGoLevel");
  // The reference turns false once its object is destroyed, so this waits for the view to go with
  // its scene.
  StepUntil("the view's end", [view] { return !view; });
}

TEST_F(Rooms, ClearingTheAccountUnpaintsTheRoom) {
  StartAtHome({{"RoomDesign.colorIndex.1", kAllButTheLastPart}});
  // Makes sure that the sofa starts out painted, or the empty look at the end would prove nothing.
  ASSERT_EQ(LookOf(kSofa), "room_1_6_1");
  Click("Setting/clickButton");
  Click("btnCloseAccount");
  Click("yesBtn");
  StepSeconds(2);
  EXPECT_EQ(LookOf(kSofa), "");
  EXPECT_EQ(Backdrop(), "room_1AO");
}

TEST_F(Rooms, TheTutorialLeadsThroughTheFirstPartOnce) {
  EarlierRun([&] {
    StartAtHome({{"User.maxLv", 2}});
    Click("ClickGoRoomDesign");
    EXPECT_FALSE(HasButton("ClickNextStep")) << "it waits until there are coins to spend";
    WinTheFirstChest();
    Click("ClickGoRoomDesign");
    StepSeconds(1);
    EXPECT_THAT(Texts(), Contains("Let's bring this room to life!\nTap the brush."));
    // Neither of these two is the target of the current step, so the tutorial has to stay where it
    // is.
    Game().Click("ClickGoLevel");
    Game().Click("Button2");
    // The tutorial moves its current target under Lifted, which is why the paths differ from those
    // that OpenPart and Choose use.
    Click("Lifted/Button1");
    Click("Lifted/ColorLayer/Card2/Background");
    Click("Lifted/BtnYes");
    StepUntil("the last hint", [] { return HasButton("Lifted/CollectButton"); });
    Click("ClickNextStep");

    EXPECT_FALSE(HasButton("ClickNextStep"));
    // Everything that was lifted has to be back in its old place when the tutorial ends.
    EXPECT_EQ(Scene::Find("Lifted")->ChildCount(), 0);
    EXPECT_EQ(LookOf(1), "room_1_1_2");
    Click("ClickGoRoomDesign");
    EXPECT_FALSE(HasButton("ClickNextStep"));
    Paint(2, 1);
  });

  StartAtHome();
  Click("ClickGoRoomDesign");
  EXPECT_FALSE(HasButton("ClickNextStep"));
}

TEST_F(Rooms, ATutorialWhoseTargetIsMissingGivesTheScreenBack) {
  assets.Write("Json/Tutorials/RoomDesign.json", R"([{"type": "TouchButton", "target": "NoSuchObject"}])");
  StartAtHome({{"User.maxLv", kLevel}});
  Click("ClickGoRoomDesign");
  // The tutorial counts as done although its only step could not find its target, so it will not
  // block the next start either.
  EXPECT_EQ(Prefs::GetInt("Tutorials.RoomDesignTutorials"), 1);
  OpenPart(kSofa);
  EXPECT_THAT(Tracked("Furniture_Open", "FurnitureID"), ElementsAre(kSofa));
}

}  // namespace
}  // namespace shelvora
