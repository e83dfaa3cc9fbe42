/*
 * Checks what the facade's catalogue() and modules() report for methods registered as ListedMethod
 * doubles. Each test fills a facade, then compares rows or module counts with expected values, in
 * English and, for order and texts, in French as well. The French tests install their own small
 * catalogue and switch the thread's language for the rest of the scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/tests/catalogue_doubles.hpp"
#include "core/i18n/catalogue.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt {
namespace {

using catalogue_testing::facade_of;
using catalogue_testing::ListedMethod;
using catalogue_testing::methods_of;

std::unique_ptr<ListedMethod> listed(std::string id, std::string module) {
    return std::make_unique<ListedMethod>(std::move(id), std::move(module));
}

std::vector<std::string> ids_of(const std::vector<MethodSummary>& rows) {
    std::vector<std::string> out;
    for (const MethodSummary& row : rows)
        out.push_back(row.id);
    return out;
}

// Registered out of order, with a module outside the table, a module that is
// not a code in its exact form, ids that share a prefix and an id whose
// first byte is above 0x7F.
Ulvarn mixed_catalogue() {
    // Ten methods: five in "M1", one each in "M11" and "M18", and three outside the table, two
    // under "M19" and one under "m1". The counts expected further down rest on this split.
    return facade_of(methods_of(listed("survey-mean", "M11"), listed("zeta", "M19"),
                                listed("means-one", "M1"), listed("b-late", "m1"),
                                listed("means", "M1"), listed("\xc3\xa9tude", "M1"),
                                listed("means-One", "M1"), listed("alpha", "M19"),
                                listed("pharma-x", "M18"), listed("anova", "M1")));
}

TEST(CatalogueRows, SortByModulePositionThenByIdBytesWhateverTheRegistrationOrder) {
    const Ulvarn facade = mixed_catalogue();
    // "M19" and "m1" are outside the table, after all of it, then by id.
    const std::vector<std::string> expected = {
        "anova",       "means",    "means-One", "means-one", "\xc3\xa9tude",
        "survey-mean", "pharma-x", "alpha",     "b-late",    "zeta"};
    // "means" precedes the ids it is a prefix of, "means-One" precedes "means-one" because "O" is
    // 0x4F and "o" 0x6F, and the id starting with byte 0xC3 comes last in its module, which holds
    // only if bytes compare as unsigned. "b-late" of "m1" falls between two "M19" ids, so outside
    // the table the module text plays no part.
    EXPECT_EQ(ids_of(facade.catalogue()), expected);

    const i18n::ScopedCatalogue french("unrelated = x\n");
    // fr is not read again; it has to be a named object because the language lasts only as long as
    // it does.
    const auto fr = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(ids_of(facade.catalogue()), expected);
}

TEST(CatalogueRows, CountPerModuleWithTitlesAndListEighteenModulesAlways) {
    const Ulvarn facade = mixed_catalogue();
    const std::vector<Module> modules = facade.modules();
    // ASSERT rather than EXPECT, since the fixed indexes below would read past the end of a
    // shorter list.
    ASSERT_EQ(modules.size(), 18u);
    EXPECT_EQ(modules[0].id, "M1");
    EXPECT_EQ(modules[0].title, "Means & continuous");
    EXPECT_EQ(modules[0].method_count, 5u);  // "m1" is not "M1"
    EXPECT_EQ(modules[6].id, "M7");
    EXPECT_EQ(modules[6].title, "Regression models");
    // A module without methods is still listed, with a count of zero.
    EXPECT_EQ(modules[6].method_count, 0u);
    EXPECT_EQ(modules[10].method_count, 1u);
    EXPECT_EQ(modules[17].id, "M18");
    EXPECT_EQ(modules[17].method_count, 1u);
    std::uint64_t counted = 0;
    for (const Module& module : modules)
        counted += module.method_count;
    EXPECT_EQ(counted, 7u);  // the three outside the table count nowhere

    // Even a facade with no methods lists the full table.
    EXPECT_EQ(facade_of({}).modules().size(), 18u);
}

TEST(CatalogueRows, FillEveryFieldFromTheMethodsOwnOperations) {
    auto method = listed("diagnostic-mrmc", "M8");
    method->meta.title = "Multi-reader multi-case";
    method->meta.summary = "Readers and cases.";
    method->meta.synonyms = {"MRMC", "reader study"};
    method->meta.tags = {"roc"};
    method->meta.maturity = Maturity::experimental;
    // No modifier is registered under the second id, yet the expected row lists it: admitted ids
    // are reported as the method gives them.
    method->admitted = {"dropout", "not-registered"};
    // The middle target is marked unavailable, so the row keeps sample_size and power, in this
    // order.
    method->declared.targets = {{InferenceTarget::sample_size, true, std::nullopt},
                                {InferenceTarget::precision, false, "not offered"},
                                {InferenceTarget::power, true, std::nullopt}};
    // Only the number of examples reaches the row, so default-constructed ones will do.
    method->examples = std::vector<Fixture>(3);
    method->works = {{"a", "A"}, {"b", "B"}};
    const Ulvarn facade = facade_of(methods_of(std::move(method), listed("no-targets", "M99")));

    const auto rows = facade.catalogue();
    ASSERT_EQ(rows.size(), 2u);
    // The fields are matched by position, so this list must follow the declaration order of
    // MethodSummary. The closing 3 and 2 are the numbers of examples and references set above.
    const MethodSummary expected{"diagnostic-mrmc",
                                 "M8",
                                 "Diagnostic accuracy",
                                 "Multi-reader multi-case",
                                 "Readers and cases.",
                                 {"MRMC", "reader study"},
                                 {"roc"},
                                 Maturity::experimental,
                                 "Experimental",
                                 {"dropout", "not-registered"},
                                 {InferenceTarget::sample_size, InferenceTarget::power},
                                 3,
                                 2};
    EXPECT_EQ(rows[0], expected);
    // With no translation installed, a module outside the table has its code as title.
    EXPECT_EQ(rows[1].module_title, "M99");
    EXPECT_TRUE(rows[1].available_targets.empty());
}

TEST(CatalogueRows, InFrenchTranslateTextsOnlyAndBuildTheExamplesInEnglish) {
    auto method = listed("diagnostic-mrmc", "M8");
    method->meta.title = "Multi-reader multi-case";
    method->meta.tags = {"roc"};
    method->meta.maturity = Maturity::beta;
    method->admitted = {"dropout"};
    method->examples = std::vector<Fixture>(2);
    // Taken before the move below: moving the unique_ptr hands over ownership but leaves the
    // method where it is, so the reference stays good while facade lives.
    const ListedMethod& seen = *method;
    const Ulvarn facade = facade_of(methods_of(std::move(method), listed("outside", "M99")));

    const i18n::ScopedCatalogue french(
        "module--M8--title = Exactitude diagnostique\n"
        "module--M99--title = Hors table\n"
        "maturity--beta = Bêta\n"
        "kernel--diagnostic-mrmc--title = Plusieurs lecteurs, plusieurs cas\n");
    const auto fr = i18n::scope(i18n::Lang::Fr);
    const auto rows = facade.catalogue();
    EXPECT_EQ(rows[0].module_title, "Exactitude diagnostique");
    EXPECT_EQ(rows[0].title, "Plusieurs lecteurs, plusieurs cas");
    EXPECT_EQ(rows[0].maturity_label, "Bêta");
    // Tags and modifier ids are data, not messages, and stay the same in French.
    EXPECT_EQ(rows[0].tags, std::vector<std::string>{"roc"});
    EXPECT_EQ(rows[0].admitted_modifiers, std::vector<std::string>{"dropout"});
    EXPECT_EQ(rows[0].fixture_count, 2u);
    // A message for "M99" is used although the table has no such module.
    EXPECT_EQ(rows[1].module_title, "Hors table");
    // The examples were built in English, and the caller's language is back.
    EXPECT_EQ(seen.example_languages, std::vector<i18n::Lang>{i18n::Lang::En});
    EXPECT_EQ(i18n::current(), i18n::Lang::Fr);

    const auto modules = facade.modules();
    // Index 7 is "M8", the positions counting from zero.
    EXPECT_EQ(modules[7].title, "Exactitude diagnostique");
    EXPECT_EQ(modules[7].method_count, 1u);
}

}  // namespace
}  // namespace sorvelt
