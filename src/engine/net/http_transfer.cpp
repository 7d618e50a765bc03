/*
 * Carries out one sending on a libcurl easy handle, with all transfers sharing one multi handle on
 * which AdvanceAll moves them together. The constructor sets the handle up and adds it to the
 * multi handle; from then on libcurl calls OnHeader and OnBody with what arrives, and Finish
 * records the outcome. Nothing here calls the request's owner: the result waits in the transfer's
 * state until HttpRequest reads it.
 */
#include "engine/net/http_transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

namespace shelvora {
namespace {

constexpr long kMaxRedirects = 10;
/// Answers are held in memory, so one without end must not take it all.
constexpr std::size_t kMaxBodySize = 256 << 20;

CURLM* sharedMulti = nullptr;

/// Starts libcurl on first use: most runs send nothing.
CURLM* Multi() {
  if (!sharedMulti) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    sharedMulti = curl_multi_init();
  }
  return sharedMulti;
}

/// At least one, because to libcurl zero means for ever.
long Milliseconds(double seconds) { return static_cast<long>(std::clamp(seconds * 1000, 1.0, 1e9)); }

// Names and values are encoded before joining, so an "&" or "=" inside them cannot split a field:
// {"a", "1&2"} gives "a=1%262".
std::string EncodeForm(const HttpFields& form) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : form) fields.push_back(UrlEncode(name) + "=" + UrlEncode(value));
  return fmt::format("{}", fmt::join(fields, "&"));
}

/// "Not Found" from "HTTP/1.1 404 Not Found\r\n".
std::string_view StatusMessage(std::string_view line) {
  line = line.substr(0, line.find_first_of("\r\n"));
  // The search for the second space starts just after the first. "HTTP/2 404" has no second one
  // and gives an empty message.
  const std::size_t space = line.find(' ', line.find(' ') + 1);
  return space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
}

}  // namespace

HttpTransfer::HttpTransfer(const HttpOptions& options) {
  CURLM* const multi = Multi();
  _handle = curl_easy_init();
  curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
  curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
  SetConnection(options);
  SetMessage(options);
  // A refused header has already set the state to Error. Such a transfer is never started and
  // counts as ended from the beginning, so the next poll reports it like any other failure.
  if (_state == HttpState::Running && curl_multi_add_handle(multi, _handle) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

HttpTransfer::~HttpTransfer() {
  // The handle has to leave the multi handle before it is cleaned up, and the header list is freed
  // last because libcurl uses it without copying.
  curl_multi_remove_handle(sharedMulti, _handle);
  curl_easy_cleanup(_handle);
  curl_slist_free_all(_headers);
}

void HttpTransfer::SetConnection(const HttpOptions& options) {
  curl_easy_setopt(_handle, CURLOPT_URL, options.url.c_str());
  curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that starts on https may not be redirected down to http, while one that starts on
  // http may move up.
  curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, options.url.starts_with("http:") ? "http,https" : "https");
  curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(_handle, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeout));
  curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, Milliseconds(options.timeout));
  curl_easy_setopt(_handle, CURLOPT_FORBID_REUSE, options.keepAlive ? 0L : 1L);
  curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
  // Without this, breaking off waits for a slow name look-up, and the frame with it.
  curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
}

void HttpTransfer::SetMessage(const HttpOptions& options) {
  if (options.method == HttpMethod::HEAD) {
    curl_easy_setopt(_handle, CURLOPT_NOBODY, 1L);
  } else if (options.method != HttpMethod::GET) {
    // Kept in a member because CURLOPT_POSTFIELDS stores only the pointer, so the bytes must stay
    // in place while the transfer runs. The explicit size lets the body contain zero bytes.
    _body = options.form.empty() ? options.body : EncodeForm(options.form);
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body.size()));
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _body.data());
    if (options.method != HttpMethod::POST) {
      // CURLOPT_POSTFIELDS makes the request a POST; this replaces just the verb and still sends
      // the body.
      curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, EnumName(options.method).c_str());
    }
  }

  for (const auto& [name, value] : options.headers) AddHeader(name, value);
  if (!options.keepAlive) AddHeader("Connection", "close");
  if (options.disableCache) AddHeader("Cache-Control", "no-cache");
  // libcurl would call any body a form.
  const auto namesType = [](const auto& header) { return curl_strequal(header.first.c_str(), "Content-Type") != 0; };
  // A form keeps libcurl's own type, which is right for it, and a type named by the caller in any
  // letter case wins over this default.
  if (options.form.empty() && !_body.empty() && std::ranges::none_of(options.headers, namesType)) {
    AddHeader("Content-Type", "application/octet-stream");
  }
  curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
}

void HttpTransfer::AddHeader(const std::string& name, const std::string& value) {
  const std::string line = value.empty() ? name + ";" : name + ": " + value;  // libcurl's way to send an empty value
  if (line.find_first_of("\r\n") != std::string::npos) {
    _state = HttpState::Error;
    _errorMessage = "A header contains a line break";
    return;
  }
  _headers = curl_slist_append(_headers, line.c_str());
}

std::size_t HttpTransfer::OnHeader(char* bytes, std::size_t, std::size_t count, void* transfer) {
  const std::string_view line(bytes, count);
  // After a redirect a new status line arrives and overwrites the message, so the last answer's
  // words remain.
  if (line.starts_with("HTTP/")) static_cast<HttpTransfer*>(transfer)->_response.message = StatusMessage(line);
  return count;
}

std::size_t HttpTransfer::OnBody(char* bytes, std::size_t, std::size_t count, void* transfer) {
  std::string& body = static_cast<HttpTransfer*>(transfer)->_response.body;
  // Breaks the transfer off, which then ends in Error. The check comes before the append, so the
  // body never grows past the limit.
  if (body.size() + count > kMaxBodySize) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, count);
  return count;
}

void HttpTransfer::Finish(int curlResult) {
  // An answer with status 404 also arrives here as CURLE_OK, so it is Finished and not Error.
  if (curlResult == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    _state = HttpState::Finished;
    return;
  }
  _errorMessage = curl_easy_strerror(static_cast<CURLcode>(curlResult));
  _state = HttpState::Error;
  if (curlResult == CURLE_OPERATION_TIMEDOUT) {
    long bytesSent = 0;
    curl_easy_getinfo(_handle, CURLINFO_REQUEST_SIZE, &bytesSent);
    // If no request bytes went out, the time ran out before the connection was ready for use.
    _state = bytesSent == 0 ? HttpState::ConnectionTimedOut : HttpState::TimedOut;
  }
}

void HttpTransfer::Wait() const {
  constexpr int kLongestSleepMs = 100;
  while (_state == HttpState::Running) {
    // Returns early when a connection has something to do, so the limit only bounds one idle
    // sleep.
    curl_multi_poll(Multi(), nullptr, 0, kLongestSleepMs, nullptr);
    // This moves the other transfers too. Those that end here just record their state, and their
    // completions wait for a later PollAll.
    AdvanceAll();
  }
}

void HttpTransfer::AdvanceAll() {
  int count = 0;
  curl_multi_perform(Multi(), &count);
  // One call to perform can end several transfers, so the queue is read until it is empty. From
  // here on `count` holds the messages left, not the running transfers.
  while (const CURLMsg* const message = curl_multi_info_read(Multi(), &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
  }
}

void HttpTransfer::CloseConnections() {
  if (!sharedMulti) return;
  // Clearing the pointer lets the next Multi() start libcurl afresh.
  curl_multi_cleanup(std::exchange(sharedMulti, nullptr));
  curl_global_cleanup();
}

}  // namespace shelvora
