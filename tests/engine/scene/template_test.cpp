/*
 * Checks how JSON templates become objects: merging of includes, references between components,
 * event bindings, anchored rectangles and error messages. Two small components serve as material.
 * Bell offers fields of several kinds and an event, Porter offers handlers that record what they
 * receive, and the tests ring a bell to see which porter heard it.
 */
#include "engine/scene/template.h"

#include "engine/scene/event.h"
#include "engine/scene/rect_node.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Bell : Component {
  // The member names listed here are the keys that the JSON uses.
  void Fields(FieldList& fields) override { ADD_FIELDS(fields, pitch, color, other, onRing); }

  int pitch = 0;
  Color color;
  Ref<Bell> other;
  Event<int> onRing;
};
REGISTER_COMPONENT(Bell);

// Hear takes the event's own number, while Say needs a text, which a binding must supply as its
// argument.
struct Porter : Component {
  void Fields(FieldList& fields) override {
    ADD_HANDLER(fields, Hear);
    ADD_HANDLER(fields, Say);
  }
  void Hear(int pitch) { heard.push_back(std::to_string(pitch)); }
  void Say(const std::string& text) { heard.push_back(text); }

  std::vector<std::string> heard;
};
REGISTER_COMPONENT(Porter);

using Templates = EngineTest;

TEST_F(Templates, IncludesMergeFieldByFieldAndChildByChild) {
  // "$alarm" in the template below stands for this entry. The colour gives no alpha, and it is
  // read as 1.
  assets.Write("Theme.json", R"({"alarm": "#FF0000"})");
  assets.Write("Door.template.json", R"({"Bell": {"pitch": 1, "color": "$alarm"}, "Porter": {},
      "children": [{"name": "Knob", "scale": 2, "Bell": {"pitch": 5}}, {"name": "Lock"}]})");
  // Values given here win over the template's, null takes a component away, and "remove" drops a
  // child. Children are matched by name, so Sign, which matches none, is added at the end.
  const Ref<Node> door = Spawn(R"({"name": "Gate", "include": "Door", "layer": 7, "Bell": {"pitch": 2}, "Porter": null,
      "children": [{"name": "Knob", "Bell": {"pitch": 6}}, {"name": "Lock", "remove": true}, {"name": "Sign"}]})");

  EXPECT_EQ(door->GetComponent<Bell>()->pitch, 2);
  // Only the pitch was given anew, so the rest of the Bell stays as the template has it.
  EXPECT_EQ(door->GetComponent<Bell>()->color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(door->GetComponent<Porter>());
  ASSERT_EQ(door->ChildCount(), 2);
  EXPECT_EQ(door->Child(0)->GetComponent<Bell>()->pitch, 6);
  // The scale comes from the template, although the same child's pitch was replaced.
  EXPECT_EQ(door->Child(0)->LocalScale(), Vec3(2));
  EXPECT_EQ(door->Child(1)->Path(), "Gate/Sign");
  // Sign names no layer and takes that of its parent.
  EXPECT_EQ(door->Child(1)->Layer(), 7);
}

TEST_F(Templates, AClonePointsIntoItselfAndKeepsWhatPointsOutside) {
  // "Knob" lies inside the door that is cloned, while "../.." climbs from Knob over Door to the
  // house, outside it. The bare "Hear" finds its handler on the house too, as neither Knob nor
  // Door has a Porter.
  const Ref<Node> house = Spawn(R"({"Porter": {}, "Bell": {}, "children": [{"name": "Door", "Bell": {"other": "Knob"},
      "children": [{"name": "Knob", "Bell": {"other": "../..", "onRing": "Hear"}}]}]})");
  const Ref<Node> door = Scene::Clone(*house->Find("Door"));
  const Ref<Bell> knob = door->Find("Knob")->GetComponent<Bell>();

  // The inner reference must lead to the clone's own Knob, not to the original one.
  EXPECT_EQ(door->GetComponent<Bell>()->other, knob);
  EXPECT_EQ(knob->other, house->GetComponent<Bell>());
  knob->onRing(3);
  EXPECT_THAT(house->GetComponent<Porter>()->heard, ElementsAre("3"));
}

