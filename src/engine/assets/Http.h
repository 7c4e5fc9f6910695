// Fetches a file from a web server. It blocks, so it is for worker threads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

/// Told how many bytes have come; the transfer is given up when it answers false.
using HttpProgress = std::function<bool(std::int64_t received)>;

/// Throws std::runtime_error unless the whole file comes, over http or https, and is no larger than the limit.
std::string HttpGet(const std::string& url, std::int64_t sizeLimit, const HttpProgress& progress);

}  // namespace engine
