#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// How one request ended.
struct HttpReply {
    enum class Outcome {
        /// A response came; it may still carry an error status.
        Answered,
        TimedOut,
        /// No connection, a bad certificate, a broken transfer, or a reply larger than allowed.
        Failed,
        /// The address was not acceptable; nothing was sent.
        Refused,
    };

    std::uint64_t request = 0;
    Outcome outcome = Outcome::Failed;
    int status = 0;
    std::string body;
};

/// Talks to servers without ever making a frame wait: a request is handed over at once, and its reply is picked up
/// by a later poll. Addresses are https, or http to this machine only.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    /// Posts a form body; returns the request's number, from 1.
    virtual std::uint64_t PostForm(std::string_view url, std::string_view formBody) = 0;
    /// Moves the transfers on and returns the requests that have ended since the last call.
    virtual std::vector<HttpReply> Poll() = 0;
};

/// Whether the game may send a request to that address: https with a host, or plain http to the loopback address.
bool AcceptServerUrl(std::string_view url);

}  // namespace platform
