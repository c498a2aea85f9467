#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The score server's client. Every request is a form posted to one script; every reply is plain text. Requests never
/// make a frame wait: `Update`, once a frame, hands the replies that have come to their callbacks.
///
/// Nothing is sent while tournaments are switched off or no server is set.
class WebClient {
public:
    /// In the order in which the server expects them.
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using OnCompleted = std::function<void(const std::string& reply)>;
    using OnError = std::function<void()>;

    static constexpr std::string_view _phpVersion = "v1";

    /// Exactly one of the callbacks runs, once, unless the run ends first. A server error or a broken connection is
    /// tried again, up to `countAttempts` in all; a time-out or a refused address gives up at once.
    static void Request(std::string_view script, Fields fields, OnCompleted onCompleted, OnError onError,
                        int countAttempts);
    static void Update();
    /// Forgets the requests in flight; none of their callbacks will run.
    static void Reset();

    static bool IsOpen();
    static std::size_t RequestsInFlight();
    /// application/x-www-form-urlencoded.
    static std::string EncodeForm(const Fields& fields);
};

/// The player's country, as the device's locale names it.
namespace CountryInfo {

/// Lower case, or empty.
std::string GetCountry();

}  // namespace CountryInfo
