/*
 * Plays small clips on a node and checks the pose of its child and the marks it hears. The fixture
 * starts with the looping idle clip already running, and most tests then switch to Slide. Time
 * moves only through Step, at 60 frames a second, so poses can be worked out from the number of
 * frames. Marks reach the listener by the name of its handler.
 */
#include "engine/animation/clip_player.h"

#include "engine/scene/rect_node.h"
#include "engine/ui/canvas_group.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class MarkListener : public Component {
 public:
  void Fields(FieldList& fields) override {
    ADD_HANDLER(fields, OnMark);
    ADD_HANDLER(fields, OnPair);
  }
  void OnMark(const std::string& text) {
    heard.push_back(text);
    // Runs after the text is noted, so a reaction may start another clip without disturbing the
    // order heard. It is called even when unset, so an empty callback has to do nothing.
    reaction(text);
  }

  void OnPair(const std::string& text, int count) { heard.push_back(text + std::to_string(count)); }

  std::vector<std::string> heard;
  Callback<void(const std::string&)> reaction;
};

class ClipPlayerTest : public EngineTest {
 protected:
  ClipPlayerTest() {
    // The first state below has no name and is found under its clip's name, Slide. The marks are
    // listed out of time order on purpose, and the one for Nobody must pass without harm.
    assets.Write("Slide.clip.json", R"({
      "tracks": [{"path": "Hand", "position": [[0, [0, 0]], [1, [100, 0]]], "scale": [[0.5, 1], [1, [3, 3], "InQuad"]],
                  "alpha": [[0, 1], [1, 0]], "active": [[0, true], [0.9, false]]}],
      "marks": [{"time": 1, "call": "OnMark", "text": "end"}, {"time": 0, "call": "OnMark", "text": "start"},
                {"time": 0.5, "call": "OnMark", "text": "half"}, {"time": 0.5, "call": "Nobody"}]})");
    // An offset is added to where the hand rests, whereas the position track in Slide replaces it.
    assets.Write("Bob.clip.json", R"({"tracks": [{"path": "Hand", "offset": [[0, [0, 0]], [1, [0, 10]]]}]})");
    node = Spawn(R"({"name": "Guide", "size": [9, 9], "children": [{"name": "Hand", "position": [5, 5]}],
      "ClipPlayer": {"playOnEnable": "idle", "states": [{"clip": "Slide"}, {"name": "idle", "clip": "Bob", "wrap": "Loop"}]}})");
    hand = node->Find("Hand").As<RectNode>();
    player = node->GetComponent<ClipPlayer>();
    listener = node->AddComponent<MarkListener>();
  }

  Ref<Node> node;
  Ref<RectNode> hand;
  Ref<ClipPlayer> player;
  Ref<MarkListener> listener;
};

TEST_F(ClipPlayerTest, ShowsItsCurvesAndLeavesTheLastPose) {
  player->Play("Slide");
  Step(45);
  // 45 frames are 0.75 s, so x is 75. The scale is halfway from 0.5 to 1, where InQuad gives 0.25,
  // hence 1 + 2 * 0.25 = 1.5.
  EXPECT_NEAR(hand->AnchoredPosition().x, 75, 0.01f);
  EXPECT_NEAR(hand->LocalScale().x, 1.5f, 0.01f);
  EXPECT_EQ(hand->LocalScale().z, 1);
  // The hand was spawned without a CanvasGroup, so playing an alpha track has to provide one.
  EXPECT_NEAR(hand->GetComponent<CanvasGroup>()->Alpha(), 0.25f, 0.01f);
  EXPECT_TRUE(hand->IsActive());
  Step(15);
  EXPECT_EQ(hand->AnchoredPosition().x, 100);
  EXPECT_FALSE(hand->IsActive());
  EXPECT_FALSE(player->IsPlaying("Slide"));
}

TEST_F(ClipPlayerTest, PassesEachMarkOnceARound) {
  const std::pair<WrapMode, int> cases[] = {{WrapMode::Once, 1}, {WrapMode::Hold, 1}, {WrapMode::Loop, 3}};
  for (const auto& [wrap, rounds] : cases) {
    listener->heard.clear();
    player->State("Slide").wrap = wrap;
    player->Play("Slide");
    // 180 frames are three rounds of one second. The third round's end is expected, but not yet
    // the start of a fourth.
    Step(180);
    std::vector<std::string> expected;
    for (int round = 0; round < rounds; ++round) expected.insert(expected.end(), {"start", "half", "end"});
    EXPECT_EQ(listener->heard, expected) << EnumName(wrap);
  }
}

