/*
 * Plays the game by drawing one weighted move after another from a table, with a single seeded
 * random stream behind each choice, so that a seed can be played again. Run repeats MakeMove until
 * the game's frame counter has gone far enough; the moves touch, step, pause or reset the driver's
 * devices. Each frame that the driver finishes comes back through CheckFrame, which audits it and
 * then tells the listener. The aimed moves share AimAtButton and its tap counts, and Note keeps
 * the short trail that a fault is reported with.
 */
#include "monkey/monkey.h"

#include <fmt/ranges.h>

#include <ranges>

#include "drive/level_player.h"
#include "engine/core/game_time.h"
#include "engine/device/screen.h"
#include "engine/storage/prefs_database.h"
#include "framework/views/scene_mgr.h"
#include "framework/views/ui_mgr.h"
#include "monkey/recovery.h"

namespace shelvora::drive {
namespace {

constexpr int kSaves = 4;
constexpr int kPennilessSave = 1;
constexpr std::size_t kRememberedMoves = 24;
/// The share of a button's size over which taps on it scatter.
constexpr float kAimSpread = 0.8f;
constexpr double kHour = 3600;
// In seconds, from five of them up to 9000 hours, which is 375 days.
constexpr double kClockJumps[] = {5, 60, kHour / 2, 13 * kHour, 25 * kHour, 80 * kHour, 9000 * kHour};
// Success is listed twice, so that OneOf draws it two times in five.
constexpr AdAnswer kAdAnswers[] = {AdAnswer::Succeed, AdAnswer::Succeed, AdAnswer::Fail, AdAnswer::Unready,
                                   AdAnswer::Hold};
constexpr StoreAnswer kStoreAnswers[] = {StoreAnswer::Succeed, StoreAnswer::Succeed, StoreAnswer::Fail,
                                         StoreAnswer::NoTransaction, StoreAnswer::Hold};

}  // namespace

// The upper bound of a whole-number range is left out: Range(5, 12) gives 5 to 11.
Prefs::Values MonkeySave(std::uint64_t seed) {
  RandomStream random(seed);
  switch (seed % kSaves) {
    case 0:
      return {};
    case kPennilessSave:
      return {{"User.maxLv", random.Range(5, 12)},
              {"Bag.money", random.Range(0, 400)},
              {"Bag.energy", 1},
              {"Bag.hint", 0},
              {"Bag.refresh", 0},
              {"Bag.back", 0},
              {"Bag.addHealth", 0}};
    case 2:
      return {{"User.maxLv", random.Range(12, 25)}, {"Bag.money", 5000}, {"Bag.designCoin", 5000}};
    default:
      return {{"User.maxLv", random.Range(25, 300)}, {"Bag.money", 600}, {"Bag.energy", 0}, {"Bag.designCoin", 60}};
  }
}

void WriteSave(const std::filesystem::path& dataFolder, const Prefs::Values& values) {
  // A new game starts with no database at all, not with an empty one.
  if (values.empty()) return;
  const auto keys = std::views::keys(values);
  PrefsDatabase(dataFolder / "prefs.db").Write(values, {keys.begin(), keys.end()});
}

// The weights are shares of the sum of their column, not percentages, and a weight of 0 rules the
// move out. The name is what the trail of last moves shows.
struct Monkey::Move {
  const char* name;
  void (Monkey::*make)();
  int weightInMenus;
  int weightInPlay;
};

const Monkey::Move Monkey::kMoves[] = {
    {"tap", &Monkey::Tap, 30, 8},
    {"tap a covered button", &Monkey::TapCovered, 5, 1},
    {"tap anywhere", &Monkey::TapAnywhere, 4, 4},
    {"double tap", &Monkey::DoubleTap, 10, 3},
    {"tap two in a row", &Monkey::TapTwoInARow, 10, 3},
    {"tap two at once", &Monkey::TapTwoAtOnce, 6, 2},
    {"hold a button", &Monkey::HoldButton, 3, 1},
    {"drag", &Monkey::Drag, 7, 5},
    {"pinch", &Monkey::Pinch, 1, 2},
    {"tap goods", &Monkey::TapGoods, 1, 14},
    {"play well", &Monkey::PlayWell, 0, 9},
    {"play badly", &Monkey::PlayBadly, 0, 5},
    {"head for a level", &Monkey::HeadForLevel, 7, 0},
    {"wait", &Monkey::Wait, 10, 4},
    {"background", &Monkey::Background, 2, 2},
    {"jump the clock", &Monkey::JumpClock, 2, 1},
    {"change the answers", &Monkey::ChangeAnswers, 4, 2},
    {"answer late", &Monkey::AnswerLate, 4, 3},
};

Monkey::Monkey(Driver& driver, std::uint64_t seed)
    : _driver(driver), _random(seed), _pays(seed % kSaves != kPennilessSave), _audit(driver) {
  // Bound to the driver and not to Run, so frames that others step, such as those of
  // ReachAndWinLevel, are checked as well.
  driver.afterFrame = Bind(this, &Monkey::CheckFrame);
}

void Monkey::Run(int frames) {
  // Moves take as many frames as they like, so the last one may run past the end.
  const std::uint64_t end = Time::Frame() + frames;
  // Drawn anew on each call, because a recovery in between leaves ads and store set to succeed.
  ChangeAnswers();
  _driver.Step();
  while (Time::Frame() < end) MakeMove();
}

void Monkey::MakeMove() {
  const auto weight = LevelStatus() == GameStatus::Playing ? &Move::weightInPlay : &Move::weightInMenus;
  int total = 0;
  for (const Move& move : kMoves) total += move.*weight;
  const Move* move = kMoves;
  // Walks the table until the lot falls within a move's weight. In the menus a lot of 32 passes
  // "tap" (30), leaves 2, and stops at "tap a covered button" (5). The lot is below the total, so
  // the walk ends inside the table.
  for (int lot = _random.Range(0, total); lot >= move->*weight; ++move) lot -= move->*weight;
  // Noted before the move is made, so that a fault in the middle of it finds its name in the
  // trail.
  Note(move->name);
  (this->*move->make)();
}

void Monkey::CheckFrame() {
  _reached.insert(SceneMgr::GetCurSceneName());
  try {
    // Only runtime errors gain the trail and the screen's description; other exceptions pass
    // through as they are.
    _audit.CheckFrame();
  } catch (const std::runtime_error& fault) {
    throw std::runtime_error(fmt::format("frame {}: {}\nlast moves:\n  {}\n{}", Time::Frame(), fault.what(),
                                         fmt::join(_lastMoves, "\n  "), ReadShownUi().Describe()));
  }
  for (const UIInfo& entry : UIMgr::Entries()) _reached.insert(entry.UIBase->Object()->Name());
  // Comes last, so a listener counts only frames that have passed the audit.
  afterFrame();
}

void Monkey::Tap() {
  _driver.Tap(AimAtButton());
  _driver.Step(_random.Range(0, 25));
}

void Monkey::TapCovered() {
  const std::vector<ShownButton> buttons = ReadShownUi().buttons;
  if (buttons.empty()) return;
  const ShownButton button = OneOf(buttons);
  Note(button.path);
  // Aims without asking Reaches, so the touch may land on whatever lies over the button.
  QuickTap(button.center);
}

void Monkey::TapAnywhere() { QuickTap(AnyPixel()); }

void Monkey::DoubleTap() {
  // Aimed once for both taps, so the second hits the same spot even if the first has changed what
  // is there.
  const Vec2 pixel = AimAtButton();
  QuickTap(pixel);
  if (Chance(0.5f)) _driver.Step(_random.Range(1, 20));
  QuickTap(pixel);
}

void Monkey::TapTwoInARow() {
  // Both pixels are chosen before the first tap, so the second button may be gone when its turn
  // comes.
  for (const Vec2 pixel : {AimAtButton(), AimAtButton()}) QuickTap(pixel);
}

void Monkey::TapTwoAtOnce() {
  const Vec2 pixels[] = {AimAtButton(), AimAtButton()};
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    // Both fingers go down before one step and up before the next, so neither comes first by a
    // frame.
    for (const int finger : {0, 1}) _driver.Touch(finger, phase, pixels[finger]);
    _driver.Step();
  }
}

