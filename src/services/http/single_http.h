// One HTTP request with a chainable builder, and how its outcome is told.
//
//     SingleHttp::CreatePost(url, Bind(this, &Shop::OnAnswer))->AddParameter("id", "7", true).Timeout(5).Send();
#pragma once

#include <any>

#include "engine/net/http.h"

namespace shelvora {

enum class RequestState { Success, Aborted, Fail };
ENUM_NAMES(RequestState, Success, Aborted, Fail)

struct ResultInfo {
  std::string Key;
  std::any Tag;
  RequestState State = RequestState::Fail;
  std::optional<HttpResponse> Response;
};

using ResultHandler = Callback<void(const ResultInfo&)>;

/// It keeps itself alive from Send until its result is delivered, and can then be sent again.
class SingleHttp : public Owner, public std::enable_shared_from_this<SingleHttp> {
 public:
  static std::shared_ptr<SingleHttp> CreateGet(std::string url, ResultHandler callback);
  static std::shared_ptr<SingleHttp> CreatePost(std::string url, ResultHandler callback);
  /// Unlike the other two, this also tells the server the game's version.
  static std::shared_ptr<SingleHttp> Create(HttpMethod method, std::string url, ResultHandler callback);

  SingleHttp& AddHeader(std::string name, std::string value);
  /// Sets the raw body.
  SingleHttp& AddParameter(std::string body);
  /// Adds a field to the form, which is only sent once a field is marked as the last.
  SingleHttp& AddParameter(std::string name, std::string value, bool isLastOne);
  SingleHttp& AddKey(std::string key);
  SingleHttp& AddTag(std::any tag);
  /// The time-out that a request manager enforces, in seconds of game time.
  SingleHttp& AddCustomTimeout(float seconds);
  SingleHttp& Timeout(double seconds);
  SingleHttp& ConnectTimeout(double seconds);
  SingleHttp& KeepAlive(bool keepAlive);
  SingleHttp& DisableCache(bool disable);

  SingleHttp& Send();
  /// Ends a running request; its callback hears `Aborted` before this returns.
  void ForceAbort();

  const std::string& Key() const { return _key; }
  const std::any& Tag() const { return _tag; }
  HttpMethod Type() const { return _request->Options().method; }
  float CustomTimeout() const { return _customTimeout; }
  bool IsRequesting() const { return _isRequesting; }
  HttpRequest& Request() { return *_request; }

 private:
  SingleHttp(HttpMethod method, std::string url, ResultHandler callback);
  static std::shared_ptr<SingleHttp> Make(HttpMethod method, std::string url, ResultHandler callback);
  void _OnFinished(const HttpRequest& request);

  std::string _key;
  std::any _tag;
  float _customTimeout = 100;
  bool _isKeepAlive = false;
  bool _disableCache = true;
  double _timeout = 60;
  double _connectTimeout = 20;
  bool _isRequesting = false;
  std::shared_ptr<HttpRequest> _request;
  HttpFields _encodedForm;
  ResultHandler _callback;
};

}  // namespace shelvora
