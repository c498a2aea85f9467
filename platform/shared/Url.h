#pragma once

#include <string_view>

namespace platform {

/// Whether an address may be handed to the browser: https, with a host, and without spaces or control characters.
/// A refusal is logged.
bool AcceptUrl(std::string_view url);

}  // namespace platform
