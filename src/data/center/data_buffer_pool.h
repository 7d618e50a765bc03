// Collects changes to the fields of one data object, and applies them all at once.
#pragma once

#include "data/center/json_text.h"

namespace shelvora {

/// A key is a path of field names such as "stats.wins"; "scores.|List<int>-2" names an element of a list of integers.
/// A missing field on the way, a value of the wrong type and an index outside its list throw.
class DataBufferPool {
 public:
  explicit DataBufferPool(std::string name) : _name(std::move(name)) {}

  /// Before the changes of a save.
  Action callback_init;
  /// After each change. `target` is the new value, or the whole list for an element. It must be set before a save.
  Callback<void(const std::string& path, const JsonText& target, const std::string& alias, const JsonText& value)>
      callback_add;
  /// After a save. It must be set before one.
  Action callback_send;

  /// `root` must outlive its use here.
  template <HasFields T>
  void SetRoot(T& root) {
    _root = FieldsOf(root);
  }

  /// Replaces what is pending for the key. The alias is at first the pool's name, a point and the key.
  template <class V>
  void Add(const std::string& key, const V& value, const std::optional<std::string>& alias = std::nullopt) {
    Change& change = _changes[key];
    change.value = {ToJson(value)};
    change.alias = alias.value_or(_name + "." + key);
  }
  /// `applied` runs after this key's change.
  template <class V>
  void Add(const std::string& key, const V& value, Action applied) {
    Add(key, value, std::string());
    _changes[key].applied = std::move(applied);
  }
  /// Adds to the pending integer, or else to the field's present one.
  void ModifyInt(const std::string& key, int amount, const std::optional<std::string>& alias = std::nullopt);

  /// Applies the changes in the order in which their keys came. A missing last field is skipped.
  void Save();
  template <class V>
  void Write(const std::string& key, const V& value) {
    Add(key, value);
    Save();
  }
  void Clear() { _changes.clear(); }

 private:
  struct Change {
    JsonText value;
    std::string alias;
    Action applied;
  };

  void Apply(const std::string& key, const Change& change) const;
  Json RootAsJson() const;

  std::string _name;
  FieldList _root;
  OrderedMap<std::string, Change> _changes;
};

}  // namespace shelvora
