/*
 * Builds HTTP requests whose end is first logged and then handed to the caller's callback. Post
 * and Get are Request with fixed settings. Nothing is sent here, so the caller has to send what it
 * gets back. When a request ends, LogEnd picks the log line by its state, and LogResponse splits
 * the finished ones by status.
 */
#include "data/center/upload/http_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace shelvora::HttpManager {
namespace {

void LogResponse(const HttpResponse& response) {
  if (response.IsSuccess()) {
    Log::Info("====HTTPMgr.Request finished Successfully");
  } else {
    Log::Warning(
        fmt::format("Request finished Successfully, but the server sent an error. Status Code: {0}-{1} Message: {2}",
                    response.status, response.message, response.body));
  }
}

// Only the Finished state reads the response, because value() needs one to be there; a request
// that ended in another way may have none.
void LogEnd(const HttpRequest& request) {
  switch (request.State()) {
    case HttpState::Finished:
      return LogResponse(request.Response().value());
    case HttpState::Aborted:
      return Log::Warning("Request Aborted!");
    case HttpState::ConnectionTimedOut:
      return Log::Error("Connection Timed Out!");
    case HttpState::TimedOut:
      return Log::Error("Processing the request Timed Out!");
    default:
      return Log::Error("Request Finished with Error! " +
                        (request.ErrorMessage().empty() ? "No Exception" : request.ErrorMessage()));
  }
}

}  // namespace

std::shared_ptr<HttpRequest> Request(std::string address, HttpMethod method, bool keepAlive, bool disableCache,
                                     const Finished& finished) {
  return HttpRequest::Create(
      {.method = method, .url = std::move(address), .keepAlive = keepAlive, .disableCache = disableCache},
      Unowned([finished](const HttpRequest& request) {
        LogEnd(request);
        // The pointer leads into the request's own response. A reply with status 404, say, is
        // logged with its body and still arrives here as null.
        finished(request, request.Succeeded() ? &*request.Response() : nullptr);
      }));
}

std::shared_ptr<HttpRequest> Post(std::string address, const Finished& finished) {
  return Request(std::move(address), HttpMethod::POST, false, true, finished);
}

std::shared_ptr<HttpRequest> Get(std::string address, const Finished& finished) {
  return Request(std::move(address), HttpMethod::GET, false, true, finished);
}

}  // namespace shelvora::HttpManager
