/*
 * Checks the life of scene objects: the order of component steps, errors, routines, parenting and
 * lookup by path. The components here write what happens to them into one shared diary string, and
 * the tests drive frames with Step and compare the text. Expected entries therefore depend on the
 * exact number of steps taken and on when the diary was last emptied.
 */
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string diary;

// Leaves the diary empty, so that the next check sees only what was written since this one.
std::string TakeDiary() { return std::exchange(diary, {}); }

// Writes each step as "Name.step " with a trailing space, which the expected strings must repeat.
struct Witness : Component {
  void Note(const char* step) { diary += fmt::format("{}.{} ", Object()->Name(), step); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnUpdate() override {
    // Throws before the note, so a faulty object leaves no update entry.
    if (Object()->Name() == "Faulty") throw std::runtime_error("broken");
    Note("update");
  }
  void OnDisable() override { Note("disable"); }
  void OnTeardown() override { Note("teardown"); }
};
// Registration lets the JSON name this component. Walker goes without it because it is added by
// type.
REGISTER_COMPONENT(Witness);

struct Walker : Component {
  Routine Walk(bool vanishes) {
    diary += "a";
    co_await NextFrame{};
    // Deactivating the object does not cut the routine off here: it runs on to its next wait, so
    // "b" is still written.
    if (vanishes) Object()->SetActive(false);
    diary += "b";
    co_await Seconds{0.5f};
    diary += "c";
  }
};

using Scenes = EngineTest;

TEST_F(Scenes, ComponentsLiveThroughTheirStepsInOrder) {
  const Ref<Node> a = Spawn(R"({"name": "A", "Witness": {}, "children": [
      {"name": "B", "Witness": {}}, {"name": "C", "active": false, "Witness": {}}]})");
  // C is inactive and writes nothing. Children come before their parent, and every create comes
  // before the first enable.
  EXPECT_EQ(TakeDiary(), "B.create A.create B.enable A.enable ");
  Step();
  EXPECT_EQ(TakeDiary(), "B.first A.first B.update A.update ");

  const Ref<Node> b = a->Find("B");
  // Destroying takes effect at the end of the next step: both objects still update in it and b
  // still holds. Disabling then goes child first, teardown parent first.
  a->Destroy();
  b->Destroy();
  EXPECT_TRUE(b);
  Step();
  EXPECT_EQ(TakeDiary(), "B.update A.update B.disable A.disable A.teardown B.teardown ");
  EXPECT_EQ(b, nullptr);
  EXPECT_THAT(ErrorOf([&] { b->Name(); }), HasSubstr("destroyed Node"));
  // The inactive C has gone with its parent too.
  EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(Scenes, AnErrorStopsAtItsComponentEvenWithTheLoggerOff) {
  Log::SetEnabled(false);
  Spawn(R"({"name": "Faulty", "Witness": {}})");
  Spawn(R"({"name": "Sound", "Witness": {}})");
  Step();
  EXPECT_THAT(diary, HasSubstr("Sound.update"));
  EXPECT_THAT(Errors::Take(), ElementsAre("Witness on Faulty: broken"));
}

TEST_F(Scenes, RoutinesWaitForFramesAndTimeAndStopWithTheirObject) {
  const Ref<Walker> walker = Scene::Create("Walker")->AddComponent<Walker>();
  walker->StartRoutine(walker->Walk(false));
  // The routine runs up to its first wait as soon as it is started.
  EXPECT_EQ(diary, "a");
  // The first step writes "b" and begins the wait. Half a second is 30 frames at 60 a second, so
  // "c" comes with step 31.
  Step(30);
  EXPECT_EQ(diary, "ab");
  Step();
  EXPECT_EQ(TakeDiary(), "abc");

  walker->StartRoutine(walker->Walk(true));
  Step();
  // Activating the object again does not revive the routine, so "c" never follows.
  walker->Object()->SetActive(true);
  StepSeconds(1);
  EXPECT_EQ(diary, "ab");
}

TEST_F(Scenes, ANewParentKeepsThePlaceInTheWorldOrTheLocalValues) {
  const Ref<Node> parent = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
  const Ref<Node> child = Spawn(R"({"position": [0, 0, 1], "rotation": [20, 30, 40]})");
  const auto isNear = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; };

  // Keeps the local values. The parent's turn of 90 degrees carries z onto x and its scale doubles
  // it, so (0, 0, 1) lands at 10 + 2.
  child->SetParent(parent, false);
  EXPECT_PRED2(isNear, child->Position(), Vec3(12, 0, 0));
  // By default the place in the world is kept, so the parent's turn and scale move into the child:
  // 30 + 90 gives 120, and the scale becomes 2.
  child->SetParent(nullptr);
  EXPECT_PRED2(isNear, child->LocalPosition(), Vec3(12, 0, 0));
  EXPECT_PRED2(isNear, child->LocalEulerAngles(), Vec3(20, 120, 40));
  EXPECT_PRED2(isNear, child->LocalScale(), Vec3(2));
  EXPECT_THROW(parent->SetParent(parent), std::logic_error);
}

TEST_F(Scenes, FindPassesOverInactiveObjectsOfTheSameName) {
  Spawn(R"({"name": "Panel", "active": false, "children": [{"name": "Title"}]})");
  const Ref<Node> shown =
      Spawn(R"({"name": "Panel", "children": [{"name": "Title"}, {"name": "Hint", "active": false}]})");
  const Ref<Node> nested = Spawn(R"({"name": "Frame", "children": [
      {"name": "Panel", "active": false, "children": [{"name": "Hint"}]}, {"name": "Panel", "children": [{"name": "Hint"}]}]})");

  EXPECT_EQ(Scene::Find("Panel"), shown);
  EXPECT_EQ(Scene::Find("Panel/Title"), shown->Find("Title"));
  // The first Panel is inactive and the Hint of the second is too, so the search goes on to the
  // Panel inside Frame. A path need not begin at a root.
  EXPECT_EQ(Scene::Find("Panel/Hint"), nested->Child(1)->Find("Hint"));
  // The first Panel in Frame has an active Hint of its own but is itself inactive, which rules out
  // the whole branch.
  EXPECT_EQ(Scene::Find("Frame/Panel/Hint"), nested->Child(1)->Find("Hint"));
  EXPECT_EQ(Scene::Find("Panel/Missing"), nullptr);
}

}  // namespace
}  // namespace shelvora
