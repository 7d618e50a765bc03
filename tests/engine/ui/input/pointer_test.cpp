/*
 * Tests how touches become presses, clicks, drags and edits. The handlers write what they receive
 * into one shared log, and Heard returns that log and empties it, so each expectation covers only
 * what came since the last one. A touch lands on Face, which has the image but no handler, and
 * climbs to Knob for presses and to Pad for drags. Each Finger call also steps a frame.
 */
#include "engine/ui/input/event_trigger.h"
#include "engine/ui/input/input_field.h"
#include "engine/ui/input/toggle.h"
#include "engine/ui/ui_test.h"

namespace shelvora {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

// Outlives the single test, so a test has to end with Heard or its entries leak into the next.
std::vector<std::string> heard;

struct Knob : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
  void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
};
REGISTER_COMPONENT(Knob);

struct Pad : Component, DragHandler {
  void OnBeginDrag(const PointerEvent&) override { heard.push_back("begin"); }
  void OnDrag(const PointerEvent& event) override { heard.push_back("drag " + std::to_string(int(event.delta.x))); }
  void OnEndDrag(const PointerEvent&) override { heard.push_back("end"); }
};
REGISTER_COMPONENT(Pad);

struct Pointers : UiTest {
  static std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  Ref<Node> pad = Add(R"({"size": 600, "Image": {}, "Pad": {}, "children": [
      {"name": "Knob", "Knob": {}, "children": [{"name": "Face", "size": 200, "Image": {}}]}]})");
};

TEST_F(Pointers, AClickNeedsTheDownAndTheUpOnOneHandler) {
  Finger(Began, {0, 0});
  // Ten units are five pixels, too little to start a drag.
  Finger(Moved, {10, 0});
  Finger(Ended, {10, 0});
  EXPECT_THAT(Heard(), ElementsAre("down", "up", "click")) << "a trembling finger still clicks";

  // Without a drag handler the long move keeps the press, but 150 is beyond Face's edge at 100, so
  // the finger lifts off Knob and nothing is clicked.
  pad->GetComponent<Pad>()->SetEnabled(false);
  Finger(Began, {0, 0});
  Finger(Moved, {150, 0});
  Finger(Ended, {150, 0});
  EXPECT_THAT(Heard(), ElementsAre("down", "up"));

  Finger(Began, {150, 0});
  Finger(Ended, {0, 0});
  EXPECT_THAT(Heard(), ElementsAre());

  Finger(Began, {0, 0});
  Finger(Canceled, {0, 0});
  EXPECT_THAT(Heard(), ElementsAre("down", "up"));
}

TEST_F(Pointers, ADragOfAnObjectAboveReleasesThePressWithoutAClick) {
  Finger(Began, {0, 0});
  // Ten pixels start the drag, and Knob gets its up before Pad's begin. The resting frames report
  // nothing, and the next four units arrive as a delta of two pixels.
  Finger(Moved, {20, 0});
  Step(3);
  Finger(Moved, {24, 0});
  Finger(Ended, {24, 0});
  EXPECT_THAT(Heard(), ElementsAre("down", "up", "begin", "drag 10", "drag 2", "end"));
}

TEST_F(Pointers, AHiddenHandlerIsReleasedAndADestroyedOneForgotten) {
  Finger(Began, {0, 0});
  pad->SetActive(false);
  Finger(Ended, {0, 0});
  EXPECT_THAT(Heard(), ElementsAre("down", "up"));

  pad->SetActive(true);
  Finger(Began, {0, 0});
  pad->Destroy();
  // Lets the destruction take effect before the finger moves on; the later events must not reach
  // the handler that is gone.
  Step();
  Finger(Moved, {50, 0});
  Finger(Ended, {0, 0});
  EXPECT_THAT(Heard(), ElementsAre("down"));
}

TEST_F(Pointers, EachFingerHasItsOwnPress) {
  const auto trigger =
      Add(R"({"size": 100, "position": [200, 0], "Image": {}, "EventTrigger": {}})")->GetComponent<EventTrigger>();
  trigger->onCancel.Add([](const PointerEvent& event) { heard.push_back("cancel " + std::to_string(event.id)); });
  Finger(Began, {0, 0});
  Finger(Began, {200, 0}, 3);
  // Cancels finger 3 only; finger 0 keeps its press and still clicks.
  Finger(Canceled, {200, 0}, 3);
  Finger(Ended, {0, 0});
  EXPECT_THAT(Heard(), ElementsAre("down", "cancel 3", "up", "click"));
}

TEST_F(Pointers, AToggleFlipsUnlessItsGroupForbids) {
  const Ref<Node> node = Add(R"({"size": 100, "Image": {}, "Toggle": {"graphic": "Tick"},
      "CanvasGroup": {"enabled": false, "interactable": false}, "children": [{"name": "Tick", "Image": {}}]})");
  node->GetComponent<Toggle>()->onValueChanged.Add([](bool on) { heard.push_back(on ? "on" : "off"); });
  const Ref<Graphic> tick = node->Find("Tick")->GetComponent<Graphic>();
  EXPECT_FALSE(tick->IsRunning());
  Tap({0, 0});
  EXPECT_TRUE(tick->IsRunning());
  Tap({0, 0});
  // While the group was disabled its interactable setting did not count, so the first two taps
  // flipped the toggle. Now it counts and the third tap is ignored.
  node->GetComponent<CanvasFilter>()->SetEnabled(true);
  Tap({0, 0});
  EXPECT_THAT(Heard(), ElementsAre("on", "off"));
}

TEST_F(Pointers, AnInputFieldTakesValidCharactersWhileItIsEdited) {
  const auto field = Add(R"({"size": 100, "Image": {}, "InputField": {"textComponent": "Label"},
      "children": [{"name": "Label", "Text": {}}]})")
                         ->GetComponent<InputField>();
  // Returning a null character rejects the typed one, which then raises no change event.
  field->SetValidator([](char32_t typed) { return typed == U'x' ? U'\0' : typed; });
  field->onValueChanged.Add([](std::string text) { heard.push_back(text); });
  field->onEndEdit.Add([](std::string text) { heard.push_back("end " + text); });
  const auto type = [&](std::string_view text) {
    Input::QueueTyped(text);
    Step();
  };

  type("early");
  Tap({0, 0});
  // All of this is handled in one step, character by character: x is rejected, the backspace
  // removes the whole Chinese character, and the newline ends the edit, so "late" is dropped.
  type("ax好\bb\nlate");
  EXPECT_THAT(Heard(), ElementsAre("a", "a好", "a", "ab", "end ab"));
  EXPECT_EQ(field->TextComponent()->Content(), "ab");

  Tap({0, 0});
  // A tap outside the field ends the edit as the newline did.
  Tap({0, 500});
  type("late");
  EXPECT_THAT(Heard(), ElementsAre("end ab"));
}

}  // namespace
}  // namespace shelvora
