// The managers of requests that are answered once. Create sends nothing: the caller sends what it returns.
// A request's CustomTimeout counts from its creation, sent or not.
#pragma once

#include "engine/core/ordered_map.h"
#include "services/http/request_base.h"
#include "services/http/single_http.h"

namespace shelvora {

/// Requests by key, each kept until its result or its time-out has reached its callback.
class PendingRequests : public Owner {
 public:
  struct HttpInfo {
    std::shared_ptr<SingleHttp> Http;
    ResultHandler ResultCallback;
  };

  std::shared_ptr<SingleHttp> Add(const std::string& key, HttpMethod method, std::string url, ResultHandler callback);
  /// Good until the next change; null for an unknown key.
  HttpInfo* Find(const std::string& key);
  void Abort(const std::string& key);
  /// Takes a second off every request's time-out, the latest request first.
  void CountDown();

 private:
  void OnResult(const ResultInfo& result);
  bool Holds(const std::string& key, const std::shared_ptr<SingleHttp>& http);

  OrderedMap<std::string, HttpInfo> _entries;
};

/// At most one request for each key.
class OnlyRequestsMgr : public RequestBase<OnlyRequestsMgr> {
 public:
  /// Null for an empty key. A known key gives its request as it is, and takes the new callback if the method
  /// is the same.
  std::shared_ptr<SingleHttp> Create(const std::string& key, HttpMethod method, std::string url,
                                     ResultHandler callback);
  /// The callback hears nothing of it.
  void Abort(const std::string& key) { _requests.Abort(key); }
  std::shared_ptr<SingleHttp> GetHttp(const std::string& key);

 private:
  void CheckCustomTimeout() override { _requests.CountDown(); }

  PendingRequests _requests;
};

/// Any number of requests, keyed "1", "2" and so on.
class OrdinaryRequestsMgr : public RequestBase<OrdinaryRequestsMgr> {
 public:
  std::shared_ptr<SingleHttp> Create(HttpMethod method, std::string url, ResultHandler callback);

 private:
  void CheckCustomTimeout() override { _requests.CountDown(); }

  PendingRequests _requests;
  int _number = 0;
};

}  // namespace shelvora
