// The rendering entry's Markdown branch and its figure.

#include <gtest/gtest.h>

#include "report/render.hpp"
#include "report/tests/report_fixtures.hpp"

namespace sorvelt::report {
namespace {

TEST(Render, MarkdownLinksAndReturnsTheFigureOnlyUnderAFileName) {
    ReportOptions options = testing::all_options();
    // The fixture has a curve but the options name no figure file, so the Markdown must hold no
    // image link that would lead nowhere.
    auto plain = render(testing::rich_input(), options, ReportFormat::markdown);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->bytes.find("!["), std::string::npos);
    EXPECT_FALSE(plain->figure.has_value());

    // The name has a space on purpose: inside a Markdown link it must come out as %20.
    options.figure_file = "my report-figure.svg";
    auto linked = render(testing::rich_input(), options, ReportFormat::markdown);
    ASSERT_TRUE(linked.has_value());
    EXPECT_NE(linked->bytes.find("![Power by sample size per group](my%20report-figure.svg)\n\n"),
              std::string::npos);
    ASSERT_TRUE(linked->figure.has_value());
    EXPECT_TRUE(linked->figure->starts_with("<svg xmlns="));
    EXPECT_TRUE(linked->bytes.starts_with("# PRESSURE trial\n\n"));

    // A file name alone is not enough. The options still name one here, but without a curve there
    // is nothing to draw, so link and figure are both absent.
    ReportInput no_curve = testing::rich_input();
    no_curve.curve.reset();
    auto without = render(no_curve, options, ReportFormat::markdown);
    ASSERT_TRUE(without.has_value());
    EXPECT_EQ(without->bytes.find("!["), std::string::npos);
    EXPECT_FALSE(without->figure.has_value());
}

}  // namespace
}  // namespace sorvelt::report
