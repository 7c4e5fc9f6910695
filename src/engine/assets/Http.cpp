/*
 * Runs one blocking libcurl transfer and gathers the reply in memory. HttpGet hands libcurl a
 * Transfer on its own stack; Receive appends to its body within the size limit, and Report passes
 * the byte count to the caller, who may stop the transfer.
 */
#include "engine/assets/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

// Limits both the wait for a connection and a stretch below one byte a second; a slow but steady
// transfer may take longer.
constexpr long kPatienceSeconds = 20;
constexpr long kMostRedirects = 5;

struct Transfer {
  std::int64_t sizeLimit;
  const HttpProgress& progress;
  std::string body;
};

// Returning fewer bytes than came makes libcurl stop with CURLE_WRITE_ERROR. A body of exactly
// sizeLimit bytes still passes.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* data) {
  auto* transfer = static_cast<Transfer*>(data);
  if (std::cmp_greater(transfer->body.size() + count, transfer->sizeLimit)) return 0;
  transfer->body.append(bytes, count);
  return count;
}

// libcurl also calls this while no data comes, so a stalled transfer can be cancelled too.
int Report(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* transfer = static_cast<Transfer*>(data);
  return transfer->progress(std::ssize(transfer->body)) ? 0 : 1;
}

}  // namespace

std::string HttpGet(const std::string& url, std::int64_t sizeLimit, const HttpProgress& progress) {
  static const bool isSetUp = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(isSetUp ? curl_easy_init() : nullptr,
                                                                 curl_easy_cleanup);
  if (!curl) throw std::runtime_error("Cannot set up a download");

  Transfer transfer{sizeLimit, progress};
  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(curl.get(), option, value); };
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
  set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  set(CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
  set(CURLOPT_WRITEFUNCTION, Receive);
  set(CURLOPT_WRITEDATA, &transfer);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, Report);
  set(CURLOPT_XFERINFODATA, &transfer);

  const CURLcode result = curl_easy_perform(curl.get());
  if (result == CURLE_OK) return std::move(transfer.body);
  throw std::runtime_error(fmt::format("Cannot fetch {}: {}", url,
                                       result == CURLE_WRITE_ERROR ? "it is too large" : curl_easy_strerror(result)));
}

}  // namespace engine
