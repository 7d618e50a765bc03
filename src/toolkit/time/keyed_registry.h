// What the stopwatches, counters and sequences have in common: models under keys that may be automatic.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace shelvora {

template <class Model>
class KeyedRegistry {
 public:
  using Map = std::map<std::string, std::shared_ptr<Model>>;

  /// The key itself; for an empty one the next automatic key: "1", "2" and so on.
  std::string KeyToCreate(const std::string& key) { return key.empty() ? std::to_string(++_sign) : key; }
  /// The key itself; for an empty one the last automatic key.
  std::string KeyToFind(const std::string& key) const { return key.empty() ? std::to_string(_sign) : key; }

  Model& GetOrAdd(const std::string& key) {
    std::shared_ptr<Model>& model = _dicStream[key];
    if (!model) model = std::make_shared<Model>();
    return *model;
  }
  /// Null when there is none. Holding it keeps the model through callbacks that erase it.
  std::shared_ptr<Model> Find(const std::string& key) const {
    const auto entry = _dicStream.find(KeyToFind(key));
    return entry == _dicStream.end() ? nullptr : entry->second;
  }
  void Erase(const std::string& key) { _dicStream.erase(KeyToFind(key)); }
  const Map& All() const { return _dicStream; }

 private:
  Map _dicStream;
  int _sign = 0;
};

}  // namespace shelvora
