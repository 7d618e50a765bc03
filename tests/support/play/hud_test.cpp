#include "support/play/hud_test.h"

#include <algorithm>

#include "framework/ui_mgr.h"
#include "toolkit/effects/outline_3d.h"

namespace shelvora {
namespace {

constexpr float kSettlingSeconds = 2;
constexpr int kMostTries = 40;

}  // namespace

void HudTest::EnterLevel(int level, Prefs::Values prefs) {
  prefs["User.maxLv"] = level;
  StartAtHome(prefs);
  Click("ClickGoLevel");
  StepUntil("play", [] { return GameMgr::IsPlaying() && UIMgr::Count() == 0; });
  StepSeconds(kSettlingSeconds);
}

void HudTest::RestartAt(int level) {
  DB::User().SetMaxLv(level);
  GameMgr::I()->Reset();
  StepSeconds(kSettlingSeconds);
}

Ref<Element> HudTest::PickGood(const std::function<bool(const drive::ShownGood&)>& wanted) {
  for (int attempt = 0; attempt < kMostTries; ++attempt) {
    const std::vector<drive::ShownGood> goods = drive::ReadShownLevel().goods;
    const auto good = std::ranges::find_if(goods, [&](const auto& shown) { return shown.pixel && wanted(shown); });
    if (good == goods.end()) {
      drive::TurnPile(Game(), _turns++);
    } else if (drive::Pick(Game(), *good)) {
      return good->element;
    }
  }
  throw std::runtime_error("no such good can be picked");
}

Ref<Element> HudTest::PickAny() {
  return PickGood([](const auto&) { return true; });
}

void HudTest::FusePair() {
  const int model =
      PickGood([](const drive::ShownGood& good) {
        const auto isOpenTwin = [&](const auto& other) { return other.pixel && other.model == good.model; };
        return std::ranges::count_if(drive::ReadShownLevel().goods, isOpenTwin) >= 2;
      })
          ->Config()
          .Id;
  PickGood([model](const drive::ShownGood& good) { return good.model == model; });
}

void HudTest::PlaceMismatch() {
  const int model = PickAny()->Config().Id;
  PickGood([model](const drive::ShownGood& good) { return good.model != model; });
}

void HudTest::LoseHeart() {
  PlaceMismatch();
  StepUntil("an empty platform", [] { return PlacedGoods() == 0; });
  StepSeconds(kSettlingSeconds);
}

int HudTest::PlacedGoods() {
  return static_cast<int>(std::ranges::count(drive::ReadShownLevel().goods, true, &drive::ShownGood::locked));
}

int HudTest::PickableGoods() {
  const auto isPickable = [](const drive::ShownGood& good) { return good.pixel.has_value(); };
  return static_cast<int>(std::ranges::count_if(drive::ReadShownLevel().goods, isPickable));
}

ElementList HudTest::OutlinedGoods() {
  ElementList outlined;
  for (const drive::ShownGood& good : drive::ReadShownLevel().goods) {
    if (good.element->Self()->GetComponentInChildren<Outline3D>()->Enabled()) outlined.push_back(good.element);
  }
  return outlined;
}

}  // namespace shelvora
