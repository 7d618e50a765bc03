// The HTTP client. Transfers move on once a frame, and completions are reported on the main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/fields/enum_names.h"

namespace shelvora {

enum class HttpMethod { GET, HEAD, POST, PUT, DELETE, PATCH };
ENUM_NAMES(HttpMethod, GET, HEAD, POST, PUT, DELETE, PATCH)

enum class HttpState {
  Unsent,
  Running,
  /// The server has answered, with whatever status.
  Finished,
  Error,
  Aborted,
  ConnectionTimedOut,
  TimedOut
};
ENUM_NAMES(HttpState, Unsent, Running, Finished, Error, Aborted, ConnectionTimedOut, TimedOut)

struct HttpResponse {
  int status = 0;
  /// The words after the status, such as "Not Found".
  std::string message;
  std::string body;

  bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// Names and values, in order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// What is sent, and how. Only http and https are spoken, and certificates are checked.
struct HttpOptions {
  HttpMethod method = HttpMethod::GET;
  std::string url;
  HttpFields headers;
  /// Not sent with GET and HEAD.
  std::string body;
  /// When it has fields they are sent, URL-encoded, in place of `body`.
  HttpFields form;
  bool keepAlive = false;
  /// Asks caches on the way for a fresh answer. The client keeps none itself.
  bool disableCache = true;
  /// In real seconds. `timeout` is for the whole request.
  double connectTimeout = 20;
  double timeout = 60;
};

class HttpTransfer;

/// A request keeps itself alive while it runs. Once it has ended it can be sent again.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  using Completion = Callback<void(const HttpRequest&)>;

  /// An unsent request. `completed` is called once for each sending, never from within Send.
  static std::shared_ptr<HttpRequest> Create(HttpOptions options, Completion completed);
  ~HttpRequest();

  /// Changes count from the next Send.
  HttpOptions& Options() { return _options; }
  const HttpOptions& Options() const { return _options; }

  /// Does nothing while the request runs. `sender` is kept alive until the completion has been reported.
  void Send(std::shared_ptr<void> sender = nullptr);
  /// Holds up the frame until a running request has ended, and reports that before it returns.
  void Wait();
  /// Ends a running request, and reports that before it returns.
  void Abort();

  HttpState State() const { return _state; }
  /// Set in the state Finished.
  const std::optional<HttpResponse>& Response() const { return _response; }
  /// What went wrong, after an error or a time-out.
  const std::string& ErrorMessage() const { return _errorMessage; }
  bool Succeeded() const { return _response && _response->IsSuccess(); }

  // For the engine.
  static void PollAll();
  /// Drops the running requests without a word to their owners.
  static void DropAll();

 private:
  HttpRequest(HttpOptions options, Completion completed);
  void End(HttpState state);

  HttpOptions _options;
  Completion _completed;
  HttpState _state = HttpState::Unsent;
  std::optional<HttpResponse> _response;
  std::string _errorMessage;
  std::unique_ptr<HttpTransfer> _transfer;
  std::shared_ptr<void> _sender;
};

/// Percent-encodes all but letters, digits, "-._~" and the characters of `keep`.
std::string UrlEncode(std::string_view text, std::string_view keep = {});

}  // namespace shelvora