// The world goes on under a finger that rests on a button.
void Monkey::HoldButton() {
  const Vec2 pixel = AimAtButton();
  // Finger 1, because QuickTap uses finger 0. It must be lifted below, or Run would leave a finger
  // down.
  _driver.Touch(1, TouchPhase::Began, pixel);
  _driver.Step(_random.Range(1, 30));
  (this->*OneOf(std::array{&Monkey::Tap, &Monkey::Background, &Monkey::AnswerLate}))();
  _driver.Touch(1, Chance(0.8f) ? TouchPhase::Ended : TouchPhase::Canceled, pixel);
  _driver.Step();
}

void Monkey::Drag() {
  const Vec2 from = AnyPixel();
  const Vec2 to = AnyPixel();
  _driver.Drag(from, to, _random.Range(1, 20));
}

void Monkey::Pinch() {
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended}) {
    for (const int finger : {0, 1}) {
      _driver.Touch(finger, phase, AnyPixel());
      _driver.Step(_random.Range(0, 3));
    }
  }
  _driver.Step(2);
}

// Faster than they can land, and whether they match or not.
void Monkey::TapGoods() {
  if (LevelStatus() == GameStatus::None) return;
  std::vector<Vec2> pixels;
  // Read once for up to three taps, so a later tap may go where a good no longer is.
  for (const ShownGood& good : ReadShownLevel().goods) {
    if (good.pixel) pixels.push_back(*good.pixel);
  }
  for (int taps = _random.Range(1, 4); taps > 0 && !pixels.empty(); --taps) {
    QuickTap(OneOf(pixels));
    _driver.Step(_random.Range(0, 15));
  }
}

