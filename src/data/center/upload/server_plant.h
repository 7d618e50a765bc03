// A record's upload queue: it gathers changes for a moment and posts them in batches, one at a time, until each
// has arrived. Without a login it keeps and sends nothing.
#pragma once

#include <deque>

#include "data/center/json_text.h"

namespace shelvora {

/// A reply of the server, or a batch of changes by their save keys.
struct DataInfo {
  using Data = OrderedMap<std::string, JsonText>;

  int code = 0;
  Data data;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, code, data); }
};

/// Carries the batches of all queues to the server.
class IDispatchServlet {
 public:
  virtual ~IDispatchServlet() = default;

  /// `done` hears, in a later frame, whether the server took the batch.
  virtual void Post(const std::string& dbName, const DataInfo& batch, Callback<void(bool)> done) = 0;
  virtual bool Logined() const = 0;
};

class ServerPlant : public Owner {
 public:
  /// Seconds for which changes are gathered into one batch.
  static constexpr float DataSendIntervalTime = 0.2f;

  ServerPlant(IDispatchServlet& dispatcher, std::string dbName);

  const std::string& DBName() const { return _dbName; }

  /// Keeps a changed value for the next batch, in place of an earlier one of the same key.
  void AddDataCache(const std::string& key, std::string json);
  /// Makes a batch of the kept values once the interval is over.
  void Send();
  void Send(const std::string& key, std::string json);
  /// Starts posting the queued batches, unless that is under way.
  void DequeueEnabled();
  /// The server's snapshot of the record, a JSON object, with the queued changes laid over it.
  std::string GetRemoteData(const std::string& snapshot) const;

 private:
  void PushQueue();
  void DataMerge();
  void Dequeue();
  void OnPosted(bool accepted);

  IDispatchServlet& _dispatchServlet;
  std::string _dbName;
  DataInfo::Data _dataCache;
  std::deque<DataInfo> _queueCache;  // oldest first
  bool _sending = false;             // the interval is running
  bool _openDequeue = false;         // a batch is in flight or waits for its retry
  bool _headIsPosted = false;        // the first batch has been posted, and so takes no more changes
};

}  // namespace shelvora
