/*
 * Starts a shell command in a forked child that reads stdin from one file and writes stdout and
 * stderr to another, both in a temporary folder. HasEnded reaps the child and keeps the result in
 * `_status`, which Wait and the destructor reach through it and Signal reads directly.
 */
#include "support/process/process.h"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/engine.h"

namespace shelvora {

using namespace std::chrono;

Process::Process(const std::string& command, std::string_view input) {
  _folder.Write("in", input);
  _folder.Write("out", "");
  // `exec` puts the command in the shell's place, so `_id` is the command's own pid and signals
  // reach it.
  const std::string line = fmt::format("exec {0} <'{1}/in' >'{1}/out' 2>&1", command, _folder.Path().string());
  _id = fork();
  if (_id < 0) throw std::runtime_error("cannot start " + command);
  if (_id > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  std::signal(SIGINT, SIG_DFL);  // a shell's background job inherits it ignored
  execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
  _exit(EXIT_FAILURE);
}

Process::~Process() {
  Signal(SIGTERM);
  Wait();
}

std::string Process::Output() const { return ReadWholeFile(_folder.Path() / "out"); }

bool Process::WaitForOutput(std::string_view text) {
  for (const auto deadline = steady_clock::now() + 2min; steady_clock::now() < deadline;) {
    // Asked before the output is read, so that text written just before the end is still found.
    const bool ended = HasEnded(WNOHANG);
    if (Output().find(text) != std::string::npos) return true;
    if (ended) return false;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

void Process::Signal(int signal) const {
  // Once the child is reaped, its pid may belong to another process.
  if (!_status) kill(_id, signal);
}

int Process::Wait() { return HasEnded(0) ? *_status : -1; }

bool Process::HasEnded(int waitOptions) {
  int status = 0;
  if (!_status && waitpid(_id, &status, waitOptions) == _id) _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return _status.has_value();
}

std::string BuiltProgram(std::string_view name) { return fmt::format("'{}'", (ProgramFolder() / name).string()); }

}  // namespace shelvora
