/*
 * Turns a line of text into a call on the driver or on the game's static state, and the outcome
 * into JSON. RunCommand sets up a Request, Run finds the first word in kCommands, and the handler
 * takes the remaining words in order. A handler with nothing to report leaves the answer an empty
 * object. Failures travel as exceptions up to RunCommand, the one place that turns them into an
 * error answer, so handlers simply throw.
 */
#include "drive/commands.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/level_player.h"
#include "drive/words.h"
#include "engine/storage/prefs.h"

namespace shelvora::drive {
namespace {

// Keeps the wall clock within what its type can count.
constexpr double kLongestClockMove = 100 * 365 * 24 * 3600.0;

// Lives for a single command: the answer refers into the document that RunCommand holds.
struct Request {
  Driver& driver;
  Words words;
  Json& answer;
};

template <class T>
Json JsonOf(const T& value) {
  Json json;
  WriteValue(value, JsonOut(json));
  return json;
}

void Step(Request& request) {
  const int frames = request.words.Number<int>();
  // Without this a negative count would pass unnoticed, as the driver's loop would just run no
  // frames. Zero is allowed and does nothing.
  if (frames < 0) throw std::invalid_argument("time does not run backwards");
  request.driver.Step(frames);
}

void Touch(Request& request) {
  const int finger = request.words.Number<int>();
  const auto phase = request.words.Choice<TouchPhase>(
      {{"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}});
  // The braces matter: they fix the order of evaluation from left to right, so x is read before y.
  // Arguments in parentheses could be read in either order.
  const Vec2 pixel{request.words.Number<float>(), request.words.Number<float>()};
  request.driver.Touch(finger, phase, pixel);
}

// Takes the rest of the line, so a name may contain spaces. Unlike touch, which only queues, a
// click also runs three frames.
void Click(Request& request) { request.driver.Click(request.words.Rest()); }

void Ui(Request& request) {
  const ShownUi ui = ReadShownUi();
  // Both lists start as arrays so that a screen without buttons or texts answers [] rather than
  // leaving the key out.
  request.answer = {{"scene", ui.scene}, {"dialogs", ui.dialogs}, {"buttons", Json::array()}, {"texts", Json::array()}};
  for (const ShownButton& button : ui.buttons) {
    request.answer["buttons"].push_back({{"path", button.path},
                                         {"x", std::lround(button.center.x)},
                                         {"y", std::lround(button.center.y)},
                                         {"w", std::lround(button.size.x)},
                                         {"h", std::lround(button.size.y)},
                                         {"enabled", button.enabled}});
  }
  for (const ShownText& text : ui.texts) request.answer["texts"].push_back({{"path", text.path}, {"text", text.text}});
}

void Level(Request& request) {
  const ShownLevel level = ReadShownLevel();
  request.answer = {{"number", level.number},
                    {"status", EnumName(level.status)},
                    {"hearts", level.hearts},
                    {"stars", level.stars},
                    {"goods", Json::array()}};
  for (const ShownGood& good : level.goods) {
    // A good without a pixel keeps its entry, with null for x and y.
    request.answer["goods"].push_back({{"model", good.model},
                                       {"locked", good.locked},
                                       {"x", good.pixel ? Json(std::lround(good.pixel->x)) : Json()},
                                       {"y", good.pixel ? Json(std::lround(good.pixel->y)) : Json()}});
  }
}

void Play(Request& request) {
  const PlayResult result = PlayLevel(request.driver);
  request.answer = {{"won", result.won}, {"frames", result.frames}};
}

void ListPrefs(Request& request) {
  Json& values = request.answer["values"] = Json::object();
  for (const auto& [key, value] : Prefs::All()) {
    values[key] = std::visit([](const auto& plain) { return JsonOf(plain); }, value);
  }
}

// As the game stores them: a flag is 0 or 1, and a list or an object is its JSON text.
void SetPref(Request& request) {
  const std::string key = request.words.Word();
  const std::string text = request.words.Rest();
  // Parsed before anything is stored, so malformed text changes no pref. The key is one word and
  // the value the rest of the line, so a JSON string may contain spaces.
  const Json value = Json::parse(text);
  if (value.is_null()) {
    // null is the way to remove a key.
    Prefs::DeleteKey(key);
  } else if (value.is_boolean()) {
    Prefs::SetInt(key, value.get<bool>());
  } else if (value.is_number_integer()) {
    // Whole numbers must be tested for first, since is_number holds for them too: 5 is stored as
    // an int, 5.0 as a float.
    Prefs::SetInt(key, FromJson<int>(text, key));
  } else if (value.is_number()) {
    Prefs::SetFloat(key, FromJson<float>(text, key));
  } else {
    // A string loses its JSON quotes, so "abc" is stored as abc, while [1, 2] is stored as the
    // text [1,2].
    Prefs::SetString(key, value.is_string() ? value.get<std::string>() : value.dump());
  }
}

void Calls(Request& request) {
  Json& calls = request.answer["calls"] = Json::array();
  // Parsed back so that a call appears as JSON within the answer, not as a quoted string.
  for (const NativeCall& call : request.driver.Device().sdks.TakeCalls()) calls.push_back(Json::parse(call.ToJson()));
}

void Ads(Request& request) {
  request.driver.Device().sdks.ads = request.words.Choice<AdAnswer>(
      {{"succ", AdAnswer::Succeed}, {"fail", AdAnswer::Fail}, {"unready", AdAnswer::Unready}});
}

void Store(Request& request) {
  request.driver.Device().store.answer = request.words.Choice<StoreAnswer>(
      {{"succ", StoreAnswer::Succeed}, {"fail", StoreAnswer::Fail}, {"no-transaction", StoreAnswer::NoTransaction}});
}

void Message(Request& request) {
  // Host and name are read into locals first, because the order in which a call's arguments are
  // evaluated is unspecified and Rest must come last.
  const std::string host = request.words.Word();
  const std::string name = request.words.Word();
  if (!Device::DeliverMessage(host, name, request.words.Rest())) {
    throw std::runtime_error(fmt::format("nothing receives {}.{}", host, name));
  }
}

void MoveClock(Request& request) {
  const double seconds = request.words.Number<double>();
  // The limit holds in both directions, 3,153,600,000 seconds forwards or back.
  if (std::abs(seconds) > kLongestClockMove) throw std::invalid_argument("more than a hundred years");
  request.driver.MoveWallClock(seconds);
}

void Pause(Request& request) { request.driver.Pause(); }
void Resume(Request& request) { request.driver.Resume(); }
void Shot(Request& request) { request.driver.Shot(request.words.Rest()); }

void ReportStats(Request& request) {
  // Taking the stats empties the list of frame times, so frame_ms covers the frames since the
  // previous stats command.
  const Stats stats = request.driver.TakeStats();
  request.answer = {{"objects", stats.objects},
                    {"tweens", stats.tweens},
                    {"listeners", stats.listeners},
                    {"errors", stats.errors},
                    {"frame_ms", JsonOf(stats.frameMilliseconds)}};
}

// The arguments text is both the usage message and the sign that a command takes any; leave it
// empty for one that takes none.
struct Command {
  std::string_view name;
  std::string_view arguments;
  void (*run)(Request&);
};

constexpr Command kCommands[] = {
    {"step", "N", Step},
    {"touch", "ID down|move|up X Y", Touch},
    {"click", "NAME", Click},
    {"ui", "", Ui},
    {"level", "", Level},
    {"play", "", Play},
    {"prefs", "", ListPrefs},
    {"set", "KEY JSON", SetPref},
    {"calls", "", Calls},
    {"ads", "succ|fail|unready", Ads},
    {"store", "succ|fail|no-transaction", Store},
    {"message", "HOST NAME TEXT", Message},
    {"clock", "SECONDS", MoveClock},
    {"pause", "", Pause},
    {"resume", "", Resume},
    {"shot", "FILE", Shot},
    {"stats", "", ReportStats},
};

void Run(Request& request) {
  // An empty line gives an empty name, which matches no entry and is answered as an unknown
  // command.
  const std::string name = request.words.IsEmpty() ? "" : request.words.Word();
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw std::invalid_argument("no such command: " + name);
  // Checks only whether arguments are present: "step" alone and "pause now" both get the usage
  // message. Their number and form are left to the handler.
  if (request.words.IsEmpty() != command->arguments.empty()) {
    throw std::invalid_argument(fmt::format("usage: {} {}", name, command->arguments));
  }
  command->run(request);
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  JsonDocument document;
  // The answer is bound to the document's root, already made an empty object, so the document has
  // to outlive the request.
  Request request{driver, Words(line), document.Out().Raw() = Json::object()};
  try {
    Run(request);
  } catch (const std::exception& error) {
    // Replaces whatever the handler had filled in, so an error never comes with half an answer.
    // What the command already did to the game stays done.
    request.answer = {{"error", error.what()}};
  }
  return document.Dump();
}

}  // namespace shelvora::drive
