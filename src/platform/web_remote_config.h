#pragma once

#include <future>
#include <thread>

#include "platform/http.h"
#include "platform/remote_config.h"

namespace tarnwick {

/// Fetches one JSON object from a web address, on a thread of its own.
class WebRemoteConfig : public RemoteConfig {
 public:
  explicit WebRemoteConfig(http::Limits limits = {}) : limits_(limits) {}

  bool CheckDependencies() override { return http::IsAvailable(); }
  void Fetch(const std::string& address) override;
  std::optional<Fetched> Poll() override;

  static Fetched Interpret(const http::Reply& reply);

 private:
  http::Limits limits_;
  std::future<Fetched> outcome_;
  std::jthread thread_;
};

}  // namespace tarnwick
