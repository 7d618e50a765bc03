// A real HTTP server on this machine, for tests of whatever uses the network.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace shelvora {

/// It answers on threads of its own, and with 404 at a path that it was told nothing of. What it was last
/// told for a path holds, for any method.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;
    /// The same for requests that came over one connection.
    int clientPort = 0;
  };

  LoopbackServer();
  ~LoopbackServer();

  /// The address of a path that starts with "/".
  std::string Url(const std::string& path = {}) const;

  void Serve(const std::string& path, std::string body, int status = 200);
  void Redirect(const std::string& path, std::string url);
  /// Takes requests and leaves them unanswered.
  void Stall(const std::string& path);
  /// Closes the connection in the middle of the answer.
  void Drop(const std::string& path);

  /// All that has arrived, in order.
  std::vector<Request> Requests() const;

 private:
  struct Implementation;
  std::unique_ptr<Implementation> _implementation;
};

/// Calls `step`, with short pauses for the network, until `done` holds. Fails the test when that takes ten seconds.
void PumpUntil(const std::function<bool()>& done, const std::function<void()>& step);

}  // namespace shelvora
