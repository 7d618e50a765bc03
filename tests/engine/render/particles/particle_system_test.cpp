/*
 * Checks particle systems by their particle counts after a given time, and once by the vertices
 * they draw. Effects are spawned from JSON, and time passes only through the fixture's steps.
 */
#include "engine/render/particles/particle_system.h"

#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using Particles = EngineTest;

TEST_F(Particles, EmissionFollowsDelayRateBurstsAndLoop) {
  // The lifetime of 9 outlasts each case, so the count is all that was emitted. A second burst at
  // 0.5 after a delay of 0.5 is due at 1.0, too late for 0.6; a rate of 10 over 1.05 seconds gives
  // 10; looping bursts at 0, 1 and 2 give 15.
  const struct {
    const char* fields;
    float seconds;
    int count;
  } cases[] = {{R"("delay": 0.5, "bursts": [{"count": 5}])", 0.4f, 0},
               {R"("delay": 0.5, "bursts": [{"count": 5}, {"time": 0.5, "count": 2}])", 0.6f, 5},
               {R"("rate": 10, "duration": 1.05)", 3, 10},
               {R"("rate": 10, "emission": false)", 1, 0},
               {R"("rate": 10, "playOnEnable": false)", 1, 0},
               {R"("loop": true, "bursts": [{"count": 5}])", 2.5f, 15}};
  for (const auto& c : cases) {
    const Ref<Node> effect = Spawn(std::string(R"({"ParticleSystem": {"lifetime": 9, )") + c.fields + "}}");
    StepSeconds(c.seconds);
    EXPECT_EQ(effect->GetComponent<ParticleSystem>()->ParticleCount(), c.count) << c.fields;
  }
}

TEST_F(Particles, PauseHoldsThemAndStopLetsThemLiveOut) {
  const Ref<Node> effect = Spawn(R"({"ParticleSystem": {}, "children": [
      {"name": "Sparks", "ParticleSystem": {"loop": true, "duration": 0.2, "bursts": [{"count": 3}]}}]})");
  const auto root = effect->GetComponent<ParticleSystem>();
  const auto sparks = effect->Child(0)->GetComponent<ParticleSystem>();
  Step();
  root->Pause();
  // Ten times the child's loop of 0.2, so a child that went on running would have burst again.
  StepSeconds(2);
  root->Play();
  Step();
  EXPECT_EQ(sparks->ParticleCount(), 3);

  root->Stop();
  StepSeconds(0.5f);
  // The loop would have burst anew by now, so 3 means that emission has stopped while the old
  // particles live on.
  EXPECT_EQ(sparks->ParticleCount(), 3);
  StepSeconds(0.6f);
  root->Play(/*withChildren=*/false);
  Step();
  EXPECT_FALSE(sparks->IsPlaying());
  root->Play();
  Step();
  // The first three have died, so these come from a fresh burst in the child.
  EXPECT_EQ(sparks->ParticleCount(), 3);
}

TEST_F(Particles, OnACanvasTheyFlyFallShrinkAndFade) {
  const auto system = Spawn(R"({"size": [10, 10], "ParticleSystem": {"bursts": [{"count": 1}], "lifetime": 2,
      "shape": "Cone", "speed": 100, "gravity": [40, 0, 0], "size": 20, "sizeOverLife": [1, 0],
      "alphaOverLife": [1, 0.5, 0]}})")
                          ->GetComponent<ParticleSystem>();
  // The first step emits, and the other 60 bring the particle to one second, half its life.
  Step(61);
  DrawList list;
  system->DrawOnCanvas(list, 0.5f, std::nullopt);
  EXPECT_TRUE(ParticleSystem::AllInWorld().empty());
  const FlatVertex topLeft = list.Vertices().at(0);
  // Gravity moves it by 0.5 * 40 = 20 and its speed by 100. Its size has shrunk from 20 to 10, so
  // the corner lies 5 from the centre.
  EXPECT_NEAR(topLeft.position.x, 20 - 5, 0.5f);
  EXPECT_NEAR(topLeft.position.y, 100 + 5, 0.5f);
  // Half-way the curve gives 0.5, times the 0.5 passed to DrawOnCanvas.
  EXPECT_NEAR(topLeft.color.a, 0.25f, 0.01f);
}

}  // namespace
}  // namespace shelvora
