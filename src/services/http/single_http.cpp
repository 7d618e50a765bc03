/*
 * Wraps one HttpRequest in chained setters and reports its end to a ResultHandler, along with the
 * key and tag. Headers, body and form go straight into the request's options, while the time-outs,
 * keep-alive and cache settings wait in members until Send copies them. Send sets _isRequesting
 * and _OnFinished clears it; the flag decides whether ForceAbort acts and whether an end is
 * reported.
 */
#include "services/http/single_http.h"

#include "engine/application.h"

namespace shelvora {
namespace {

RequestState OutcomeOf(const HttpRequest& request) {
  if (request.Succeeded()) return RequestState::Success;
  // Any end that is neither a success nor an abort counts as Fail.
  return request.State() == HttpState::Aborted ? RequestState::Aborted : RequestState::Fail;
}

}  // namespace

SingleHttp::SingleHttp(HttpMethod method, std::string url, ResultHandler callback)
    : _request(HttpRequest::Create({.method = method, .url = std::move(url)}, Bind(this, &SingleHttp::_OnFinished))),
      _callback(std::move(callback)) {}

std::shared_ptr<SingleHttp> SingleHttp::Make(HttpMethod method, std::string url, ResultHandler callback) {
  // The object must belong to a shared_ptr from the start, because Send calls shared_from_this.
  return std::shared_ptr<SingleHttp>(new SingleHttp(method, std::move(url), std::move(callback)));
}

std::shared_ptr<SingleHttp> SingleHttp::CreateGet(std::string url, ResultHandler callback) {
  return Make(HttpMethod::GET, std::move(url), std::move(callback));
}

std::shared_ptr<SingleHttp> SingleHttp::CreatePost(std::string url, ResultHandler callback) {
  return Make(HttpMethod::POST, std::move(url), std::move(callback));
}

std::shared_ptr<SingleHttp> SingleHttp::Create(HttpMethod method, std::string url, ResultHandler callback) {
  std::shared_ptr<SingleHttp> http = Make(method, std::move(url), std::move(callback));
  // CreateGet and CreatePost go directly to Make, so their requests lack this header.
  http->AddHeader("client-version", Application::Version());
  return http;
}

SingleHttp& SingleHttp::AddHeader(std::string name, std::string value) {
  _request->Options().headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

SingleHttp& SingleHttp::AddParameter(std::string body) {
  _request->Options().body = std::move(body);
  return *this;
}

SingleHttp& SingleHttp::AddParameter(std::string name, std::string value, bool isLastOne) {
  _encodedForm.emplace_back(std::move(name), std::move(value));
  // Pairs only gather until the last one: a=1, then b=2 with isLastOne, puts both in the form. The
  // list is not cleared, so a later last pair sends the earlier ones too.
  if (isLastOne) _request->Options().form = _encodedForm;
  return *this;
}

SingleHttp& SingleHttp::AddKey(std::string key) {
  _key = std::move(key);
  return *this;
}

SingleHttp& SingleHttp::AddTag(std::any tag) {
  _tag = std::move(tag);
  return *this;
}

// Never reaches the request's options. The request managers read this value and do the counting
// themselves.
SingleHttp& SingleHttp::AddCustomTimeout(float seconds) {
  _customTimeout = seconds;
  return *this;
}

SingleHttp& SingleHttp::Timeout(double seconds) {
  _timeout = seconds;
  return *this;
}

SingleHttp& SingleHttp::ConnectTimeout(double seconds) {
  _connectTimeout = seconds;
  return *this;
}

SingleHttp& SingleHttp::KeepAlive(bool keepAlive) {
  _isKeepAlive = keepAlive;
  return *this;
}

SingleHttp& SingleHttp::DisableCache(bool disable) {
  _disableCache = disable;
  return *this;
}

SingleHttp& SingleHttp::Send() {
  _isRequesting = true;
  HttpOptions& options = _request->Options();
  // Copied at each sending, so a setting changed between two sendings applies to the second.
  options.keepAlive = _isKeepAlive;
  options.disableCache = _disableCache;
  options.timeout = _timeout;
  options.connectTimeout = _connectTimeout;
  _request->Send(shared_from_this());
  return *this;
}

void SingleHttp::ForceAbort() {
  if (_isRequesting) _request->Abort();
}

void SingleHttp::_OnFinished(const HttpRequest& request) {
  // Cleared before the callback runs, so a callback that calls Send again leaves the flag set for
  // the new sending.
  if (!std::exchange(_isRequesting, false)) return;
  _callback({_key, _tag, OutcomeOf(request), request.Response()});
}

}  // namespace shelvora
