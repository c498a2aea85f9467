#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

/// Collects the errors that are logged while it lives, and drops all other lines. For tests that need no engine.
class LoggedErrors {
public:
    LoggedErrors() {
        m_previous = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) m_errors.emplace_back(line);
        });
    }
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;
    ~LoggedErrors() { engine::SetLogSink(std::move(m_previous)); }

    std::vector<std::string> Take() { return std::exchange(m_errors, {}); }

private:
    engine::LogSink m_previous;
    std::vector<std::string> m_errors;
};
