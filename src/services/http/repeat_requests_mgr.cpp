/*
 * Keeps one SingleHttp for each key and sends it again after a result or time-out. IsRequestEnd
 * splits an entry's life into two phases, waiting for a result and waiting out the interval, and
 * Duration counts the seconds of the current one. Check first ends the requests that took too
 * long, then sends those whose interval is over.
 */
#include "services/http/repeat_requests_mgr.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"

namespace shelvora {

REGISTER_COMPONENT(RepeatRequestsMgr);

std::shared_ptr<SingleHttp> RepeatRequestsMgr::Create(const std::string& key, HttpMethod method, std::string url,
                                                      ResultHandler callback, float intervalSeconds) {
  if (key.empty()) return nullptr;
  RepeatHttpInfo& entry = _entries[key];
  if (!entry.Http) {
    entry.Http = SingleHttp::Create(method, std::move(url), Bind(this, &RepeatRequestsMgr::OnResult));
    entry.Http->AddKey(key);
  }
  if (entry.Http->Type() == method) {
    entry.ResultCallback = std::move(callback);
    // An interval of 0.2 is raised to 1, while 2.5 is kept and met at the third check, when
    // Duration reaches 3.
    entry.RepeatRequestInterval = std::max(CheckTimeInterval, intervalSeconds);
  }
  return entry.Http;
}

void RepeatRequestsMgr::Abort(const std::string& key) {
  const std::shared_ptr<SingleHttp> http = GetHttp(key);
  // Erased before the abort, so that OnResult finds no entry and the callback hears nothing.
  _entries.erase(key);
  if (http) http->ForceAbort();
}

std::shared_ptr<SingleHttp> RepeatRequestsMgr::GetHttp(const std::string& key) const {
  return _entries.contains(key) ? _entries.at(key).Http : nullptr;
}

void RepeatRequestsMgr::Check() {
  // The second is counted once for all, so that a time-out's own second is no part of the interval after it.
  for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) entry.value().Duration += CheckTimeInterval;
  CheckCustomTimeout();
  CheckRepeat();
}

void RepeatRequestsMgr::CheckCustomTimeout() {
  const auto entries = _entries.values_container();  // a callback may abort and create requests
  for (const auto& [key, asItWas] : entries | std::views::reverse) {
    const std::shared_ptr<SingleHttp>& http = asItWas.Http;
    // The copy may be out of date: a request that an earlier callback removed or replaced is
    // skipped.
    if (GetHttp(key) != http) continue;
    RepeatHttpInfo& entry = _entries.at(key);
    if (entry.IsRequestEnd || entry.Duration < http->CustomTimeout()) continue;
    // Set before ForceAbort, so that OnResult knows the Aborted result as this time-out's and does
    // not report it a second time.
    entry.IsRequestEnd = true;
    entry.Duration = 0;
    Errors::Guard("after a request's time-out", [&] {
      entry.ResultCallback({http->Key(), http->Tag(), RequestState::Fail});
    });
    http->ForceAbort();
  }
}

void RepeatRequestsMgr::CheckRepeat() {
  for (auto position = _entries.begin(); position != _entries.end(); ++position) {
    RepeatHttpInfo& entry = position.value();
    if (!entry.IsRequestEnd || entry.Duration < entry.RepeatRequestInterval) continue;
    entry.IsRequestEnd = false;
    entry.Duration = 0;
    entry.Http->Send();
  }
}

void RepeatRequestsMgr::OnResult(const ResultInfo& result) {
  if (!_entries.contains(result.Key)) return;
  RepeatHttpInfo& entry = _entries.at(result.Key);
  // An abort that arrives while the result is still awaited is no time-out, and does reach the
  // callback.
  const bool isAbortAfterTimeout = entry.IsRequestEnd && result.State == RequestState::Aborted;
  if (isAbortAfterTimeout) return;
  entry.IsRequestEnd = true;
  entry.Duration = 0;
  entry.ResultCallback(result);
}

}  // namespace shelvora
