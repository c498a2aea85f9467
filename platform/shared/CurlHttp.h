#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "platform/Http.h"

namespace platform {

struct HttpLimits {
    /// A request that has not ended by then is given up.
    std::chrono::milliseconds timeout{10000};
    std::chrono::milliseconds connectTimeout{5000};
    /// A longer reply is a failure.
    std::size_t maxReplyBytes = 256 * 1024;
    /// How long a poll may wait for the network. The game's own frames never do; a headless run, whose clock runs
    /// as fast as it can, waits so that the server has the time that it would have had.
    std::chrono::milliseconds pollWait{0};
};

/// Requests over libcurl's multi interface, which the poll drives without waiting. Certificates are checked, redirects
/// are not followed, and only http and https are spoken.
std::unique_ptr<HttpClient> MakeCurlHttpClient(HttpLimits limits = {});

}  // namespace platform
