/*
 * Moves changed values from a gathering cache into a queue of batches and posts the batches one
 * after another. Send starts a timer, PushQueue merges the cache into the last open batch, and
 * Dequeue posts the head, which OnPosted removes once the server has accepted it. A refused batch
 * stays at the head and is posted again, so batches arrive in the order of their making.
 */
#include "data/center/upload/server_plant.h"

#include <nlohmann/json.hpp>

#include "data/center/app_util.h"

namespace shelvora {
namespace {

constexpr float kRetrySeconds = 10;

/// Sets the member that a dotted key names, making the objects on the way.
void LayOver(Json& target, std::string_view key, const JsonText& value) {
  // A plain value in the way is replaced by an object: laying "bag.3" = 5 over {"bag": 1} gives
  // {"bag": {"3": 5}}.
  if (!target.is_object()) target = Json::object();
  const std::size_t point = key.find('.');
  Json& member = target[std::string(key.substr(0, point))];
  if (point == std::string_view::npos) {
    WriteValue(value, JsonOut(member));
  } else {
    LayOver(member, key.substr(point + 1), value);
  }
}

}  // namespace

ServerPlant::ServerPlant(IDispatchServlet& dispatcher, std::string dbName)
    : _dispatchServlet(dispatcher), _dbName(std::move(dbName)) {}

void ServerPlant::AddDataCache(const std::string& key, std::string json) {
  if (_dispatchServlet.Logined()) _dataCache[key] = {std::move(json)};
}

void ServerPlant::Send() {
  // The first call starts the timer; later ones within the interval join it without prolonging it.
  if (std::exchange(_sending, true)) return;
  AppUtil::DelayCallBack().Add(DataSendIntervalTime, Bind(this, &ServerPlant::PushQueue));
}

void ServerPlant::Send(const std::string& key, std::string json) {
  AddDataCache(key, std::move(json));
  Send();
}

void ServerPlant::DequeueEnabled() {
  if (!_openDequeue) Dequeue();
}

std::string ServerPlant::GetRemoteData(const std::string& snapshot) const {
  JsonDocument merged(snapshot, _dbName);
  // Oldest first, so that the latest change of a key wins. The head counts too, as it stays queued
  // until it is accepted.
  for (const DataInfo& batch : _queueCache) {
    for (const auto& [key, value] : batch.data) LayOver(merged.Out().Raw(), key, value);
  }
  return merged.Dump();
}

void ServerPlant::PushQueue() {
  _sending = false;
  if (_dataCache.empty()) return;
  DataMerge();
  DequeueEnabled();
}

void ServerPlant::DataMerge() {
  // A posted head is closed, so that a retry sends the same content. With one batch that is
  // posted, 1 == 1 opens a second; with two, the changes join the second.
  const std::size_t closedBatches = _headIsPosted ? 1 : 0;
  if (_queueCache.size() == closedBatches) _queueCache.emplace_back();
  for (const auto& [key, value] : _dataCache) _queueCache.back().data[key] = value;
  _dataCache.clear();
}

void ServerPlant::Dequeue() {
  // After a logout the queue stays as it is, and a later DequeueEnabled resumes it.
  _openDequeue = !_queueCache.empty() && _dispatchServlet.Logined();
  if (!_openDequeue) return;
  _headIsPosted = true;
  _dispatchServlet.Post(_dbName, _queueCache.front(), Bind(this, &ServerPlant::OnPosted));
}

void ServerPlant::OnPosted(bool accepted) {
  if (!accepted) {
    // _openDequeue stays true during the wait, which keeps DequeueEnabled from posting the head a
    // second time.
    AppUtil::DelayCallBack().Add(kRetrySeconds, Bind(this, &ServerPlant::Dequeue));
    return;
  }
  _queueCache.pop_front();
  _headIsPosted = false;
  Dequeue();
}

}  // namespace shelvora
