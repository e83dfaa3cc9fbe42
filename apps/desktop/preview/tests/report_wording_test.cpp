// Reports' words, exported as a user exports them and read back: the PDF
// through pdftotext, the Word file as LibreOffice lays it out, the Markdown
// and its figure as text. A simulated dose-finding result's curve, its
// answer and the standard error in Reproducibility name the quantity as the
// result does, never "power", and the note under the curve says that its
// points come from fewer replications than the result, in both languages;
// the French report names the values' status as the screen does and writes
// a negative number with the minus sign, as the result the screen shows
// does; a report declares the language it is written in. A method without
// published examples claims none reproduced.

#include <gtest/gtest.h>

#include <regex>
#include <set>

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

constexpr std::string_view crm = "pharma-dose-escalation-crm";

RawValues entered() {
    RawValues v;
    v.set("target_toxicity", 0.25);
    return v;
}

struct Material {
    ComputeResult result;
    DesignCurve curve;
};

// The result and its curve as the front end holds them in the language.
Material material(i18n::Lang lang) {
    const auto in = i18n::scope(lang);
    ComputeRequest request;
    request.method_id = std::string(crm);
    request.target = InferenceTarget::sample_size;
    request.values = entered();
    auto result = shell::catalogue().compute(request);
    auto curve = shell::catalogue().design_curve_over(crm, {}, InferenceTarget::sample_size,
                                                      entered(), std::nullopt, std::nullopt,
                                                      std::nullopt, ProgressHooks{});
    EXPECT_TRUE(result && curve);
    return {*result, *curve};
}

std::string request_args(const Material& m, std::string_view format, std::string_view language) {
    const std::string fixed = json::compact(json::Value(std::string(
        i18n::Arg::fixed(m.result.achieved.get("power").value_or(0), 3).render(
            language == "fr" ? i18n::Lang::Fr : i18n::Lang::En))));
    return R"({"request":{"title":"Dose finding","result":)" + json::to_compact(m.result) +
           R"(,"curve":)" + json::to_compact(m.curve) +
           R"(,"method_title":"Continual reassessment method","references":[],"headline":[[)" +
           json::compact(json::Value(*m.result.power_label)) + "," + fixed + R"(]],"format":")" +
           std::string(format) + R"(","language":")" + std::string(language) + R"("}})";
}

// The text with every run of white space made one space, the no-break
// spaces included (Markdown writes them as spaces).
std::string flat(const std::string& text) {
    return std::regex_replace(text, std::regex("(\\s|\u00a0|\u202f)+"), " ");
}

TEST(ReportWording, ASimulatedResultNamesItsQuantityAndSaysTheCurveIsACoarserSimulation) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    const auto office = report::testing::find_tool("soffice");
    struct Language {
        std::string code;
        i18n::Lang lang;
        std::vector<std::string> shown;   // in every format
        std::vector<std::string> absent;  // in no format
    };
    const Language languages[] = {
        {"en",
         i18n::Lang::En,
         {"Probability of correct selection by patients in the trial",
          "a coarser simulation than the 10000 replications behind the result, so the curve reads",
          "Monte Carlo standard error of the probability of correct selection", "entered", "derived"},
         {"Power by", "power =", "standard error of the power"}},
        {"fr",
         i18n::Lang::Fr,
         {"Probabilité de sélection correcte selon patients de l’essai",
          "une simulation plus grossière que les 10 000 réplications du résultat, si bien que "
          "la courbe indique",
          "Erreur type de Monte-Carlo sur la probabilité de sélection correcte", "saisi",
          "dérivé"},
         {"Puissance selon", "puissance =", "de la puissance", "saisie", "déduite"}},
    };
    for (const Language& l : languages) {
        SCOPED_TRACE(l.code);
        const Material m = material(l.lang);
        const std::string value =
            i18n::Arg::fixed(m.curve.operating.value(), 3).render(l.lang);
        std::vector<std::string> shown = l.shown;
        // The curve's own reading at the design, in the note under it.
        shown.push_back((l.lang == i18n::Lang::En ? "the curve reads " : "la courbe indique ") +
                        value);
        ASSERT_TRUE(m.curve.simulation.has_value());
        ASSERT_LT(m.curve.simulation->replications_per_point, m.result.simulation->replications_used);

        const std::string stem = "crm-" + l.code;
        server.script(R"([")" + stem + R"(.pdf",")" + stem + R"(.docx",")" + stem + R"(.md"])");
        for (const char* format : {"pdf", "docx", "markdown"})
            ASSERT_EQ(post(server, "export_report", request_args(m, format, l.code)).status, 200)
                << format;
        std::vector<std::pair<std::string, std::string>> texts = {
            {"PDF", flat(report::testing::pdf_text(root / (stem + ".pdf")))},
            {"Markdown", flat(read_file(root / (stem + ".md")))},
        };
        if (office) {
            const std::string profile = "file://" + (root / "profile").string();
            ASSERT_TRUE(report::testing::run("cd '" + root.string() + "' && '" + *office +
                                             "' -env:UserInstallation=" + profile +
                                             " --headless --convert-to pdf --outdir word " + stem +
                                             ".docx >/dev/null 2>&1")
                            .has_value());
            texts.emplace_back("Word",
                               flat(report::testing::pdf_text(root / "word" / (stem + ".pdf"))));
        }
        for (const auto& [format, text] : texts) {
            for (const std::string& s : shown)
                EXPECT_NE(text.find(s), std::string::npos) << format << ": " << s << "\n" << text;
            for (const std::string& s : l.absent)
                EXPECT_EQ(text.find(s), std::string::npos) << format << ": " << s << "\n" << text;
        }
        // The figure: its answer's label and its value axis.
        const std::string figure = read_file(root / (stem + "-figure.svg"));
        const std::string quantity = *m.result.power_label;
        EXPECT_NE(figure.find(">" + quantity + "</text>"), std::string::npos) << figure;
        const std::string lower = l.lang == i18n::Lang::En ? "probability of correct selection"
                                                           : "probabilité de sélection correcte";
        EXPECT_NE(figure.find(", " + lower + " = " + value + "</text>"), std::string::npos) << figure;
    }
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

