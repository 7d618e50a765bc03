/*
 * Appends each call as a JSON line and moves the file aside before it would grow past its limit.
 */
#include "host/stand_ins/journal.h"

#include <fstream>

#include "engine/core/log.h"

namespace shelvora::host {

void Journal::Write(const NativeCall& call) {
  const std::string line = call.ToJson() + '\n';
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(_file, error);
  // A file that does not exist yet sets the error and is not moved. At 999,990 bytes, a line of 20
  // would make 1,000,010, so the file is renamed and the line begins a new one.
  if (!error && size + line.size() > kMaxBytes) std::filesystem::rename(_file, _file.string() + ".1", error);

  // The flush comes before good(), so that a failed write to the file shows in the result and not
  // only when the stream closes.
  const bool written = (std::ofstream(_file, std::ios::app) << line << std::flush).good();
  if (!written && !std::exchange(_hasFailed, true)) Log::Write(LogLevel::Warning, "cannot write " + _file.string());
}

}  // namespace shelvora::host
