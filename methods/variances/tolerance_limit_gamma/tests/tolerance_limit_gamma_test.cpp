// The gamma tolerance limit method through its contract: its identity and
// schema, the refusals in their order (one observation accepted, 0.999
// refused, P + δ of one refused), the two relations, Guenther's 22, the
// derived rows, the sentences (exponential at a shape of exactly one, gamma
// at 1.0000001) in English and French and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/variances/tolerance_limit_gamma/tolerance_limit_gamma.hpp"

namespace sorvelt::variances {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;

// One const instance serves all the tests: the method has no data members of its own, so no test
// can leave state behind for the next.
const ToleranceLimitGamma method;

// Builds a design without a "limit" choice, so power and derived_extras fall back to "lower". The
// α stored here as 1 − 0.95 is the one derived_extras reads; power takes its α from the Analysis
// given to context, which is why tests can pass another level there.
Inputs limit(double shape, double p, double delta, double n) {
    Inputs in;
    in.nums = {{"gamma_shape", shape},
               {"population_coverage", p},
               {"coverage_margin", delta},
               {"alpha", 1 - 0.95}};
    in.sizes = {{"participants", n}};
    return in;
}

// Of these three values the method's power reads the α and nothing else, so the frame and the
// direction are just placeholders that make a complete Analysis.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

TEST(ToleranceLimitGammaMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "tolerance-limit-gamma");
    EXPECT_EQ(method.metadata().title, "Tolerance limit for gamma or exponential data (Guenther)");
    EXPECT_EQ(method.effect_param(), "coverage_margin");
    EXPECT_EQ(method.target_statement(), TargetStatement::none);
    // The span is copied into a vector because std::span has no equality operator.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"dropout"}));
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // Comparing whole vectors fixes the order of the parameters as well as their names: the shape,
    // the two coverage parameters, then the side of the limit.
    EXPECT_EQ(ids, (std::vector<std::string>{"gamma_shape", "population_coverage",
                                             "coverage_margin", "limit"}));
    EXPECT_TRUE(s.groups.empty());
    EXPECT_EQ(s.size_axes.at(0).id, "participants");
    // An ASSERT, so that a shorter list ends the test here instead of letting the indexing below
    // run past its end.
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_TRUE(s.targets[2].available);
    EXPECT_FALSE(s.targets[3].available);
    // The schema has no groups, so a request to convert a group's values must come back as an
    // unknown group, whatever its name.
    EXPECT_EQ(method.to_canonical("effect", "x", Inputs{}.values()).error(),
              ComputeError::unknown_group("effect"));
}

