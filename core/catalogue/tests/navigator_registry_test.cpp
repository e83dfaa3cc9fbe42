// The facade as the design navigator's Registry: methods by id, module and
// modifier titles in the caller's language, and the conflicts either
// modifier declares.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/tests/catalogue_doubles.hpp"
#include "core/i18n/catalogue.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt {
namespace {

using catalogue_testing::facade_of;
using catalogue_testing::fdr_multiplicity;
using catalogue_testing::ListedMethod;
using catalogue_testing::methods_of;

// Two methods share the id "agreement-kappa" and differ in module, M9 and M10, so a test can see
// which of them a lookup returns.
Ulvarn three_methods() {
    return facade_of(methods_of(std::make_unique<ListedMethod>("means-one-sample", "M1"),
                                std::make_unique<ListedMethod>("agreement-kappa", "M9"),
                                std::make_unique<ListedMethod>("agreement-kappa", "M10")));
}

TEST(NavigatorRegistry, FindsTheFirstMethodOfAnIdAndListsTheIdsInRegistrationOrder) {
    const Ulvarn facade = three_methods();
    // The calls go through the Registry base, the view of the facade that the navigator works
    // with.
    const Registry& registry = facade;
    const Method* kappa = registry.kernel("agreement-kappa");
    ASSERT_NE(kappa, nullptr);
    EXPECT_EQ(kappa->metadata().module, "M9");
    // Ids are matched whole: a part of an id, another case, a trailing space and empty text all
    // give null.
    for (std::string_view id : {"kappa", "Agreement-kappa", "agreement-kappa ", ""})
        EXPECT_EQ(registry.kernel(id), nullptr) << id;
    // The list keeps both entries of the repeated id, though a lookup by id reaches only the
    // first.
    EXPECT_EQ(registry.kernel_ids(),
              (std::vector<std::string>{"means-one-sample", "agreement-kappa", "agreement-kappa"}));
}

TEST(NavigatorRegistry, TitlesModulesOfTheTableAndGivesAnyOtherCodeBack) {
    // The record of missing keys is the process's: another test may have
    // noted this key already.
    const bool noted_before = i18n::missing_keys().contains("module.M19.title");
    const Ulvarn facade = three_methods();
    const i18n::ScopedCatalogue french("module--M7--title = Modèles de régression\n");
    EXPECT_EQ(facade.module_title("M7"), "Regression models");
    // Codes are not normalised, so "m7" and "M07" do not stand for "M7" and come back as they were
    // given.
    for (std::string_view code : {"M19", "m7", "M07", ""})
        EXPECT_EQ(facade.module_title(code), code);
    const auto in_french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(facade.module_title("M7"), "Modèles de régression");
    EXPECT_EQ(facade.module_title("M19"), "M19");
    // A code outside the table must be answered without asking the catalogue, since a failed
    // lookup would note its key as missing. Comparing with the earlier state keeps the check
    // independent of test order.
    EXPECT_EQ(i18n::missing_keys().contains("module.M19.title"), noted_before);
}

TEST(NavigatorRegistry, TitlesRegisteredModifiersAndGivesAnyOtherIdBack) {
    const Ulvarn facade = three_methods();
    // The French title is installed before the English checks, which shows that it does not reach
    // an English caller.
    const i18n::ScopedCatalogue french("modifier--dropout--title = Sorties d’étude\n");
    EXPECT_EQ(facade.modifier_title("dropout"), "Dropout");
    EXPECT_EQ(facade.modifier_title("bonferroni"), "bonferroni");
    const auto in_french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(facade.modifier_title("dropout"), "Sorties d’étude");
    EXPECT_EQ(facade.modifier_title("bonferroni"), "bonferroni");
}

TEST(NavigatorRegistry, AConflictDeclaredByEitherModifierIsReportedInTheDeclaringOnesWords) {
    const Ulvarn facade = three_methods();
    EXPECT_EQ(facade.modifier_conflict("multiplicity", "fdr"), std::string(fdr_multiplicity));
    EXPECT_EQ(facade.modifier_conflict("fdr", "multiplicity"), std::string(fdr_multiplicity));
    // Two registered modifiers without a conflict and a pair with an unregistered id give the same
    // answer, nullopt.
    EXPECT_EQ(facade.modifier_conflict("dropout", "allocation"), std::nullopt);
    EXPECT_EQ(facade.modifier_conflict("fdr", "bonferroni"), std::nullopt);

    // Only the key under fdr is supplied, so both argument orders must look there to find the
    // French text.
    const i18n::ScopedCatalogue french(
        "modifier--fdr--conflict--multiplicity = les deux fixeraient le niveau de chaque test\n");
    const auto in_french = i18n::scope(i18n::Lang::Fr);
    for (const auto& [a, b] : {std::pair{"multiplicity", "fdr"}, std::pair{"fdr", "multiplicity"}})
        EXPECT_EQ(facade.modifier_conflict(a, b), "les deux fixeraient le niveau de chaque test");
}

}  // namespace
}  // namespace sorvelt
