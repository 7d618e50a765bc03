/*
 * Enters levels and picks goods as a touch would, reading what is shown afresh before each pick.
 * Tables for a level of a chosen size are written into the assets before the game starts.
 */
#include "support/play/puzzle_test.h"

#include <fmt/core.h>

#include "puzzle/game.h"
#include "puzzle/platform/shelves_platform_mgr.h"

namespace shelvora {

void PuzzleTest::EnterLevel(int level) {
  StartAtHome({{"User.maxLv", level}});
  Click("ClickGoLevel");
  StepUntil("the level", GameMgr::IsPlaying);
}

void PuzzleTest::EnterSettled(int pairs) {
  // The tables must be in place before EnterLevel starts the game.
  UsePairs(pairs);
  EnterLevel();
  StepSeconds(3);
}

void PuzzleTest::UsePairs(int pairs) {
  assets.Write("Json/cfgLevelFixed.json", fmt::format(R"({{"{}": {{"LevelId": 1}}}})", kPlainLevel));
  // The plain level, 12, is mapped to the data with Id 1. Equal bounds leave nothing to chance: 3
  // pairs become the range [3, 3]. Doubled braces are literal ones to fmt.
  assets.Write("Json/cfgLevelData.json", fmt::format(R"([{{"Id": 1, "RandomModelGroups": [1, 2, 3, 4, 5, 6, 7, 8],
    "RandomModelGroupNumberRange": [8, 8], "RandomModelNumberRange": [{0}, {0}], "ModelNoRepetitionKRange": 1}}])",
                                                     pairs));
}

ElementsData& PuzzleTest::Goods() { return GameMgr::I()->Game()->ElementsData(); }

std::vector<drive::ShownGood> PuzzleTest::OpenGoods() {
  std::vector<drive::ShownGood> goods = drive::ReadShownLevel().goods;
  // A good without a pixel has no spot where a touch would reach it.
  std::erase_if(goods, [](const drive::ShownGood& good) { return !good.pixel; });
  return goods;
}

drive::ShownGood PuzzleTest::Open(const std::function<bool(const Element&)>& wanted) {
  for (const drive::ShownGood& good : OpenGoods()) {
    // The first match in the shown order is taken; without a condition that is simply the first
    // open good.
    if (!wanted || wanted(*good.element)) return good;
  }
  throw std::runtime_error("no such good lies open");
}

Ref<Element> PuzzleTest::InSlot(int index) {
  return ShelvesPlatformMgr::Instance()->Points().at(index).PlacedElement();
}

Ref<Element> PuzzleTest::Pick(const std::function<bool(const Element&)>& wanted) {
  const drive::ShownGood good = Open(wanted);
  // A failed pick is recorded but does not throw, so the good is returned either way.
  EXPECT_TRUE(drive::Pick(Game(), good));
  return good.element;
}

std::array<Ref<Element>, 2> PuzzleTest::PickPair() {
  const std::vector<drive::ShownGood> open = OpenGoods();
  // The count includes the good itself, so more than one means that a partner lies open too.
  const Ref<Element> first = Pick(
      [&](const Element& good) { return std::ranges::count(open, good.Config().Id, &drive::ShownGood::model) > 1; });
  return {first, Pick([&](const Element& good) { return good.Config().Id == first->Config().Id; })};
}

std::array<Ref<Element>, 2> PuzzleTest::PickMismatch() {
  const Ref<Element> first = Pick();
  // This looks at the open goods again after the first pick, and throws if all that are left share
  // the first one's model.
  return {first, Pick([&](const Element& good) { return good.Config().Id != first->Config().Id; })};
}

}  // namespace shelvora
