#pragma once

#include <chrono>
#include <stop_token>
#include <string>

namespace tarnwick::http {

struct Limits {
  std::chrono::milliseconds time{10'000};
  size_t bytes = size_t{64} * 1024;
};

struct Reply {
  /// 0 if no whole answer came; `error` then says why.
  long status = 0;
  std::string body, error;
  long retryAfterSeconds = 0;
};

/// Where a redirect from `address` may lead, as curl names protocols: an https address only ever
/// reaches https.
std::string RedirectProtocols(const std::string& address);

/// Whether this machine can make requests at all. Ask on the main thread before the first `Get`.
bool IsAvailable();

/// Blocks until it is answered, a limit is passed or `stop` is requested.
Reply Get(const std::string& address, const Limits& limits = {}, std::stop_token stop = {});

}  // namespace tarnwick::http
