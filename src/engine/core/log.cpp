/*
 * Sends log lines to one handler, or to stderr while none is set. The switch is checked only on
 * the way from Info, Warning and Error, so Write goes past it. Reported errors take a route of
 * their own: straight to stderr, without the handler, and into a list that waits to be taken.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace shelvora {
namespace {

constexpr std::size_t kMostErrorsKept = 100;

bool loggerEnabled = true;
Callback<void(LogLevel, std::string_view)> logHandler;
std::vector<std::string> keptErrors;

void WriteToStderr(LogLevel level, std::string_view line) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // The view need not end in a zero byte, so its length is passed along.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void WriteIfEnabled(LogLevel level, std::string_view line) {
  if (loggerEnabled) Log::Write(level, line);
}

}  // namespace

void Log::SetEnabled(bool enabled) { loggerEnabled = enabled; }
void Log::Info(std::string_view line) { WriteIfEnabled(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { WriteIfEnabled(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { WriteIfEnabled(LogLevel::Error, line); }
void Log::SetHandler(Callback<void(LogLevel, std::string_view)> handler) { logHandler = std::move(handler); }

void Log::Write(LogLevel level, std::string_view line) {
  if (logHandler) {
    logHandler(level, line);
  } else {
    WriteToStderr(level, line);
  }
}

void Errors::Report(std::string_view what) {
  WriteToStderr(LogLevel::Error, what);
  // The limit bounds the memory when nobody takes the errors; later ones still reach stderr.
  if (keptErrors.size() < kMostErrorsKept) keptErrors.emplace_back(what);
}

std::vector<std::string> Errors::Take() { return std::exchange(keptErrors, {}); }

}  // namespace shelvora
