/*
 * Runs an HTTP server on a background thread and answers requests from a table of functions keyed
 * by path. Tests fill that table and read the request log while server threads use both, so one
 * mutex guards them. The constructor returns once the server is running, and the destructor
 * releases stalled requests before it stops the server and joins the thread.
 */
#include "support/engine/loopback_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace shelvora {

using namespace std::chrono_literals;

struct LoopbackServer::Implementation {
  using Answer = std::function<void(httplib::Response&)>;

  void SetAnswer(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex);
    answers[path] = std::move(answer);
  }

  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({request.method,
                        request.path,
                        {request.headers.begin(), request.headers.end()},
                        request.body,
                        request.remote_port});
    // A copy, so the answer can run unlocked even if a test replaces it meanwhile. An unknown path
    // yields an empty function, and the 404 below stands.
    const Answer answer = answers[request.path];
    // The answer made by Stall locks this same mutex, so calling it with the lock held would
    // deadlock.
    lock.unlock();
    response.status = 404;
    if (answer) answer(response);
  }

  httplib::Server server;
  int port = 0;
  std::thread listener;

  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::vector<Request> requests;
  bool closing = false;
  std::condition_variable closed;
};

LoopbackServer::LoopbackServer() : _implementation(std::make_unique<Implementation>()) {
  // Clients that heed this variable then connect directly even where a proxy is configured. The 1
  // overwrites a value already set.
  setenv("no_proxy", "127.0.0.1", 1);
  httplib::Server& server = _implementation->server;
  const httplib::Server::Handler handle = std::bind_front(&Implementation::Handle, _implementation.get());
  server.Get(".*", handle).Post(".*", handle).Put(".*", handle).Patch(".*", handle).Delete(".*", handle);
  server.set_keep_alive_timeout(1);
  // The system picks a free port, so servers of tests that run side by side do not collide. A
  // negative result means that none could be bound.
  _implementation->port = server.bind_to_any_port("127.0.0.1");
  if (_implementation->port < 0) throw std::runtime_error("no port for the loopback server");
  _implementation->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(1ms);  // until then it could not be stopped
}

LoopbackServer::~LoopbackServer() {
  {
    const std::scoped_lock lock(_implementation->mutex);
    // Set under the mutex, so a stalled request cannot miss the change between testing the flag
    // and starting to wait.
    _implementation->closing = true;
  }
  _implementation->closed.notify_all();
  _implementation->server.stop();
  // The handlers use the implementation through a plain pointer, so the thread must end before
  // that is freed.
  _implementation->listener.join();
}

// Without an argument the address has no trailing slash, so a path that starts with one can be
// appended.
std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_implementation->port) + path;
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
  _implementation->SetAnswer(path, [body = std::move(body), status](httplib::Response& response) {
    response.status = status;
    response.set_content(body, "application/octet-stream");
  });
}

void LoopbackServer::Redirect(const std::string& path, std::string url) {
  _implementation->SetAnswer(path, [url = std::move(url)](httplib::Response& response) { response.set_redirect(url); });
}

void LoopbackServer::Stall(const std::string& path) {
  _implementation->SetAnswer(path, [&self = *_implementation](httplib::Response&) {
    std::unique_lock lock(self.mutex);
    // The condition guards against spurious wakeups and lets a request that arrives during closing
    // pass at once.
    self.closed.wait(lock, [&] { return self.closing; });
  });
}

void LoopbackServer::Drop(const std::string& path) {
  _implementation->SetAnswer(path, [](httplib::Response& response) {
    response.status = 200;
    // Eight bytes are announced, four are written, and false then breaks off the transfer. The
    // client sees status 200 and an incomplete body.
    response.set_content_provider(8, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write("half", 4);
      return false;
    });
  });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(_implementation->mutex);
  return _implementation->requests;
}

// The assertion returns from this function only, so after a timeout the calling test goes on,
// already marked as failed.
void PumpUntil(const std::function<bool()>& done, const std::function<void()>& step) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "waited in vain for the network";
    step();
    std::this_thread::sleep_for(1ms);
  }
}

}  // namespace shelvora
