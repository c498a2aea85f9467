#pragma once

#include <gmock/gmock.h>

#include "tests/support/LoggedErrors.h"
#include "tools/bake/Baker.h"
#include "tools/bake/Files.h"

namespace bake {

/// An empty source folder and an output folder beside it. An error that the test has not taken fails it.
class BakeTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(m_errors.Take(), testing::IsEmpty()); }

    void Author(const std::string& path, std::string_view content) { WriteFile(m_source / path, content); }
    BakeResult Run(std::string only = {}) { return Bake({m_source, m_output, std::move(only)}); }
    bool Has(const std::string& output) const { return fs::exists(m_output / output); }

    /// `content` must fail on its second line.
    void ExpectRefused(const std::string& path, const std::string& content, const std::string& problem) {
        Author(path, content);
        EXPECT_EQ(Run(path).failed, 1) << content;
        EXPECT_THAT(m_errors.Take(),
                    ElementsAre(AllOf(testing::HasSubstr(path + ":2: "), testing::HasSubstr(problem))));
    }

    LoggedErrors m_errors;
    ScratchFolder m_scratch;
    fs::path m_source = m_scratch / "source";
    fs::path m_output = m_scratch / "output";
};

}  // namespace bake