// Without this no level would be won, and nothing would happen while the last pair fuses.
void Monkey::PlayWell() {
  for (int picks = _random.Range(1, 20); picks > 0 && LevelStatus() == GameStatus::Playing; --picks) {
    // Read again for each pick, since the last one has changed the shelves. The list must outlive
    // the pointer that ChooseGood returns into it.
    const std::vector<ShownGood> goods = ReadShownLevel().goods;
    const ShownGood* good = ChooseGood(goods);
    if (!good) return;
    Pick(_driver, *good);
  }
}

void Monkey::PlayBadly() {
  for (int picks = _random.Range(2, 12); picks > 0 && LevelStatus() == GameStatus::Playing; --picks) {
    std::vector<ShownGood> goods = ReadShownLevel().goods;
    std::erase_if(goods, [](const ShownGood& good) { return !good.pixel; });
    if (goods.empty()) return;
    Pick(_driver, OneOf(goods));
    _driver.Step(_random.Range(0, 20));
  }
}

// The menus have so many buttons that chance alone seldom leaves them.
void Monkey::HeadForLevel() {
  if (const std::optional<Vec2> pixel = FindWayOn(_random)) _driver.Tap(*pixel);
  _driver.Step(_random.Range(0, 30));
}

void Monkey::Wait() { _driver.Step(Chance(0.03f) ? _random.Range(100, 700) : _random.Range(1, 45)); }

void Monkey::Background() {
  _driver.Pause();
  if (Chance(0.5f)) JumpClock();
  if (Chance(0.3f)) AnswerLate();
  _driver.Step(_random.Range(0, 3));
  // Resumes within the same move, so that no other move starts in a paused game.
  _driver.Resume();
}

void Monkey::JumpClock() {
  const double seconds = OneOf(kClockJumps);
  _driver.MoveWallClock(Chance(0.6f) ? seconds : -seconds);
}

void Monkey::ChangeAnswers() {
  _driver.Device().sdks.ads = OneOf(kAdAnswers);
  // A player who does not pay is refused each time, without a draw.
  _driver.Device().store.answer = _pays ? OneOf(kStoreAnswers) : StoreAnswer::Fail;
}

void Monkey::AnswerLate() {
  _driver.Device().sdks.Close(Chance(0.7f));
  _driver.Device().store.Settle(Chance(0.7f));
}

Vec2 Monkey::AnyPixel() { return Screen::Size() * Vec2{_random.Range(0.f, 1.f), _random.Range(0.f, 1.f)}; }

Vec2 Monkey::AimAtButton() {
  std::vector<std::pair<float, ShownButton>> lots;
  for (const ShownButton& button : ReadShownUi().buttons) {
    const int taps = _taps.contains(button.path) ? _taps.at(button.path) : 0;
    // The lowest lot goes first, and taps stretch its range: a button tapped 9 times draws up to
    // 10, a new one up to 1, so the old one wins about once in 20.
    lots.emplace_back(_random.Range(0.f, 1.f) * static_cast<float>(1 + taps), button);
  }
  std::ranges::stable_sort(lots, {}, [](const auto& lot) { return lot.first; });
  for (const auto& [lot, button] : lots) {
    // Scatters up to 0.4 of the size to either side of the center: 40 pixels on a button 100 wide.
    const Vec2 pixel = button.center + button.size * (AnyPixel() / Screen::Size() - 0.5f) * kAimSpread;
    // Closing the account would soon turn every advanced save into a new one.
    if (button.path.ends_with("btnCloseAccount") && !Chance(0.02f)) continue;
    // Asked for the scattered pixel, not the center, as a button may be covered in part.
    if (!Reaches(pixel, button)) continue;
    ++_taps[button.path];
    Note(button.path);
    return pixel;
  }
  return AnyPixel();
}

void Monkey::QuickTap(Vec2 pixel) {
  _driver.Touch(0, TouchPhase::Began, pixel);
  // Down and up with no frame between them, the shortest tap there is.
  _driver.Touch(0, TouchPhase::Ended, pixel);
  _driver.Step(2);
}

void Monkey::Note(std::string_view what) {
  // A button's path is an entry of its own after its move, so the trail holds fewer moves than
  // entries.
  _lastMoves.push_back(fmt::format("{}: {}", Time::Frame(), what));
  if (_lastMoves.size() > kRememberedMoves) _lastMoves.pop_front();
}

}  // namespace shelvora::drive
