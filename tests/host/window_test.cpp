// The real programs, in a real window, under a real mouse.
#include <fmt/format.h>
#include <glm/glm.hpp>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/assets/resources.h"
#include "support/process/process.h"

namespace shelvora {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// Where things of Showcase/Scene are, on a screen of 540 x 960.
constexpr glm::ivec2 kButton{270, 367};
constexpr glm::ivec2 kBall{270, 726};

// Builds the shell line that starts a built program cut off from the tester's own session. Both
// `-u` options remove settings that could lead SDL away from the X display, sound goes to a dummy
// driver, and data and cache land under `home`. `environment` is pasted in unquoted just before
// the program, so it has to be a plain assignment such as `DISPLAY=:5`.
std::string CommandFor(std::string_view program, const TemporaryFolder& home, std::string_view environment) {
  return fmt::format(
      "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DBUS_SESSION_BUS_ADDRESS= SDL_AUDIODRIVER=dummy "
      "XDG_DATA_HOME='{0}' XDG_CACHE_HOME='{0}/cache' {1} {2}",
      home.Path().string(), environment, BuiltProgram(program));
}

// There is one mouse to a display, so each test has a display of its own.
class RealWindow : public testing::Test {
 protected:
  // Xvfb picks a free display number itself and writes it to descriptor 3, which the shell sends
  // to the file `display` in `home`. `-noreset` keeps the server from resetting when its last
  // client leaves, as happens between two games or two runs of xdotool.
  void StartDisplay(std::string_view options = "-screen 0 1280x1280x24") {
    _server.emplace(fmt::format("Xvfb -displayfd 3 -noreset {} 3>'{}/display'", options, home.Path().string()));
    // The file may be absent or still empty at first, so the loop polls until grep finds a line
    // with at least one character. The path reaches the script as `$0`.
    Process number(
        fmt::format("sh -c 'until grep -s . \"$0\"; do sleep 0.02; done' '{}/display'", home.Path().string()));
    ASSERT_TRUE(number.WaitForOutput("\n")) << _server->Output();
    _display = fmt::format("DISPLAY=:{}", std::stoi(number.Output()));
  }

  std::string Command(std::string_view program) const { return CommandFor(program, home, _display); }

  /// Runs xdotool's commands on the game's window.
  void OnWindow(const std::string& commands) const {
    // The commands run in the same xdotool call as the search, because `%1` in them means the
    // first window that this search found.
    Process tool(fmt::format("env {} xdotool search --name '^Shelvora$' {}", _display, commands));
    EXPECT_EQ(tool.Wait(), 0) << tool.Output();
  }

  /// The colour of a pixel of the game's window, from a display started with `-fbdir` into `home`.
  glm::ivec3 PixelOfWindow(glm::ivec2 pixel) const {
    // Xvfb stores the whole screen, so the window's origin is needed to turn a window pixel into a
    // screen pixel. The blanks in the sscanf format also match the line breaks between the
    // shell-style assignments, and `%*d` reads the window's id without storing it.
    Process where(fmt::format("env {} xdotool search --name '^Shelvora$' getwindowgeometry --shell %1", _display));
    EXPECT_EQ(where.Wait(), 0) << where.Output();
    glm::ivec2 origin{0};
    std::sscanf(where.Output().c_str(), "WINDOW=%*d X=%d Y=%d", &origin.x, &origin.y);
    // The screen as Xvfb keeps it: an XWD header of big-endian words, a colour map, then the pixels.
    const std::string screen = ReadWholeFile(home.Path() / "Xvfb_screen0");
    // Reads the header word at `index`, highest byte first: the bytes 0, 0, 0, 32 give 32. `at`
    // throws if the file is shorter than expected.
    const auto word = [&](int index) {
      std::uint32_t value = 0;
      for (int byte = 0; byte < 4; ++byte) value = value << 8 | static_cast<std::uint8_t>(screen.at(index * 4 + byte));
      return static_cast<int>(value);
    };
    constexpr int kColourMapEntryBytes = 12;
    // Skips the header, whose size is word 0, and the colour map, whose entry count is word 19.
    // Then come whole rows of word 12 bytes and pixels of word 11 bits: at 32 bits, the pixel at x
    // = 10 starts 40 bytes into its row.
    const int start = word(0) + word(19) * kColourMapEntryBytes + (origin.y + pixel.y) * word(12) +
                      (origin.x + pixel.x) * word(11) / 8;
    EXPECT_EQ(word(11), 32);
    EXPECT_EQ(word(7), 0) << "pixels of the least significant byte first";
    // The inner cast keeps bytes of 128 and more from turning negative where `char` is signed.
    const auto channel = [&](int offset) {
      return static_cast<int>(static_cast<std::uint8_t>(screen.at(start + offset)));
    };
    // With the least significant byte first, a pixel lies in memory as blue, green, red, so the
    // offsets run backwards.
    return {channel(2), channel(1), channel(0)};
  }

