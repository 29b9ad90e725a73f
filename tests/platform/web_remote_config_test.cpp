/*
 * Runs the web-backed RemoteConfig against a small socket server and checks what each kind of
 * answer turns into: values, an error text, throttling or a missing address. Server listens on the
 * loopback and answers one connection from its own thread, while FetchFrom starts a fetch and
 * polls on the test's thread until there is a result. The destructor of Server joins that thread,
 * so a server has to outlive the fetch that talks to it.
 */
#include "platform/web_remote_config.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/http.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using Fetched = RemoteConfig::Fetched;

/// Answers one request on the loopback. With nothing to say, it leaves the caller waiting.
class Server {
 public:
  explicit Server(std::string answer) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays zero, so bind picks a free one, and getsockname below writes it back for the
    // address.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    EXPECT_EQ(bind(listener_, generic, size), 0);
    listen(listener_, 1);
    getsockname(listener_, generic, &size);
    address = fmt::format("http://127.0.0.1:{}/config.json", ntohs(place.sin_port));
    // The thread gets its own copy of the answer, since the parameter ends with the constructor.
    // The socket already listens, so a caller who comes before accept waits in the queue. Without
    // a thread the connection still opens, but no byte comes back.
    if (!answer.empty()) thread_ = std::thread([this, answer] { Serve(answer); });
  }
  ~Server() {
    // Wakes a thread that still waits in accept, which then returns; otherwise join could hang
    // when nobody called. The descriptor is closed after the join, so the thread cannot meet a
    // reused number.
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(listener_);
  }

  std::string address;

 private:
  void Serve(const std::string& answer) const {
    const int caller = accept(listener_, nullptr, nullptr);
    if (caller < 0) return;
    char request[4096];
    // Read first, because closing a socket with unread input can reset the connection and lose the
    // answer.
    recv(caller, request, sizeof request, 0);
    // If the caller has hung up, the flag turns a SIGPIPE, which would end the test process, into
    // an error.
    send(caller, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(caller);
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::thread thread_;
};

// Gives no length, so the body ends where the server closes the connection.
std::string Ok(const std::string& body) { return "HTTP/1.0 200 OK\r\n\r\n" + body; }

Fetched FetchFrom(const std::string& address, http::Limits limits = {}) {
  WebRemoteConfig config(limits);
  EXPECT_TRUE(config.CheckDependencies());
  config.Fetch(address);
  for (;; std::this_thread::sleep_for(1ms)) {
    if (const auto fetched = config.Poll()) return *fetched;
  }
}

TEST(WebRemoteConfig, ReadsEveryValueAsText) {
  // Nested 30,000 deep, which would strain code that recurses once a level. Its 60,000 characters
  // must still pass, while the 70,000 below are too long.
  const std::string deep = std::string(30'000, '[') + std::string(30'000, ']');
  const Server server(Ok(R"({"list": "3, 15", "number": 5, "deep": )" + deep + "}"));
  const Fetched fetched = FetchFrom(server.address);
  EXPECT_EQ(fetched.status, Fetched::Success);
  EXPECT_EQ(fetched.values,
            (RemoteConfig::Values{{"list", "3, 15"}, {"number", "5"}, {"deep", "array"}}));
}

TEST(WebRemoteConfig, SaysWhyAnAnswerIsUseless) {
  const std::pair<std::string, std::string> cases[] = {
      {Ok("<html>"), "not a JSON object"},
      {Ok("[1, 2]"), "not a JSON object"},
      {Ok("{\"a\": \"" + std::string(70'000, 'x') + "\"}"), "too long"},
      {"HTTP/1.0 404 Not Found\r\n\r\n{}", "status 404"},
      {"HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\n{}", "partial"},
      {"HTTP/1.0 302 Found\r\nLocation: file:///dev/null\r\n\r\n", "protocol"},
  };
  for (const auto& [answer, reason] : cases) {
    // The temporary server lives to the end of the full expression, so it outlasts the fetch.
    const Fetched fetched = FetchFrom(Server(answer).address);
    EXPECT_EQ(fetched.status, Fetched::Error) << reason;
    EXPECT_NE(fetched.error.find(reason), std::string::npos) << fetched.error;
  }
}

TEST(WebRemoteConfig, FollowsARedirectButNeverDownFromHttps) {
  const Server target(Ok(R"({"a": "1"})"));
  const Server hop("HTTP/1.0 302 Found\r\nLocation: " + target.address + "\r\n\r\n");
  EXPECT_EQ(FetchFrom(hop.address).values, (RemoteConfig::Values{{"a", "1"}}));

  const std::pair<std::string, std::string> cases[] = {
      {"https://example.org/a", "https"}, {"HTTPS://example.org/a", "https"},
      {"https:/example.org/a", "https"},  {"http://example.org/a", "http,https"},
      {"example.org/a", "http,https"},    {"", "http,https"},
  };
  for (const auto& [address, protocols] : cases) {
    EXPECT_EQ(http::RedirectProtocols(address), protocols) << address;
  }
}

TEST(WebRemoteConfig, TellsThrottlingAndNoAddressFromErrors) {
  const Fetched fetched = FetchFrom(Server("HTTP/1.0 429 Slow\r\nRetry-After: 90\r\n\r\n").address);
  EXPECT_EQ(fetched.status, Fetched::Throttled);
  EXPECT_EQ(fetched.retryAfterSeconds, 90);
  EXPECT_EQ(FetchFrom("").status, Fetched::NoAddress);
}

TEST(WebRemoteConfig, ASilentServerTimesOutAndHoldsUpNeitherFrameNorExit) {
  const Server silent("");
  EXPECT_EQ(FetchFrom(silent.address, {.time = 50ms}).error, "Timeout was reached");

  const auto start = std::chrono::steady_clock::now();
  {
    // Leaving the scope destroys the config with its request still open. Its own limit is 60
    // seconds, so finishing within 10 shows that the destructor does not wait for the answer.
    WebRemoteConfig config({.time = 60s});
    config.Fetch(silent.address);
    EXPECT_FALSE(config.Poll());
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
}  // namespace tarnwick
