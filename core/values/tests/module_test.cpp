/*
 * Checks the table of modules M1 to M18, the lookup from a code to its row, and the titles in
 * English and French. A code is matched exactly and gives its number minus one as the index; an
 * unknown code gives no index, and module::title then returns the code itself. The table holds the
 * English texts next to the keys under which the French ones are found.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "core/values/module.hpp"

namespace sorvelt {
namespace {

TEST(ModuleIndex, ExactCodesOnly) {
    struct Case {
        // A std::string rather than a C string, so that the last case can carry a NUL as its third
        // character. Read up to the NUL it would be a valid "M1".
        std::string code;
        std::optional<std::size_t> index;
    };
    const Case cases[] = {
        {"M1", 0},
        {"M9", 8},
        {"M10", 9},
        {"M18", 17},
        {"M0", std::nullopt},
        {"M19", std::nullopt},
        {"M01", std::nullopt},
        {"m1", std::nullopt},
        {" M1", std::nullopt},
        {"M1 ", std::nullopt},
        {"M", std::nullopt},
        {"", std::nullopt},
        {std::string("M1\0", 3), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(module::index(c.code), c.index) << '"' << c.code << '"';
}

TEST(ModuleTable, RowsAreInOrderAndKeyedByTheirCode) {
    const auto& table = module::table();
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Rows count from zero and codes from one: row 9 is "M10".
        const std::string code = "M" + std::to_string(i + 1);
        EXPECT_EQ(table[i].code, code);
        EXPECT_EQ(table[i].title_key, "module." + code + ".title");
        EXPECT_EQ(table[i].description_key, "module." + code + ".description");
        EXPECT_FALSE(table[i].title.empty());
        EXPECT_TRUE(table[i].description.ends_with(".")) << code;
        // Ties the lookup to the table, so a row moved without its code fails.
        EXPECT_EQ(module::index(code), i);
    }
    EXPECT_EQ(table[0].title, "Means & continuous");
    EXPECT_EQ(table[9].title, "Clustered & multilevel");
    EXPECT_EQ(table[17].title, "Bioequivalence & drug development");
    EXPECT_EQ(table[5].description,
              "Correlation, agreement and reliability coefficients: ICC, kappa, alpha and method "
              "comparison.");
    // The en dash of "dose–response" is part of the text.
    EXPECT_NE(table[17].description.find("biosimilars, dose\u2013response and dose finding"),
              std::string::npos);
}

TEST(ModuleTitle, KnownCodesUseTheTableAndOthersTheirCode) {
    EXPECT_EQ(module::title("M5"), "Time-to-event");
    EXPECT_EQ(module::title("M17"), "Pilot & feasibility");
    EXPECT_EQ(module::title("M42"), "M42");
    EXPECT_EQ(module::title("m1"), "m1");
}

TEST(ModuleTitle, FrenchTextsComeFromTheCatalogue) {
    auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(module::title("M6"), "Corrélation et fiabilité");
    EXPECT_EQ(module::title("M18"), "Bioéquivalence et développement du médicament");
    EXPECT_EQ(module::title("M42"), "M42");
    const auto& m6 = module::table()[5];
    EXPECT_EQ(i18n::localize(m6.description_key, m6.description),
              "Coefficients de corrélation, de concordance et de fiabilité\u202F: CCI, kappa, "
              "alpha et comparaison de "
              "méthodes.");
    // localize falls back to the English text when a key has no French, so inequality shows that
    // each row is translated. A French text spelled like the English would fail as well.
    for (const auto& row : module::table()) {
        EXPECT_NE(i18n::localize(row.title_key, row.title), row.title) << row.code;
        EXPECT_NE(i18n::localize(row.description_key, row.description), row.description)
            << row.code;
    }
}

}  // namespace
}  // namespace sorvelt
