/*
 * Looks for the bus without connecting to it.
 */
#include "host/stand_ins/session_bus.h"

#include <cstdlib>
#include <filesystem>

namespace shelvora::host {

bool HasSessionBus() {
  // An address that is set but empty answers no at once, without a look for the socket.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) return *address != '\0';
  const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  return runtimeFolder && std::filesystem::is_socket(std::filesystem::path(runtimeFolder) / "bus", ignored);
}

}  // namespace shelvora::host
