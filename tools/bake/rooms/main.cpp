// Writes the part table of each room from its authoring layout. Usage: shelvora-bake-rooms ASSETS BAKED
#include <fmt/format.h>

#include "drive/scripted/scripted_device.h"
#include "drive/scripted/temporary_folder.h"
#include "engine/engine.h"
#include "engine/scene/template.h"
#include "meta/rooms/room_gizmos.h"

namespace {

using namespace shelvora;

constexpr const char* kRoomsFolder = "Rooms";

/// A layout is named like its folder: "Rooms/Room3/Room3".
bool IsLayout(const std::filesystem::path& path) { return path.filename() == path.parent_path().filename(); }

// The clock, the temporary folder and the device are declared before the engine that is built on
// them, so they are destroyed after it.
void WriteTables(const std::filesystem::path& assets, const std::filesystem::path& baked) {
  const SteppedClock clock({});
  const TemporaryFolder data;
  drive::ScriptedDevice device;
  const Engine engine(
      {.clock = clock, .device = device.Services(), .resourceFolders = {assets}, .dataFolder = data.Path()});

  for (const std::string& path : Resources::List(kRoomsFolder, ".template.json")) {
    // The last two names of the path are compared: "Rooms/Room3/Room3" is a layout, while
    // "Rooms/Room3/Lamp" is passed over.
    if (!IsLayout(path)) continue;
    const Ref<Node> layout = Resources::Load<Template>(path)->Instantiate();
    layout->GetComponent<RoomGizmosControl>()->WriteJson(baked / kRoomsFolder);
  }
}

}  // namespace

// Exits with 2 for a wrong number of arguments and with 1 when an exception ends the work, its
// message going to stderr. Rooms later in the list are then not processed.
int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: shelvora-bake-rooms ASSETS BAKED\n");
    return 2;
  }
  try {
    WriteTables(argv[1], argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
