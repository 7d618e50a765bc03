/*
 * Routes a record's values between memory, the preference store and the upload queue. A key is
 * resolved to its field by the part before the first point, and the field's kinds then decide
 * whether a change is stored, uploaded or both.
 */
#include "data/center/assemble_db.h"

#include <algorithm>

namespace shelvora {

AssembleDB::AssembleDB(IDispatchServlet& dispatcher, std::unique_ptr<IStoragePlant> storage, std::string dbName,
                       std::unique_ptr<DataModel> record)
    : _record(std::move(record)), _storagePlant(std::move(storage)), _serverPlant(dispatcher, std::move(dbName)) {
  // Fields save through this pointer, which is null until here, so no setter may run earlier.
  _record->_assemble = this;
  _storagePlant->Initialize(DBName());
}

void AssembleDB::InitLocalData() { _record->InitData(); }

void AssembleDB::ReadLocalData() {
  _record->BeforeReadLocalData();
  for (DBFieldBase* field : _record->_fields) _storagePlant->Read(*field);
  _record->ReadLocalData();
}

void AssembleDB::Save(const std::string& key, const DBValue& value) {
  const bool isEntry = key.find('.') != std::string::npos;
  // An entry of an unknown field is dropped silently, whereas an unknown plain name throws below.
  if (isEntry && !FindField(key)) return;

  const DBFieldBase& field = Field(key);
  if (field.Kinds().kStore != DBStoreType::None) {
    // An entry's value is only a part, so the field's current value is stored: the collection must
    // be changed before the call.
    _storagePlant->Write(field.Name(), isEntry ? field.Value().stored : value.stored);
  }
  if (field.Kinds().kPut == DBPutType::Remote) _serverPlant.Send(key, value.json);
}

void AssembleDB::SaveForced(const std::string& key, const DBValue& value, bool putCheck) {
  _storagePlant->Write(key, value.stored);
  // Without `putCheck` no field is looked up, so the key need not belong to one.
  if (!putCheck || Field(key).Kinds().kPut == DBPutType::Remote) _serverPlant.Send(key, value.json);
}

const DBFieldBase* AssembleDB::FindField(std::string_view key) const {
  const auto found = std::ranges::find(_record->_fields, key.substr(0, key.find('.')), &DBFieldBase::Name);
  return found == _record->_fields.end() ? nullptr : *found;
}

const DBFieldBase& AssembleDB::Field(std::string_view key) const {
  const DBFieldBase* field = FindField(key);
  if (!field) throw std::invalid_argument(DBName() + " has no field " + std::string(key));
  return *field;
}

}  // namespace shelvora
