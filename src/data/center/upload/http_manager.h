// The data centre's HTTP requests, with a log line for every way in which one can end.
#pragma once

#include "engine/net/http.h"

namespace shelvora::HttpManager {

/// Gets the response, or null after any failure, an error status included.
using Finished = Callback<void(const HttpRequest& request, const HttpResponse* response)>;

// Each makes an unsent request.
std::shared_ptr<HttpRequest> Request(std::string address, HttpMethod method, bool keepAlive, bool disableCache,
                                     const Finished& finished);
std::shared_ptr<HttpRequest> Post(std::string address, const Finished& finished);
std::shared_ptr<HttpRequest> Get(std::string address, const Finished& finished);

}  // namespace shelvora::HttpManager
