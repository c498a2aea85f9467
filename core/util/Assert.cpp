/*
 * Logs a failed condition as a warning and hands the condition back to the caller.
 */
#include "core/util/Assert.h"

#include "engine/base/Log.h"

bool CommonFunctions::myassert(bool condition, std::string_view text, std::source_location where) {
    if (!condition) engine::LogWarning("{}:{}: assertion failed. {}", where.file_name(), where.line(), text);
    return condition;
}