// A report declares the language it is written in, so that a reader's
// software checks and reads its words in that language: the PDF's document
// language and every span Typst tags (the code cells too), as poppler reads
// its metadata; the Word file's default language, as LibreOffice opens it.
TEST(ReportWording, AReportDeclaresTheLanguageItIsWrittenIn) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    const auto office = report::testing::find_tool("soffice");
    struct Case {
        std::string code;
        i18n::Lang lang;
        std::string tag;       // BCP 47, as the PDF and the Word package write it
        std::string language;  // as LibreOffice names it in its own format
    };
    const Case cases[] = {
        {"en", i18n::Lang::En, "en-GB", R"(fo:language="en" fo:country="GB")"},
        {"fr", i18n::Lang::Fr, "fr-FR", R"(fo:language="fr" fo:country="FR")"},
    };
    ComputeRequest request;
    request.method_id = "rates-two-poisson-difference";
    request.target = InferenceTarget::sample_size;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto result = [&] {
            const auto in = i18n::scope(c.lang);
            return shell::catalogue().compute(request);
        }();
        ASSERT_TRUE(result.has_value());
        const std::string stem = "language-" + c.code;
        server.script(R"([")" + stem + R"(.pdf",")" + stem + R"(.docx"])");
        for (const char* format : {"pdf", "docx"}) {
            ASSERT_EQ(post(server, "export_report",
                           R"({"request":{"title":"Rates","result":)" + json::to_compact(*result) +
                               R"(,"method_title":"Two rates","references":[],"headline":[],)"
                               R"("language":")" + c.code + R"(","format":")" + format + R"("}})")
                          .status,
                      200)
                << format;
        }
        const std::string pdf = read_file(root / (stem + ".pdf"));
        const std::regex declared(R"(/Lang \(([^)]*)\))");
        std::set<std::string> tags;
        for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), declared);
             it != std::sregex_iterator(); ++it)
            tags.insert((*it)[1]);
        EXPECT_EQ(tags, std::set<std::string>{c.tag});
        const std::string metadata =
            report::testing::run("pdfinfo -meta '" + (root / (stem + ".pdf")).string() + "'")
                .value_or("");
        EXPECT_NE(metadata.find("<dc:language><rdf:Bag><rdf:li>" + c.tag + "</rdf:li>"),
                  std::string::npos)
            << metadata;
        if (!office) continue;
        const std::string profile = "file://" + (root / "profile").string();
        ASSERT_TRUE(report::testing::run("cd '" + root.string() + "' && '" + *office +
                                         "' -env:UserInstallation=" + profile +
                                         " --headless --convert-to fodt --outdir opened " + stem +
                                         ".docx >/dev/null 2>&1")
                        .has_value());
        const std::string opened = read_file(root / "opened" / (stem + ".fodt"));
        EXPECT_NE(opened.find(c.language), std::string::npos);
        EXPECT_NE(opened.find("<dc:language>" + c.tag + "</dc:language>"), std::string::npos);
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
