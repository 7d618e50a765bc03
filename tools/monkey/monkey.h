// A player without sense, on a phone without manners.
#pragma once

#include <deque>
#include <set>

#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "monkey/audit.h"

namespace shelvora::drive {

/// By the seed, in turn: a new game, a penniless player's, a wealthy one's, and one far into the levels.
Prefs::Values MonkeySave(std::uint64_t seed);
/// Writes the values into the save of a data folder that no game is using.
void WriteSave(const std::filesystem::path& dataFolder, const Prefs::Values& values);

/// Taps, drags, pauses, moves the clock, and lets ads and purchases succeed, fail, come late or never. Most touches
/// are aimed at what is shown, and buttons that it has seldom tapped are preferred. Every frame is audited for as
/// long as it exists: the first fault is thrown, with the monkey's last moves and what the screen shows.
class Monkey : public Owner {
 public:
  Monkey(Driver& driver, std::uint64_t seed);

  /// Plays at least so many frames, and leaves no finger down.
  void Run(int frames);

  const Audit& Books() const { return _audit; }
  /// The scenes and dialogs that it has seen.
  const std::set<std::string>& Reached() const { return _reached; }
  /// How often it has aimed at each button that was within reach, by path.
  const std::map<std::string, int>& Taps() const { return _taps; }

  /// Called after the audit of each frame.
  Callback<void()> afterFrame;

 private:
  struct Move;
  static const Move kMoves[];

  void MakeMove();
  void CheckFrame();

  void Tap();
  void TapCovered();
  void TapAnywhere();
  void DoubleTap();
  void TapTwoInARow();
  void TapTwoAtOnce();
  void HoldButton();
  void Drag();
  void Pinch();
  void TapGoods();
  void PlayWell();
  void PlayBadly();
  void HeadForLevel();
  void Wait();
  void Background();
  void JumpClock();
  void ChangeAnswers();
  void AnswerLate();

  bool Chance(float share) { return _random.Range(0.f, 1.f) < share; }
  template <class Items>
  auto OneOf(const Items& items) {
    return items[_random.Range(0, static_cast<int>(std::size(items)))];
  }
  Vec2 AnyPixel();
  /// Any pixel when no button is within reach.
  Vec2 AimAtButton();
  void QuickTap(Vec2 pixel);
  void Note(std::string_view what);

  Driver& _driver;
  RandomStream _random;
  /// One purchase would end the want of gold, boosters and energy, and with it the dialogs that sell them.
  bool _pays;
  Audit _audit;
  std::set<std::string> _reached;
  std::map<std::string, int> _taps;
  std::deque<std::string> _lastMoves;
};

}  // namespace shelvora::drive
