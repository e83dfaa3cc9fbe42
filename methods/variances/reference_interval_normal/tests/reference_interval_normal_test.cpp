// The reference interval from normal data through its contract: its identity
// and schema, power refused, the refusals in their order with the exact
// route's floor, the margins of PASS's worked example on each route, the
// large-sample warning, the derived rows, the sentences in English and
// French and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/registration.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/variances/reference_interval_normal/reference_interval_normal.hpp"

namespace sorvelt::variances {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using refusal_text::refused_on;

// Shared by all the tests below; the class declares no data members of its own and the overrides
// called here are const.
const ReferenceIntervalNormal method;

// Of these settings the method reads only alpha; the frame and the direction just complete the
// structure.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// Sets no alpha among the numbers. half_width gets its level from the analysis passed to
// context(), while derived_extras looks for it in the numbers, so a test of the derived rows has
// to add it.
Inputs at(double coverage, double n, std::string route = "t_exact") {
    Inputs in;
    in.nums = {{"reference_coverage", coverage}};
    in.sizes = {{"participants", n}};
    in.choices = {{"method", route}};
    return in;
}

TEST(ReferenceIntervalNormalMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "reference-interval-normal");
    EXPECT_EQ(method.metadata().module, "M16");
    EXPECT_EQ(method.metadata().maturity, Maturity::validated);
    // The span is copied into a vector because std::span has no equality operator.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"dropout"}));
    EXPECT_EQ(method.effect_param(), "reference_coverage");
    const ParameterSchema s = method.schema();
    // ASSERT and not EXPECT, since the lines that follow index into the list.
    ASSERT_EQ(s.params.size(), 3u);
    EXPECT_EQ(s.params[2].id, "method");
    EXPECT_EQ(s.params[2].default_value, ParamValue::choice("t_exact"));
    ASSERT_EQ(s.size_axes.size(), 1u);
    EXPECT_EQ(s.size_axes[0].id, "participants");
    // Entry 0 is open to the user, and entry 3 carries the reason why power cannot be solved for.
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_TRUE(s.targets[0].available);
    EXPECT_EQ(s.targets[3].reason,
              "This design estimates a reference interval and runs no hypothesis test, so there "
              "is no power to solve for; the Precision target sizes the interval.");
}

TEST(ReferenceIntervalNormalMethod, PowerIsRefused) {
    // Coverage, size and level are ones that half_width answers, so the refusal comes from the
    // target itself and not from a bad input.
    const auto power = method.power(at(0.95, 203).context(at_level(0.1)));
    ASSERT_FALSE(power.has_value());
    EXPECT_EQ(power.error().kind_name(), "unsupported_target");
}

// Each case breaks a valid input in one or two ways and names the single refusal expected. Where
// two things are wrong, the expected text shows which check runs first.
TEST(ReferenceIntervalNormalMethod, RefusalsInTheirOrderAndTheExactFloor) {
    struct Case {
        const char* what;
        std::function<void(Inputs&)> change;
        std::string refusal;
    };
    const std::string coverage =
        "reference_coverage: the reference interval's coverage is a "
        "probability strictly between zero and one";
    const std::string two = "participants: a reference interval needs at least two observations";
    // The floor of 5 is filled in twice, and the plural of "observation" is chosen from it.
    const std::string floor =
        "participants: below 5 observations the exact-t reference interval widens faster than "
        "its confidence interval narrows, so the margin of error is not yet decreasing in the "
        "size; the search starts at 5";
    const std::vector<Case> cases = {
        {"no coverage, no size",
         [](Inputs& in) {
             // Both inputs are missing, and the coverage is reported because half_width reads it
             // first.
             in.nums.clear();
             in.sizes.clear();
         },
         "missing reference_coverage"},
        {"coverage 1 before a size of 1",
         [](Inputs& in) {
             // Both values are out of range; the coverage is refused before the size is looked at.
             in.nums["reference_coverage"] = 1;
             in.sizes["participants"] = 1;
         },
         coverage},
        {"no size", [](Inputs& in) { in.sizes.clear(); }, "missing participants"},
        {"1.99 observations", [](Inputs& in) { in.sizes["participants"] = 1.99; }, two},
        {"2 on the exact route", [](Inputs& in) { in.sizes["participants"] = 2; }, floor},
        {"3 on the exact route", [](Inputs& in) { in.sizes["participants"] = 3; }, floor},
        {"4 on the exact route", [](Inputs& in) { in.sizes["participants"] = 4; }, floor},
        {"5 on the exact route", [](Inputs& in) { in.sizes["participants"] = 5; }, "answered"},
        {"2 on the normal route",
         [](Inputs& in) {
             // The same size of 2 is refused on the exact route. The other two have no floor
             // beyond two observations, as their margins fall from the start.
             in.sizes["participants"] = 2;
             in.choices["method"] = "normal";
         },
         "answered"},
        {"2 on the large-sample route",
         [](Inputs& in) {
             in.sizes["participants"] = 2;
             in.choices["method"] = "large_sample";
         },
         "answered"},
    };
    for (const Case& c : cases) {
        // A fresh valid input for each case, so that one change does not leak into the next.
        Inputs in = at(0.95, 203);
        c.change(in);
        EXPECT_EQ(refused_on(method.half_width(in.context(at_level(0.1)))), c.refusal) << c.what;
    }
    // Ties the 5 written in the refusal text above to the function that supplies it.
    EXPECT_EQ(reference_interval_normal::exact_route_floor(0.95, 0.1), 5);
}