// Each case starts from the same valid design and breaks it in one or two places. Where two things
// are wrong at once, the parameter named in the error shows which check comes first.
TEST(ToleranceLimitGammaMethod, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        double alpha;
        std::function<void(Inputs&)> change;
        std::string param;
        // Left empty where naming the parameter is enough; the wording is then not compared.
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"no shape", 0.05,
         [](Inputs& in) {
             // With every input gone, the error must still name the shape: it is looked up before
             // the other parameters, and the size is read after the design.
             in.nums.clear();
             in.sizes.clear();
         },
         "gamma_shape", ""},
        {"no coverage", 0.05, [](Inputs& in) { in.nums.erase("population_coverage"); },
         "population_coverage", ""},
        {"no margin", 0.05,
         [](Inputs& in) {
             // The negative shape must not be reported here: all three lookups come before the
             // first range check, so the missing margin wins.
             in.nums.erase("coverage_margin");
             in.nums["gamma_shape"] = -1;
         },
         "coverage_margin", ""},
        {"shape infinite", 0.05,
         [](Inputs& in) { in.nums["gamma_shape"] = std::numeric_limits<double>::infinity(); },
         "gamma_shape", "the gamma shape must be positive"},
        {"shape zero before coverage one", 0.05,
         [](Inputs& in) {
             // Both values are out of range, and the shape has to be refused first because it is
             // checked before the coverage is.
             in.nums["gamma_shape"] = 0;
             in.nums["population_coverage"] = 1;
         },
         "gamma_shape", ""},
        {"coverage one", 0.05, [](Inputs& in) { in.nums["population_coverage"] = 1; },
         "population_coverage", "the proportion covered is a probability strictly between 0 and 1"},
        {"P + δ one", 0.05, [](Inputs& in) { in.nums["coverage_margin"] = 0.1; }, "coverage_margin",
         "the margin must be positive and leave P + δ below one: no limit covers more than the "
         "whole population"},
        {"margin zero", 0.05, [](Inputs& in) { in.nums["coverage_margin"] = 0; }, "coverage_margin",
         ""},
        {"alpha one", 1, [](Inputs&) {}, "alpha",
         "the confidence level 1 − α needs α strictly between 0 and 1"},
        {"no size", 0.05, [](Inputs& in) { in.sizes.clear(); }, "participants", ""},
        {"0.999 observations", 0.05, [](Inputs& in) { in.sizes["participants"] = 0.999; },
         "participants", "a tolerance limit needs at least one observation"},
        {"infinitely many", 0.05,
         [](Inputs& in) { in.sizes["participants"] = std::numeric_limits<double>::infinity(); },
         "participants", ""},
    };
    for (const Case& c : cases) {
        // A fresh design for each case, so that one case's change cannot carry over into the next.
        // P 0.9 with δ 0.05 leaves room below one, hence the case that raises δ to 0.1 lands
        // exactly on the refused bound.
        Inputs in = limit(1, 0.9, 0.05, 10);
        c.change(in);
        const auto power = method.power(in.context(at_level(c.alpha)));
        // Must stop on an unexpected success, since the lines below call error(), which needs a
        // failed result.
        ASSERT_FALSE(power.has_value()) << c.what;
        EXPECT_EQ(param_of(power.error()), c.param) << c.what;
        if (!c.reason.empty()) {
            EXPECT_EQ(reason_of(power.error()), c.reason) << c.what;
        }
    }
    // One observation suffices: only the scale is estimated.
    EXPECT_TRUE(method.power(limit(1, 0.9, 0.05, 1).context(at_level(0.05))).has_value());
}

TEST(ToleranceLimitGammaMethod, TheLowerAndUpperRelations) {
    using dist::chi2_cdf;
    using dist::chi2_quantile;
    // The size is fractional on purpose: power accepts it unrounded, so ν is 2·19.5·2.5 = 97.5.
    // The population's quantiles have 2·2.5 = 5 degrees of freedom, and P + δ is 0.99, which gives
    // the tails 0.01 and 0.1 below.
    Inputs in = limit(2.5, 0.9, 0.09, 19.5);
    const double nu = 2 * 19.5 * 2.5;
    // The expected value takes the sample's quantile as the lower one at 0.95, while the method
    // takes it from the upper tail at α = 0.05. The two are the same quantile, and at an α this
    // large they agree to the tolerance.
    EXPECT_NEAR(
        *method.power(in.context(at_level(0.05))),
        1 - chi2_cdf(chi2_quantile(0.01, 5) * chi2_quantile(0.95, nu) / chi2_quantile(0.1, 5), nu),
        1e-15);
    // Any text other than "upper" is a lower limit.
    in.choices["limit"] = "Upper";
    const double lower = *method.power(in.context(at_level(0.05)));
    in.choices["limit"] = "upper";
    const double upper = *method.power(in.context(at_level(0.05)));
    EXPECT_NEAR(
        upper,
        chi2_cdf(chi2_quantile(0.99, 5) * chi2_quantile(0.05, nu) / chi2_quantile(0.9, 5), nu),
        1e-15);
    // "Upper" and "upper" must give different results on an otherwise equal design, which shows
    // that the choice is matched by its exact spelling.
    EXPECT_NE(lower, upper);
    // Guenther's exponential example: 22 observations.
    EXPECT_EQ(*limit(1, 0.9, 0.05, 0).solve(method, 0.95, at_level(1 - 0.95)), 22);
}

