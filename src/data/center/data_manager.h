// The registry of the player's records, and their way to the server.
#pragma once

#include "data/center/assemble_db.h"
#include "engine/core/fields/type_name.h"

namespace shelvora {

class DataManager : public Owner, public IDispatchServlet {
 public:
  /// The server's copy of each record, by the record's name; nothing when it could not be had.
  using Snapshot = std::optional<DataInfo::Data>;

  static DataManager& I();

  /// Makes a record that lasts for the run. Its keys start with `name`, or with its class's name when that is
  /// empty. Throws when the name is taken.
  template <class T>
  T& Create(const std::string& name = {}) {
    return static_cast<T&>(Add(name.empty() ? TypeName(typeid(T)) : name, std::make_unique<T>()));
  }
  IPlantCreator& PlantCreator() { return _plantCreator; }

  /// Reads the stored values into all records and calls back: at once, or with a login after the server's answer.
  void LoadData(const Action& loaded = nullptr);
  void LoadLocalData();
  /// Resets all records to their defaults, in memory.
  void InitLocalDataAll();

  /// From now on changes are uploaded to `address`. The game itself never logs in.
  void SetLogin(std::string address, std::string token);
  bool Logined() const override { return _logined; }
  void Post(const std::string& dbName, const DataInfo& batch, Callback<void(bool)> done) override;
  void HttpGet(const Callback<void(Snapshot)>& done) const;
  void HttpGet(const std::string& token, const Callback<void(Snapshot)>& done) const;
  /// The records keep their local values: the snapshot is only shown to their upload queues.
  void LoadRemoteData(const DataInfo::Data& snapshot);
  void DequeueEnabled();

 private:
  DataManager() = default;
  DataModel& Add(const std::string& name, std::unique_ptr<DataModel> record);

  DefaultPlantCreator _plantCreator;
  std::vector<std::unique_ptr<AssembleDB>> _assembles;  // in the order of creation
  bool _logined = false;
  std::string _urlHot;
  std::string _token;
};

}  // namespace shelvora