TEST(ReferenceIntervalNormalMethod, MarginsOfPassExampleOne) {
    using reference_interval_normal::margin_of_error;
    // The exact route at 203: W_CI ≈ 0.3946, W_RI ≈ 3.9533, ρ ≈ 0.0998.
    const auto exact = margin_of_error("t_exact", 203, 0.95, 0.1);
    // From 2 · 1.645 · √((3.841 + 2) / 406), with the normal quantiles that this route keeps for
    // the confidence interval.
    EXPECT_NEAR(exact.confidence_width, 0.3946, 5e-5);
    // From 2 · 1.972 · √(204 / 203), where 1.972 is the t quantile on 202 degrees of freedom.
    EXPECT_NEAR(exact.reference_width, 3.9533, 5e-5);
    EXPECT_NEAR(exact.relative, 0.0998, 5e-5);
    EXPECT_NEAR(exact.relative, exact.confidence_width / exact.reference_width, 1e-15);
    // The exact margin rises up to the floor: about 0.128, 0.327, 0.395 and
    // 0.4133 at 2 to 5.
    EXPECT_NEAR(margin_of_error("t_exact", 2, 0.95, 0.1).relative, 0.128, 5e-4);
    EXPECT_NEAR(margin_of_error("t_exact", 3, 0.95, 0.1).relative, 0.327, 5e-4);
    EXPECT_NEAR(margin_of_error("t_exact", 4, 0.95, 0.1).relative, 0.395, 5e-4);
    // The margins at 5 and 6 differ by only about 1e-5, so these two lines need a tolerance of
    // 5e-6; with the 5e-4 used above they could not be told apart, and the peak would go
    // unchecked.
    EXPECT_NEAR(margin_of_error("t_exact", 5, 0.95, 0.1).relative, 0.41334, 5e-6);
    EXPECT_NEAR(margin_of_error("t_exact", 6, 0.95, 0.1).relative, 0.41333, 5e-6);
    // The normal route differs only in its reference interval; the large
    // sample route drops (N + 1)/N and uses 3 for (z² + 2)/2.
    const double z = dist::norm_quantile(0.975);
    // Lower-tail quantiles at 1 − 0.05/2 and 1 − 0.1/2, which equal the upper-tail ones the method
    // asks for.
    const double z_a = dist::norm_quantile(0.95);
    const auto normal = margin_of_error("normal", 51, 0.95, 0.1);
    EXPECT_NEAR(normal.reference_width, 2 * z * std::sqrt(52.0 / 51), 1e-14);
    // Exact equality is right here: both routes evaluate the same expression for the confidence
    // interval, and t_exact replaces only the reference interval.
    EXPECT_EQ(normal.confidence_width, margin_of_error("t_exact", 51, 0.95, 0.1).confidence_width);
    const auto large = margin_of_error("large_sample", 212, 0.95, 0.1);
    // The factor 2 in both widths cancels, leaving z_α√(3/N) / z, about 0.0998 at 212.
    EXPECT_NEAR(large.relative, z_a * std::sqrt(3.0 / 212) / z, 1e-15);
    EXPECT_EQ(large.reference_width, 2 * z);
}

