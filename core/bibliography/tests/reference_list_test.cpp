// The three reference styles on the published worked examples, word for
// word, and on the edge cases of names, pages, locators and ordering.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bibliography/reference_list.hpp"
#include "core/bibliography/tests/worked_examples.hpp"

namespace sorvelt::bibliography {
namespace {

// Parsed once, on first use, and shared by the tests. A document that does not read records a
// failure and leaves an empty table, in which no text is known, so the tests go on and fail by
// comparison instead of crashing. EXPECT is needed here because ASSERT cannot be used in a lambda
// that returns a value.
const Table& examples() {
    static const Table table = [] {
        auto read = read_table(testing::worked_examples);
        EXPECT_TRUE(read.has_value()) << read.error().message;
        return read.value_or(Table{});
    }();
    return table;
}

struct StyleCase {
    std::string citation;
    std::string vancouver;
    std::string apa;
    std::string harvard;
};

// Each citation is rendered in all three styles, and a mismatch in one does not stop the others
// from being checked.
void expect_styles(const std::vector<StyleCase>& cases) {
    for (const StyleCase& c : cases) {
        EXPECT_EQ(render(examples(), c.citation, CitationStyle::vancouver), c.vancouver);
        EXPECT_EQ(render(examples(), c.citation, CitationStyle::apa), c.apa);
        EXPECT_EQ(render(examples(), c.citation, CitationStyle::harvard), c.harvard);
    }
}

// One article, one book and one PASS chapter. The initials "KGM" stay as they are in Vancouver,
// become "K. G. M." in APA and "K.G.M." in Harvard, and "S-C" becomes "S.-C." in both author-date
// styles. Vancouver uses the journal's abbreviation and keeps the hyphen in the page range, while
// the other two write the journal out and use an en dash. APA leaves out the place of publication.
TEST(ReferenceStyles, PublishedWorkedExamples) {
    expect_styles({
        {std::string(testing::van_smeden),
         "van Smeden M, Moons KGM, de Groot JAH, et al. Sample size for binary logistic prediction "
         "models: beyond events per variable criteria. Stat Methods Med Res. 2019;28(8):2455-2474.",
         "van Smeden, M., Moons, K. G. M., & de Groot, J. A. H., et al. (2019). Sample size for "
         "binary logistic prediction models: beyond events per variable criteria. Statistical "
         "Methods in Medical Research, 28(8), 2455\u20132474.",
         "van Smeden, M., Moons, K.G.M. and de Groot, J.A.H. et al. (2019) 'Sample size for binary "
         "logistic prediction models: beyond events per variable criteria', Statistical Methods in "
         "Medical Research, 28(8), pp. 2455\u20132474."},
        {std::string(testing::ruda_crossover),
         "Ruda S-C, Zov J-P. Design and Analysis of Bioavailability and Bioequivalence Studies. 2nd "
         "ed. New York: Marcel Dekker; 2000. The crossover model the section builds on.",
         "Ruda, S.-C., & Zov, J.-P. (2000). Design and Analysis of Bioavailability and "
         "Bioequivalence Studies (2nd ed.). Marcel Dekker. The crossover model the section builds "
         "on.",
         "Ruda, S.-C. and Zov, J.-P. (2000) Design and Analysis of Bioavailability and "
         "Bioequivalence Studies. 2nd edn. New York: Marcel Dekker. The crossover model the "
         "section builds on."},
        {std::string(testing::deming),
         "NCSS, LLC. PASS 2026 documentation, chapter 837: Deming Regression. Kaysville, UT: NCSS, "
         "LLC; 2026.",
         "NCSS, LLC. (2026). Deming Regression (Chapter 837). In PASS 2026 documentation. NCSS, "
         "LLC.",
         "NCSS, LLC (2026) Deming Regression (chapter 837), PASS 2026 documentation. Kaysville, "
         "UT: NCSS, LLC."},
    });
    // Only family names enter the key, particles included; initials and the "et al" marker do not.
    EXPECT_EQ(sort_key(examples(), testing::van_smeden),
              "van smeden moons de groot 2019 sample size for binary logistic prediction models: "
              "beyond events per variable criteria");
}

// The short names are reference texts of the test table. In the first test "et al." follows three
// authors in every style, because the list is marked incomplete; here it comes from Vancouver's
// limit of six names, so the other styles do not show it.
TEST(ReferenceStyles, AuthorListsPagesAndMarkers) {
    const std::string seven_v = "A A, B B, C C, D D, E E, F F, et al. Seven authors. Stat Med. 2001;20:859-866.";
    expect_styles({
        // Seven authors: six and et al in Vancouver, all seven elsewhere; no
        // issue; no full journal title to prefer.
        {"seven", seven_v,
         "A, A., B, B., C, C., D, D., E, E., F, F., & G, G. (2001). Seven authors. Stat Med, 20, "
         "859\u2013866.",
         "A, A., B, B., C, C., D, D., E, E., F, F. and G, G. (2001) 'Seven authors', Stat Med, 20, "
         "pp. 859\u2013866."},
        // Exactly six: no et al. A title ending in "?" gains no period; only
        // the pages get en dashes, not the issue.
        {"six", "A A, B B, C C, D D, E E, F F. Six authors? Stat Med. 2001;20(1-2):28-35.",
         "A, A., B, B., C, C., D, D., E, E., & F, F. (2001). Six authors? Stat Med, 20(1-2), "
         "28\u201335.",
         "A, A., B, B., C, C., D, D., E, E. and F, F. (2001) 'Six authors?', Stat Med, 20(1-2), "
         "pp. 28\u201335."},
        {"Ruda editors",
         "Ruda S-C, Zov J-P, editors. Design and Analysis of Bioavailability and Bioequivalence "
         "Studies. 2nd ed. New York: Marcel Dekker; 2000.",
         "Ruda, S.-C., & Zov, J.-P. (Eds.) (2000). Design and Analysis of Bioavailability and "
         "Bioequivalence Studies (2nd ed.). Marcel Dekker.",
         "Ruda, S.-C. and Zov, J.-P. (eds.) (2000) Design and Analysis of Bioavailability and "
         "Bioequivalence Studies. 2nd edn. New York: Marcel Dekker."},
        // A suffix after the name; a book without edition or place.
        {"suffix", "Rex JR Jr. A book. Press; 1990.", "Rex, J. R., Jr (1990). A book. Press.",
         "Rex, J.R., Jr (1990) A book. Press."},
        // An organisation as author: its name without initials.
        {"agency",
         "US Food and Drug Administration. Guidance for Industry. Rockville (MD): FDA; 2003.",
         "US Food and Drug Administration (2003). Guidance for Industry. FDA.",
         "US Food and Drug Administration (2003) Guidance for Industry. Rockville (MD): FDA."},
    });
}

TEST(ReferenceStyles, LocatorsLoseTheirLeadingSeparatorsAndEndWithAPeriod) {
    const std::string base = "A A, B B, C C, D D, E E, F F, et al. Seven authors. Stat Med. 2001;20:859-866.";
    // All these texts cite the seven-author article, so only what follows "859-866." differs. A
    // locator made of nothing but separators adds nothing, not even a space or a period, and one
    // that already ends with a point does not get a second.
    const struct {
        std::string citation;
        std::string entry;
    } cases[] = {
        {"p909", base + " p. 909."},
        {"presents", base + " as Ruda \u00a717.3 presents it."},
        {"dash only", base},
        {"comma colon", base},
        // Only the run of separators before the first space goes.
        {"spaced run", base + " - p. 12."},
        {"ends with point", base + " Table 2."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(render(examples(), c.citation, CitationStyle::vancouver), c.entry) << c.citation;
}

TEST(ReferenceStyles, UnknownCitationsAreShownAsWritten) {
    // A single trailing space makes a different key, since lookup compares bytes.
    const std::string near_miss = std::string(testing::van_smeden) + " ";
    // Being listed among the citations is not enough: lookup also gives no result for an empty
    // list of works, for two keys, or for a key the works do not hold.
    for (const std::string& text :
         {near_miss, std::string("no works"), std::string("two works"), std::string("dangling"),
          std::string("Unlisted A. A work, \u2014 as cited.")}) {
        for (CitationStyle style : {CitationStyle::vancouver, CitationStyle::apa, CitationStyle::harvard})
            EXPECT_EQ(render(examples(), text, style), text);
    }
    // Lower-casing reaches beyond ASCII: U+00C9 becomes U+00E9. In the byte order used for
    // sorting, such a key comes after those that begin with an ASCII letter.
    EXPECT_EQ(sort_key(examples(), "\u00c9tude Unlisted"), "\u00e9tude unlisted");
}

TEST(ReferenceStyles, ListsAreInCitationOrderOrSortedStably) {
    // The order is mixed on purpose for sorting: the PASS chapters, the unlisted texts and the two
    // citations of one article are all kept apart.
    const std::vector<std::string> given = {"seven", "PASS 108", "Nebula unlisted",
                                            std::string(testing::deming), "p909", "Nb unlisted"};
    // Padding makes the byte order agree with the numeric order: "0837" sorts before "1000", while
    // a bare "837" would sort after it.
    EXPECT_EQ(sort_key(examples(), "PASS 108"), "ncss 2026 0108");
    EXPECT_EQ(sort_key(examples(), testing::deming), "ncss 2026 0837");
    // Vancouver keeps the given order exactly.
    const std::vector<std::string> v = reference_list(examples(), given, CitationStyle::vancouver);
    // Must stop the test on failure, because the lines below index up to v[5].
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0], render(examples(), "seven", CitationStyle::vancouver));
    EXPECT_EQ(v[2], "Nebula unlisted");
    EXPECT_EQ(v[5], "Nb unlisted");
    // APA: "a a b …" (seven, then its locator twin in given order), "nb",
    // the two chapters by padded number, "nebula".
    const std::vector<std::string> apa = reference_list(examples(), given, CitationStyle::apa);
    // The wording is covered by the tests above, so render supplies it and only the order is
    // tested. The locator is not part of the sort key, so "seven" and "p909" tie and stay as
    // given. The rest follows from the second letter: "nb", then "ncss", then "nebula".
    const std::vector<std::string> expected = {
        render(examples(), "seven", CitationStyle::apa),
        render(examples(), "p909", CitationStyle::apa),
        "Nb unlisted",
        render(examples(), "PASS 108", CitationStyle::apa),
        render(examples(), testing::deming, CitationStyle::apa),
        "Nebula unlisted",
    };
    EXPECT_EQ(apa, expected);
    // A text given twice gives two entries; nothing given, nothing listed.
    EXPECT_EQ(reference_list(examples(), {"six", "six"}, CitationStyle::harvard).size(), 2u);
    EXPECT_TRUE(reference_list(examples(), {}, CitationStyle::apa).empty());
}

TEST(ReferenceStyles, StyleNamesReadAsTheyAreWritten) {
    using json::from_text;
    EXPECT_EQ(from_text<CitationStyle>(R"("vancouver")"), CitationStyle::vancouver);
    // A style may also be written as an object with the style's name as its one key and null as
    // the value; writing gives the plain string.
    EXPECT_EQ(from_text<CitationStyle>(R"({"harvard": null})"), CitationStyle::harvard);
    EXPECT_EQ(json::to_compact(CitationStyle::apa), R"("apa")");
    // Names are case-sensitive, and the object form needs exactly one key with a null value, so no
    // key, two keys or a number as the value are refused.
    const struct {
        std::string_view text;
        std::string_view error;
    } refused[] = {
        {R"("Harvard")", "unknown variant \"Harvard\""},
        {"3", "invalid type"},
        {"{}", "invalid value"},
        {R"({"apa": null, "harvard": null})", "invalid value"},
        {R"({"apa": 1})", "invalid value"},
        {R"({"chicago": null})", "unknown variant \"chicago\""},
    };
    for (const auto& r : refused) {
        const auto read = from_text<CitationStyle>(r.text);
        // Stops at the first text wrongly accepted, since error() may be asked only of a failed
        // read.
        ASSERT_FALSE(read.has_value()) << r.text;
        // The expected text is a fragment, so the full message may say more around it.
        EXPECT_NE(read.error().message.find(r.error), std::string::npos) << read.error().message;
    }
}

}  // namespace
}  // namespace sorvelt::bibliography
