// Credentials in the desktop's keyring. Without one that answers promptly they last for the run.
#pragma once

#include <map>

#include "engine/device/device.h"

namespace shelvora::host {

class Keyring : public CredentialStore {
 public:
  /// Never asks the player to unlock the keyring; a locked one has no value.
  std::optional<std::string> Get(const std::string& key) override;
  bool Set(const std::string& key, const std::string& value) override;
  void Delete(const std::string& key) override;

 private:
  std::map<std::string, std::optional<std::string>> _known;
};

}  // namespace shelvora::host
