/*
 * Sends real requests to a server on the loopback address and steps the engine until they
 * complete. The tests compare what the server received, the state in which each request ended and
 * when its completion was called.
 */
#include "engine/net/http.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/engine/engine_test.h"
#include "support/engine/loopback_server.h"

namespace shelvora {
namespace {

class HttpTest : public EngineTest {
 protected:
  // Sends one request and steps until it is done. Along the way it checks that the completion is
  // not called from within Send, and that two more steps do not call it again.
  std::shared_ptr<HttpRequest> Run(HttpOptions options) {
    int completions = 0;
    const auto request = HttpRequest::Create(std::move(options), Unowned([&] { ++completions; }));
    request->Send();
    EXPECT_EQ(completions, 0);
    PumpUntil([&] { return completions > 0; }, [&] { Step(); });
    Step(2);
    EXPECT_EQ(completions, 1);
    return request;
  }

  LoopbackServer server;
};

TEST_F(HttpTest, SendsMethodHeadersAndBody) {
  // The length is given because the zero byte in the middle would otherwise end the string at "a".
  const std::string bytes("a\0b", 3);
  server.Serve("/", bytes);
  const std::string url = server.Url("/");
  EXPECT_EQ(Run({.method = HttpMethod::PUT, .url = url, .headers = {{"X-Id", "7"}}, .body = bytes})->Response()->body,
            bytes);
  Run({.method = HttpMethod::POST, .url = url, .form = {{"a b", "1&2"}, {"c", "é"}}, .keepAlive = true});
  Run({.url = url, .disableCache = false});

  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].method, "PUT");
  EXPECT_EQ(seen[0].body, bytes);
  EXPECT_EQ(seen[0].headers["X-Id"], "7");
  EXPECT_EQ(seen[0].headers["Cache-Control"], "no-cache");
  EXPECT_EQ(seen[1].body, "a%20b=1%262&c=%C3%A9");
  EXPECT_EQ(seen[1].headers["Content-Type"], "application/x-www-form-urlencoded");
  EXPECT_FALSE(seen[2].headers.contains("Cache-Control"));
  // The client's port tells connections apart: the first request did not ask to keep its own, so
  // the second opens a new one, which the third then reuses.
  EXPECT_NE(seen[1].clientPort, seen[0].clientPort);
  EXPECT_EQ(seen[2].clientPort, seen[1].clientPort);
}

TEST_F(HttpTest, TellsHowEachRequestEnded) {
  // The file really exists, so the file URLs below must fail because of their scheme and not
  // because nothing is there.
  data.Write("secret", "secret");
  const std::string file = "file://" + (data.Path() / "secret").string();
  server.Serve("/fine", "fine");
  server.Redirect("/moved", server.Url("/fine"));
  server.Redirect("/to-file", file);
  server.Stall("/stall");
  server.Drop("/drop");

  EXPECT_EQ(Run({.url = server.Url("/moved")})->Response()->body, "fine");
  // An error status is still an answer: the request has not succeeded, but its response can be
  // read.
  const auto missing = Run({.url = server.Url("/missing")});
  EXPECT_FALSE(missing->Succeeded());
  EXPECT_EQ(missing->Response()->status, 404);
  EXPECT_EQ(missing->Response()->message, "Not Found");
  EXPECT_EQ(Run({.url = server.Url("/stall"), .timeout = 0.5})->State(), HttpState::TimedOut);

  // These end without any response: a dropped connection, a file URL given directly or reached by
  // a redirect, an empty URL, and a header value whose line break would begin a second header.
  for (const HttpOptions& options :
       std::vector<HttpOptions>{{.url = server.Url("/drop")},
                                {.url = file},
                                {.url = server.Url("/to-file")},
                                {.url = ""},
                                {.url = server.Url("/fine"), .headers = {{"A", "\nB: 1"}}}}) {
    const auto request = Run(options);
    EXPECT_EQ(request->State(), HttpState::Error) << options.url;
    EXPECT_FALSE(request->Response() || request->ErrorMessage().empty()) << options.url;
  }
}

TEST_F(HttpTest, AHandshakeThatIsNeverAnsweredIsAConnectionTimeOut) {
  const int silent = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof(address);
  ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
  // The system completes TCP connections to a listening socket by itself, and as nobody accepts or
  // replies, the client is left waiting in the TLS handshake.
  ASSERT_EQ(listen(silent, 1), 0);
  // Binding to port 0 let the system choose one, so the address is read back to learn which.
  getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);

  const std::string url = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  EXPECT_EQ(Run({.url = url, .connectTimeout = 0.2})->State(), HttpState::ConnectionTimedOut);
  close(silent);
}

TEST_F(HttpTest, ACompletionMayAbortAnotherRequest) {
  std::vector<HttpState> states;
  const auto record = Unowned([&](const HttpRequest& request) { states.push_back(request.State()); });
  // Created first so that the other completion can abort it, but sent last so that the abort comes
  // before its own failure.
  const auto second = HttpRequest::Create({.url = "nothing:"}, record);
  HttpRequest::Create({.url = "nothing:"}, Unowned([&] { second->Abort(); }))->Send();
  second->Send();
  Step(3);
  // A single Aborted means that the request neither went on to report its own error nor completed
  // twice.
  EXPECT_THAT(states, testing::ElementsAre(HttpState::Aborted));
}

}  // namespace
}  // namespace shelvora
