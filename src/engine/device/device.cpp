/*
 * Hands out the host's services between Start and Stop, and brings the host's messages to scene
 * objects. The accessors share one optional, whose value() throws while it is empty. Posted
 * actions wait in a list until DeliverPosted runs them, each under its own guard, so that a
 * standard exception from one does not hold up the next.
 */
#include "engine/device/device.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/log.h"
#include "engine/scene/event.h"
#include "engine/scene/scene.h"

namespace shelvora {
namespace {

std::optional<DeviceServices> current;
std::vector<Action> posted;

}  // namespace

NativeBridge& Device::Native() { return current.value().native; }
PurchaseService& Device::Purchases() { return current.value().purchases; }
NotificationService& Device::Notifications() { return current.value().notifications; }
HapticsService& Device::Haptics() { return current.value().haptics; }
GyroscopeService& Device::Gyroscope() { return current.value().gyroscope; }
CredentialStore& Device::Credentials() { return current.value().credentials; }
const DeviceFacts& Device::Facts() { return current.value().shell.Facts(); }
bool Device::IsNetworkReachable() { return current.value().shell.IsNetworkReachable(); }

void Device::OpenUrl(const std::string& url) {
  // The system would hand any other kind of address to whatever program claims it.
  if (url.starts_with("http://") || url.starts_with("https://")) {
    current.value().shell.OpenUrl(url);
  } else {
    Log::Warning("not a web address: " + url);
  }
}

void Device::Alert(const std::string& text) {
  // Only a copy: a stream that cannot be written, as on the full disk of which the alert may speak, must not keep
  // the player from seeing it.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  // Before Start and after Stop there is no shell, and the text goes to stderr alone.
  if (current) current->shell.ShowAlert(text);
}

bool Device::DeliverMessage(const std::string& host, const std::string& name, const std::string& text) {
  const Ref<Node> node = Scene::Find(host);
  const auto handler = node ? FindHandler(*node, name) : std::nullopt;
  const std::any argument = text;
  if (handler) Errors::Guard(host + "." + name, [&] { handler->call({&argument, 1}); });
  // Tells that a handler was found, not that it succeeded: an exception caught by the guard still
  // gives true.
  return handler.has_value();
}

void Device::PostMessage(std::string host, std::string name, std::string text) {
  // The action owns its strings, as it runs after this call has returned. The host object is
  // looked up only then, so it may appear or vanish in between.
  Post(Unowned([host = std::move(host), name = std::move(name), text = std::move(text)] {
    if (!DeliverMessage(host, name, text)) Log::Warning(fmt::format("nothing receives {}.{}", host, name));
  }));
}

void Device::Post(Action answer) { posted.push_back(std::move(answer)); }

// A struct of references cannot be assigned, so it is built anew in place.
void Device::Start(const DeviceServices& services) { current.emplace(services); }

void Device::DeliverPosted() {
  // The list is emptied before the first action runs. One that posts another thus adds to the new
  // list, for the next delivery, and does not disturb this loop.
  for (const Action& answer : std::exchange(posted, {})) Errors::Guard("an answer from the device", answer);
}

void Device::Stop() {
  // Actions still waiting are dropped without being run.
  posted.clear();
  current.reset();
}

}  // namespace shelvora
