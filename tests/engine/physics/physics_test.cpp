/*
 * Tests the physics through scene nodes: piles of bodies in a thin-walled box, sleeping and
 * waking, frozen bodies, layers, rays and mirrored hulls. The fixture builds the box and an empty
 * pile, and helpers drop bodies under the pile and count those that are awake or have left the
 * box. Where exact equality is asked for, the simulation has to be repeatable to the last bit.
 */
#include "engine/physics/physics.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

// The inner faces of the box: a wall centred at 5.6 and 0.2 thick begins at 5.5, one at 6.6 begins
// at 6.5, and the floor's top lies at 0.
constexpr Vec3 kBoxCorner{5.5f, 0, 6.5f};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() { BuildBox(); }

  void BuildBox() {
    // Thin walls, because those are what bodies get through.
    Spawn(R"({"name": "Box", "children": [
      {"name": "Floor", "position": [0, -0.1, 0], "BoxCollider": {"size": [40, 0.2, 40]}},
      {"name": "Left", "position": [-5.6, 0, 0], "BoxCollider": {"size": [0.2, 100, 40]}},
      {"name": "Right", "position": [5.6, 0, 0], "BoxCollider": {"size": [0.2, 100, 40]}},
      {"name": "Near", "position": [0, 0, -6.6], "BoxCollider": {"size": [40, 100, 0.2]}},
      {"name": "Far", "position": [0, 0, 6.6], "BoxCollider": {"size": [40, 100, 0.2]}}]})");
  }

  Ref<Node> Cube(Vec3 position) {
    // Tests count on these values: layer 7 for ray masks and ignored layers, mass 2 for the
    // impulse, and a default box of side 1, which rests with its centre at 0.5.
    const Ref<Node> cube = Spawn(R"({"name": "Cube", "layer": 7, "Rigidbody": {"mass": 2}, "BoxCollider": {}})", pile);
    cube->SetPosition(position);
    return cube;
  }

  /// Goods of many shapes, dropped into each other as at the start of a level.
  void DropGoods(int count, std::uint64_t seed) {
    const char* meshes[] = {"Fruit/Apple",  "Fruit/Banana",  "Bakery/Pizza",
                            "Bakery/Donut", "Garden/Carrot", "Animals/Pig"};
    RandomStream random(seed);
    for (int i = 0; i < count; ++i) {
      const std::string mesh = meshes[i % std::size(meshes)];
      const Ref<Node> good =
          Spawn(R"({"name": "Good", "Rigidbody": {}, "ConvexCollider": {"mesh": "Goods/)" + mesh + "\"}}", pile);
      // Values in braces are evaluated from left to right, so one seed gives the same drop with
      // any compiler.
      good->SetPosition({random.Range(-4.f, 4.f), random.Range(1.f, 6.f), random.Range(-4.f, 4.f)});
      good->SetEulerAngles({random.Range(0.f, 360.f), random.Range(0.f, 360.f), random.Range(0.f, 360.f)});
    }
  }

  std::vector<Vec3> Positions() const {
    std::vector<Vec3> positions;
    for (const Ref<Node>& good : pile->Children()) positions.push_back(good->GetComponent<Collider>()->WorldCenter());
    return positions;
  }

  int AwakeCount() const {
    const auto bodies = pile->GetComponentsInChildren<Rigidbody>();
    return static_cast<int>(std::ranges::count_if(bodies, [](const auto& body) { return !body->IsSleeping(); }));
  }

  int EscapedCount() const {
    // Judges by the centre, so a body that merely presses into a wall does not count until its
    // middle is past the inner face.
    return static_cast<int>(std::ranges::count_if(Positions(), [](Vec3 at) {
      return std::abs(at.x) > kBoxCorner.x || std::abs(at.z) > kBoxCorner.z || at.y < 0 || at.y > 16;
    }));
  }

  Ref<Node> pile = Scene::Create("Pile");
};

