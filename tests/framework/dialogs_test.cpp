/*
 * Tests the dialog stack, toasts, the busy overlay, scene switches and the effects that fly over
 * them. The managers work through static roots, which the fixture points at a fresh canvas and a
 * 3D scene before each test. Callbacks add a letter to a diary, so one string shows both which of
 * them ran and in what order. Timing is checked by stepping to just before and just after the
 * expected moment.
 */
#include "engine/render/sprite/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input/pointer.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/dialogs/toast_dialog.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/events/event_mgr.h"
#include "framework/res_mgr.h"
#include "framework/tween_mgr.h"
#include "framework/views/scene_mgr.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

class Views : public EngineTest {
 protected:
  Views() {
    const Ref<Node> canvas = Spawn(R"({"size": [720, 1280], "Canvas": {}, "CanvasScaler": {}, "children": [
        {"name": "Main", "anchor": "stretch"}, {"name": "Top", "anchor": "stretch"},
        {"name": "Super", "anchor": "stretch"}]})");
    SceneMgr::MainRoot = canvas->Find("Main");
    SceneMgr::MainRoot3D = Scene::Create("World");
    UIMgr::TopRoot = canvas->Find("Top");
    UIMgr::SuperRoot = canvas->Find("Super");
    assets.Write("Note.template.json", R"({"anchor": "stretch", "children": [{"name": "Sheet", "size": [99, 99]}],
        "DialogBase": {"root": "Sheet", "maskAlpha": 0.5, "isEmitDialogEvent": true}})");
  }

  Action Note(char letter) {
    // Captures the fixture, so the action must not run after the test has ended.
    return Unowned([this, letter] { diary += letter; });
  }

  static Ref<DialogBase> NewNote() { return UIMgr::AddSuperNode<DialogBase>("Note"); }

  std::string diary;
};

TEST_F(Views, ADialogIsLockedWhileItAnimatesAndCallsBackInOrder) {
  const Ref<DialogBase> dialog = NewNote();
  dialog->SetOpenCallback(Note('O'));
  dialog->SetCloseCallback(Note('C'));
  dialog->OnOpen(Note('o'));
  // The opening takes 18 frames: one before the end the dialog still lets no touch in, and the
  // next step unlocks it and calls back, the action given to OnOpen first. Closing takes as long
  // and keeps the same order.
  Step(17);
  EXPECT_FALSE(dialog->RootGroup()->BlocksRaycasts());
  Step();
  EXPECT_EQ(diary, "oO");
  EXPECT_TRUE(dialog->RootGroup()->BlocksRaycasts());
  EXPECT_FLOAT_EQ(dialog->GetComponent<Graphic>()->Alpha(), 0.5f);
  EXPECT_EQ(dialog->Root()->LocalPosition(), Vec3(0));

  dialog->OnClose(Note('c'));
  Step(17);
  EXPECT_EQ(UIMgr::Count(), 1);
  Step();
  EXPECT_EQ(diary, "oOcC");
  EXPECT_EQ(UIMgr::Count(), 0);
  EXPECT_FALSE(dialog);
}

TEST_F(Views, TheStackActsOnTheViewDirectlyBeneathAChange) {
  const Ref<DialogBase> bottom = NewNote();
  // A push now hides the view beneath it, and removing a view shows that view again.
  UIMgr::SetStackType(UIStackType::Hide, UIStackType::Show);
  const Ref<DialogBase> middle = NewNote();
  NewNote();
  UIMgr::SetPopStackType<DialogBase>(UIStackType::Destroy);
  EXPECT_FALSE(bottom->Object()->IsActive());

  // Middle is taken out from between the others. The view beneath it is shown, so the Destroy set
  // just before did not apply to it, and the view on top stays.
  middle->Dispose();
  Step();
  EXPECT_TRUE(bottom->Object()->IsActive());
  EXPECT_TRUE(UIMgr::Peek()->UIBase);

  UIMgr::SetPushStackType(static_cast<UIStackType>(6));
  // A type outside the known ones throws, and the failed push leaves the count as it was.
  EXPECT_THROW(NewNote(), std::out_of_range);
  EXPECT_EQ(UIMgr::Count(), 2);
}

TEST_F(Views, ObjectsStayHiddenUntilTheLastDialogHasGone) {
  const Ref<Node> bar = Spawn(R"({"DialogEvent_ShowHide": {"temp": ["On", "Off"]},
      "children": [{"name": "On"}, {"name": "Off", "active": false}]})");
  const Ref<DialogBase> first = NewNote(), second = NewNote();
  first->OpenSelf();
  second->OpenSelf();
  first->Dispose();
  // One of two dialogs is still open, so nothing comes back yet.
  EXPECT_FALSE(bar->Find("On")->IsActive());
  second->Dispose();
  EXPECT_TRUE(bar->Find("On")->IsActive());
  // Off was inactive before the dialogs came, and only what they hid is shown again.
  EXPECT_FALSE(bar->Find("Off")->IsActive());
}

