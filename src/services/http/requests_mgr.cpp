/*
 * Tracks requests that are answered once, from creation until their callback has run.
 * PendingRequests makes its own OnResult the callback of each SingleHttp and keeps the caller's
 * callback in a table by key. Results arrive through OnResult and time-outs through CountDown, and
 * both run the callback under Errors::Guard before they drop the entry. OnlyRequestsMgr looks a
 * key up before adding it, while OrdinaryRequestsMgr counts up to a new one.
 */
#include "services/http/requests_mgr.h"

#include <ranges>

#include "engine/core/log.h"

namespace shelvora {

REGISTER_COMPONENT(OnlyRequestsMgr);
REGISTER_COMPONENT(OrdinaryRequestsMgr);

std::shared_ptr<SingleHttp> PendingRequests::Add(const std::string& key, HttpMethod method, std::string url,
                                                 ResultHandler callback) {
  std::shared_ptr<SingleHttp> http = SingleHttp::Create(method, std::move(url), Bind(this, &PendingRequests::OnResult));
  http->AddKey(key);
  // Replaces an entry under the same key without aborting its request, so callers must pass a key
  // that is not in the table.
  _entries[key] = {http, std::move(callback)};
  return http;
}

PendingRequests::HttpInfo* PendingRequests::Find(const std::string& key) {
  return _entries.contains(key) ? &_entries.at(key) : nullptr;
}

void PendingRequests::Abort(const std::string& key) {
  if (!_entries.contains(key)) return;
  const std::shared_ptr<SingleHttp> http = _entries.at(key).Http;
  // Erased first, so that OnResult ignores the Aborted result; the local pointer keeps the request
  // alive for the abort.
  _entries.erase(key);
  http->ForceAbort();
}

// A callback may abort and create requests, so after each one the table is asked again.

void PendingRequests::CountDown() {
  const auto entries = _entries.values_container();
  for (const auto& [key, entry] : entries | std::views::reverse) {
    if (!Holds(key, entry.Http)) continue;
    SingleHttp& http = *entry.Http;
    // The request's own time-out serves as the counter: 2.5 becomes 1.5, 0.5 and then -0.5, which
    // ends it at the third check.
    http.AddCustomTimeout(http.CustomTimeout() - 1);
    if (http.CustomTimeout() > 0) continue;
    // Read from the table, not from the snapshot, because an earlier callback in this pass may
    // have replaced it through Create.
    const ResultHandler callback = _entries.at(key).ResultCallback;
    Errors::Guard("after a request's time-out", [&] { callback({http.Key(), http.Tag(), RequestState::Fail}); });
    if (Holds(key, entry.Http)) Abort(key);
  }
}

void PendingRequests::OnResult(const ResultInfo& result) {
  if (!_entries.contains(result.Key)) return;
  // A copy, because the callback may remove its own entry while it runs.
  const HttpInfo entry = _entries.at(result.Key);
  Errors::Guard("after a request", [&] { entry.ResultCallback(result); });
  // A request that its callback has sent again is still owed a result.
  if (Holds(result.Key, entry.Http) && !entry.Http->IsRequesting()) _entries.erase(result.Key);
}

bool PendingRequests::Holds(const std::string& key, const std::shared_ptr<SingleHttp>& http) {
  const HttpInfo* const entry = Find(key);
  // The pointer is compared as well as the key, so a new request under an old key is not taken for
  // the old one.
  return entry && entry->Http == http;
}

std::shared_ptr<SingleHttp> OnlyRequestsMgr::Create(const std::string& key, HttpMethod method, std::string url,
                                                    ResultHandler callback) {
  if (key.empty()) return nullptr;
  PendingRequests::HttpInfo* const known = _requests.Find(key);
  if (!known) return _requests.Add(key, method, std::move(url), std::move(callback));
  if (known->Http->Type() == method) known->ResultCallback = std::move(callback);
  return known->Http;
}

std::shared_ptr<SingleHttp> OnlyRequestsMgr::GetHttp(const std::string& key) {
  const PendingRequests::HttpInfo* const entry = _requests.Find(key);
  return entry ? entry->Http : nullptr;
}

std::shared_ptr<SingleHttp> OrdinaryRequestsMgr::Create(HttpMethod method, std::string url, ResultHandler callback) {
  return _requests.Add(std::to_string(++_number), method, std::move(url), std::move(callback));
}

}  // namespace shelvora
