/*
 * Keeps a secret in memory and in the credential storage, taking over a plain preference entry on
 * load.
 */
#include "data/records/account.h"

#include "data/center/assemble_db.h"
#include "engine/device/device.h"

namespace shelvora {

void DBSecret::Set(std::string value) {
  Edit() = std::move(value);
  // A plain entry goes only once the secret is safe elsewhere.
  if (Device::Credentials().Set(Key(), Get()) && PrefsOperator::IsHave(Key())) PrefsOperator::DelKey(Key());
}

void DBSecret::Reset() {
  if (!Get().empty()) Device::Credentials().Delete(Key());
  DBField::Reset();
}

void DBSecret::Load(const std::string& key) {
  if (std::optional<std::string> plain = PrefsOperator::Find<std::string>(key)) {
    // If the credential storage refuses the value, the plain entry stays for the next load.
    Set(std::move(*plain));
  } else if (std::optional<std::string> secret = Device::Credentials().Get(key)) {
    // Uses Edit, as the value is stored already.
    Edit() = std::move(*secret);
  }
}

std::string DBSecret::Key() const { return Assemble().DBName() + "." + Name(); }

}  // namespace shelvora
