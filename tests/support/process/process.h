// Another program, run by a test.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "drive/scripted/temporary_folder.h"

namespace shelvora {

/// One that still runs when this goes, or when the test dies, is ended.
class Process {
 public:
  /// Runs one command of the shell, with `input` on its stdin.
  explicit Process(const std::string& command, std::string_view input = {});
  Process(const Process&) = delete;
  ~Process();

  /// Its stdout and stderr so far.
  std::string Output() const;
  /// False when it ends, or two minutes pass, without having written the text.
  bool WaitForOutput(std::string_view text);
  void Signal(int signal) const;
  /// Its exit status; -1 when a signal killed it.
  int Wait();

 private:
  bool HasEnded(int waitOptions);

  TemporaryFolder _folder;
  pid_t _id;
  std::optional<int> _status;
};

/// The path of a program of this build, quoted for the shell.
std::string BuiltProgram(std::string_view name);

}  // namespace shelvora