  void ClickAt(glm::ivec2 pixel) const {
    OnWindow(fmt::format("mousemove --window %1 {} {} click 1", pixel.x, pixel.y));
  }

  // Declared before `_server`, so it is destroyed after it: the folder that the server writes into
  // outlives the server object.
  TemporaryFolder home;

 private:
  std::optional<Process> _server;
  std::string _display;
};

TEST_F(RealWindow, AClickPressesTheButtonAndPicksABodyAlsoBetweenLetterboxBars) {
  StartDisplay();
  Process game(Command("showcase"));
  ASSERT_TRUE(game.WaitForOutput("settled")) << game.Output();
  EXPECT_THAT(game.Output(), HasSubstr("screen 540x960"));

  ClickAt(kButton);
  ASSERT_TRUE(game.WaitForOutput("pressed")) << game.Output();
  // The button must take the click for itself, without also picking a body behind it.
  EXPECT_THAT(game.Output(), Not(HasSubstr("picked")));

  // The game keeps its 9:16 shape: a height of 480 gives a width of 270, and the remaining 600
  // pixels make two bars of 300.
  OnWindow("windowsize %1 870 480");
  ASSERT_TRUE(game.WaitForOutput("screen 270x480")) << game.Output();
  // The scene is drawn at half size behind a left bar of 300, so the ball at (270, 726) is now at
  // (435, 363) in the window.
  ClickAt(kBall / 2 + glm::ivec2(300, 0));
  EXPECT_TRUE(game.WaitForOutput("picked Ball")) << game.Output();
}

TEST_F(RealWindow, BarsBesideTheGameShowAWarmBackdropAtEitherSide) {
  // `-fbdir` makes Xvfb keep its screen in a file in `home`, which is where PixelOfWindow reads
  // it.
  StartDisplay(fmt::format("-screen 0 1280x1280x24 -fbdir '{}'", home.Path().string()));
  Process game(Command("showcase"));
  ASSERT_TRUE(game.WaitForOutput("settled")) << game.Output();
  // The wallpaper's sand and wood: light, and red before green before blue.
  const auto isBackdrop = [](glm::ivec3 colour) {
    return colour.r > 150 && colour.r > colour.g && colour.g > colour.b;
  };
  // A slow build may take a while to draw the new size.
  const auto expectBackdrop = [&](std::initializer_list<glm::ivec2> pixels) {
    // Polls for up to ten seconds, then checks each pixel once more below, so that a failure names
    // the pixel and its colour.
    const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::ranges::all_of(pixels, [&](glm::ivec2 pixel) { return isBackdrop(PixelOfWindow(pixel)); }) &&
           std::chrono::steady_clock::now() < due) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (const glm::ivec2 pixel : pixels) {
      const glm::ivec3 colour = PixelOfWindow(pixel);
      EXPECT_TRUE(isBackdrop(colour)) << pixel.x << ", " << pixel.y << ": " << colour.r << " " << colour.g << " "
                                      << colour.b;
    }
  };

