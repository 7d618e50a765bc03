/*
 * Builds marked-up text and writes it through _log, which all the logging functions here end in.
 * The header's dump templates prepare their text themselves and pass it to LogFramed or straight
 * to _log. The stopwatch is a single state shared by all callers, so overlapping measurements
 * affect each other.
 */
#include "framework/mdebug.h"

#include <algorithm>

#include "engine/core/game_time.h"

namespace shelvora::MDebug {
namespace {

constexpr int kTitleRun = 16;

double measuredSeconds = 0;
std::optional<double> runningSince;

}  // namespace

std::string Message(Text message, Color color, bool bold, bool italic) {
  std::string markup = fmt::format("<color={0}>{1}</color>", EnumName(color), message);
  if (bold) markup = "<b>" + markup + "</b>";
  if (italic) markup = "<i>" + markup + "</i>";
  return markup;
}

std::string Title(Text title, int level, Color color) {
  // Each level moves two characters from the run to the indent: level 0 has 16 signs and no
  // indent, level 1 has 14 after two spaces, and from level 8 on no signs are left.
  return Message(fmt::format("{0}{1}{2}{1}", Space(2 * level), Character(kTitleRun - 2 * level), title), color);
}

// A negative count would turn into a huge size, so it is raised to 0.
std::string Space(int number) { return std::string(std::max(number, 0), ' '); }
std::string Character(int number) { return std::string(std::max(number, 0), '='); }

std::string FieldsMessage(const FieldList& fields) {
  std::string lines;
  for (const FieldList::Field& field : fields.All()) {
    JsonDocument value;
    field.operations->write(field.value, value.Out());
    std::string text = value.Dump();
    // A text field that reads "true" is still in quotes in the dump, so only real truth values
    // match here.
    if (text == "true" || text == "false") text = ValueToString(value.In().Bool());
    if (value.In().IsText()) text = value.In().Text();
    lines += fmt::format("{}{}{}\n", Space(4), Message(fmt::format("{} : ", field.name), Color::green, true), text);
  }
  return lines;
}

void _log(Text message, std::optional<Text> tag, LogLevel kind) {
  // An empty tag is not the same as none: it gives "##message" instead of "#message".
  shelvora::Log::Write(kind, tag ? fmt::format("#{}#{}", *tag, message) : fmt::format("#{}", message));
}

void Log(Text message, Color color) { _log(Message(message, color)); }
void Log(Text tag, Text message, Color color) { _log(Message(message, color), tag); }
void LogBold(Text message, Color color) { _log(Message(message, color, true)); }
void LogItalic(Text message, Color color) { _log(Message(message, color, false, true)); }
void LogBoldItalic(Text message, Color color) { _log(Message(message, color, true, true)); }
void LogError(Text message) { _log(message, std::nullopt, LogLevel::Error); }
void LogWarning(Text message) { _log("#Warning#" + Message(message, Color::yellow)); }

void detail::LogFramed(Text title, Text body, Text tag) {
  _log(fmt::format("{}\n{}{}", Title(title, 0, Color::green), body, Title("End", 0, Color::green)), tag);
}

void WatchStart() {
  // A watch that is already running keeps its starting point.
  if (!runningSince) runningSince = Time::Real();
}

void WatchRStart() {
  measuredSeconds = 0;
  runningSince = Time::Real();
}

std::int64_t WatchEnd() {
  // Taking the start out also stops the watch, so a second call returns the same total. Runs of
  // 0.5 and 0.25 seconds, without WatchRStart between them, give 500 and then 750.
  if (runningSince) measuredSeconds += Time::Real() - *std::exchange(runningSince, std::nullopt);
  return static_cast<std::int64_t>(measuredSeconds * 1000);
}

void Assert(bool condition, Text message) {
  if (condition) return;
  if (!message.empty()) _log(fmt::format("#Assert#{}", message), std::nullopt, LogLevel::Error);
  throw std::logic_error("");
}

}  // namespace shelvora::MDebug
