/*
 * Spawns nodes from JSON and steps the engine to see how outline, greyscale and particle
 * components treat the renderer, image or particle system beside them. The checks read the result
 * from that neighbour: its materials, its mesh's extra channel or its particle count.
 */
#include "support/engine/engine_test.h"
#include "toolkit/effects/outline_3d.h"
#include "toolkit/effects/particle_system_info.h"
#include "toolkit/effects/ui_grayscale_image.h"

namespace shelvora {
namespace {

using Effects = EngineTest;

TEST_F(Effects, AnOutlineHiddenRightAfterItWasMadeCanStillChangeColour) {
  const Ref<Node> good = Spawn(R"({"MeshRenderer": {"mesh": "Cube"}, "Outline3D": {}})");
  const Ref<MeshRenderer> renderer = good->GetComponent<MeshRenderer>();
  // Hidden before the first step, so the outline's materials must not yet be on the renderer,
  // which still has its single one.
  good->SetActive(false);
  EXPECT_EQ(renderer->SharedMaterials().size(), 1);
  Step();
  good->SetActive(true);
  good->GetComponent<Outline3D>()->SetOutlineColor({1, 0, 0, 1});
  Step(2);
  ASSERT_EQ(renderer->SharedMaterials().size(), 3);
  EXPECT_EQ(renderer->SharedMaterials()[2]->GetColor("_OutlineColor"), (Color{1, 0, 0, 1}));

  const Mesh& cube = *renderer->SharedMesh();
  for (std::size_t i = 0; i < cube.Positions().size(); ++i) {
    // The smoothed normal at a cube's corner averages three face normals, so it points the same
    // way as the corner's position seen from the centre.
    EXPECT_LT(glm::distance(cube.Channel3().at(i), glm::normalize(cube.Positions()[i])), 1e-5);
  }
}

TEST_F(Effects, AnOutlineBakesAnewWhenItsBakedNormalsDoNotMatchTheirMeshes) {
  // One key stands against two empty values, so the baked data cannot be matched to the mesh and
  // the normals must be computed again.
  const Ref<Node> good = Spawn(R"({"MeshRenderer": {"mesh": "Cube"}, "Outline3D": {"enabled": false,
      "precomputeOutline": true, "bakeKeys": ["Cube"], "bakeValues": [{"data": []}, {"data": []}]}})");
  const Ref<Outline3D> outline = good->GetComponent<Outline3D>();
  outline->OnValidate();
  outline->SetEnabled(true);

  const Mesh& cube = *good->GetComponent<MeshRenderer>()->SharedMesh();
  EXPECT_EQ(cube.Channel3(), Outline3D::SmoothNormals(cube));
}

TEST_F(Effects, GreyPutsBackTheMaterialThatItReplaced) {
  const auto image = Spawn(R"({"size": 9, "UIGrayscaleImage": {"material": "Materials/Additive", "grayscale": true}})")
                         ->GetComponent<UIGrayscaleImage>();
  EXPECT_EQ(image->GetMaterial()->GetFloat("_EffectAmount"), 1);
  image->SetGrayscale(false);
  EXPECT_EQ(image->GetMaterial(), Resources::Load<Material>("Materials/Additive"));
}

TEST_F(Effects, ParticlesWaitForPlayAndStopAfterTheirLatestStart) {
  const Ref<Node> node =
      Spawn(R"({"ParticleSystemInfo": {}, "ParticleSystem": {"bursts": [{"count": 3}], "lifetime": 1}})");
  const Ref<ParticleSystemInfo> effect = node->GetComponent<ParticleSystemInfo>();
  Step(2);
  EXPECT_EQ(node->GetComponent<ParticleSystem>()->ParticleCount(), 0);

  int completed = 0;
  effect->AddPlayCompletedCallback(Unowned([&] { ++completed; }));
  // The run lasts 1.5 s, the 0.5 given here plus the lifetime of 1.
  effect->PlayOnce(false, 0.5f);
  StepSeconds(0.5f);
  EXPECT_EQ(node->GetComponent<ParticleSystem>()->ParticleCount(), 3);
  effect->PlayOnce(false, 0.5f);
  StepSeconds(1.4f);
  // At 1.4 s after the second start the end due from the first, at 1.0 s, has passed without
  // stopping the effect.
  EXPECT_EQ(effect->status, ParticleSystemStatus::Playing);
  StepSeconds(0.2f);
  EXPECT_EQ(effect->status, ParticleSystemStatus::Stop);

  // Passing true also destroys the node, about two seconds later; the completion callback is not
  // called again.
  effect->Stop(true);
  StepSeconds(1.9f);
  EXPECT_TRUE(node);
  StepSeconds(0.2f);
  EXPECT_FALSE(node);
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace shelvora