TEST_F(PhysicsTest, AFullPileSleepsWithinThreeSecondsAndStaysStill) {
  DropGoods(120, 1);
  // Looks after each step, since a body that slips out and comes back would go unnoticed at the
  // end.
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    ASSERT_EQ(EscapedCount(), 0) << frame;
  }
  EXPECT_EQ(AwakeCount(), 0);
  const std::vector<Vec3> atRest = Positions();
  Step(30);
  // Compared exactly, because a sleeping body must not drift at all.
  EXPECT_EQ(Positions(), atRest);
}

TEST_F(PhysicsTest, APileCannotBeTurnedThroughTheFloorOrTheWalls) {
  DropGoods(40, 2);
  StepSeconds(2);
  for (int frame = 0; frame < 40; ++frame) {
    // Turning the parent moves the bodies through their nodes instead of by forces: 20 frames of
    // 12 make 240 about one axis, then as much about the other.
    pile->Rotate(frame < 20 ? kForward : kRight, 12);
    Step();
    ASSERT_EQ(EscapedCount(), 0) << frame;
  }
  StepSeconds(3);
  EXPECT_EQ(EscapedCount(), 0);
  EXPECT_EQ(AwakeCount(), 0);
}

TEST_F(PhysicsTest, PlaysOutAlikeWhereverItsObjectsLieInMemory) {
  std::vector<std::vector<Vec3>> outcomes;
  std::vector<std::string> clutter;
  for (int run = 0; run < 2; ++run) {
    // The first run goes through the same teardown and rebuilding as the second, so that both
    // start alike.
    pile->Destroy();
    Scene::Find("Box")->Destroy();
    Step();
    Physics::Stop();
    BuildBox();
    pile = Scene::Create("Pile");
    DropGoods(40, 3);
    for (int frame = 0; frame < 90; ++frame) {
      if (run == 1) Physics::Raycast({{0, 20, 0}, -kUp}, 100);
      // Strings of growing size, kept until the end, shift where later allocations land. Neither
      // they nor the rays of the second run may change the outcome.
      if (run == 1) clutter.emplace_back(frame * 16, 'x');
      Step();
    }
    outcomes.push_back(Positions());
  }
  EXPECT_EQ(outcomes[0], outcomes[1]);
}

TEST_F(PhysicsTest, ASleeperFallsWhenItsSupportGoes) {
  const std::function<void(Ref<Node>)> removals[] = {
      [](Ref<Node> support) { support->Destroy(); },
      [](Ref<Node> support) { support->SetActive(false); },
      [](Ref<Node> support) {
        support->SetPosition({4, 0.5f, 0});
      },
  };
  // A frozen support has to wake its sleeper just as a moving one does, so each way of removal is
  // tried with both.
  for (const auto constraints : {RigidbodyConstraints::None, RigidbodyConstraints::FreezeAll}) {
    for (const auto& remove : removals) {
      const Ref<Node> support = Cube({0, 0.5f, 0});
      const Ref<Node> sleeper = Cube({0, 1.5f, 0});
      support->GetComponent<Rigidbody>()->SetConstraints(constraints);
      StepSeconds(1);
      // Without this the test would prove nothing, as a body that is still awake falls anyway.
      ASSERT_TRUE(sleeper->GetComponent<Rigidbody>()->IsSleeping());
      ASSERT_NEAR(sleeper->Position().y, 1.5f, 0.05f);
      remove(support);
      StepSeconds(1);
      // Down from 1.5 to 0.5, the height of the cube that was taken away.
      EXPECT_NEAR(sleeper->Position().y, 0.5f, 0.05f);
      for (const Ref<Node>& cube : pile->Children()) cube->Destroy();
      Step();
    }
  }
}

TEST_F(PhysicsTest, AFrozenBodyFollowsItsNodeUntilItIsFreed) {
  const Ref<Node> cube = Cube({0, 3, 0});
  Step(5);
  cube->GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeAll);
  cube->SetPosition({1, 4, 0});
  pile->SetPosition({1, 0, 0});
  Step(30);
  // The node was set to x = 1 and its parent then moved by 1, so it stands at 2. Exact equality
  // also shows that 30 frames of gravity did not pull it down.
  EXPECT_EQ(cube->Position(), Vec3(2, 4, 0));
  // Resized while frozen: with a side of 2, the freed cube must come to rest with its centre at 1.
  cube->SetLocalScale(Vec3(2));
  cube->GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::None);
  StepSeconds(2);
  EXPECT_NEAR(cube->Position().y, 1, 0.05f);
}

