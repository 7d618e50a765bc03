/*
 * Enters fields into their record and passes their changes on to the record's AssembleDB.
 */
#include "data/center/data_model.h"

#include "data/center/assemble_db.h"

namespace shelvora {

DBFieldBase::DBFieldBase(DataModel& record, std::string name, DBValueType kinds)
    : _record(record), _name(std::move(name)), _kinds(kinds) {
  // Fields join in the order of their declaration, which is also the order of reading and
  // resetting.
  record._fields.push_back(this);
}

AssembleDB& DBFieldBase::Assemble() const { return _record.Assemble(); }

void DBFieldBase::SaveField() const { Assemble().Save(_name, Value()); }

void DBFieldBase::SaveEntry(const std::string& entryKey, const DBValue& value) const {
  const std::string key = _name + "." + entryKey;
  // Save would store nothing for this kind, so the entry gets a key of its own, such as
  // "colorIndex.3".
  if (_kinds.kStore == DBStoreType::None) {
    Assemble().SaveForced(key, value, true);
  } else {
    Assemble().Save(key, value);
  }
}

void DataModel::InitData() {
  for (DBFieldBase* field : _fields) field->Reset();
  InitDataFinish();
}

}  // namespace shelvora
