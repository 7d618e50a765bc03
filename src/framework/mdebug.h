// A developer's logging aids. They write straight to the log handler, so they work while the logger is off.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/fields/fields.h"
#include "engine/core/fields/type_name.h"
#include "engine/core/log.h"

namespace shelvora::MDebug {

enum class Color { green, black, blue, cyan, white, yellow, red };
ENUM_NAMES(Color, green, black, blue, cyan, white, yellow, red)

using Text = std::string_view;

// Markup.

std::string Message(Text message, Color color = Color::black, bool bold = false, bool italic = false);
/// The title between two runs of "=", which are shorter and further indented the deeper the level.
std::string Title(Text title, int level, Color color);
std::string Space(int number);
std::string Character(int number);

/// A number's, truth value's or text's own text; JSON for anything else.
template <class T>
std::string ValueToString(const T& value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T> || std::convertible_to<T, Text>) {
    return fmt::format("{}", value);
  } else {
    return ToJson(value);
  }
}

std::string FieldsMessage(const FieldList& fields);

/// One line for each field.
template <HasFields T>
std::string ObjectMessage(T content) {
  return FieldsMessage(FieldsOf(content));
}

// Lines.

/// Writes "#tag#message", or "#message" without a tag.
void _log(Text message, std::optional<Text> tag = std::nullopt, LogLevel kind = LogLevel::Info);
void Log(Text message, Color color = Color::cyan);
void Log(Text tag, Text message, Color color = Color::cyan);
void LogBold(Text message, Color color = Color::cyan);
void LogItalic(Text message, Color color = Color::cyan);
void LogBoldItalic(Text message, Color color = Color::cyan);
void LogError(Text message);
void LogWarning(Text message);
/// Writes nothing.
inline void LogTitle(Text /*title*/, int /*level*/, Color /*color*/) {}

// Dumps. That of an empty collection writes nothing, except LogList's. A title of nullopt is the type's.

namespace detail {

/// Writes the body between a title and the closing line.
void LogFramed(Text title, Text body, Text tag);

template <class T>
std::string ListTitle() {
  return TypeName(typeid(T)) + " List";
}

template <class T>
std::string NumberedLines(const std::vector<T>& content, Text prefix = "") {
  std::string lines;
  for (std::size_t i = 0; i < content.size(); ++i) {
    lines += fmt::format("{}{}==>{}\n", prefix, i, ValueToString<T>(content[i]));
  }
  return lines;
}

}  // namespace detail

template <HasFields T>
void LogObject(const T& content, Text tag = "", Color color = Color::cyan) {
  _log(Message(TypeName(typeid(T)), color, true) + "\n" + ObjectMessage(content), tag);
}

template <HasFields T>
void LogObjects(const std::vector<T>& content, Text tag = "") {
  std::string body;
  for (std::size_t i = 0; i < content.size(); ++i) {
    const std::string title = Title(fmt::format("{}_{}", TypeName(typeid(T)), i), 1, Color::green);
    body += fmt::format("{}\n{}\n", title, ObjectMessage(content[i]));
  }
  if (!content.empty()) detail::LogFramed(detail::ListTitle<T>(), body, tag);
}

template <class T>
void LogArray(const std::vector<T>& content, Text tag = "") {
  if (!content.empty()) detail::LogFramed(detail::ListTitle<T>(), detail::NumberedLines(content), tag);
}

template <class T>
void LogList(const std::vector<T>& content, std::optional<Text> title = "", Text tag = "") {
  if (content.empty()) return _log(Title(detail::ListTitle<T>(), 0, Color::yellow) + "\n\n", tag);
  detail::LogFramed(title.value_or(detail::ListTitle<T>()), "\n" + detail::NumberedLines(content), tag);
}

template <class T>
void LogList2(const std::vector<std::vector<T>>& content, Text tag = "") {
  std::string body;
  for (std::size_t i = 0; i < content.size(); ++i) body += detail::NumberedLines(content[i], fmt::format("{},", i));
  if (!content.empty()) detail::LogFramed(detail::ListTitle<T>(), body, tag);
}

template <class Key, class Value>
void LogDict(const OrderedMap<Key, Value>& content, Text tag = "") {
  std::string body = "\n";
  for (const auto& [key, value] : content) {
    body += fmt::format("{}==>{}\n", Codec<OrderedMap<Key, Value>>::KeyText(key), ValueToString(value));
  }
  if (!content.empty()) detail::LogFramed(TypeName(typeid(Value)) + " Dict", body, tag);
}

template <class T>
void LogLine(const std::vector<T>& content, std::optional<Text> title = "", Text tag = "") {
  std::string body;
  for (const T& element : content) body += ValueToString(element) + ",";
  if (!content.empty()) detail::LogFramed(title.value_or(detail::ListTitle<T>()), body + "\n", tag);
}

// The shared stopwatch, on real time.

/// Goes on from the time measured so far.
void WatchStart();
/// Starts from zero.
void WatchRStart();
/// Stops, and returns the milliseconds measured.
std::int64_t WatchEnd();

/// Throws when the condition does not hold, after writing the message if there is one.
void Assert(bool condition, Text message = "");

}  // namespace shelvora::MDebug
