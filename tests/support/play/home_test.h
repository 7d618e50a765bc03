// The fixture of scenarios that play in the main scene.
#pragma once

#include "support/play/play_test.h"

namespace shelvora {

class HomeTest : public PlayTest {
 protected:
  /// Energy is counted at this level, and neither a guide nor an offer pops up.
  static constexpr int kLevel = 6;

  /// Starts the game and waits until the home panel takes touches.
  void StartAtHome(const Prefs::Values& prefs = {}) {
    Start(prefs);
    StepUntil("the home panel", [] {
      const drive::ShownUi ui = drive::ReadShownUi();
      const drive::ShownButton* play = ui.FindButton("ClickGoLevel");
      return play && drive::ReachingPixel(*play);
    });
  }

  /// Two taps on the same spot, as fast as fingers can be.
  void DoubleClick(std::string_view name) {
    StepSeconds(0.5f);
    const Vec2 spot = drive::ReadShownUi().FindButton(name)->center;
    Game().Tap(spot);
    Game().Tap(spot);
  }
};

}  // namespace shelvora