TEST(ToleranceLimitGammaMethod, DerivedRows) {
    Inputs in = limit(1, 0.9, 0.025, 120);
    // The α comes from the values here, not from an Analysis, so the helper's "alpha" entry is
    // needed for any row to appear.
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    // An ASSERT because the rows are indexed below; their order is part of what is tested.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "tolerance_factor");
    EXPECT_NEAR(rows[0].value, 120 * dist::chi2_quantile(0.1, 2) / dist::chi2_quantile(0.95, 240),
                1e-15);
    // The published factor has four decimals, so the tolerance is half a unit in the last of them:
    // 120·0.2107/277.1 ≈ 0.0912.
    EXPECT_NEAR(rows[0].value, 0.0912, 5e-5);
    EXPECT_EQ(rows[1].id, "coverage_upper");
    // Compared exactly, since the row is the plain sum 0.9 + 0.025 with no quantile in it.
    EXPECT_EQ(rows[1].value, 0.925);
    EXPECT_EQ(rows[2].id, "coverage_exceedance");
    // At 120 observations and δ 0.025 the exceedance is published as 0.05, to three decimals.
    EXPECT_NEAR(rows[2].value, 0.05, 5e-4);
    // No rows without α, a size or a valid design.
    in.nums.erase("alpha");
    EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty());
    in = limit(1, 0.9, 0.2, 120);
    // P + δ would be 1.1 here, so the design is refused and the refusal turns into an empty list
    // instead of an error.
    EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty());
    // The sizes are passed as an empty map, so the list is empty for want of a "participants"
    // entry.
    EXPECT_TRUE(method.derived_extras(limit(1, 0.9, 0.05, 0.5).values(), {}).empty());
}

TEST(ToleranceLimitGammaMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"gamma_shape", 1},
                   {"population_coverage", 0.9},
                   {"coverage_margin", 0.05},
                   {"alpha", 0.05},
                   {"power_target", 0.95}};
    // No limit is chosen and no assumption rows are given: the sentence has to fall back to the
    // lower limit and, at a shape of one, needs no shape to quote.
    const Reported sized{Selection{none, none}, {}, InferenceTarget::sample_size};
    // The probability quoted is the complement of the achieved power, 1 − 0.9531 = 0.0469, and the
    // 0.05 asked for is 1 − power_target. That comparison belongs to a run that solves for the
    // size.
    EXPECT_EQ(method.justification(values, solved("participants", 22), sized, 0.9531),
              "A sample of 22 gives a 95% lower tolerance limit k·x̄ on exponential data with at "
              "least 0.9 of the population above it, whose coverage exceeds 0.95 with "
              "probability 0.0469, against the 0.05 at most asked for (Guenther 1977; PASS "
              "chapter 832).");
    // Just off one is gamma data, quoted as the assumption table shows it.
    values.nums["gamma_shape"] = 1.0000001;
    const IdMap<std::string> upper{{"limit", "upper"}};
    AssumptionRow shape_row;
    shape_row.param_id = "gamma_shape";
    shape_row.value = 1.0000001;
    // The sentence quotes this text for the shape instead of formatting the number itself, so all
    // its decimals survive.
    shape_row.display = "1.0000001";
    const std::vector<AssumptionRow> rows{shape_row};
    const Reported at_power{Selection{none, upper}, rows, InferenceTarget::power};
    // An empty DesignSize reads as a sample of 0. With power as the target the clause about the α′
    // asked for drops out, although power_target is still among the values.
    EXPECT_EQ(method.justification(values, DesignSize{}, at_power, 0.9),
              "A sample of 0 gives a 95% upper tolerance limit k·x̄ on gamma data of shape "
              "1.0000001 with at least 0.9 of the population below it, whose coverage exceeds "
              "0.95 with probability 0.1 (Guenther 1977; PASS chapter 833).");
    // The returned object is held to the end of the test, so everything from here on is rendered
    // in French.
    const auto french = i18n::scope(i18n::Lang::Fr);
    shape_row.display = "1,0000001";
    // The earlier vector holds its own copy of the row, so the changed display needs a new vector
    // to reach the sentence.
    const std::vector<AssumptionRow> french_rows{shape_row};
    const Reported french_power{Selection{none, upper}, french_rows, InferenceTarget::power};
    EXPECT_EQ(method.justification(values, solved("participants", 19), french_power, 0.9),
              "Un échantillon de 19 donne une limite de tolérance supérieure k·x̄ à 95\u202F% sur "
              "des données gamma de forme 1,0000001, avec au moins 0,9 de la population "
              "au-dessous d’elle, dont la couverture dépasse 0,95 avec une probabilité de 0,1 "
              "(Guenther 1977\u202F; chapitre 833 de PASS).");
    // From here to the last line the results are dropped: the calls are made so that the remaining
    // texts are rendered in French before the check for missing keys.
    values.nums["gamma_shape"] = 1;
    method.justification(values, solved("participants", 22), sized, 0.95);
    Inputs in = limit(1, 0.9, 0.05, 10);
    method.derived_extras(in.values(), in.sizes);
    // Each change meets a different refusal: shape, coverage, margin, then size. Every one works
    // on its own copy, because an earlier zero left in place would be refused first and hide the
    // later texts.
    for (const auto& change : std::vector<std::function<void(Inputs&)>>{
             [](Inputs& i) { i.nums["gamma_shape"] = 0; },
             [](Inputs& i) { i.nums["population_coverage"] = 0; },
             [](Inputs& i) { i.nums["coverage_margin"] = 0; },
             [](Inputs& i) { i.sizes["participants"] = 0; }}) {
        Inputs bad = in;
        change(bad);
        method.power(bad.context(at_level(0.05)));
    }
    // An α of zero reaches the one refusal that the inputs above cannot, since power takes α from
    // the Analysis.
    method.power(in.context(at_level(0)));
    // Has to come after the calls above, which render the texts it is about.
    french_texts::expect_no_missing_keys(method);
}

