/*
 * Pins what a method answers for the operations its class leaves to the contract: refusals from
 * `design`, `assurance` and `half_width`, and neutral values from the rest. Each test lends a demo
 * method a context built over the `Maps` fixture and compares the answer with an exact error or
 * value. Some refusal texts follow the thread's language, so the English expectations run before a
 * French scope is opened. That scope is held in a named local so that it covers the expectations
 * after it.
 */
#include <gtest/gtest.h>

#include "core/contract/method.hpp"
#include "core/contract/tests/demo_methods.hpp"
#include "core/i18n/catalogue.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt {
namespace {

using testing::MinimalMethod;
using testing::TwinMethod;

// The maps behind one evaluation of the demo methods.
struct Maps {
    IdMap<double> nums{{"difference", 0.5}};
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes{{"n", 20.0}};
    // The context borrows the four maps by reference and holds only `Analysis` by value, so this
    // object must outlive each context it hands out. The simulation and cancel pointers keep their
    // null defaults.
    PowerContext context() const { return {nums, choices, vectors, sizes, Analysis{}}; }
};

TEST(MethodDefaults, DesignRefusalIsTheSamePlainEnglishJsonInEitherLanguage) {
    const MinimalMethod method;
    const Maps f;
    const std::string expected =
        R"({"kind":"unsupported_target","method_id":"demo-minimal","target":"sample_size",)"
        R"("reason":"this method declares no design search"})";
    EXPECT_EQ(json::to_compact(method.design(f.context(), 0.8).error()), expected);
    // Repeating the expectation under French shows that the design reason does not go through
    // translation, unlike the assurance and precision reasons tested below.
    auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(json::to_compact(method.design(f.context(), 0.8).error()), expected);
}

TEST(MethodDefaults, AssuranceAndPrecisionRefusalsFollowTheThreadsLanguage) {
    const MinimalMethod method;
    const Maps f;
    const ComputeError assurance = method.assurance(f.context()).error();
    const ComputeError precision = method.half_width(f.context()).error();
    EXPECT_EQ(assurance,
              ComputeError::unsupported_target(
                  "demo-minimal", "assurance",
                  "no prior is on the form; switch on the assurance modifier to size to an "
                  "expected power over a prior"));
    EXPECT_EQ(precision, ComputeError::unsupported_target(
                             "demo-minimal", "precision",
                             "this method does not size to a confidence-interval width"));

    auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(
        method.assurance(f.context()).error(),
        ComputeError::unsupported_target(
            "demo-minimal", "assurance",
            "aucune loi a priori n’est saisie dans le formulaire\u202F; activez le modificateur "
            "d’assurance pour dimensionner sur une puissance espérée sous une loi a priori"));
    EXPECT_EQ(
        method.half_width(f.context()).error(),
        ComputeError::unsupported_target(
            "demo-minimal", "precision",
            "cette méthode ne dimensionne pas selon la largeur d’un intervalle de confiance"));
}

TEST(MethodDefaults, AssuranceRefusalFallsBackToEnglishWhenTheFrenchKeyIsMissing) {
    // This catalogue holds one unrelated key, so looking up the assurance reason finds no French
    // text and the English one has to appear. It is declared before the language scope and is
    // therefore destroyed after it.
    const i18n::ScopedCatalogue without_the_key("other--key = autre\n");
    auto french = i18n::scope(i18n::Lang::Fr);
    // The temporary method and maps live until the end of this full expression, which covers the
    // call. The error is copied into a local, so nothing below depends on them.
    const ComputeError error = MinimalMethod().assurance(Maps().context()).error();
    const auto* refusal = std::get_if<ComputeError::UnsupportedTarget>(&error.kind);
    // An assertion rather than an expectation, because the next check dereferences the pointer.
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(
        refusal->reason,
        "no prior is on the form; switch on the assurance modifier to size to an expected power "
        "over a prior");
}

// One class serves two ids here, so a default refusal has to ask the instance for its id. Looping
// over the second flag's three refusals would expose one that always named the first id.
TEST(MethodDefaults, TwoIdTypeRefusalsCarryTheIdItsFlagSelects) {
    const Maps f;
    const TwinMethod first(VariantFlag::first);
    const TwinMethod second(VariantFlag::second);
    EXPECT_EQ(first.id(), "diagnostic-sensitivity");
    EXPECT_EQ(second.id(), "diagnostic-specificity");
    // The braced list holds copies of the errors, which stay alive for the whole loop although the
    // results they came from are gone.
    for (const ComputeError& e :
         {second.design(f.context(), 0.9).error(), second.assurance(f.context()).error(),
          second.half_width(f.context()).error()}) {
        const auto* refusal = std::get_if<ComputeError::UnsupportedTarget>(&e.kind);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->method_id, "diagnostic-specificity");
    }
}

TEST(MethodDefaults, UndeclaredOperationsAnswerTheContractsDefaults) {
    const MinimalMethod method;
    const Maps f;
    const PowerContext ctx = f.context();
    // These choices exist to show that the default `size_search` ignores them: it answers
    // `continuous` both for an empty map and for this one.
    const IdMap<std::string> choices{{"route", "simulation"}, {"allocation", "equal"}};
    const IdMap<std::string> variants;
    // `Selection` takes variants first and choices second. Both maps have the same type, so
    // swapping them would compile silently.
    const Values values{f.nums, f.vectors, Selection{variants, f.choices}};

    EXPECT_EQ(method.size_search({}), SizeSearch::continuous);
    EXPECT_EQ(method.size_search(choices), SizeSearch::continuous);
    // The default null effect is a present 0.0, not an absent value; presence is asserted first
    // because the next line dereferences it.
    ASSERT_TRUE(method.effect_null().has_value());
    EXPECT_EQ(*method.effect_null(), 0.0);
    EXPECT_FALSE(method.power_ceiling(ctx, "n").has_value());
    EXPECT_FALSE(method.size_limit(ctx, "n").has_value());
    EXPECT_TRUE(method.warnings(ctx).empty());
    EXPECT_TRUE(method.simulated_extras(ctx).empty());
    EXPECT_TRUE(method.reads_alpha());
    EXPECT_FALSE(method.power_words().has_value());
    EXPECT_EQ(method.target_statement(), TargetStatement::power);
    EXPECT_TRUE(method.derived_extras(values, f.sizes).empty());
    // A method without parameterisation groups knows none.
    EXPECT_EQ(method.to_canonical("effect", "means", values).error(),
              ComputeError::unknown_group("effect"));
    // Only the failure is pinned in this direction, not which error comes back.
    EXPECT_FALSE(method.from_canonical("effect", "means", values).has_value());
}

}  // namespace
}  // namespace sorvelt
