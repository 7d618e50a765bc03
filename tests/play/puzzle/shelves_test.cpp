// A row of shelves of different sizes, filled pair by pair.
#include "engine/scene/scene.h"
#include "puzzle/shelves/shelves_view.h"
#include "support/play/puzzle_test.h"

namespace shelvora {
namespace {

constexpr int kPairs = 9;
constexpr float kShelfSpacing = 9;

class MixedShelves : public PuzzleTest {
 protected:
  MixedShelves() {
    // Two shelves hold eight pairs at most, so the row for nine has three, and the last one is reached.
    assets.Write("Json/cfgShelvesShape.json",
                 R"([{"id": 1, "Prefab": "Shelves/Shelf3"}, {"id": 2, "Prefab": "Shelves/Shelf4"}])");
    EnterSettled(kPairs);
  }

  static std::vector<Ref<ShelvesView>> Row() {
    return Scene::Find("GameScene3D/Platform")->GetComponentsInChildren<ShelvesView>();
  }
};

TEST_F(MixedShelves, EachPairTakesTheNextPlaceAndTheRowSlidesOnceAShelfIsFull) {
  // The shelves are drawn at random; a restart draws them again, until the first two differ.
  for (int restarts = 0; restarts < 20 && Row().at(0)->GetCount() == Row().at(1)->GetCount(); ++restarts) {
    GameMgr::I()->Reset();
    StepSeconds(3);
  }
  const auto shelves = Row();
  ASSERT_EQ(shelves.size(), 3u);
  ASSERT_NE(shelves[0]->GetCount(), shelves[1]->GetCount());

  struct Place {
    int shelf, index;
  };
  std::vector<Place> places;  // in the order in which the pairs fill them
  for (int shelf = 0; shelf < std::ssize(shelves); ++shelf) {
    for (int index = 0; index < shelves[shelf]->GetCount(); ++index) places.push_back({shelf, index});
  }
  ASSERT_GE(std::ssize(places), kPairs);
  ASSERT_LT(std::ssize(places) - shelves.back()->GetCount(), kPairs) << "a shelf that no pair reaches";

  for (int fused = 0; fused < kPairs; ++fused) {
    const auto pair = PickPair();
    StepSeconds(1.6f);
    const Place place = places[fused];
    const Vec3 middle = (pair[0]->Self()->Position() + pair[1]->Self()->Position()) / 2.f;
    const Vec3 resting = shelves[place.shelf]->GetShelvesTransform(place.index)->WorldToLocal(middle);
    EXPECT_LT(glm::distance(resting, Vec3(-1, 0, 0)), 0.01f) << "pair " << fused;

    // The shelf that takes the next pair stands where the first one stood; the last shelf stays once full.
    const int current = places[std::min(fused + 1, kPairs - 1)].shelf;
    for (int shelf = 0; shelf < std::ssize(shelves); ++shelf) {
      EXPECT_NEAR(shelves[shelf]->Object()->LocalPosition().x, kShelfSpacing * static_cast<float>(shelf - current),
                  0.01f)
          << "shelf " << shelf << " after pair " << fused;
    }
  }
  EXPECT_EQ(drive::LevelStatus(), GameStatus::Victory);
}

}  // namespace
}  // namespace shelvora
