// Where a record's fields are kept on the device.
#pragma once

#include "data/center/data_model.h"

namespace shelvora {

class IStoragePlant {
 public:
  virtual ~IStoragePlant() = default;

  virtual void Initialize(const std::string& dbName) = 0;
  virtual void Read(DBFieldBase& field) = 0;
  /// `name` is a field's, or that with a point and an entry's key.
  virtual void Write(const std::string& name, const Prefs::Value& value) = 0;
};

/// Keeps each field in the preference store, under the record's name, a point and the field's name.
class PrefsStoragePlant : public IStoragePlant {
 public:
  void Initialize(const std::string& dbName) override { _dbName = dbName; }
  void Read(DBFieldBase& field) override { field.Load(Key(field.Name())); }
  void Write(const std::string& name, const Prefs::Value& value) override {
    PrefsOperator::SetEncoded(Key(name), value);
  }

 private:
  std::string Key(const std::string& name) const { return _dbName + "." + name; }

  std::string _dbName;
};

class IPlantCreator {
 public:
  virtual ~IPlantCreator() = default;

  virtual std::unique_ptr<IStoragePlant> CreateStoragePlant(const std::string& dbName) = 0;
};

class DefaultPlantCreator : public IPlantCreator {
 public:
  DefaultPlantCreator() { PrefsOperator::RegisterApplicationEvent(); }

  std::unique_ptr<IStoragePlant> CreateStoragePlant(const std::string& /*dbName*/) override {
    return std::make_unique<PrefsStoragePlant>();
  }
};

}  // namespace shelvora
