/*
 * Gives each sending of a request its own HttpTransfer and lists the request in `running`, which
 * keeps it alive meanwhile. PollAll advances the transfers once and passes the ended ones to End;
 * Wait and Abort go through End too, so results and completions are handled in one place. DropAll
 * goes around it and reports nothing.
 */
#include "engine/net/http.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/net/http_transfer.h"

namespace shelvora {
namespace {

/// In the order of sending.
std::vector<std::shared_ptr<HttpRequest>> running;

}  // namespace

HttpRequest::HttpRequest(HttpOptions options, Completion completed)
    : _options(std::move(options)), _completed(std::move(completed)) {}

HttpRequest::~HttpRequest() = default;

std::shared_ptr<HttpRequest> HttpRequest::Create(HttpOptions options, Completion completed) {
  return std::shared_ptr<HttpRequest>(new HttpRequest(std::move(options), std::move(completed)));
}

void HttpRequest::Send(std::shared_ptr<void> sender) {
  if (_transfer) return;
  _sender = std::move(sender);
  _transfer = std::make_unique<HttpTransfer>(_options);
  _state = HttpState::Running;
  _response.reset();
  _errorMessage.clear();
  running.push_back(shared_from_this());
}

void HttpRequest::Wait() {
  if (!_transfer) return;
  _transfer->Wait();
  End(_transfer->State());
}

void HttpRequest::Abort() {
  if (_transfer) End(HttpState::Aborted);
}

void HttpRequest::End(HttpState state) {
  // Erasing the request from `running` may drop the last other reference, so this one keeps it
  // alive to the end of the method.
  const std::shared_ptr<HttpRequest> self = shared_from_this();
  const std::shared_ptr<void> sender = std::move(_sender);
  if (state == HttpState::Finished) _response = _transfer->TakeResponse();
  _errorMessage = _transfer->ErrorMessage();
  _state = state;
  _transfer.reset();
  std::erase(running, self);
  // Comes last: with the transfer gone and the list entry erased, the completion can call Send on
  // this same request.
  Errors::Guard("after a request", [&] { _completed(*this); });
}

void HttpRequest::PollAll() {
  if (running.empty()) return;
  HttpTransfer::AdvanceAll();
  // A completion may send and abort requests, so this walks a copy.
  for (const std::shared_ptr<HttpRequest>& request : std::vector(running)) {
    const HttpTransfer* const transfer = request->_transfer.get();
    // The transfer is null when an earlier completion in this walk has already ended the request.
    if (transfer && transfer->State() != HttpState::Running) request->End(transfer->State());
  }
}

void HttpRequest::DropAll() {
  for (const std::shared_ptr<HttpRequest>& request : std::exchange(running, {})) {
    request->_transfer.reset();
    request->_sender.reset();
    request->_state = HttpState::Aborted;
  }
  // The loop has destroyed the running transfers first, as this call requires.
  HttpTransfer::CloseConnections();
}

std::string UrlEncode(std::string_view text, std::string_view keep) {
  constexpr std::string_view kUnreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
  std::string encoded;
  for (const char c : text) {
    if (kUnreserved.find(c) != std::string_view::npos || keep.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // Without the cast, a byte above 7F would be negative where char is signed; the byte C3
      // becomes "%C3".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace shelvora
