/*
 * Loads the records and carries their changes to the server. Loading asks for the server's
 * snapshot if there is a login, reads the stored values whatever the answer, calls back, and then
 * enables the upload queues. Requests in both directions share their headers and one check of the
 * reply, which turns a failure into an empty snapshot.
 */
#include "data/center/data_manager.h"

#include <algorithm>

#include "data/center/upload/http_manager.h"
#include "engine/application.h"

namespace shelvora {
namespace {

constexpr int kCodeAccepted = 1;

/// Hands `done` the data of the reply; nothing unless the server has accepted the request.
HttpManager::Finished OnReply(const Callback<void(DataManager::Snapshot)>& done) {
  return Unowned([done](const HttpRequest& /*request*/, const HttpResponse* response) {
    // A missing response, a body that gives no DataInfo and any code but the accepted one all end
    // as nullopt, so callers have a single kind of failure to handle.
    const auto reply = response ? PrefsOperator::ParseObject<DataInfo>(response->body) : std::nullopt;
    done(reply && reply->code == kCodeAccepted ? DataManager::Snapshot(reply->data) : std::nullopt);
  });
}

void SendAs(const std::string& token, HttpRequest& request) {
  request.Options().headers = {{"client-version", Application::Version()},
                               {"Content-Type", "application/json"},
                               {"Authorization", "Bearer " + token}};
  request.Send();
}

}  // namespace

DataManager& DataManager::I() {
  static DataManager instance;
  return instance;
}

DataModel& DataManager::Add(const std::string& name, std::unique_ptr<DataModel> record) {
  // The name identifies a record in the store and in the snapshot, so two of one name would share
  // their values.
  if (std::ranges::find(_assembles, name, &AssembleDB::DBName) != _assembles.end()) {
    throw std::invalid_argument("there is a record named " + name + " already");
  }
  _assembles.push_back(
      std::make_unique<AssembleDB>(*this, PlantCreator().CreateStoragePlant(name), name, std::move(record)));
  return _assembles.back()->RawData();
}

void DataManager::LoadData(const Action& loaded) {
  const auto load = Bind(this, [this, loaded](const Snapshot& snapshot) {
    if (snapshot) {
      LoadRemoteData(*snapshot);
    } else {
      LoadLocalData();
    }
    loaded();
    // Comes last, so the queues are enabled only after the records have been read and the snapshot
    // shown to them.
    DequeueEnabled();
  });
  if (_logined) {
    HttpGet(load);
  } else {
    load(std::nullopt);
  }
}

void DataManager::LoadLocalData() {
  for (const auto& assemble : _assembles) assemble->ReadLocalData();
}

void DataManager::InitLocalDataAll() {
  for (const auto& assemble : _assembles) assemble->InitLocalData();
}

void DataManager::SetLogin(std::string address, std::string token) {
  _urlHot = std::move(address);
  _token = std::move(token);
  _logined = true;
}

void DataManager::Post(const std::string& dbName, const DataInfo& batch, Callback<void(bool)> done) {
  DataInfo::Data body;
  // The server gets the records' fields in one flat object: "idLv" of the record "Chest" goes out
  // as "Chest.idLv".
  for (const auto& [key, value] : batch.data) body.emplace(dbName + "." + key, value);

  // Success means only that a snapshot came back, whatever it holds; even one without entries
  // counts.
  const auto request =
      HttpManager::Post(_urlHot, OnReply(Unowned([done](const Snapshot& data) { done(data.has_value()); })));
  request->Options().body = ToJson(body);
  SendAs(_token, *request);
}

void DataManager::HttpGet(const Callback<void(Snapshot)>& done) const { HttpGet(_token, done); }

// The given token replaces the stored one for this request alone, but the address is still that of
// SetLogin.
void DataManager::HttpGet(const std::string& token, const Callback<void(Snapshot)>& done) const {
  SendAs(token, *HttpManager::Get(_urlHot, OnReply(done)));
}

void DataManager::LoadRemoteData(const DataInfo::Data& snapshot) {
  for (const auto& assemble : _assembles) {
    // Read before the lookup, so a record that the snapshot lacks still gets its stored values.
    assemble->ReadLocalData();
    const auto remote = snapshot.find(assemble->DBName());
    if (remote != snapshot.end()) assemble->GetServer().GetRemoteData(remote->second.text);
  }
}

void DataManager::DequeueEnabled() {
  for (const auto& assemble : _assembles) assemble->GetServer().DequeueEnabled();
}

}  // namespace shelvora