TEST(ToleranceLimitGammaMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    // Each of the two chapters gives 3·2 + 8·2 = 22 examples and Guenther's give 7, so 51 in all.
    // The second chapter therefore starts at index 22 and Guenther's examples at 44; adding a row
    // shifts the indices below.
    ASSERT_EQ(own.size(), 51u);
    for (const Fixture& f : own)
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
    EXPECT_EQ(own[0].id, "pass-832-ex1-d0.01-size");
    EXPECT_EQ(own[0].description,
              "Example 1: lower limit, R 1, P 0.9, 95%, δ 0.01, α′ 0.05 => 883, k 0.0998");
    EXPECT_EQ(own[0].source, "PASS chapter 832, Tolerance Intervals for Exponential Data");
    // Exact equality: 1 − 0.95 differs from the literal 0.05 in its last bits, and the examples
    // must carry the former.
    EXPECT_EQ(own[0].values.values.at("alpha"), ParamValue::real(1 - 0.95));
    EXPECT_EQ(own[1].id, "pass-832-ex1-d0.01-k");
    EXPECT_EQ(own[1].description, "Example 1: R 1, δ 0.01 => k 0.0998 at 883");
    EXPECT_EQ(own[6].id, "pass-832-ex2-n60-alpha-prime");
    EXPECT_EQ(own[6].description,
              "Example 2: lower limit, R 1, P 0.9, 95%, δ 0.025, N 60 => α′ 0.234, k 0.0863");
    // Half a unit in the third decimal, the precision to which α′ is printed; the factors have
    // tolerances of their own.
    EXPECT_EQ(own[6].tolerance, 0.0005);
    EXPECT_EQ(own[7].id, "pass-832-ex2-n60-k");
    EXPECT_EQ(own[22].id, "pass-833-ex1-d0.01-size");
    EXPECT_EQ(own[22].source, "PASS chapter 833, Tolerance Intervals for Gamma Data");
    EXPECT_EQ(own[44].id, "pass-832-ex3-guenther-size");
    EXPECT_EQ(own[46].id, "pass-833-ex3-guenther-k");
    EXPECT_EQ(own[49].id, "guenther-1972-ex4.1-upper-size");
    EXPECT_EQ(own[49].description,
              "upper limit, gamma r 5 (shape 2.5), β₀ 0.90 at γ₀ 0.95, Pr(coverage ≥ 0.99) ≤ "
              "0.05 => 19 observations");
    EXPECT_EQ(own[50].tolerance, 0.0005);
}

TEST(ToleranceLimitGammaMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The French scope above must already be in force when the texts are localized.
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title,
              "Limite de tolérance pour des données gamma ou exponentielles (Guenther)");
}

}  // namespace
}  // namespace sorvelt::variances
