#pragma once

#include <string_view>

namespace platform {

/// A service that learns which campaign brought a player.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void TrackEvent(std::string_view eventToken) = 0;
};

}  // namespace platform
