// The report formats as JSON names and labels, and the failure text.

#include <gtest/gtest.h>

#include "report/report_format.hpp"

namespace sorvelt::report {
namespace {

TEST(ReportFormat, ReadsTheThreeNamesOnly) {
    // The raw literal keeps the inner quotes, since the text parsed is a JSON string and not a
    // bare word.
    EXPECT_EQ(json::from_text<ReportFormat>(R"("pdf")"), ReportFormat::pdf);
    EXPECT_EQ(json::from_text<ReportFormat>(R"("docx")"), ReportFormat::docx);
    EXPECT_EQ(json::from_text<ReportFormat>(R"("markdown")"), ReportFormat::markdown);
    EXPECT_EQ(json::to_compact(ReportFormat::markdown), R"("markdown")");
    // The refusal is asserted before error() is read. The message lists the accepted names in
    // order, so adding a format changes the expected text.
    const auto refused = json::from_text<ReportFormat>(R"("html")");
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().message,
              R"(unknown variant "html", expected one of "pdf", "docx", "markdown")");
    EXPECT_EQ(format_label(ReportFormat::docx), "Word document");
}

TEST(ReportFormat, TheErrorSaysRenderingFailed) {
    EXPECT_EQ(ReportError{"x"}.display(), "report rendering failed: x");
}

}  // namespace
}  // namespace sorvelt::report
