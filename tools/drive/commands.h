// The driver's text interface: a command a line, answered by a JSON object. docs/driver.md lists the commands.
#pragma once

#include <string>

#include "drive/driver.h"

namespace shelvora::drive {

/// Answers {"error": "..."} when it cannot comply.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace shelvora::drive
