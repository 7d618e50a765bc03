// A level's status and clock, and the record of placed goods.
#include "puzzle/game.h"

#include "framework/events/event_mgr.h"
#include "puzzle/platform/record_place_order.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum GameStatus;

// Replaces the parts that build and show goods, so that status, pauses and clock can run alone.
// Init still calls InitData, which is what resets them for a new level.
class GameWithoutGoods : public Game {
 public:
  void Init(Ref<Camera>, Ref<RectNode>, Ref<RegenerateView>, bool, Ref<shelvora::LevelData>) override {
    InitData(nullptr, nullptr);
  }
  void CreateElements(bool) override {}
  void DisplayElements() override {}
};

class LevelStatus : public EngineTest {
 protected:
  // The members are initialized before this body runs, so the list holds just what is announced
  // after the game was created.
  LevelStatus() {
    EventMgr::On(events::GameStatusChange, Unowned([this](GameStatus status) { announced.push_back(status); }));
  }

  static void Pause(bool pause) { EventMgr::Emit(events::GamePause, pause, "Test"); }

  Ref<Game> game = Scene::Create("Game")->AddComponent<GameWithoutGoods>();
  std::vector<GameStatus> announced;
};

TEST_F(LevelStatus, OnlyAForcedRequestStartsALevelOrLeavesItsEnd) {
  const struct {
    GameStatus request;
    bool forced, accepted;
  } steps[] = {{Playing, false, false}, {Playing, true, true},   {None, true, false},     {Playing, false, true},
               {Waiting, false, true},  {Failure, false, true},  {Victory, false, false}, {Playing, true, true},
               {Victory, false, true},  {Playing, false, false}, {Waiting, false, false}};
  for (const auto& step : steps) EXPECT_EQ(game->ModifyGameStatus(step.request, step.forced), step.accepted);
  EXPECT_THAT(announced, ElementsAre(Playing, Playing, Waiting, Failure, Playing, Victory));
}

TEST_F(LevelStatus, PausesNestButNotAcrossLevels) {
  game->ModifyGameStatus(Playing, true);
  // Three pauses against two resumes leave one open, so the game still waits. Only the first pause
  // and the last resume change the status and are announced.
  for (const bool pause : {true, true, true, false, false}) Pause(pause);
  EXPECT_EQ(game->Status(), Waiting);
  Pause(false);
  EXPECT_THAT(announced, ElementsAre(Playing, Waiting, Playing));

  for (const bool pause : {true, true}) Pause(pause);
  // Two pauses are still open here. If Init kept them, the single pair of pause and resume below
  // would leave the game waiting.
  game->Init({}, {}, {}, false, {});
  EXPECT_EQ(game->Status(), None);
  game->ModifyGameStatus(Playing, true);
  for (const bool pause : {true, false}) Pause(pause);
  EXPECT_EQ(game->Status(), Playing);
}

TEST_F(LevelStatus, TheClockTicksWholeSecondsOfPlayAndDropsTheRest) {
  std::vector<int> ticks;
  EventMgr::On(events::GameTimeChange, Unowned([&](int seconds) { ticks.push_back(seconds); }));
  game->ModifyGameStatus(Playing, true);
  // Two seconds in all, yet one tick: 0.4 + 0.4 + 0.4 passes 1, the surplus 0.2 is dropped, and
  // the last two frames reach 0.8. The paused 5 seconds add nothing, and 0.8 + 1.5 = 2.3 again
  // gives one tick, not two.
  for (int frame = 0; frame < 5; ++frame) engine->Frame(0.4f);
  EXPECT_THAT(ticks, ElementsAre(1));
  Pause(true);
  engine->Frame(5);
  Pause(false);
  engine->Frame(1.5f);
  EXPECT_THAT(ticks, ElementsAre(1, 2));
}

class PlacementRecord : public EngineTest {
 protected:
  PlacementRecord() {
    EventMgr::On(events::NoRecord, Unowned([this](bool) { ++emptied; }));
    // The callback stands for the platform, which may refuse to release an element. As stuck
    // starts out null, it releases everything until a test sets it.
    record.Init(Unowned([this](Ref<Element> element) { return element != stuck; }));
    record.Record(&a);
    record.Record(&b);
  }

  RecordPlaceOrder record;
  Element a, b;
  Ref<Element> stuck;
  int emptied = 0;
};

TEST_F(PlacementRecord, GivesBackTheNewestButNothingWhileItFlies) {
  // One flying element blocks the whole record, even a, which lies still. Once b has landed, the
  // newest comes out first, and the record announces that it is empty when the last one leaves,
  // not when it is asked again.
  record.StartMove(&b);
  EXPECT_FALSE(record.OrderOut());
  EXPECT_THAT(record.WholeOut(), IsEmpty());
  record.StopMove(&b);
  EXPECT_EQ(record.OrderOut(), &b);
  EXPECT_EQ(emptied, 0);
  EXPECT_EQ(record.OrderOut(), &a);
  EXPECT_FALSE(record.OrderOut());
  EXPECT_EQ(emptied, 1);
}

TEST_F(PlacementRecord, KeepsWhatThePlatformWillNotRelease) {
  Element c;
  record.Record(&c);
  stuck = &b;
  // The refused b is passed over, not a reason to stop: c and a still come out, newest first. As b
  // stays recorded, the record is not empty until Fuse removes it.
  EXPECT_THAT(record.WholeOut(), ElementsAre(&c, &a));
  EXPECT_EQ(emptied, 0);
  record.Fuse(&b);
  EXPECT_EQ(emptied, 1);
}

}  // namespace
}  // namespace shelvora
