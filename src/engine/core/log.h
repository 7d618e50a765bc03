// The engine's logger, and the place where errors stop.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

namespace shelvora {

enum class LogLevel { Info, Warning, Error };

namespace Log {

/// While the logger is off, Info, Warning and Error write nothing.
void SetEnabled(bool enabled);
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

/// Hands a line straight to the handler, even while the logger is off.
void Write(LogLevel level, std::string_view line);
/// Replaces the handler, which writes to stderr. An empty one restores that.
void SetHandler(Callback<void(LogLevel, std::string_view)> handler);

}  // namespace Log

namespace Errors {

/// Writes the error to stderr, even while the logger is off, and keeps it for Take().
void Report(std::string_view what);
/// The errors since the last call; the first hundred, if there were more.
std::vector<std::string> Take();

/// Runs `step`; an exception that leaves it is reported and goes no further.
template <class Step>
void Guard(std::string_view where, Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Report(std::string(where) + ": " + error.what());
  }
}

}  // namespace Errors
}  // namespace shelvora