TEST_F(Views, ThereIsOneToastAtATimeAndItClosesItself) {
  ToastDialog::CreateOnly("first");
  ToastDialog::CreateOnly("second");
  StepSeconds(1.5f);
  EXPECT_EQ(UIMgr::Count(), 1);
  StepSeconds(0.15f);
  EXPECT_EQ(UIMgr::Count(), 0);
}

TEST_F(Views, TheBusyOverlayTimesOutAfterItsShowTimeUnlessReplacedOrClosed) {
  const Ref<WaitingDialog> overlay = WaitingDialog::Open(1, -1, Note('x'));
  // Takes over the overlay that is already open and drops its callback. The two times add up, so
  // it runs out after 2 + 1 = 3 seconds: not at 2.9, but at 3.1.
  WaitingDialog::Open(2, 1, Note('a'));
  StepSeconds(2.9f);
  EXPECT_TRUE(overlay->Root()->IsActiveInScene());
  EXPECT_EQ(diary, "");
  StepSeconds(0.2f);
  EXPECT_EQ(diary, "a");
  // After the timeout the overlay is hidden but stays on the stack for reuse, whereas Close
  // removes it and its callback never runs.
  EXPECT_FALSE(overlay->Object()->IsActive());
  EXPECT_EQ(UIMgr::Count(), 1);

  WaitingDialog::Open(1, 0, Note('x'));
  WaitingDialog::Close();
  StepSeconds(2);
  EXPECT_EQ(diary, "a");
  EXPECT_EQ(UIMgr::Count(), 0);
}

TEST_F(Views, AReusedBusyOverlayCoversDialogsOpenedSince) {
  const Ref<WaitingDialog> overlay = WaitingDialog::Open(0.3f);
  StepSeconds(1);
  NewNote();
  // The note was opened after the overlay, so reopening has to bring the same overlay to the front
  // to catch the touch.
  WaitingDialog::Open(2);
  EXPECT_EQ(Pointer::Raycast({270, 480}), overlay->Object());
}

TEST_F(Views, ASceneSwitchHandsOverInputAfterTheFadeAndClearsTheBus) {
  for (const char* name : {"Places/Home", "GameScene", "GameScene3D"})
    assets.Write(name + std::string(".template.json"), "{}");
  const Ref<Node> home = SceneMgr::LoadScene("Places/Home", Note('h'));
  SceneMgr::AddData(5);
  Step();
  EXPECT_EQ(SceneMgr::GetCurSceneName(), "Home");
  // A switch that fails leaves the data for the scene untouched.
  EXPECT_THROW(SceneMgr::LoadScene("Nowhere"), ResourceError);
  EXPECT_EQ(SceneMgr::GetData<int>(), 5);

  EventMgr::On("key", Note('x'));
  BlackCutDialog::EnterGame(Note('g'));
  // In the middle of the fade both scenes exist. The bus is already cleared, so the event adds no
  // x to the diary, and the new scene takes no input until the old one is gone.
  StepSeconds(0.4f);
  EventMgr::Emit("key");
  const Ref<CanvasGroup> level = SceneMgr::GetCurScene()->GetComponent<CanvasGroup>();
  EXPECT_TRUE(home && !level->BlocksRaycasts());
  StepSeconds(0.2f);
  EXPECT_TRUE(!home && level->BlocksRaycasts());
  // The data went with the switch.
  EXPECT_EQ(SceneMgr::GetData<int>(), std::nullopt);

  BlackCutDialog::Hide(Note('u'));
  SceneMgr::LoadScene("Places/Home");
  Step();
  // Going to a flat scene empties the 3D root.
  EXPECT_EQ(SceneMgr::MainRoot3D->ChildCount(), 0);
  StepSeconds(0.4f);
  EXPECT_EQ(diary, "hgu");
  EXPECT_EQ(UIMgr::Count(), 0);
}

