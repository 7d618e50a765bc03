// A record with all that it needs to be saved: it routes each change to the device and to the upload queue.
#pragma once

#include "data/center/storage/storage_plant.h"
#include "data/center/upload/server_plant.h"

namespace shelvora {

class AssembleDB {
 public:
  AssembleDB(IDispatchServlet& dispatcher, std::unique_ptr<IStoragePlant> storage, std::string dbName,
             std::unique_ptr<DataModel> record);
  AssembleDB(const AssembleDB&) = delete;

  const std::string& DBName() const { return _serverPlant.DBName(); }
  DataModel& RawData() { return *_record; }
  ServerPlant& GetServer() { return _serverPlant; }

  /// Resets the record to its defaults, in memory.
  void InitLocalData();
  /// Reads the stored values over the record's fields.
  void ReadLocalData();

  /// Stores and uploads as the field's kinds say. `key` is a field's name (anything else throws), or that with a
  /// point and an entry's key: then the whole field is stored, but only the entry uploaded.
  void Save(const std::string& key, const DBValue& value);
  /// Stores exactly this key, whatever the field's kinds. With `putCheck` it is uploaded only for a Remote field.
  void SaveForced(const std::string& key, const DBValue& value, bool putCheck);

 private:
  /// The field that a key starts with; null when there is none.
  const DBFieldBase* FindField(std::string_view key) const;
  const DBFieldBase& Field(std::string_view key) const;

  std::unique_ptr<DataModel> _record;
  std::unique_ptr<IStoragePlant> _storagePlant;
  ServerPlant _serverPlant;
};

}  // namespace shelvora
