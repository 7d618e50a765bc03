// A record's dictionaries and lists. A change is stored only when the caller asks for it.
#pragma once

#include <algorithm>

#include "data/center/data_model.h"
#include "engine/core/log.h"

namespace shelvora {

/// Stored whole, as one JSON object. One whose store kind is None has no key of its own, and stores each saved
/// entry under the entry's key instead ("RoomDesign.colorIndex.3").
template <class K, class V>
class DBDictionary : public DBField<OrderedMap<K, V>> {
 public:
  using DBField<OrderedMap<K, V>>::DBField;

  void Set(const K& key, V value, bool save) {
    this->Edit()[key] = std::move(value);
    if (save) this->SaveEntry(Codec<OrderedMap<K, V>>::KeyText(key), DBValue::Of((*this)[key]));
  }
  /// Throws std::out_of_range for an absent key.
  const V& operator[](const K& key) const { return this->Get().at(key); }
  bool ContainsKey(const K& key) const { return this->Get().contains(key); }
  std::optional<V> TryGetValue(const K& key) const {
    return ContainsKey(key) ? std::optional((*this)[key]) : std::nullopt;
  }
  /// Saves nothing. Answers whether the key was there.
  bool Remove(const K& key) { return this->Edit().erase(key) > 0; }
  void Clear(bool save) {
    this->Edit().clear();
    if (save && IsStoredWhole()) Save();
  }
  void Save() const {
    if (IsStoredWhole()) {
      this->SaveField();
    } else {
      Log::Error("存储属性为DBStoreType.None时，请使用Save(Key)");
    }
  }

 private:
  bool IsStoredWhole() const { return this->Kinds().kStore != DBStoreType::None; }
};

/// Stored whole, as one JSON array.
template <class T>
class DBList : public DBField<std::vector<T>> {
 public:
  using DBField<std::vector<T>>::DBField;

  void Add(T item, bool save) {
    this->Edit().push_back(std::move(item));
    if (save) this->SaveField();
  }
  /// Removes the first equal item, if there is one.
  void Remove(const T& item, bool save) {
    std::vector<T>& items = this->Edit();
    if (const auto found = std::ranges::find(items, item); found != items.end()) items.erase(found);
    if (save) this->SaveField();
  }
  bool Contains(const T& item) const { return std::ranges::find(this->Get(), item) != this->Get().end(); }
};

}  // namespace shelvora
