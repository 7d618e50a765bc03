// Records: plain objects whose fields are saved the moment they change.
//
//     class BaseChest : public DataModel {
//       DB_FIELD(int, IdLv, "idLv", 1, kSynced);  // IdLv() and SetIdLv(), stored under "Chest.idLv"
//     };
#pragma once

#include "data/center/storage/prefs_operator.h"

/// Declares a record's field with its getter and its saving setter. What follows is public.
#define DB_FIELD(Type, Name, key, initial, kinds)                                          \
 private:                                                                                  \
  ::shelvora::DBField<Type> _field##Name{*this, key, kinds, [] { return Type(initial); }}; \
                                                                                           \
 public:                                                                                   \
  const Type& Name() const { return _field##Name.Get(); }                                  \
  void Set##Name(Type value) { _field##Name.Set(std::move(value)); }                       \
  static_assert(true)

namespace shelvora {

class AssembleDB;
class DataModel;

/// Whether a field is written to the preference store. Save and Permanent both are.
enum class DBStoreType { None, Save, Permanent };
/// Whether a field is also uploaded.
enum class DBPutType { Local, Remote };
/// Which value would win a merge with the server's. It is declared, but nothing merges.
enum class DBMergeType { Local, Remote, Max, Min };

struct DBValueType {
  DBStoreType kStore = DBStoreType::None;
  DBPutType kPut = DBPutType::Local;
  DBMergeType kMerge = DBMergeType::Local;
};

/// A value on its way out of a record.
struct DBValue {
  Prefs::Value stored;
  std::string json;  ///< As it is uploaded.

  template <class T>
  static DBValue Of(const T& value) {
    return {PrefsOperator::Encode(value), ToJson(value)};
  }
};

/// One field of a record, whatever its type.
class DBFieldBase {
 public:
  /// Joins the record, of which it must be a member.
  DBFieldBase(DataModel& record, std::string name, DBValueType kinds);
  DBFieldBase(const DBFieldBase&) = delete;
  virtual ~DBFieldBase() = default;

  const std::string& Name() const { return _name; }
  DBValueType Kinds() const { return _kinds; }

  virtual DBValue Value() const = 0;
  /// Takes the default, in memory only.
  virtual void Reset() = 0;
  /// Takes the value stored under the preference key. Keeps its own when that is absent or unreadable.
  virtual void Load(const std::string& key) = 0;

 protected:
  AssembleDB& Assemble() const;
  void SaveField() const;
  /// Saves after a change of one entry of the field's collection.
  void SaveEntry(const std::string& entryKey, const DBValue& value) const;

 private:
  DataModel& _record;
  std::string _name;
  DBValueType _kinds;
};

template <class T>
class DBField : public DBFieldBase {
 public:
  using MakeDefault = T (*)();

  DBField(
      DataModel& record, std::string name, DBValueType kinds, MakeDefault makeDefault = [] { return T{}; })
      : DBFieldBase(record, std::move(name), kinds), _value(makeDefault()), _makeDefault(makeDefault) {}

  const T& Get() const { return _value; }
  /// For changes in place, which are not saved until SaveField.
  T& Edit() { return _value; }
  /// Saves also when the value is the same.
  void Set(T value) {
    _value = std::move(value);
    SaveField();
  }
  using DBFieldBase::SaveField;

  DBValue Value() const override { return DBValue::Of(_value); }
  void Reset() override { _value = _makeDefault(); }
  void Load(const std::string& key) override {
    if (std::optional<T> stored = PrefsOperator::Find<T>(key)) _value = std::move(*stored);
  }

 private:
  T _value;
  MakeDefault _makeDefault;
};

/// The base of every record. A new record holds its defaults; make one with DataManager::Create.
class DataModel {
 public:
  DataModel() = default;
  DataModel(const DataModel&) = delete;
  virtual ~DataModel() = default;

  /// Sets every field to its default, and writes nothing.
  virtual void InitData();
  /// Around the reading of the fields at the start.
  virtual void BeforeReadLocalData() {}
  virtual void ReadLocalData() {}
  /// For a record that keeps keys of its own.
  virtual void DelLocalData() {}
  virtual void WriteLocalData() {}

  AssembleDB& Assemble() const { return *_assemble; }

 protected:
  virtual void InitDataFinish() {}

  // The kinds that fields have.
  static constexpr DBValueType kInMemory{};
  static constexpr DBValueType kLocal{DBStoreType::Save, DBPutType::Local, DBMergeType::Local};
  static constexpr DBValueType kSynced{DBStoreType::Save, DBPutType::Remote, DBMergeType::Remote};
  static constexpr DBValueType kSyncedMax{DBStoreType::Save, DBPutType::Remote, DBMergeType::Max};
  static constexpr DBValueType kSetting{DBStoreType::Permanent, DBPutType::Local, DBMergeType::Remote};

 private:
  friend class AssembleDB;
  friend class DBFieldBase;

  AssembleDB* _assemble = nullptr;
  std::vector<DBFieldBase*> _fields;
};

}  // namespace shelvora
