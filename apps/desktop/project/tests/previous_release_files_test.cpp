// Sealed projects of the previous release through the project commands:
// opened, checked against their seals and saved again as the page sends them
// back unedited, each keeps its seal unchanged and intact and every scenario
// and seal entry byte for byte, and opens again the same.

#include <gtest/gtest.h>

#include "apps/desktop/project/project_files.hpp"
#include "apps/desktop/project/seal_commands.hpp"
#include "apps/desktop/project/tests/previous_release_files.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "core/base/tests/scratch_dir.hpp"

namespace sorvelt::shell {
namespace {

ProjectPayload sent_back(const OpenedProject& opened) {
    return ProjectPayload{opened.name, opened.scenarios, opened.created, opened.notes, opened.seals};
}

TEST(PreviousReleaseFiles, SaveAndReopenKeepEveryScenarioAndSeal) {
    // What the shell keeps of the texts of the files it opened.
    project::LongTextsRead texts_read;
    const auto files = testing::previous_release_files();
    ASSERT_GE(files.size(), 5u);
    sorvelt::testing::ScratchDir scratch;
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const auto opened = read_project(file, texts_read);
        ASSERT_TRUE(opened.has_value()) << opened.error();
        const auto status = seal_status(catalogue(), sent_back(*opened));
        ASSERT_TRUE(status.has_value());
        EXPECT_TRUE(status->unchanged);
        EXPECT_TRUE(status->intact);

        const std::filesystem::path copy = scratch / file.filename().string();
        const auto written =
            write_project(catalogue(), copy, sent_back(*opened), testing::an_instant(), texts_read);
        ASSERT_TRUE(written.has_value()) << written.error();
        EXPECT_EQ(testing::plan_entries(copy), testing::plan_entries(file));
        const auto reopened = read_project(copy, texts_read);
        ASSERT_TRUE(reopened.has_value()) << reopened.error();
        EXPECT_EQ(reopened->scenarios, opened->scenarios);
        EXPECT_TRUE(seal_status(catalogue(), sent_back(*reopened))->unchanged);
    }
}

}  // namespace
}  // namespace sorvelt::shell