TEST_F(Views, AViewPreparedIsReadThenAndKeptUntilItsSwitchIsOver) {
  assets.Write("Places/Shop.template.json", R"({"children": [{"name": "AsPrepared"}]})");
  assets.Write("Places/Shop3D.template.json", R"({"children": [{"name": "Counter"}]})");
  SceneMgr::Prepare("Places/Shop");
  // Changed after it was read: the switch shows what was read.
  assets.Write("Places/Shop.template.json", R"({"children": [{"name": "AsChanged"}]})");
  // Loads the flat part and the one with the 3D suffix together.
  SceneMgr::LoadScene3D("Places/Shop");
  EXPECT_TRUE(SceneMgr::GetCurScene()->Find("AsPrepared"));
  EXPECT_TRUE(SceneMgr::MainRoot3D->Find("Shop3D/Counter"));
  StepSeconds(1);  // the switch is over, and what it no longer uses is released
  SceneMgr::LoadScene("Places/Shop");
  EXPECT_TRUE(SceneMgr::GetCurScene()->Find("AsChanged"));

  // A missing or broken view is left to its switch to report.
  assets.Write("Places/Broken.template.json", "{");
  // Neither call may throw, though one template is malformed and the other does not exist.
  SceneMgr::Prepare("Places/Broken");
  SceneMgr::Prepare("Nowhere");
  EXPECT_ANY_THROW(SceneMgr::LoadScene("Places/Broken"));
}

TEST_F(Views, AViewsOwnPreparationsRunWhenItIsPreparedAndOneThatFailsStopsNoOther) {
  // Static, so the callbacks reach it without capturing; it hides the fixture's diary.
  static std::string diary;
  SceneMgr::AlsoPrepare("Places/Garden", [] { diary += 'g'; });
  SceneMgr::AlsoPrepare("Places/Garden", [] { throw std::runtime_error("no seeds"); });
  SceneMgr::AlsoPrepare("Places/Garden", [] { diary += 'h'; });
  // The name must match in full: a longer one that starts the same is not run.
  SceneMgr::AlsoPrepare("Places/Gardens", [] { diary += 'x'; });
  SceneMgr::Prepare("Places/Garden");
  EXPECT_EQ(diary, "gh");
}

TEST_F(Views, PreparingAViewHoldsThePicturesThatItShowsAtOnceUntilTheyAreDrawn) {
  const std::string square =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/>
      </svg>)";
  assets.Write("Pictures/Sign.svg", square);
  assets.Write("Pictures/Shutter.svg", square);
  assets.Write("Places/Shop.template.json", R"({"children": [{"name": "Sign", "Image": {"sprite": "Pictures/Sign"}},
      {"name": "Shutter", "active": false, "Image": {"sprite": "Pictures/Shutter"}}]})");
  SceneMgr::Prepare("Places/Shop");
  // Weak pointers watch the textures without keeping them alive. Both are still loaded here, and
  // the release then drops the one that nothing holds.
  const std::weak_ptr<const Texture> shown = ResMgr::Load<Texture>("Pictures/Sign");
  const std::weak_ptr<const Texture> hidden = ResMgr::Load<Texture>("Pictures/Shutter");
  ASSERT_FALSE(shown.expired());
  ASSERT_FALSE(hidden.expired());
  Resources::ReleaseUnused();  // as a switch to another view does
  EXPECT_FALSE(shown.expired());
  EXPECT_TRUE(hidden.expired()) << "a hidden part may never show";
}

TEST_F(Views, EffectsEndWhereTheyShouldAndLeaveNoCopiesBehind) {
  const Ref<Node> cell = Spawn(R"({"size": [9, 9], "position": [0, 50]})");
  TweenMgr::BezierFlyer(cell, {.p3 = {100, 0, 0}, .count = 3, .duration = 1}, Note('b'));
  TweenMgr::DisperseAndFly(ResMgr::LoadSprite("Props/Prop0"), 1, 1, 0, {0, 0}, {9, 9}, 5);
  // Jumps to the offset at once, 50 + 30 = 80, and then moves back to where the cell was.
  TweenMgr::FadeInMoveBy(cell, {0, 30, 0}, 0.2f, /*b_from=*/true);
  TweenMgr::ScaleMaxToMin(cell, 1.2f, 0.5f, 0.2f);
  EXPECT_EQ(cell->LocalPosition().y, 80);
  StepSeconds(0.95f);
  // Three flying copies and one scattered sprite, just before the flight of one second ends.
  EXPECT_EQ(UIMgr::TopRoot->ChildCount(), 4);

  StepSeconds(0.6f);
  // The callback runs once for each copy, not once for the whole flight.
  EXPECT_EQ(diary, "bbb");
  EXPECT_EQ(UIMgr::TopRoot->ChildCount(), 0);
  EXPECT_EQ(cell->LocalPosition().y, 50);
  EXPECT_EQ(cell->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace shelvora
