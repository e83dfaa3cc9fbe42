// Reports' words, exported as a user exports them and read back: the PDF
// through pdftotext, the Word file as LibreOffice lays it out, the Markdown
// as text. The French report names the values' status as the screen does
// and writes a negative number with the minus sign, as the result the
// screen shows does. A method without published examples claims none
// reproduced.

#include <gtest/gtest.h>

#include <regex>

#include "apps/desktop/preview/tests/preview_fixture.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "core/json/write.hpp"
#include "project/tests/raw_bundle.hpp"
#include "report/tests/tools.hpp"

namespace sorvelt::preview::testing {
namespace {

namespace fs = std::filesystem;
using project::testing::read_file;

// The text with every run of white space made one space, the no-break
// spaces included (Markdown writes them as spaces).
std::string flat(const std::string& text) {
    return std::regex_replace(text, std::regex("(\\s|\u00a0|\u202f)+"), " ");
}

TEST(ReportWording, AFrenchReportWritesANegativeNumberWithTheMinusSignAsTheScreenDoes) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    const auto office = report::testing::find_tool("soffice");
    ComputeRequest request;
    request.method_id = "rates-two-poisson-difference";
    request.target = InferenceTarget::sample_size;
    request.values.set("alpha", 0.05);
    const auto result = [&] {
        const auto fr = i18n::scope(i18n::Lang::Fr);
        return shell::catalogue().compute(request);
    }();
    ASSERT_TRUE(result.has_value());
    // The rows as the result sheet shows them: the rate difference the
    // default rates imply, and the level entered.
    const auto row_of = [&](std::string_view id) {
        const auto row = std::ranges::find(result->assumptions, id, &AssumptionRow::param_id);
        EXPECT_NE(row, result->assumptions.end()) << id;
        return row == result->assumptions.end() ? AssumptionRow{} : *row;
    };
    const AssumptionRow difference = row_of("rate_difference");
    EXPECT_EQ(difference.display, "\u22120,25");
    EXPECT_EQ(difference.role, ParamRole::derived);
    EXPECT_EQ(row_of("alpha").role, ParamRole::entered);
    server.script(R"(["rates.pdf","rates.docx","rates.md"])");
    for (const char* format : {"pdf", "docx", "markdown"}) {
        ASSERT_EQ(post(server, "export_report",
                       R"({"request":{"title":"Taux","result":)" + json::to_compact(*result) +
                           R"(,"method_title":"Différence de deux taux","references":[],)"
                           R"("headline":[],"language":"fr","format":")" + format + R"("}})")
                      .status,
                  200)
            << format;
    }
    std::vector<std::pair<std::string, std::string>> texts = {
        {"PDF", flat(report::testing::pdf_text(root / "rates.pdf"))},
        {"Markdown", flat(std::regex_replace(read_file(root / "rates.md"), std::regex(R"(\|)"), " "))},
    };
    if (office) {
        const std::string profile = "file://" + (root / "profile").string();
        ASSERT_TRUE(report::testing::run("cd '" + root.string() + "' && '" + *office +
                                         "' -env:UserInstallation=" + profile +
                                         " --headless --convert-to pdf --outdir word rates.docx "
                                         ">/dev/null 2>&1")
                        .has_value());
        texts.emplace_back("Word", flat(report::testing::pdf_text(root / "word" / "rates.pdf")));
    }
    for (const auto& [format, text] : texts) {
        EXPECT_NE(text.find(" \u22120,25 dérivé"), std::string::npos) << format << "\n" << text;
        EXPECT_NE(text.find(" 0,05 saisi"), std::string::npos) << format;
        EXPECT_NE(text.find(" 0,8 par défaut"), std::string::npos) << format;
        EXPECT_EQ(text.find("-0,25"), std::string::npos) << format << "\n" << text;
        EXPECT_EQ(text.find("saisie"), std::string::npos) << format;
    }
}

TEST(ReportWording, AMethodWithoutPublishedExamplesClaimsNoneReproduced) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    ComputeRequest request;
    request.method_id = "pharma-snp-survival";
    request.target = InferenceTarget::sample_size;
    const auto result = shell::catalogue().compute(request);
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(shell::catalogue().method_validation(request.method_id)->size(), 0u);
    server.script(R"(["snp.md"])");
    ASSERT_EQ(post(server, "export_report",
                   R"({"request":{"title":"SNP study","result":)" + json::to_compact(*result) +
                       R"(,"method_title":"SNP association","references":[],"headline":[],)"
                       R"("format":"markdown"}})")
                  .status,
              200);
    const std::string markdown = flat(read_file(root / "snp.md"));
    EXPECT_NE(markdown.find("Validation of the method Experimental. The method carries no "
                            "published worked example with printed results, so this report "
                            "cannot show it reproducing one."),
              std::string::npos)
        << markdown;
    EXPECT_EQ(markdown.find("all 0"), std::string::npos) << markdown;
    EXPECT_EQ(markdown.find("0 published"), std::string::npos) << markdown;
}

}  // namespace
}  // namespace sorvelt::preview::testing
