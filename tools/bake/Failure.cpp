/*
 * Turns exceptions into log lines and counts, per thread, the errors that get logged. While an
 * ErrorWatch lives, log lines pass through its sink to the previous one, so comparing the count
 * before and after a step tells whether that step logged an error.
 */
#include "tools/bake/Failure.h"

#include <mutex>

namespace bake {
namespace {

thread_local int errorsOnThisThread = 0;
std::mutex logMutex;

}  // namespace

Failure::Failure(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

Failure::Failure(const engine::DataNode& where, std::string_view problem) : Failure(*where.file, where.line, problem) {}

void ReportFailure(std::string_view source, const std::exception& failure) {
    if (dynamic_cast<const ReportedFailure*>(&failure)) return;
    if (dynamic_cast<const Failure*>(&failure)) {
        engine::LogError("{}", failure.what());
    } else {
        engine::LogError("{}: {}", source, failure.what());
    }
}

ErrorWatch::ErrorWatch() {
    m_previous = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) ++errorsOnThisThread;
        // The count is thread-local and needs no lock; the previous sink is shared by the threads.
        const std::scoped_lock lock(logMutex);
        m_previous(level, line);
    });
}

ErrorWatch::~ErrorWatch() {
    engine::SetLogSink(std::move(m_previous));
}

int ErrorWatch::ErrorsOnThisThread() {
    return errorsOnThisThread;
}

}  // namespace bake
