/*
 * Spawns objects from JSON with bound components and steps the engine to see them react. One test
 * covers the choice between showing and hiding, the other a label's count and its unbinding.
 */
#include "data/center/binding/vm_components.h"

#include <fmt/format.h>

#include "engine/ui/text/text.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using VMComponentsTest = EngineTest;

TEST_F(VMComponentsTest, AConditionShowsOrHidesByItsOperator) {
  // The outcomes are those of two equal sides; "=" is no operator and hides the object.
  const std::pair<const char*, bool> cases[] = {{">=", true}, {">", false},  {"<=", true}, {"<", false},
                                                {"==", true}, {"!=", false}, {"=", false}};
  for (const auto& [comparison, shown] : cases) {
    const Ref<Node> object = Spawn(fmt::format(
        R"({{"VMConditionInt": {{"InitSet": true}}, "VMComparisonInt": {{"kType": "{}"}}, "VMShowHide": {{}}}})",
        comparison));
    Step();
    EXPECT_EQ(object->IsActive(), shown) << comparison;
  }
}

TEST_F(VMComponentsTest, ALabelCountsToANewValueForAsLongAsItLives) {
  const Ref<Node> label = Spawn(R"({"size": [99, 40], "MText": {}, "VMLabelInt": {"InitSet": true, "key": "gold"}})");
  const Ref<Text> text = label->GetComponent<Text>();
  Step();
  EXPECT_EQ(text->Content(), "0");

  // Calls the label's own binding with 0 and 100; at() throws if the label never bound.
  VMManager::Methods("gold").at(0)(std::array<std::any, 2>{0, 100});
  StepSeconds(0.1f);
  // Half of the way after 0.1 s, and all of it by 0.3 s.
  EXPECT_NEAR(std::stoi(text->Content()), 50, 10);
  StepSeconds(0.2f);
  EXPECT_EQ(text->Content(), "100");

  label->Destroy();
  Step();
  EXPECT_THAT(VMManager::Methods("gold"), testing::IsEmpty());
}

}  // namespace
}  // namespace shelvora
