/*
 * Makes one blocking GET request through curl and returns either a reply or the reason there is
 * none. Transfer carries the size limit, the stop token and the growing body to the two callbacks,
 * which can end the request early.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace tarnwick::http {
namespace {

constexpr long kMostRedirects = 3;
/// The server may name any number, and callers add it to the time.
constexpr curl_off_t kLongestRetrySeconds = curl_off_t{365} * 24 * 60 * 60;

struct Transfer {
  size_t room;
  std::stop_token stop;
  std::string body;
};

// Returning less than was offered makes curl stop with CURLE_WRITE_ERROR, which Get reports as too
// long. With room for 65536 bytes and 60000 held, a piece of 5536 still fits and one of 5537 does
// not.
size_t Receive(char* data, size_t, size_t size, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  if (transfer.body.size() + size > transfer.room) return 0;
  transfer.body.append(data, size);
  return size;
}

// Any result but 0 makes curl give up the transfer.
int IsAbandoned(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(context)->stop.stop_requested();
}

}  // namespace

std::string RedirectProtocols(const std::string& address) {
  // curl reads the scheme as it will when it connects, whatever the case or the slashes.
  const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
  // Stays null if a step below fails; the order of the tests keeps string_view from reading it
  // then, and curl_free accepts null.
  char* scheme = nullptr;
  const bool secure =
      url &&
      curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_GUESS_SCHEME) == CURLUE_OK &&
      curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      std::string_view(scheme) == "https";
  curl_free(scheme);
  return secure ? "https" : "http,https";
}

bool IsAvailable() {
  // Being static, it is initialized once, and later calls return the first result.
  static const bool available = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return available;
}

Reply Get(const std::string& address, const Limits& limits, std::stop_token stop) {
  const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
  CURL* curl = owner.get();
  if (!curl) return {.error = "no request can be made"};

  Transfer transfer{limits.bytes, std::move(stop)};
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // The temporary string may go at once, because curl copies its string options.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(address).c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Quitting must not wait for a name server.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Progress calls are off by default; without this line IsAbandoned would not run and a stop
  // request would go unnoticed.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, IsAbandoned);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

  const CURLcode outcome = curl_easy_perform(curl);
  if (outcome == CURLE_WRITE_ERROR) return {.error = "the answer is too long"};
  if (outcome != CURLE_OK) return {.error = curl_easy_strerror(outcome)};

  // An HTTP failure such as 404 gets here too, with its status and body and an empty `error`, so
  // callers must look at the status.
  Reply reply{.body = std::move(transfer.body)};
  curl_off_t retryAfter = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  curl_easy_getinfo(curl, CURLINFO_RETRY_AFTER, &retryAfter);
  reply.retryAfterSeconds = std::clamp<curl_off_t>(retryAfter, 0, kLongestRetrySeconds);
  return reply;
}

}  // namespace tarnwick::http
