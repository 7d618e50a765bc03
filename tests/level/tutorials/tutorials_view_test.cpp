/*
 * Plays tutorial scripts, JSON lists of steps, in a small spawned scene and checks what is lifted
 * above the mask, what the hint and the hand show, and when the tutorial ends. After Play has
 * started a script, clicks, emitted events and stepped time move it from one step to the next. A
 * step's target is moved under the node "Lifted" and returns to its parent when the step is over,
 * so the tests read the state from the names of the children. A step of an unknown type waits for
 * a click on the mask, which gives several scripts a place to rest.
 */
#include "level/tutorials/tutorials_view.h"

#include "engine/application.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "framework/events/event_mgr.h"
#include "support/game/game_test.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Tutorials : public GameTest {
 protected:
  // Targets are looked up from `tfRoot`, the view's parent, so "Group/A" is a path below the
  // scene's root. `dictConfigs` leads from the key "Key" to the script named "Script", the file
  // that Play writes.
  Tutorials() {
    root = Spawn(R"({"size": [720, 1280], "Canvas": {}, "children": [
      {"name": "Group", "position": [0, 100], "children": [
        {"name": "A", "position": [10, 20], "Image": {"color": "#FF000080"}, "MButton": {}},
        {"name": "B", "Image": {}, "MButton": {}, "children": [{"name": "Inner"}]},
        {"name": "C", "Image": {}, "MButton": {}}]},
      {"name": "View", "include": "Tutorials/TutorialsView",
       "TutorialsView": {"tfRoot": "..", "bOnEqualCondition": true, "dictConfigs": {"Key": "Script"}}}]})");
    view = root->GetComponentInChildren<TutorialsView>();
    EventMgr::On(events::TutorialsEnd, Unowned([this] { ++ends; }));
  }

  // The script must be written before the view plays: without one the view stays armed but does
  // not start.
  void Play(std::string_view script) {
    assets.Write("Json/Tutorials/Script.json", script);
    view->SetKey("Key", true).Play();
  }
  // Returns whether the button accepted the click, which lets a test tell a refused click from one
  // without effect.
  static bool Click(std::string_view name) { return Scene::Find(name)->GetComponent<MButton>()->ClickSelf(); }
  Ref<Node> Part(std::string_view name) const { return view->Object()->Find(name); }
  // The node "ClickNextStep" is both the mask's graphic and the button that moves on to the next
  // step.
  Ref<Graphic> Mask() const { return Part("ClickNextStep")->GetComponent<Graphic>(); }
  std::string Hint() const { return Part("Hint")->IsActive() ? Part("Hint")->GetComponent<MText>()->Content() : ""; }
  // Joins the children's names in sibling order, so "CAB" also shows where a returned node was
  // put.
  static std::string ChildrenOf(std::string_view path) {
    std::string names;
    for (const Ref<Node>& child : Scene::Find(path)->Children()) names += child->Name();
    return names;
  }

  Ref<Node> root;
  Ref<TutorialsView> view;
  int ends = 0;
};

TEST_F(Tutorials, AreRecordedWhenTheyStartAndPlayOnce) {
  EXPECT_FALSE(view->SetKey("Unknown", true).IsPlay());
  view->SetKey("Key", true).Play();
  EXPECT_TRUE(view->IsPlay()) << "without its script it stays armed";
  EXPECT_FALSE(Prefs::HasKey("Tutorials.Key"));

  Play(R"([{"type": "Unheard of"}])");
  // The record is written at the start, before any step is finished, so a tutorial that is broken
  // off does not come back.
  EXPECT_EQ(Prefs::GetInt("Tutorials.Key"), 1);
  Click("ClickNextStep");
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Mask()->IsRunning());

  EXPECT_FALSE(view->SetKey("Key", true).IsPlay());
  // With false as the second argument the view is armed in spite of the record.
  EXPECT_TRUE(view->SetKey("Key", false).IsPlay());
}

TEST_F(Tutorials, ADownloadedScriptThatIsCutOffGivesWayToThePackagedOne) {
  // The downloaded script breaks off inside a string, so it cannot be parsed and the packaged one
  // must be played and recorded instead.
  data.Write(Application::Version() + "/Json/Tutorials/Script", R"([{"type": "Target", "tar)");
  Play(R"([{"type": "Target", "target": "Group/A", "hint": {"text": "packaged"}}])");
  EXPECT_EQ(Hint(), "packaged");
  EXPECT_EQ(Prefs::GetInt("Tutorials.Key"), 1);
}

TEST_F(Tutorials, ATargetStepEndsOnceWhetherByTheMaskOrByAButton) {
  Play(R"([{"type": "Target", "target": "Group/A", "hint": {"text": "first", "offy": 5},
            "hand": {"play": "tap", "offx": 1, "offy": 2}},
           {"type": "MainTarget", "target": "B", "hint": {"text": "second"}},
           {"type": "Unheard of"}])");
  EXPECT_EQ(ChildrenOf("Lifted"), "A");
  // Group is at y = 100, A at 20 within it, and the hint's offset is 5, which makes 125. The hand
  // likewise lands at (10 + 1, 120 + 2).
  EXPECT_FLOAT_EQ(Part("Hint")->LocalPosition().y, 125);
  EXPECT_LT(glm::distance(Part("Hand")->LocalPosition(), Vec3(11, 122, 0)), 0.01f);

  Click("ClickNextStep");
  EXPECT_EQ(Hint(), "second");
  EXPECT_FALSE(Part("Hand")->IsActive());
  Click("B");
  // A came back first and went to the end, giving "BCA" before B was lifted; B then went to the
  // end as well.
  EXPECT_EQ(ChildrenOf("Group"), "CAB");
  Click("C");
  EXPECT_TRUE(view->IsPlay());
}

