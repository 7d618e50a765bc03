// The manager of requests that are sent again and again.
#pragma once

#include "engine/core/ordered_map.h"
#include "services/http/request_base.h"
#include "services/http/single_http.h"

namespace shelvora {

/// The caller sends a request the first time. It is sent again one interval, counted in whole seconds, after
/// each result or time-out, and each of those reaches the callback until Abort.
class RepeatRequestsMgr : public RequestBase<RepeatRequestsMgr> {
 public:
  /// Null for an empty key. A known key gives its request as it is, and takes the new callback and interval
  /// if the method is the same. The interval is at least a second.
  std::shared_ptr<SingleHttp> Create(const std::string& key, HttpMethod method, std::string url, ResultHandler callback,
                                     float intervalSeconds);
  void Abort(const std::string& key);
  std::shared_ptr<SingleHttp> GetHttp(const std::string& key) const;

 private:
  struct RepeatHttpInfo {
    std::shared_ptr<SingleHttp> Http;
    ResultHandler ResultCallback;
    /// Seconds spent waiting: for the result, or for the next sending once the request has ended.
    float Duration = 0;
    bool IsRequestEnd = false;
    float RepeatRequestInterval = 1;
  };

  void Check() override;
  void CheckCustomTimeout() override;
  void CheckRepeat();
  void OnResult(const ResultInfo& result);

  OrderedMap<std::string, RepeatHttpInfo> _entries;
};

}  // namespace shelvora