TEST_F(Templates, BindingsReachHandlersByReferenceAndByScenePath) {
  const Ref<Node> bell = Spawn(R"({"Bell": {"onRing": [{"target": "Near", "call": "Say", "argument": "hello"},
      {"find": "Far", "call": "Hear"}]}, "children": [{"name": "Near", "Porter": {}}]})");
  // Far is made after the bell that names it, so a "find" binding cannot be resolved while the
  // bell is being spawned.
  const Ref<Node> far = Spawn(R"({"name": "Far", "Porter": {}})");
  bell->GetComponent<Bell>()->onRing(4);

  // The argument in the binding replaces the event's 4.
  EXPECT_THAT(bell->Find("Near")->GetComponent<Porter>()->heard, ElementsAre("hello"));
  EXPECT_THAT(far->GetComponent<Porter>()->heard, ElementsAre("4"));
}

TEST_F(Templates, RectanglesFollowTheirAnchors) {
  const Ref<RectNode> panel = Spawn(R"({"size": [200, 100], "children": [
      {"name": "Bar", "anchor": "stretch-top", "pivot": [0.5, 1], "size": [0, 20], "margins": [10, 0, 30, 0]}]})")
                                  .As<RectNode>();
  const Ref<RectNode> bar = panel->Find("Bar").As<RectNode>();
  // Resizing after the spawn shows that the bar follows its parent. Its width is 400 - 10 - 30 =
  // 360, reaching from -190 to 170, so its middle is at -10. The pivot sits on the top edge at
  // 150.
  panel->SetSize({400, 300});
  EXPECT_EQ(bar->Size(), Vec2(360, 20));
  EXPECT_EQ(bar->LocalPosition(), Vec3(-10, 150, 0));

  bar->SetLocalPosition({0, 100, 0});
  // The anchored position counts from the top edge: 100 - 150 = -50.
  EXPECT_EQ(bar->AnchoredPosition(), Vec2(0, -50));
}

TEST_F(Templates, AFaultNamesTheFileTheObjectAndTheField) {
  // Each child text is spliced in after Kid's name. "Top" does exist but has no Bell, "Say" is
  // bound without the text it needs, and "oops" is a key without a value, which already fails in
  // parsing.
  const struct {
    const char* child;
    const char* message;
  } cases[] = {
      {R"("Bell": {"pich": 1})", "Top/Kid: Bell: pich: no such field"},
      {R"("Bell": {"pitch": "high"})", "Top/Kid: Bell: pitch: expected a whole number"},
      {R"("Bell": {"other": "Nobody"})", "Top/Kid: Bell: other: no object \"Nobody\""},
      {R"("Bell": {"other": "Top"})", "has no, Bell"},
      {R"("Bell": {"onRing": "Hear"})", "onRing: no handler \"Hear\""},
      {R"("Bell": {"onRing": "Say"}, "Porter": {})", "Say does not take this event's arguments"},
      {R"("Gong": {})", "Top/Kid: Gong: no such component"},
      {R"("postion": 1)", "Top/Kid: postion: no such key"},
      {R"("include": "Nowhere")", "no such template: Nowhere"},
      {R"("oops")", "line 1"},
  };
  for (const auto& c : cases) {
    // Doubled braces come out of the format as single ones.
    const std::string json = fmt::format(R"({{"name": "Top", "children": [{{"name": "Kid", {}}}]}})", c.child);
    EXPECT_THAT(ErrorOf([&] { Spawn(json); }), AllOf(HasSubstr(".template.json"), HasSubstr(c.message)));
  }
}

}  // namespace
}  // namespace shelvora