  // At the corner of the 1280 x 1280 screen both window sizes of this test fit entirely, so each
  // probed pixel exists in the screen file.
  OnWindow("windowmove %1 0 0 windowsize %1 870 480");
  ASSERT_TRUE(game.WaitForOutput("screen 270x480")) << game.Output();
  // The game covers x from 300 to 570 here, so the first two pixels lie in the left bar and the
  // last two in the right one.
  expectBackdrop({{4, 4}, {250, 470}, {640, 240}, {865, 100}});

  OnWindow("windowsize %1 540 1200");
  ASSERT_TRUE(game.WaitForOutput("screen 540x960")) << game.Output();
  // At 540 x 1200 the bars are above and below, 120 pixels each: y = 4 and 110 are in the upper
  // one, 1196 in the lower one.
  expectBackdrop({{4, 4}, {270, 110}, {536, 1196}});
}

TEST_F(RealWindow, FitsASmallDisplayAndPausesWhileOutOfSight) {
  StartDisplay("-screen 0 1024x688x24");
  Process game(Command("showcase"));
  // 540 x 960 is too tall for 688 rows; 360 x 640 is the same shape at two thirds of the size.
  ASSERT_TRUE(game.WaitForOutput("screen 360x640")) << game.Output();

  OnWindow("windowunmap %1");
  ASSERT_TRUE(game.WaitForOutput("paused")) << game.Output();
  // The search finds the window although it is unmapped, since xdotool leaves out hidden windows
  // only with `--onlyvisible`.
  OnWindow("windowmap %1");
  EXPECT_TRUE(game.WaitForOutput("resumed")) << game.Output();
}

TEST_F(RealWindow, ASignalPausesTearsDownAndSaves) {
  StartDisplay();
  int runs = 0;
  for (const int signal : {SIGTERM, SIGINT}) {
    Process game(Command("showcase"));
    // Both runs share one `home`, so the second reads what the first saved on its way out: the
    // count is 0 for SIGTERM and 1 for SIGINT.
    ASSERT_TRUE(game.WaitForOutput(fmt::format("teardowns before: {}", runs++))) << game.Output();
    game.Signal(signal);
    // An exit code of 0 shows that the game left by its normal path rather than being killed by
    // the signal.
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Output(), EndsWith("paused\ntorn down\n"));
  }
}

TEST_F(RealWindow, ASecondCopyOnTheSameDataRefusesInOneLine) {
  StartDisplay();
  Process first(Command("showcase"));
  // The second program may start only once the first has reported that it is running; otherwise
  // either of them could come first.
  ASSERT_TRUE(first.WaitForOutput("started")) << first.Output();

  Process second(Command("shelvora"));
  EXPECT_EQ(second.Wait(), 1);
  // MatchesRegex compares the whole output and `[^\n]*` cannot cross a line break, so a second
  // line of output would fail.
  EXPECT_THAT(second.Output(), MatchesRegex("[^\n]*already running[^\n]*\n"));
  EXPECT_THAT(second.Output(), HasSubstr(home.Path() / "shelvora"));
}

TEST_F(RealWindow, WithoutGles3TheGameSaysSoInOneLine) {
  StartDisplay();
  // The outer `env` adds the variable and the one inside the command passes it on, as it unsets
  // only the two it names.
  Process game("env MESA_GLES_VERSION_OVERRIDE=2.0 " + Command("shelvora"));
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.Output(), MatchesRegex("Shelvora needs OpenGL ES 3[^\n]*\n"));
}

TEST(NoDisplay, TheGameSaysSoInOneLine) {
  const TemporaryFolder home;
  Process game(CommandFor("shelvora", home, "DISPLAY="));
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.Output(), MatchesRegex("Shelvora needs a display[^\n]*\n"));
}

}  // namespace
}  // namespace shelvora