TEST_F(Tutorials, ASelectionChoosesTheStepAfterAClick) {
  Play(R"([{"type": "TouchButtonTag", "parent": "Group", "index": 2, "selects": [2, 3], "hint": {"text": "pick"}},
           {"type": "Target", "target": "Group/A"},
           {"type": "TouchButtonTag", "parent": "Group", "index": 2, "name": "Inner", "selects": [1]}])");
  // This step asks for its own button, so a click on the mask is refused and the step stays.
  EXPECT_FALSE(Click("ClickNextStep"));
  EXPECT_TRUE(Mask()->RaycastTarget()) << "the mask still shields the screen";
  Click("B");
  // Unlike after a Target step, B returns to its old place between A and C.
  EXPECT_EQ(ChildrenOf("Group"), "ABC");
  EXPECT_EQ(Hint(), "");

  // The event carries a zero-based index into `selects`, while the entries count steps from 1:
  // index 1 picks 3, the step that lifts "Inner".
  EventMgr::Emit(events::TutorialsExecSelects, 1);
  EXPECT_EQ(ChildrenOf("Lifted"), "Inner");
  EventMgr::Emit(events::TutorialsExecSelects, 1);
  // Had this event still counted, entry 0 would have led back to step 1 and lifted B.
  EventMgr::Emit(events::TutorialsExecSelects, 0);
  EXPECT_EQ(ChildrenOf("Lifted"), "Inner") << "an index out of range uses the selection up";
}

TEST_F(Tutorials, StepsWaitForTheirOwnButtonEventOrTime) {
  Play(R"([{"type": "TouchButtons", "target": "Group", "condition": "C", "hand": {"play": "tap", "delay": 1.5}},
           {"type": "Condition", "name": "ready"},
           {"type": "TouchProp", "target": "Group/A"},
           {"type": "Delay", "time": 2}])");
  // All of Group is lifted, but only the button named by `condition` ends the step.
  Click("A");
  EXPECT_EQ(ChildrenOf("Lifted"), "Group");
  Click("C");
  // The hand was due after 1.5 seconds, but its step is already over, so the delay must not bring
  // it up later.
  StepSeconds(2);
  EXPECT_FALSE(Part("Hand")->IsActive());

  EventMgr::Emit(events::TutorialsEqualCondition, "other");
  EXPECT_EQ(ChildrenOf("Lifted"), "");
  EventMgr::Emit(events::TutorialsEqualCondition, "ready");
  // The repeated event finds the next step already running and must not end that one too; nor may
  // the click on A, as this step waits for its own event.
  EventMgr::Emit(events::TutorialsEqualCondition, "ready");
  Click("A");
  EXPECT_EQ(ChildrenOf("Lifted"), "A");

  EventMgr::Emit(events::TutorialsTouchProp);
  EXPECT_EQ(ChildrenOf("Group"), "BCA");
  // The delay of 2 seconds is tested from both sides, at 1.9 and at about 2.1 seconds.
  StepSeconds(1.9f);
  EXPECT_EQ(ends, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(ends, 1);
}

TEST_F(Tutorials, ChangeTheMaskAndTargetsWithoutWaiting) {
  // Read before the script starts, because the fade begins at 0 and has to end at this value.
  const float authored = Mask()->Alpha();
  Play(R"([{"type": "Mask", "alpha": true}, {"type": "TargetOpt", "target": "Group/A", "white": 1},
           {"type": "TargetOpt", "target": "Group/B", "show": false}, {"type": "Unheard of"},
           {"type": "Mask", "show": false}, {"type": "Condition"}])");
  EXPECT_EQ(root->Find("Group/A")->GetComponent<Image>()->GetColor(), kWhite);
  EXPECT_FALSE(root->Find("Group/B")->IsActive());
  EXPECT_EQ(Mask()->Alpha(), 0);
  StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(Mask()->Alpha(), authored);
  // Leaves the resting step; the next one switches the mask off, and the open Condition keeps the
  // tutorial playing without it.
  Click("ClickNextStep");
  EXPECT_FALSE(Mask()->IsRunning());
  EXPECT_TRUE(view->IsPlay());
}

TEST_F(Tutorials, AMissingTargetIsLoggedAndClosesThem) {
  std::vector<std::string> lines;
  Log::SetHandler(Unowned([&](LogLevel, std::string_view line) { lines.emplace_back(line); }));
  // Group has three children, so index 4 finds nothing. The tutorial closes there and never
  // reaches the Condition; the log counts steps from 1.
  Play(R"([{"type": "Mask"}, {"type": "TouchButtonTag", "parent": "Group", "index": 4}, {"type": "Condition"}])");
  // The handler writes to the local `lines`, so it is removed before that goes out of scope.
  Log::SetHandler({});
  EXPECT_THAT(lines, ElementsAre(HasSubstr("step 2 of the tutorial Key")));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Mask()->IsRunning());
}

}  // namespace
}  // namespace shelvora
