// The desktop host around a scene of tests/assets, which says on stdout what happens to it.
#include <fmt/format.h>

#include <iostream>

#include "engine/device/screen.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/input/pointer_handlers.h"
#include "host/desktop/desktop_host.h"

namespace shelvora {
namespace {

// The endl flushes each line, so a process that reads the output through a pipe sees it at once.
void Say(const std::string& line) { std::cout << line << std::endl; }

/// Picks the body under a click.
class Witness : public Component, public PointerClickHandler {
 public:
  void Fields(FieldList& fields) override {
    ADD_FIELDS(fields, _pile);
    ADD_HANDLER(fields, Press);
  }

  void Press() { Say("pressed"); }

  void OnPointerClick(const PointerEvent& event) override {
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(event.position), 100);
    // A hit on something without a Rigidbody, such as fixed scenery, is passed over, so it can't
    // be destroyed by a click.
    if (!hit || !hit->node->GetComponent<Rigidbody>()) return;
    Say("picked " + hit->node->Name());
    hit->node->Destroy();
  }

 private:
  void OnFirstFrame() override { Say("started; teardowns before: " + std::to_string(Teardowns())); }

  void OnUpdate() override {
    const glm::ivec2 size = Screen::Size();
    // The stored size starts at 0x0, so the first frame reports the screen as well as each later
    // change.
    if (std::exchange(_size, size) != size) Say(fmt::format("screen {}x{}", size.x, size.y));
    const auto bodies = _pile->GetComponentsInChildren<Rigidbody>();
    // Holds for an empty pile too, so one without bodies counts as settled.
    const bool resting = std::ranges::all_of(bodies, [](Ref<Rigidbody> body) { return body->IsSleeping(); });
    // The flag is exchanged only once the bodies rest, which makes this line come a single time
    // even if they are stirred again.
    if (resting && !std::exchange(_hasSettled, true)) Say("settled");
  }

  void OnAppPause(bool paused) override { Say(paused ? "paused" : "resumed"); }

  void OnTeardown() override {
    // The count is kept in the prefs, so a later start can tell how many teardowns came before it.
    Prefs::SetInt("Teardowns", Teardowns() + 1);
    Say("torn down");
  }

  static int Teardowns() { return Prefs::GetInt("Teardowns").value_or(0); }

  Ref<Node> _pile;
  glm::ivec2 _size{0};
  bool _hasSettled = false;
};

REGISTER_COMPONENT(Witness);

}  // namespace
}  // namespace shelvora

int main() {
  std::vector<std::filesystem::path> folders = shelvora::ShippedResourceFolders();
  folders.insert(folders.begin(), shelvora::ProgramFolder() / "test-assets");
  return shelvora::host::RunOnDesktop("Showcase/Scene", folders);
}
