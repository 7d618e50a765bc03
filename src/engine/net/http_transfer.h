// One sending of a request, on libcurl.
#pragma once

#include "engine/net/http.h"

struct curl_slist;

namespace shelvora {

/// It starts when it is made and is broken off when it is destroyed.
class HttpTransfer {
 public:
  explicit HttpTransfer(const HttpOptions& options);
  HttpTransfer(const HttpTransfer&) = delete;
  ~HttpTransfer();

  HttpState State() const { return _state; }
  const std::string& ErrorMessage() const { return _errorMessage; }
  HttpResponse TakeResponse() { return std::move(_response); }
  /// Blocks until this transfer has ended.
  void Wait() const;

  /// Does for all transfers what can be done without waiting.
  static void AdvanceAll();
  /// Closes the connections that are kept alive. No transfer may exist.
  static void CloseConnections();

 private:
  static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* transfer);
  static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* transfer);

  void SetConnection(const HttpOptions& options);
  void SetMessage(const HttpOptions& options);
  void AddHeader(const std::string& name, const std::string& value);
  void Finish(int curlResult);

  void* _handle = nullptr;
  curl_slist* _headers = nullptr;
  std::string _body;
  HttpState _state = HttpState::Running;
  HttpResponse _response;
  std::string _errorMessage;
};

}  // namespace shelvora
