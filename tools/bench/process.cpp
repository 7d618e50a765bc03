/*
 * Answers from the kernel's clocks and from text files under /proc/self, read afresh at each call.
 */
#include "bench/process.h"

#include <unistd.h>

#include <ctime>
#include <sstream>

#include "engine/assets/resources.h"

namespace shelvora::bench {
namespace {

double SecondsOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double StatusMegabytes(std::string_view label) {
  const std::string status = ReadWholeFile("/proc/self/status");
  // The line "VmRSS: 204800 kB" gives 200: stod skips the blanks and stops at the unit.
  return std::stod(status.substr(status.find(label) + label.size())) / 1024;
}

}  // namespace

double ProcessAgeSeconds() {
  constexpr int kStartTimeField = 20;  // counted from the program's name
  const std::string stat = ReadWholeFile("/proc/self/stat");
  // The program's name may hold blanks and brackets, so counting starts after the last closing
  // bracket. The start time is in clock ticks since boot, hence the boot clock below.
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::string field;
  for (int i = 0; i < kStartTimeField; ++i) fields >> field;
  return SecondsOn(CLOCK_BOOTTIME) - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ProcessorMilliseconds() { return SecondsOn(CLOCK_PROCESS_CPUTIME_ID) * 1000; }
double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

}  // namespace shelvora::bench
