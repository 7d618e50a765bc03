// A device that lives in memory: it records what the game asks of it and answers as its members say. The
// driver and the tests run on it.
#pragma once

#include <map>

#include "engine/device/device.h"
#include "host/phone/sdk_bridge.h"
#include "host/phone/table_store.h"

namespace shelvora::drive {

/// Fail is an ad closed early. Under Hold an ad stays open until Close is called.
enum class AdAnswer { Succeed, Fail, Unready, Hold };
/// Under Hold a purchase is not answered until Settle is called.
enum class StoreAnswer { Succeed, Fail, NoTransaction, Hold };

class ScriptedSdks : public host::SdkBridge {
 public:
  /// The calls since they were last taken.
  std::vector<NativeCall> TakeCalls() { return std::exchange(calls, {}); }
  /// Those of `calls` that went to a method of this name.
  std::vector<NativeCall> CallsTo(std::string_view method) const;
  /// Ends the ad that is being held, if there is one.
  void Close(bool watched) { std::exchange(_closeHeldAd, {})(watched); }

  AdAnswer ads = AdAnswer::Succeed;
  std::vector<NativeCall> calls;
  /// The rewarded ads that were watched to their end.
  int videosWatched = 0;

 private:
  void Record(const NativeCall& call) override { calls.push_back(call); }
  bool IsAdReady() const override { return ads != AdAnswer::Unready; }
  void PlayAd(host::AdKind kind, Callback<void(bool)> closed) override;

  Callback<void(bool)> _closeHeldAd;
};

/// Sells what the table "Json/cfgStores" lists; edit Products() for anything else.
class ScriptedStore : public host::TableStore {
 public:
  explicit ScriptedStore(const std::filesystem::path& dataFolder = {}) : TableStore(dataFolder) {}

  /// The id of the purchase paid for as the `number`th in its data folder, from 1 on.
  static std::string TransactionId(int number) { return "scripted-" + std::to_string(number); }

  void Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) override;
  /// Pays for or cancels the purchase that is being held, if there is one.
  void Settle(bool pay) { std::exchange(_settleHeld, {})(pay); }

  StoreAnswer answer = StoreAnswer::Succeed;
  std::optional<StoreFailure> initializeFailure;
  /// The ids of the products that the game has asked to buy.
  std::vector<std::string> requests;
  /// Those of them that were paid for.
  std::vector<std::string> payments;
  /// The purchases that an earlier run left open, and that Initialize hands over again.
  std::vector<host::UnfinishedPurchase> reopened;
  /// Called each time the game returns from taking a purchase, when it has saved the goods.
  Action afterTaking;

 private:
  void Confirm(const Product& product, Decision decided) override;

  Callback<void(bool)> _settleHeld;
};

struct ScriptedNotifications : NotificationService {
  void Initialize(const NotificationChannel& wanted) override { channel = wanted; }
  PendingNotification& Schedule(const Notification& notification) override {
    return pending.emplace_back(PendingNotification{notification});
  }
  void CancelAll() override { pending.clear(); }
  std::optional<Notification> LastResponded() const override { return lastResponded; }

  std::optional<NotificationChannel> channel;
  std::vector<PendingNotification> pending;
  std::optional<Notification> lastResponded;
};

struct ScriptedHaptics : HapticsService {
  bool IsSupported() const override { return supported; }
  void Initialize() override { initialized = true; }
  void Release() override { initialized = false; }
  void Impact(ImpactStrength strength) override {
    if (initialized) impacts.push_back(strength);
  }

  bool supported = true;
  bool initialized = false;
  std::vector<ImpactStrength> impacts;
};

struct ScriptedGyroscope : GyroscopeService {
  bool IsSupported() const override { return supported; }
  void Enable(float updateIntervalSeconds) override { updateInterval = updateIntervalSeconds; }
  Quat Attitude() const override { return attitude; }

  bool supported = false;
  /// None until it is enabled.
  std::optional<float> updateInterval;
  Quat attitude = kNoRotation;
};

struct ScriptedCredentials : CredentialStore {
  std::optional<std::string> Get(const std::string& key) override;
  bool Set(const std::string& key, const std::string& value) override;
  void Delete(const std::string& key) override { values.erase(key); }

  /// What Set answers.
  bool lasting = true;
  std::map<std::string, std::string> values;
};

struct ScriptedShell : Shell {
  const DeviceFacts& Facts() const override { return facts; }
  bool IsNetworkReachable() const override { return networkReachable; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void ShowAlert(const std::string& text) override { alerts.push_back(text); }

  DeviceFacts facts{.uniqueId = "scripted-device", .model = "Scripted phone", .system = "Scripted OS 1.0"};
  bool networkReachable = true;
  std::vector<std::string> openedUrls;
  std::vector<std::string> alerts;
};

struct ScriptedDevice {
  /// Its store keeps what is open in the data folder, if it is given one.
  explicit ScriptedDevice(const std::filesystem::path& dataFolder = {}) : store(dataFolder) {}

  DeviceServices Services() { return {sdks, store, notifications, haptics, gyroscope, credentials, shell}; }

  ScriptedSdks sdks;
  ScriptedStore store;
  ScriptedNotifications notifications;
  ScriptedHaptics haptics;
  ScriptedGyroscope gyroscope;
  ScriptedCredentials credentials;
  ScriptedShell shell;
};

}  // namespace shelvora::drive
