#include "platform/shared/Url.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"

namespace platform {

bool AcceptUrl(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    // The length test must precede the indexing, since a bare scheme has no character after it.
    const bool accepted = url.starts_with(kScheme) && url.size() > kScheme.size() &&
                          std::isalnum(static_cast<unsigned char>(url[kScheme.size()])) &&
                          std::ranges::none_of(url, [](unsigned char c) { return c == ' ' || std::iscntrl(c); });
    if (!accepted) engine::LogWarning("Only https addresses are opened");
    return accepted;
}

}  // namespace platform
