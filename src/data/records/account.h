// The login account.
#pragma once

#include "data/center/data_model.h"

namespace shelvora {

/// A text that is kept in the device's credential storage, and never written to the preference store.
class DBSecret : public DBField<std::string> {
 public:
  using DBField::DBField;

  void Set(std::string value);
  /// Also forgets the stored secret, which deleting all preferences does not reach.
  void Reset() override;
  /// Moves a plain entry that an earlier version left under the key into the credential storage.
  void Load(const std::string& key) override;

 private:
  std::string Key() const;
};

class BaseAccount : public DataModel {
 public:
  DB_FIELD(std::string, Name, "name", "", kSynced);
  DB_FIELD(std::string, Email, "email", "", kSynced);
  DB_FIELD(std::string, PhotoUrl, "photoUrl", "", kSynced);
  DB_FIELD(std::string, Providerid, "providerid", "", kSynced);
  DB_FIELD(std::string, Uid, "uid", "", kSynced);
  DB_FIELD(std::string, Userid, "userid", "", kSynced);
  DB_FIELD(std::string, Deviceid, "deviceid", "", kSynced);
  DB_FIELD(std::string, LoginPlatform, "loginPlatform", "", kSetting);

  const std::string& Token() const { return _token.Get(); }
  void SetToken(std::string token) { _token.Set(std::move(token)); }

 private:
  DBSecret _token{*this, "token", kSetting};
};

class Account : public BaseAccount {};

}  // namespace shelvora