TEST_F(ClipPlayerTest, TheLastMarkMayStartTheNextClip) {
  listener->reaction = Unowned([&](const std::string& text) {
    if (text == "end") player->Play("idle");
  });
  player->Play("Slide");
  Step(90);
  EXPECT_TRUE(player->IsPlaying("idle"));
  // Slide leaves y at 0 and ends after 60 frames. The other 30 frames take the idle clip halfway,
  // to an offset of 5. The finishing Slide must not stop the clip its own mark has just started.
  EXPECT_NEAR(hand->AnchoredPosition().y, 5, 0.01f);
}

TEST_F(ClipPlayerTest, SpeedZeroHoldsAnyPoseSilentlyAndANegativeOnePlaysBack) {
  ClipState& state = player->State("Slide");
  state.speed = 0;
  // With speed 0, Play keeps a time that was set by hand, and moving it shows the new pose without
  // sounding marks.
  state.time = 1;
  player->Play("Slide");
  Step(5);
  EXPECT_EQ(hand->AnchoredPosition().x, 100);
  state.time = 0.75f;
  Step();
  EXPECT_EQ(hand->AnchoredPosition().x, 75);
  state.speed = -1;
  Step(60);
  // Going back from 0.75 s passes the marks at 0.5 and 0 but not the one at 1, so end is not
  // heard.
  EXPECT_THAT(listener->heard, ElementsAre("half", "start"));
}

TEST_F(ClipPlayerTest, AnOffsetNeverDriftsAcrossRestarts) {
  for (int i = 0; i < 3; ++i) {
    Step(90);
    // After 1.5 s the loop is at 0.5 s again: 5 at rest plus 5. If a restart took the shifted
    // place as its rest, this would grow each time.
    EXPECT_NEAR(hand->AnchoredPosition().y, 10, 0.01f);
    node->SetActive(false);
    node->SetActive(true);
  }
  EXPECT_NEAR(hand->AnchoredPosition().y, 5, 0.01f);
}

TEST_F(ClipPlayerTest, CompletesOnceUnlessCallbacksAreCleared) {
  int completions = 0;
  const Action count = Unowned([&] { ++completions; });
  player->Play("idle", count);
  Step(150);
  // The loop has gone round twice by now, yet it reports completion only the first time.
  EXPECT_EQ(completions, 1);
  player->Play("Slide", count);
  ClipPlayer::ClearAllCallbacks();
  Step(70);
  EXPECT_EQ(completions, 1);
}

TEST_F(ClipPlayerTest, ErrorsNameTheirCause) {
  assets.Write("Bad.clip.json", R"({"tracks": [{"alpha": [[1, 0], [0, 1]]}]})");
  EXPECT_THAT(ErrorOf([] { Resources::Load<Clip>("Bad"); }), AllOf(HasSubstr("Bad.clip.json"), HasSubstr("order")));
  EXPECT_THAT(ErrorOf([&] { player->Play("Wave"); }), HasSubstr("Wave"));
  // The track's path is looked up when the clip is played, so a child renamed after loading is
  // noticed here.
  hand->SetName("Foot");
  EXPECT_THAT(ErrorOf([&] { player->Play("Slide"); }), HasSubstr("Hand"));
}

TEST_F(ClipPlayerTest, AMarkWhoseHandlerWantsMoreThanItsTextIsAnError) {
  assets.Write("Pairs.clip.json", R"({"length": 0.5, "marks": [{"time": 0.2, "call": "OnPair", "text": "two"}]})");
  node->AddComponent<ClipPlayer>();
  // The node now has two players, and the new one is the last of them.
  const Ref<ClipPlayer> pairs = node->GetComponents<ClipPlayer>().back();
  pairs->States().push_back({.clip = Resources::Load<Clip>("Pairs")});
  pairs->Play("Pairs");
  Step(30);
  // A mark carries only a text, so OnPair lacks its count. The error arrives during a frame and is
  // collected rather than thrown, and the handler does not run.
  EXPECT_THAT(Errors::Take(), ElementsAre(AllOf(HasSubstr("Guide"), HasSubstr("OnPair"))));
  EXPECT_THAT(listener->heard, testing::Not(testing::Contains(HasSubstr("two"))));
}

}  // namespace
}  // namespace shelvora
