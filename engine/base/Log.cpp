/*
 * Keeps the one sink that log lines go through, built on first use so that it is there even for
 * code that runs before main.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {
namespace {

LogSink& CurrentSink() {
    static LogSink sink = [](LogLevel level, std::string_view line) {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        fmt::print(stderr, "{}{}\n", prefix, line);
    };
    return sink;
}

}  // namespace

// The new sink must hold a function: WriteLog calls it unchecked, and an empty std::function
// throws.
LogSink SetLogSink(LogSink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void WriteLog(LogLevel level, std::string_view line) {
    CurrentSink()(level, line);
}

}  // namespace engine
