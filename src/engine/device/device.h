// The device's services as the game reaches them, and the interfaces through which a host provides them.
#pragma once

#include "engine/core/math.h"
#include "engine/device/device_facts.h"
#include "engine/device/native_bridge.h"
#include "engine/device/notification_service.h"
#include "engine/device/purchase_service.h"

namespace shelvora {

enum class ImpactStrength { Light, Medium, Heavy };
ENUM_NAMES(ImpactStrength, Light, Medium, Heavy)

class HapticsService {
 public:
  virtual ~HapticsService() = default;

  virtual bool IsSupported() const = 0;
  /// Impacts play only between these two.
  virtual void Initialize() = 0;
  virtual void Release() = 0;
  virtual void Impact(ImpactStrength strength) = 0;
};

class GyroscopeService {
 public:
  virtual ~GyroscopeService() = default;

  virtual bool IsSupported() const = 0;
  /// From now on the attitude follows the device, renewed at this interval.
  virtual void Enable(float updateIntervalSeconds) = 0;
  virtual Quat Attitude() const = 0;
};

/// Protected storage for secrets, which never go into the preference store.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  virtual std::optional<std::string> Get(const std::string& key) = 0;
  /// False when the device cannot keep the value beyond this run.
  virtual bool Set(const std::string& key, const std::string& value) = 0;
  virtual void Delete(const std::string& key) = 0;
};

/// What the system around the game does for it.
class Shell {
 public:
  virtual ~Shell() = default;

  virtual const DeviceFacts& Facts() const = 0;
  virtual bool IsNetworkReachable() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  /// Must return without waiting for the player. It may be called while the engine starts or stops.
  virtual void ShowAlert(const std::string& text) = 0;
};

/// All of them must outlive the engine.
struct DeviceServices {
  NativeBridge& native;
  PurchaseService& purchases;
  NotificationService& notifications;
  HapticsService& haptics;
  GyroscopeService& gyroscope;
  CredentialStore& credentials;
  Shell& shell;
};

namespace Device {

NativeBridge& Native();
PurchaseService& Purchases();
NotificationService& Notifications();
HapticsService& Haptics();
GyroscopeService& Gyroscope();
CredentialStore& Credentials();
const DeviceFacts& Facts();
bool IsNetworkReachable();

/// Opens an http or https address in the system's browser. Any other is refused with a warning.
void OpenUrl(const std::string& url);
/// Tells the player of trouble: on stderr, and on the screen where there is one. Does not wait.
void Alert(const std::string& text);

// For the host.

/// Calls the handler `name` (see ADD_HANDLER), which takes one text, on the scene object named `host`; false when
/// there is none. Not to be called while a frame runs.
bool DeliverMessage(const std::string& host, const std::string& name, const std::string& text);
/// What is posted happens at the start of the next frame, in order.
void PostMessage(std::string host, std::string name, std::string text);
void Post(Action answer);

// For the engine.
void Start(const DeviceServices& services);
void DeliverPosted();
void Stop();

}  // namespace Device
}  // namespace shelvora
