/*
 * Checks which component a singleton's I() returns after duplicates, destruction, scene loads and
 * disposal, with a shared counter of Constructor calls.
 */
#include "framework/singleton.h"

#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

int constructed = 0;

struct Sign : SceneSingleton<Sign> {
  void Constructor() override { ++constructed; }
};

struct Till : RootSingleton<Till> {
  void Constructor() override { ++constructed; }
};

using Singletons = EngineTest;

TEST_F(Singletons, TheFirstInASceneIsTheInstanceAndNoOtherTakesItsPlace) {
  const Ref<Sign> first = Scene::Create("First")->AddComponent<Sign>();
  Scene::Create("Second")->AddComponent<Sign>();
  EXPECT_EQ(Sign::I(), first);
  EXPECT_EQ(constructed, 2);

  first->Object()->Destroy();
  Step();
  // The second Sign is still in the scene, yet it is not promoted when the first goes.
  EXPECT_FALSE(Sign::I());
}

TEST_F(Singletons, OneMadeOnDemandOutlivesScenesAndReturnsAfterDisposal) {
  const Ref<Till> till = Till::I();
  assets.Write("Empty.template.json", "{}");
  Scene::Load("Empty");
  EXPECT_EQ(Till::I(), till);
  EXPECT_EQ(till->Object()->Path(), "SingletonRoot/Till");

  till->Dispose();
  Step();
  EXPECT_TRUE(Till::I());
  // One construction for the first I(), one for the I() after Dispose.
  EXPECT_EQ(constructed, 2);
}

}  // namespace
}  // namespace shelvora
