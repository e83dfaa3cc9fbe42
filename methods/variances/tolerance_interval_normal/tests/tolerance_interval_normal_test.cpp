// The normal tolerance interval method and its factors: the quadrature of
// Odeh and Owen's integral, Howe's factor and relation at PASS's sizes with
// the refusal of a confidence where Howe's factor has no value, the exact
// size that clears its target by about 1e-7, the refusals in their order,
// the derived rows, the sentences in English and French and the published
// examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/variances/tolerance_interval_normal/tolerance_factors.hpp"
#include "methods/variances/tolerance_interval_normal/tolerance_interval_normal.hpp"

namespace sorvelt::variances {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;
using tolerance_normal::Design;

// Shared by the tests below, which call it through a const object. The exact factors it finds stay
// in the thread's memo, so a later test with the same n, P and α may be answered from there with
// the same double.
const ToleranceIntervalNormal method;

// Builds inputs without an "interval" choice, so the method falls back to its two-sided default.
// The "alpha" stored here is read by derived_extras(); power() takes α from the analysis instead,
// so a test of power() has to pass its level through at_level(). 1 − 0.95 is kept as an expression
// because in doubles it is not the same number as 0.05.
Inputs interval(double p, double delta, double n, std::string_view computation = "exact") {
    Inputs in;
    in.nums = {{"population_coverage", p}, {"coverage_margin", delta}, {"alpha", 1 - 0.95}};
    in.choices = {{"two_sided_computation", std::string(computation)}};
    in.sizes = {{"participants", n}};
    return in;
}

// The level given here is the one power() computes with, whatever "alpha" the inputs hold; the
// case with α = 1 below depends on that.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

TEST(ToleranceNormalFactors, TheQuadratureOfOdehAndOwensIntegral) {
    const std::vector<tolerance_normal::Node> nodes = tolerance_normal::exact_nodes(50, 0.9);
    ASSERT_EQ(nodes.size(), 288u);
    double sum = 0;
    for (const tolerance_normal::Node& node : nodes)
        sum += node.weight;
    // The nodes cover z from 0 to 9 and their weights are doubled for the negative half, so
    // together they carry the normal mass between −9 and 9, which is 2·(Φ(9) − 0.5). A wrong panel
    // width or a forgotten doubling would show here before it reached any factor.
    EXPECT_NEAR(sum, 2 * (dist::norm_cdf(9) - 0.5), 1e-14);
    // Each half-width solves Φ(m + r) − Φ(m − r) = γ, and they tend to
    // z((1 + γ)/2) as m = z/√n goes to 0.
    const double z0 = dist::norm_quantile(0.95);
    // The three nodes sit in the first panel, in the seventh (100 = 6·16 + 4, z between 3 and 3.5)
    // and in the last. Each has m > 0, and an interval centred away from zero must be wider than
    // z(0.95) to hold the same 0.9.
    for (const tolerance_normal::Node& node : {nodes.front(), nodes[100], nodes.back()}) {
        EXPECT_GT(node.half_width, z0);
    }
    // The rule runs from its largest node down: the 16th node is the one
    // nearest z = 0, r − z((1 + γ)/2) of the order m².
    const std::vector<tolerance_normal::Node> wide = tolerance_normal::exact_nodes(1e8, 0.9);
    // With n = 1e8, m is z/10000, and r exceeds its limit by about r·m²/2. The 16th node has z
    // near 0.003, so the excess is far below 1e-12; the last has z near 8.5, so m² is about 7e-7
    // and the excess about 6e-7, inside the 1e-6 allowed but still visible to the comparison that
    // follows.
    EXPECT_NEAR(wide[15].half_width, z0, 1e-12);
    EXPECT_NEAR(wide.back().half_width, z0, 1e-6);
    EXPECT_GT(wide.back().half_width, wide[15].half_width);
}

TEST(ToleranceNormalFactors, HowesFactorAndRelationAtPassSizes) {
    const Design howe{0.9, 0.025, 1 - 0.95, true, false};
    // below_margin() gives the probability of staying at or below P + δ, so its complement is the
    // exceedance α′. Here ρ = z(0.9625)/z(0.95), about 1.08, scales the χ² quantile on 199 degrees
    // of freedom, without any call to howe_factor().
    EXPECT_NEAR(1 - *howe.below_margin(200), 0.545, 5e-4);
    EXPECT_NEAR(*Design::howe_factor(0.9, 1 - 0.95, 200), 1.7984, 5e-5);
    // Where w ≤ 0 Howe's factor has no value; the exact factor then starts
    // from 2·z((1 + P)/2), and Howe's relation never asks for the factor.
    const auto refused = Design::howe_factor(0.9, 0.99999, 2);
    // At n = 2 the χ² quantile for α = 0.99999 on one degree of freedom is about 19.5, so w = 1 +
    // (2 − 3 − 19.5)/18, about −0.14, and its square root does not exist.
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(param_of(refused.error()), "alpha");
    EXPECT_EQ(reason_of(refused.error()),
              "Howe's two-sided tolerance factor has no value at a confidence of 0.00001 with 2 "
              "observations; a tolerance interval is stated at a confidence such as 0.90 or 0.95");
    EXPECT_TRUE((Design{0.9, 0.05, 0.99999, true, true}.exact_factor(2)).has_value());
    EXPECT_TRUE((Design{0.9, 0.05, 0.99999, true, false}.below_margin(2)).has_value());
    // The option must match one of the two names in full; a shortened "howe" is refused, not taken
    // as "howe_relation".
    EXPECT_FALSE(tolerance_normal::exact_choice("howe").has_value());
    EXPECT_EQ(param_of(tolerance_normal::exact_choice("howe").error()), "two_sided_computation");
}

TEST(ToleranceIntervalNormalMethod, TheExactSizeThatClearsItsTargetByATenthOfAMillionth) {
    // The probability at 865 passes 0.95 by less than 3e-7, so an error of that order in the
    // factor or the quadrature would push the answer to 866. This makes the pair 864 and 865 a
    // sharp check of the whole exact path.
    const double at_865 = *method.power(interval(0.9, 0.025, 865).context(at_level(1 - 0.95)));
    EXPECT_GT(at_865, 0.95);
    EXPECT_LT(at_865 - 0.95, 3e-7);
    EXPECT_LT(*method.power(interval(0.9, 0.025, 864).context(at_level(1 - 0.95))), 0.95);
    Inputs sized = interval(0.9, 0.025, 0);
    // The size is removed because it is now the unknown; the search has to arrive at 865 from the
    // target alone.
    sized.sizes.clear();
    EXPECT_EQ(*sized.solve(method, 0.95, at_level(1 - 0.95)), 865);
}

TEST(ToleranceIntervalNormalMethod, RefusalsInTheirOrder) {
    // Each case starts from inputs that are accepted and breaks them through change. An empty
    // reason means that only the refused parameter is compared.
    struct Case {
        const char* what;
        double alpha;
        std::function<void(Inputs&)> change;
        std::string param;
        std::string reason;
    };
    // The order is proved by the cases with more than one defect: without coverage, margin and
    // size the refusal names the coverage, and an unknown computation without a size names the
    // computation. In the case of P + δ, 0.9 + 0.1 is exactly 1 in doubles, so it tests the
    // boundary itself.
    const std::vector<Case> cases = {
        {"no coverage", 0.05,
         [](Inputs& in) {
             in.nums.clear();
             in.sizes.clear();
         },
         "population_coverage", ""},
        {"no margin", 0.05, [](Inputs& in) { in.nums.erase("coverage_margin"); }, "coverage_margin",
         ""},
        {"coverage zero", 0.05, [](Inputs& in) { in.nums["population_coverage"] = 0; },
         "population_coverage", "the proportion covered is a probability strictly between 0 and 1"},
        {"P + δ one", 0.05, [](Inputs& in) { in.nums["coverage_margin"] = 0.1; }, "coverage_margin",
         "the margin must be positive and leave P + δ below one: no interval covers more than "
         "the whole population"},
        {"α one", 1, [](Inputs&) {}, "alpha",
         "the confidence level 1 − α needs α strictly between 0 and 1"},
        // The computation is read for a one-sided limit too, before the size.
        {"one-sided with an unknown computation", 0.05,
         [](Inputs& in) {
             in.choices = {{"interval", "one_sided"}, {"two_sided_computation", "howe"}};
             in.sizes.clear();
         },
         "two_sided_computation", "`howe` is not one of the two-sided computations"},
        {"no size", 0.05, [](Inputs& in) { in.sizes.clear(); }, "participants", ""},
        {"1.999 observations", 0.05, [](Inputs& in) { in.sizes["participants"] = 1.999; },
         "participants", "a tolerance interval needs two observations to estimate σ"},
    };
    for (const Case& c : cases) {
        Inputs in = interval(0.9, 0.05, 30);
        c.change(in);
        // α goes in through the analysis, so the case with α = 1 is refused although the inputs
        // still hold 1 − 0.95.
        const auto power = method.power(in.context(at_level(c.alpha)));
        ASSERT_FALSE(power.has_value()) << c.what;
        EXPECT_EQ(param_of(power.error()), c.param) << c.what;
        if (!c.reason.empty()) {
            EXPECT_EQ(reason_of(power.error()), c.reason) << c.what;
        }
    }
    // Two observations suffice on every path; any text but "one_sided" is two-sided.
    for (const auto& [side, computation] : {std::pair{"one_sided", "exact"},
                                            {"two_sided", "exact"},
                                            {"two_sided", "howe_relation"}}) {
        // Two is the smallest size accepted and leaves ν = 1, the hardest case for the quantiles
        // and the root search on each of the three paths.
        Inputs in = interval(0.9, 0.05, 2, computation);
        in.choices["interval"] = side;
        EXPECT_TRUE(method.power(in.context(at_level(0.05))).has_value()) << side;
    }
    Inputs other = interval(0.9, 0.05, 30);
    other.choices["interval"] = "One-sided";
    // Both calls lead to the same design, so the results are compared as equal doubles, with no
    // tolerance.
    EXPECT_EQ(*method.power(other.context(at_level(0.05))),
              *method.power(interval(0.9, 0.05, 30).context(at_level(0.05))));
}

TEST(ToleranceIntervalNormalMethod, DerivedRows) {
    Inputs in = interval(0.9, 0.025, 200, "howe_relation");
    std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(rows[0].value, 1.7984, 5e-5);
    EXPECT_EQ(rows[1].value, 0.925);
    EXPECT_NEAR(rows[2].value, 0.545, 5e-4);
    // Howe's mode where Howe's factor has no value: the factor is left out.
    in = interval(0.9, 0.05, 2, "howe_relation");
    // derived_extras() reads α from the values, not from an analysis, so the extreme level is set
    // in the inputs themselves.
    in.nums["alpha"] = 0.99999;
    rows = method.derived_extras(in.values(), in.sizes);
    // Dropping the factor moves the other rows up by one. Code that reads these rows has to find
    // them by id, not by position.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "coverage_upper");
    EXPECT_EQ(rows[1].id, "coverage_exceedance");
    // None below two observations or with an unknown computation.
    EXPECT_TRUE(method.derived_extras(in.values(), {{"participants", 1.5}}).empty());
    // The size is still 2 and the other inputs are valid, so the unknown computation alone empties
    // the list.
    in.choices["two_sided_computation"] = "howe";
    EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty());
}

TEST(ToleranceIntervalNormalMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"population_coverage", 0.9},
                   {"coverage_margin", 0.05},
                   {"alpha", 0.05},
                   {"power_target", 0.95}};
    // With no choices made, the sentence describes the two-sided exact interval. The last argument
    // of justification() is the probability of staying at or below P + δ, and the text states its
    // complement: 0.950055 becomes 0.049945. The 0.05 asked for is likewise 1 − power_target.
    const Reported exact{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, solved("participants", 179), exact, 0.950055),
              "A sample of 179 gives a two-sided 95% normal tolerance interval x̄ ± ks covering "
              "at least 0.9 of the population, whose coverage exceeds 0.95 with probability "
              "0.049945, against the 0.05 at most asked for (Guenther 1977; PASS chapter 830, "
              "the exact factor and coverage of Odeh and Owen).");
    const IdMap<std::string> howe{{"two_sided_computation", "howe_relation"}};
    // When the power was the unknown there was no requested maximum, so the clause beginning
    // "against the" has to be absent. The empty design size is printed as 0.
    const Reported at_power{Selection{none, howe}, {}, InferenceTarget::power};
    EXPECT_EQ(method.justification(values, DesignSize{}, at_power, 0.455),
              "A sample of 0 gives a two-sided 95% normal tolerance interval x̄ ± ks covering at "
              "least 0.9 of the population, whose coverage exceeds 0.95 with probability 0.545 "
              "(Guenther 1977; PASS chapter 830, Howe's factor).");
    const IdMap<std::string> limit{{"interval", "one_sided"}};
    const Reported one_sided{Selection{none, limit}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, solved("participants", 171), one_sided, 0.95),
              "A sample of 171 gives a one-sided 95% normal tolerance limit covering at least 0.9 "
              "of the population, whose coverage exceeds 0.95 with probability 0.05, against the "
              "0.05 at most asked for (Guenther 1977; PASS chapter 830, the noncentral t).");
    // Kept in a variable to the end of the test, since the calls below have to render their texts
    // in French.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(values, solved("participants", 171), one_sided, 0.95),
              "Un échantillon de 171 donne une limite de tolérance normale unilatérale à "
              "95\u202F%, couvrant au moins 0,9 de la population, dont la couverture dépasse "
              "0,95 avec une probabilité de 0,05, pour un maximum demandé de 0,05 (Guenther "
              "1977\u202F; chapitre 830 de PASS, la loi t non centrale).");
    // The results from here on are dropped on purpose. The calls only make the method render its
    // remaining sentences, rows and refusals in French, ahead of the check for missing keys that
    // closes the test.
    method.justification(values, solved("participants", 179), exact, 0.95);
    method.justification(values, solved("participants", 179), at_power, 0.95);
    Inputs in = interval(0.9, 0.05, 30);
    method.derived_extras(in.values(), in.sizes);
    for (const auto& change : std::vector<std::function<void(Inputs&)>>{
             [](Inputs& i) { i.nums["population_coverage"] = 0; },
             [](Inputs& i) { i.nums["coverage_margin"] = 0; },
             [](Inputs& i) { i.sizes["participants"] = 1; },
             [](Inputs& i) { i.choices["two_sided_computation"] = "x"; }}) {
        // A fresh copy for each change leaves one defect at a time; with several, the first
        // refusal would hide the others.
        Inputs bad = in;
        change(bad);
        method.power(bad.context(at_level(0.05)));
    }
    method.power(in.context(at_level(0)));
    // Called directly because power() never returns this refusal: the exact path falls back to
    // another starting point, and Howe's relation does not use the factor.
    Design::howe_factor(0.9, 0.99999, 2);
    // Has to come last, after all the texts above have been asked for.
    french_texts::expect_no_missing_keys(method);
}

TEST(ToleranceIntervalNormalMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    // The examples are checked by position at the edges of each source's block, so one added, lost
    // or moved shows up as a shifted id. A new example means updating the count and the indices
    // after it.
    ASSERT_EQ(own.size(), 399u);
    for (const Fixture& f : own)
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
    EXPECT_EQ(own[0].id, "pass-830-ex1-d0.01-size");
    EXPECT_EQ(own[0].description,
              "Example 1: two-sided, P 0.9, 95%, δ 0.01, α′ 0.05 => 5910; exact: 0.9500007, and "
              "0.9499717 at 5909");
    EXPECT_EQ(own[2].tolerance, 1);
    EXPECT_EQ(own[3].id, "pass-830-ex1-d0.025-k");
    EXPECT_EQ(own[3].values.values.at("two_sided_computation"),
              ParamValue::choice("howe_relation"));
    EXPECT_EQ(own[6].id, "pass-830-ex2-n200-alpha-prime");
    EXPECT_EQ(own[22].id, "pass-830-ex3-guenther-size");
    EXPECT_EQ(own[24].id, "meeker-2017-table-j20-p0.5-to-0.56-c0.8-a0.2");
    EXPECT_EQ(own[24].expected, 125);
    EXPECT_EQ(own[24].description,
              "one-sided, at least 0.5 with 0.8 confidence, 0.56 or more with probability at most "
              "0.2 => N 125");
    EXPECT_EQ(own[343].id, "meeker-2017-table-j20-p0.99-to-0.999-c0.99-a0.01");
    EXPECT_EQ(own[344].id, "meeker-2017-ex9.6-n135");
    EXPECT_EQ(own[350].id, "meeker-2017-ex9.5-factor");
    EXPECT_EQ(own[351].id, "krishnamoorthy-mathew-2009-table-2.2-c0.9-p0.9-n3");
    // The margin is half the room above P, which keeps P + δ below one, near 0.95; the factor
    // itself does not depend on δ. The expression is repeated as it stands because in doubles it
    // falls just under 0.05 and the values are compared exactly.
    EXPECT_EQ(own[351].values.values.at("coverage_margin"), ParamValue::real((1 - 0.9) * 0.5));
    EXPECT_EQ(own[396].id, "krishnamoorthy-mathew-2009-table-2.2-c0.95-p0.99-n10");
    EXPECT_EQ(own[397].id, "krishnamoorthy-mathew-2009-2.2-air-lead-k1");
    EXPECT_EQ(own.back().id, "krishnamoorthy-mathew-2009-12.4.1-size");
}

TEST(ToleranceIntervalNormalMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The title is the one text compared word for word; the others are left to the helper.
    EXPECT_EQ(french_texts::localized_and_checked(method).meta.title,
              "Intervalle de tolérance pour des données normales (Guenther)");
}

}  // namespace
}  // namespace sorvelt::variances
