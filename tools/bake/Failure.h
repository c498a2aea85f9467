#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/data/DataNode.h"

namespace bake {

/// Why something could not be baked, as the line to show. Any other exception gets the source's name put in front.
struct Failure : std::runtime_error {
    Failure(std::string_view file, int line, std::string_view problem);
    Failure(const engine::DataNode& where, std::string_view problem);

protected:
    Failure() : std::runtime_error("") {}
};

/// Ends a job whose errors have been logged already.
struct ReportedFailure : Failure {};

/// Runs `work`, and points at `element` with any exception that does not name a place yet.
template <class Work>
auto Blaming(const engine::DataNode& element, Work work) {
    try {
        return work();
    } catch (const Failure&) {
        throw;
    } catch (const std::exception& error) {
        throw Failure(element, error.what());
    }
}

/// Logs what ended the baking of `source`.
void ReportFailure(std::string_view source, const std::exception& failure);

/// Takes over the log while it lives, so that any thread may write to it and can tell whether it logged an error.
class ErrorWatch {
public:
    ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;
    ~ErrorWatch();

    static int ErrorsOnThisThread();

private:
    engine::LogSink m_previous;
};

}  // namespace bake
