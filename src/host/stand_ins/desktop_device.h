// The desktop's stand-ins for a phone's services, gathered. Nothing they do leaves the machine.
#pragma once

#include "host/phone/sdk_bridge.h"
#include "host/phone/table_store.h"
#include "host/stand_ins/card_layer.h"
#include "host/stand_ins/keyring.h"
#include "host/stand_ins/motion_devices.h"
#include "host/stand_ins/notifier.h"

namespace shelvora::host {

/// Ads are a card and a strip; every call goes into the journal.
class DesktopSdks : public SdkBridge {
 public:
  DesktopSdks(CardLayer& cards, Journal& journal);

 private:
  void Record(const NativeCall& call) override { _journal.Write(call); }
  bool IsAdReady() const override { return true; }
  void PlayAd(AdKind kind, Callback<void(bool)> closed) override;
  void OnBannerChanged() override { _cards.SetBannerShown(IsBannerShown()); }

  CardLayer& _cards;
  Journal& _journal;
};

/// Asks with a sheet.
class DesktopStore : public TableStore {
 public:
  /// What is paid for and not yet delivered is kept in the data folder.
  DesktopStore(CardLayer& cards, const std::filesystem::path& dataFolder) : TableStore(dataFolder), _cards(cards) {}

 private:
  void Confirm(const Product& product, Decision decided) override;

  CardLayer& _cards;
};

class DesktopShell : public Shell, public Owner {
 public:
  explicit DesktopShell(CardLayer& cards);

  const DeviceFacts& Facts() const override { return _facts; }
  bool IsNetworkReachable() const override;
  void OpenUrl(const std::string& url) override;
  void ShowAlert(const std::string& text) override;

 private:
  CardLayer& _cards;
  DeviceFacts _facts;
};

struct DesktopDevice {
  DesktopDevice(const std::filesystem::path& dataFolder, Action raiseWindow)
      : journal(dataFolder), store(cards, dataFolder), notifier(journal, std::move(raiseWindow)) {}

  DeviceServices Services() { return {sdks, store, notifier, rumble, gyroscope, keyring, shell}; }

  Journal journal;
  CardLayer cards;
  DesktopSdks sdks{cards, journal};
  DesktopStore store;
  Notifier notifier;
  Rumble rumble;
  Gyroscope gyroscope;
  Keyring keyring;
  DesktopShell shell{cards};
};

}  // namespace shelvora::host
