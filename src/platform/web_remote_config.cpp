/*
 * Runs a web request on a thread of its own and turns the reply into a Fetched. Fetch starts the
 * request, Interpret sorts the reply into a result on that thread, and Poll hands the result over
 * without waiting. The future carries it from one thread to the other.
 */
#include "platform/web_remote_config.h"

#include <nlohmann/json.hpp>

namespace tarnwick {
namespace {

using Fetched = RemoteConfig::Fetched;

constexpr long kOk = 200, kTooManyRequests = 429;

Fetched Failure(std::string error) { return {.status = Fetched::Error, .error = std::move(error)}; }

std::string AsText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  // Spelling out a structure recurses as deep as its sender likes.
  return value.is_structured() ? value.type_name() : value.dump();
}

}  // namespace

Fetched WebRemoteConfig::Interpret(const http::Reply& reply) {
  if (reply.status == 0) return Failure(reply.error);
  if (reply.status == kTooManyRequests) {
    return {.status = Fetched::Throttled, .retryAfterSeconds = reply.retryAfterSeconds};
  }
  if (reply.status != kOk) return Failure("status " + std::to_string(reply.status));

  // With exceptions off, a malformed body gives a discarded value, which the object check below
  // turns into a failure.
  const auto json = nlohmann::json::parse(reply.body, nullptr, false);
  if (!json.is_object()) return Failure("the answer is not a JSON object");
  Fetched fetched{.status = Fetched::Success};
  for (const auto& [key, value] : json.items()) fetched.values[key] = AsText(value);
  return fetched;
}

void WebRemoteConfig::Fetch(const std::string& address) {
  std::packaged_task<Fetched(std::stop_token)> task(
      [address, limits = limits_](std::stop_token stop) {
        if (address.empty()) return Fetched{.status = Fetched::NoAddress};
        return Interpret(http::Get(address, limits, std::move(stop)));
      });
  // The future has to be taken before the task is moved into the thread.
  outcome_ = task.get_future();
  thread_ = std::jthread(std::move(task));
}

std::optional<Fetched> WebRemoteConfig::Poll() {
  const bool ended =
      outcome_.valid() && outcome_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  if (!ended) return std::nullopt;
  // get() leaves the future invalid, so a result is handed out once and later polls give nothing
  // until the next Fetch.
  return outcome_.get();
}

}  // namespace tarnwick