TEST_F(PhysicsTest, AnImpulseWakesAndThrowsByMassAndGravity) {
  Spawn(R"({"name": "Laws", "PhysicsSettings": {"gravity": [0, -10, 0]}})");
  const Ref<Node> cube = Cube({0, 0.5f, 0});
  StepSeconds(2);
  cube->GetComponent<Rigidbody>()->AddForce({0, 10, 0}, ForceMode::Impulse);
  StepSeconds(0.5f);
  // An impulse of 10 on a mass of 2 gives a speed of 5. After half a second under a gravity of 10
  // the rise is 5 * 0.5 - 0.5 * 10 * 0.25 = 1.25, the top of the flight.
  EXPECT_NEAR(cube->Position().y, 0.5f + 1.25f, 0.1f);
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
  Spawn(R"({"name": "Laws", "PhysicsSettings": {"ignore": [{"layer": 8, "others": [7]}]}})");
  const Ref<Node> lower = Cube({0, 0.5f, 0});
  const Ref<Node> upper = Cube({0, 1.5f, 0});
  StepSeconds(1);
  // Changed while the upper cube rests on the lower, so the contact must be dropped and the upper
  // cube fall into the same place.
  lower->SetLayer(8);
  StepSeconds(1);
  EXPECT_NEAR(upper->Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(lower->Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, ARayHitsTheNearestOfItsLayersWhereItIsNow) {
  const Ref<Node> lower = Cube({0, 1, 0});
  const Ref<Node> upper =
      Spawn(R"({"name": "Block", "layer": 9, "position": [0, 3, 0], "BoxCollider": {"size": [2, 2, 2]}})");
  const Ray down{{0, 10, 0}, -kUp};
  EXPECT_EQ(Physics::Raycast(down, 100).value().node, upper);
  // The block reaches from 2 to 4, so a ray from 10 meets it after 6, and one of length 5 ends
  // short of it.
  EXPECT_NEAR(Physics::Raycast(down, 100).value().distance, 6, 0.02f);
  EXPECT_EQ(Physics::Raycast(down, 100, 1 << 7).value().node, lower);
  EXPECT_FALSE(Physics::Raycast(down, 5));
  upper->SetActive(false);
  // The cube now spans 0.1 to 1.1 in x, just beside the ray. No step comes in between, so the ray
  // must see both changes at once.
  lower->SetPosition({0.6f, 1, 0});
  EXPECT_EQ(Physics::Raycast(down, 100).value().node->Name(), "Floor");
}

TEST_F(PhysicsTest, AHullIsMirroredWithItsModel) {
  const Ref<Node> good = Spawn(R"({"name": "Good", "layer": 7, "children": [{"name": "Model"}],
                                   "ConvexCollider": {"mesh": "Goods/Fruit/Banana", "follow": "Model"}})");
  // Shoots a grid of rays at the hull and notes hits and misses as text; a side of -1 samples the
  // same grid mirrored in x.
  const auto outline = [](float side) {
    std::string hits;
    for (float y = -1.5f; y < 1.5f; y += 0.2f) {
      for (float x = -1.5f; x < 1.5f; x += 0.2f)
        hits += Physics::Raycast({{x * side, y, -5}, kForward}, 10, 1 << 7) ? '#' : '.';
    }
    return hits;
  };
  const std::string plain = outline(1);
  // Makes sure that the hull is lopsided, since a symmetric one would pass even if mirroring did
  // nothing.
  ASSERT_NE(outline(-1), plain);
  good->Find("Model")->SetLocalScale({-1, 1, 1});
  EXPECT_EQ(outline(-1), plain);
}

}  // namespace
}  // namespace shelvora
