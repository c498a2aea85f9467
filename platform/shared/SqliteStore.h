#pragma once

#include <filesystem>
#include <memory>

#include "platform/Storage.h"

namespace platform {

/// The store in the folder's `store.db`. A broken file is set aside and a new one is begun. One that is only out of
/// reach for now (locked, say) is left alone: it reads as empty and takes no writes for this run, so that a fresh
/// profile never replaces the one that could not be read.
std::unique_ptr<KeyValueStore> OpenSqliteStore(const std::filesystem::path& folder);

}  // namespace platform