TEST(ReferenceIntervalNormalMethod, TheLargeSampleWarningAwayFromNinetyFivePercent) {
    // The size of 50 and the level have no influence, because warnings reads only the route and
    // the coverage.
    const auto warnings_at = [](double coverage, std::string route) {
        return method.warnings(at(coverage, 50, route).context(at_level(0.1)));
    };
    // Silence has two causes: the coverage is the one the constant was made for, or the route does
    // not use the constant.
    EXPECT_TRUE(warnings_at(0.95, "large_sample").empty());
    EXPECT_TRUE(warnings_at(0.9, "t_exact").empty());
    EXPECT_TRUE(warnings_at(0.9, "normal").empty());
    const std::vector<Warning> ninety = warnings_at(0.9, "large_sample");
    ASSERT_EQ(ninety.size(), 1u);
    EXPECT_EQ(ninety[0].code, "large_sample_constant");
    EXPECT_EQ(ninety[0].param_id, std::optional<std::string>("method"));
    EXPECT_EQ(ninety[0].message,
              "Machin's equation 21.6 replaces (2 + z²)/2 by 3, which is its value for a 95% "
              "reference interval; at 90% coverage the exact factor is 2.35, and the normal route "
              "uses it");
    // Without a coverage the warning takes 0.95 and stays silent.
    Inputs none = at(0.9, 50, "large_sample");
    // Clearing the numbers removes the 0.9 set just above, which would otherwise raise the
    // warning.
    none.nums.clear();
    EXPECT_TRUE(method.warnings(none.context(at_level(0.1))).empty());
}

TEST(ReferenceIntervalNormalMethod, SizesTheEngineSolves) {
    // Static, so the lambda below can use it without a capture, and one engine serves all the
    // calls.
    static const Ulvarn facade = methods::ulvarn({});
    const auto size = [](std::string_view route, double coverage, double alpha, double margin) {
        ComputeRequest r;
        r.method_id = "reference-interval-normal";
        r.target = InferenceTarget::precision;
        r.values = RawValues()
                       .set("reference_coverage", coverage)
                       .set("alpha", alpha)
                       .set("half_width_target", margin);
        example::choose(r.values, "method", route);
        const auto result = facade.compute(r);
        // A failed computation becomes −1, which shows up as a plain mismatch instead of a read
        // from an empty result.
        return result ? *result->size.analysed("participants") : -1;
    };
    // Checked at both ends: the margin is 0.201 at 50 and 0.199 at 51, so 51 is the first size to
    // meet 0.2.
    EXPECT_EQ(size("normal", 0.95, 0.1, 0.2), 51);
    EXPECT_EQ(size("large_sample", 0.99, 0.05, 0.4), 11);
    // The exact search starts at its floor: a margin above the peak at 5 is
    // met there, not at 2.
    EXPECT_EQ(size("t_exact", 0.95, 0.1, 0.5), 5);
    EXPECT_EQ(size("t_exact", 0.95, 0.1, 0.3), 19);
}

TEST(ReferenceIntervalNormalMethod, DerivedRows) {
    Inputs in = at(0.95, 203);
    // derived_extras takes its level from the numbers, which at() leaves without one.
    in.nums["alpha"] = 0.1;
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "margin_of_error_percent");
    EXPECT_NEAR(rows[0].value, 9.98, 5e-3);
    EXPECT_EQ(rows[1].id, "reference_interval_width");
    EXPECT_NEAR(rows[1].value, 3.953, 5e-4);
    EXPECT_EQ(rows[2].id, "confidence_interval_width");
    EXPECT_NEAR(rows[2].value, 0.395, 5e-4);
    // Without alpha the rows take 0.1; a fractional size is taken whole.
    in.nums.erase("alpha");
    // Equal to the last bit, since 202.3 is rounded up to 203 and the default level is the 0.1
    // used before, so both calls compute the same thing.
    EXPECT_EQ(method.derived_extras(in.values(), {{"participants", 202.3}})[0].value,
              rows[0].value);
    // Each of these is a case half_width would refuse: 4 lies under the exact floor of 5, 1 is
    // under two observations, then no size at all, then a coverage of 1.
    EXPECT_TRUE(method.derived_extras(in.values(), {{"participants", 4}}).empty());
    EXPECT_TRUE(method.derived_extras(in.values(), {{"participants", 1}}).empty());
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
    EXPECT_TRUE(method.derived_extras(at(1, 203).values(), in.sizes).empty());
    // Two observations are enough off the exact route, so the rows appear.
    EXPECT_EQ(method.derived_extras(at(0.95, 2, "normal").values(), {{"participants", 2}}).size(),
              3u);
}

TEST(ReferenceIntervalNormalMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"reference_coverage", 0.95}, {"half_width_target", 0.1}, {"alpha", 0.1}};
    // The selection is empty, so the sentence has to fall back on the t route.
    const Reported exact{Selection{none, none}, {}, InferenceTarget::precision};
    EXPECT_EQ(method.justification(values, solved("participants", 203), exact, 0),
              "A reference study requires 203 reference individuals for the 95% reference "
              "interval, computed with limits from the t distribution, to have 90% confidence "
              "intervals for its limits no wider than 10% of the interval itself (PASS chapter "
              "814; Machin, Campbell, Tan and Tan, 2018, §21.2).");
    const IdMap<std::string> large{{"method", "large_sample"}};
    const Reported machin{Selection{none, large}, {}, InferenceTarget::precision};
    // The third argument of solved is the number recruited, which brings in the clause about
    // dropout; the first sentence, without it, shows that the clause vanishes cleanly.
    EXPECT_EQ(method.justification(values, solved("participants", 212, 240), machin, 0),
              "A reference study requires 212 reference individuals (240 recruited after dropout "
              "inflation) for the 95% reference interval, computed by the large-sample equation, "
              "to have 90% confidence intervals for its limits no wider than 10% of the interval "
              "itself (Machin, Campbell, Tan and Tan, 2018, equation 21.6).");
    // Kept in a named variable to the end of the test, so that all the calls below render in
    // French.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const IdMap<std::string> normal{{"method", "normal"}};
    const Reported harris{Selection{none, normal}, {}, InferenceTarget::precision};
    values.nums["half_width_target"] = 0.2;
    EXPECT_EQ(method.justification(values, solved("participants", 51), harris, 0),
              "Une étude de référence demande 51 individus de référence pour que l’intervalle de "
              "référence à 95\u202F%, calculé avec des limites tirées de la loi normale, ait pour "
              "ses limites des intervalles de confiance à 90\u202F% ne dépassant pas 20\u202F% de "
              "l’intervalle lui-même (Harris et Boyd, 1995\u202F; PASS, chapitre 814).");
    // From here on the results are ignored. The calls are made for the texts they render in
    // French, so that the closing check can find any key without a translation; a new text in the
    // method needs a call here that reaches it.
    method.justification(values, solved("participants", 51, 60), exact, 0);
    method.justification(values, solved("participants", 51), machin, 0);
    // Three different exits of half_width: refused for fewer than two, refused below the exact
    // floor, and answered.
    for (const double n : {1.0, 3.0, 203.0})
        method.half_width(at(0.95, n).context(at_level(0.1)));
    // A coverage of 2 reaches the remaining refusal, the one on the range of the coverage.
    method.half_width(at(2, 20).context(at_level(0.1)));
    method.warnings(at(0.9, 20, "large_sample").context(at_level(0.1)));
    method.power(at(0.95, 20).context());
    method.derived_extras(at(0.95, 20).values(), {{"participants", 20}});
    // Has to come last, after every text has been rendered once.
    french_texts::expect_no_missing_keys(method);
}

TEST(ReferenceIntervalNormalMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    // Three exact-t rows, one normal row and seven large-sample rows; the indices below rely on
    // that order.
    ASSERT_EQ(own.size(), 11u);
    EXPECT_EQ(own[0].id, "pass-814-ex1-me-10");
    EXPECT_EQ(own[0].description,
              "exact t route, 95% reference interval, 90% confidence intervals, margin of error "
              "10% => N 203 (Wcl 0.395, Wri 3.953)");
    EXPECT_EQ(own[3].id, "pass-814-ex2-harris-boyd");
    // Index 6 is the third large-sample row, after the four fixtures of the other two routes.
    EXPECT_EQ(own[6].id, "machin-table-21.1-ri90-ci80-rho0.025");
    EXPECT_EQ(own[6].expected, 2914);
    for (const Fixture& f : own) {
        EXPECT_EQ(f.target, InferenceTarget::precision) << f.id;
        EXPECT_EQ(f.expect_key, "participants") << f.id;
        // A tolerance of zero means that the published size must be met to the unit.
        EXPECT_EQ(f.tolerance, 0) << f.id;
    }
}

TEST(ReferenceIntervalNormalMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Intervalle de référence, données normales");
    // Only the number of synonyms is compared, so a French list that drops or adds one fails here.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::variances
