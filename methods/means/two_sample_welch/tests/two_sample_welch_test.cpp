// The Welch two-sample t test through the method contract: its schema, the
// design behind power and half-width with its refusals, the conversions of
// the effect group, the derived rows and the sentences in English and French;
// and its powers, half-widths and sizes against SciPy
// (reference/make_welch_reference.py, output committed beside it).

#include <gtest/gtest.h>

#include <boost/math/distributions/students_t.hpp>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"
#include "methods/means/two_sample_welch/two_sample_welch.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

// Checks the Welch method from the outside, through the same calls a caller would make, and its
// internal design function directly where df and se matter. The tests share one const method
// object and build their inputs with a small helper, so no test can affect another. Expected
// numbers come from two places: constants written into the tests, and the two row arrays in the
// included reference file, whose row types are declared here ahead of the include. Texts are
// compared whole, so any change of wording shows up as a failure.
struct WelchSizeRow {
    double difference, sd_control, sd_treatment, alpha, ratio, target;
    std::int64_t size;
    double power;
};
// The first six fields are the inputs and the last three the expected results. The field order has
// to match the rows of the reference file.
struct WelchPowerRow {
    double n, ratio, difference, sd_control, sd_treatment, alpha, df, power, half_width;
};
#include "methods/means/two_sample_welch/tests/reference/welch_reference.inc"

using contract_inputs::Inputs;
using contract_inputs::param_of;

const TwoSampleMeansWelch welch;

// The difference defaults to 1 for tests of se, df and half-width, where its value plays no part.
// The size is a double so that fractional sizes and NaN can be passed too, and the context
// supplies the analysis frame separately.
Inputs design(double n, double ratio, double sd_control, double sd_treatment, double d = 1) {
    Inputs in;
    in.nums = {{"difference", d},
               {"sd_control", sd_control},
               {"sd_treatment", sd_treatment},
               {"allocation_ratio", ratio}};
    in.sizes["participants_per_arm"] = n;
    return in;
}

TEST(Welch, IdentityAndSchema) {
    EXPECT_EQ(welch.id(), "means-two-sample-welch");
    EXPECT_EQ(welch.metadata().title, "Two-sample mean, Welch–Satterthwaite");
    EXPECT_EQ(welch.admitted_modifiers().size(), 9u);
    EXPECT_EQ(welch.effect_param(), "difference");
    const ParameterSchema s = welch.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // The order is part of the check, and the assertions below rely on it: params[1] is
    // sd_treatment and params[2] is difference.
    EXPECT_EQ(ids, (std::vector<std::string>{"sd_control", "sd_treatment", "difference",
                                             "mean_control", "mean_treatment"}));
    EXPECT_EQ(s.params[1].default_value, ParamValue::real(0.1));
    EXPECT_EQ(s.params[2].default_value, ParamValue::real(0.05));
    for (const ParamSpec& p : s.params)
        EXPECT_FALSE(p.advanced) << p.id;
    // These two assertions are fatal because the lines after them index into the vectors.
    ASSERT_EQ(s.groups.size(), 1u);
    ASSERT_EQ(s.groups[0].variants.size(), 2u);
    EXPECT_EQ(s.groups[0].variants[0].id, "difference");
    EXPECT_EQ(s.groups[0].variants[1].id, "means");
    EXPECT_TRUE(s.targets[3].available);
    EXPECT_EQ(welch.references()[0].citation,
              "Welch BL. The generalization of \"Student's\" problem when several different "
              "population variances are involved. Biometrika. 1947;34(1-2):28-35.");
}

// Inputs are filled in one at a time, and each call has to name the next one missing: difference,
// the control SD, the treatment SD, then the size. A change in the order of the checks inside the
// method fails here.
TEST(Welch, TheDesignAndItsRefusals) {
    Inputs in;
    EXPECT_EQ(param_of(welch.power(in.context()).error()), "difference");
    in.nums["difference"] = 1;
    EXPECT_EQ(param_of(welch.half_width(in.context()).error()), "sd_control");
    in.nums["sd_control"] = 1;
    EXPECT_EQ(param_of(welch.power(in.context()).error()), "sd_treatment");
    in.nums["sd_treatment"] = 1;
    EXPECT_EQ(param_of(welch.power(in.context()).error()), "participants_per_arm");

    struct Case {
        double n, ratio;
        bool accepted;
    };
    // The limit of two applies to both arms. At a ratio of 0.5, 3 controls mean 1.5 treated and
    // are refused, while 4 mean exactly 2 and are accepted. NaN compares false with everything, so
    // the guard has to be written in a way that refuses it.
    for (const Case& c : {Case{2, 1, true}, Case{1.9, 1, false}, Case{3, 0.5, false},
                          Case{4, 0.5, true}, Case{std::nan(""), 1, false}}) {
        const auto d = two_sample_welch::design(design(c.n, c.ratio, 1, 1).nums,
                                                {{"participants_per_arm", c.n}});
        // Fatal, so that error() is read just for a design known to have been refused.
        ASSERT_EQ(d.has_value(), c.accepted) << c.n << " at " << c.ratio;
        if (!d) {
            EXPECT_EQ(d.error(), ComputeError::invalid_parameter(
                                     "participants_per_arm",
                                     "the Welch test needs at least two participants in each "
                                     "arm (mind the allocation ratio)"));
        }
    }
    // Equal standard deviations and arms: the pooled test's 2n − 2.
    for (const double n : {2.0, 7.0, 64.0}) {
        // With equal variances v and equal arms, (2v/n)² / (2·(v/n)²/(n − 1)) reduces to 2(n − 1),
        // so the SD of 3 cancels: n = 7 gives 12. The tolerance grows with n because df does.
        const auto d =
            two_sample_welch::design(design(n, 1, 3, 3).nums, {{"participants_per_arm", n}});
        EXPECT_NEAR(d->df, 2 * n - 2, 1e-12 * n);
    }
}

TEST(Welch, PublishedIntervalsAndPowers) {
    // Standard deviations 32 and 38: 265 per arm is the least with a 95%
    // half-width of at most 6.
    const Inputs at_265 = design(265, 1, 32, 38);
    const auto d = two_sample_welch::design(at_265.nums, at_265.sizes);
    // se = √((32² + 38²)/265) = √(2468/265) ≈ 3.0518. Each tolerance is half a unit in the last
    // digit given.
    EXPECT_NEAR(d->se, 3.0518, 5e-5);
    EXPECT_NEAR(d->df, 513.14, 5e-3);
    EXPECT_NEAR(*welch.half_width(at_265.context()), 5.9955, 5e-5);
    // One participant fewer per arm goes over 6, which together with the line above shows that 265
    // is the least size.
    EXPECT_NEAR(*welch.half_width(design(264, 1, 32, 38).context()), 6.0069, 5e-5);

    // 20 in control and 40 in treatment.
    const Inputs sas = design(20, 2, 0.7, 1.5, 0.7);
    const auto unbalanced = two_sample_welch::design(sas.nums, sas.sizes);
    // se = √(0.7²/20 + 1.5²/40) = √0.08075 ≈ 0.28417. The degrees of freedom, 57.85, stay just
    // under the pooled 20 + 40 − 2 = 58 and are not rounded.
    EXPECT_NEAR(unbalanced->se, 0.28417, 5e-6);
    EXPECT_NEAR(unbalanced->df, 57.85, 5e-3);
    EXPECT_NEAR(*welch.power(sas.context()), 0.678, 5e-4);

    // Whatever the frame, the half-width is two-sided at the frame's level.
    const Analysis non_inferiority{Frame::non_inferiority(1), 0.025, Direction::higher_better};
    const boost::math::students_t t(d->df);
    // The one-sided 0.025 is halved again, giving the 1 − 0.0125 = 0.9875 quantile. The interval
    // is therefore wider than the 95% one above, although the design is the same.
    EXPECT_NEAR(*welch.half_width(at_265.context(non_inferiority)),
                boost::math::quantile(t, 0.9875) * d->se, 1e-11);
}

TEST(Welch, PowersHalfWidthsAndSizesAgreeWithScipy) {
    // These collect the largest error over all the rows, with the n and ratio where it occurred,
    // so one bound at the end covers the whole table.
    dist::testing::WorstError power_error("Welch power against SciPy");
    dist::testing::WorstError width_error("Welch half-width against mpmath quantiles");
    for (const WelchPowerRow& row : welch_power_rows) {
        const Inputs in =
            design(row.n, row.ratio, row.sd_control, row.sd_treatment, row.difference);
        const Analysis level{Frame::equality(), row.alpha, Direction::higher_better};
        const std::string at = dist::testing::at("n", row.n, "ratio", row.ratio);
        EXPECT_NEAR(two_sample_welch::design(in.nums, in.sizes)->df, row.df, 1e-12 * row.df);
        // Power lies between 0 and 1 and is judged by absolute error; a half-width scales with the
        // SDs, so its error is relative.
        power_error.absolute(*welch.power(in.context(level)), row.power, at);
        width_error.relative(*welch.half_width(in.context(level)), row.half_width, at);
    }
    power_error.expect_below(1e-13);
    width_error.expect_below(1e-13);

    for (const WelchSizeRow& row : welch_size_rows) {
        // The 0 is a placeholder. The size is cleared straight away so that solve has to find it
        // from the target.
        Inputs in = design(0, row.ratio, row.sd_control, row.sd_treatment, row.difference);
        in.sizes.clear();
        const auto size =
            in.solve(welch, row.target, {Frame::equality(), row.alpha, Direction::higher_better});
        ASSERT_TRUE(size.has_value()) << size.error().text();
        // Sizes are whole participants, so they must match exactly; being off by one is a failure.
        EXPECT_EQ(*size, row.size) << row.difference << " " << row.sd_control << "/"
                                   << row.sd_treatment << " r=" << row.ratio;
    }
}

TEST(Welch, TheEffectGroupHasNoStandardisedSpelling) {
    Inputs in;
    in.nums = {{"mean_control", 9}, {"mean_treatment", 11}, {"difference", 2}};
    // Two dereferences, one for the expected and one for the optional inside it. The difference is
    // treatment minus control, 11 − 9 = 2.
    EXPECT_EQ(**welch.to_canonical("effect", "means", in.values()), 2.0);
    EXPECT_EQ(**welch.to_canonical("effect", "difference", in.values()), 2.0);
    // A wrong variant and a wrong group give different errors, and the variant error names the
    // group as well.
    EXPECT_EQ(welch.to_canonical("effect", "standardised", in.values()).error(),
              ComputeError::unknown_variant("effect", "standardised"));
    EXPECT_EQ(welch.to_canonical("spread", "sd", in.values()).error(),
              ComputeError::unknown_group("spread"));
    // Converting back returns both means, which agree with the canonical difference: 9 + 2 = 11.
    EXPECT_EQ(welch.from_canonical("effect", "means", in.values()),
              (std::vector<IdValue>{{"mean_control", 9}, {"mean_treatment", 11}}));
    // In this direction an unknown variant gives an empty optional, not an error.
    EXPECT_EQ(welch.from_canonical("effect", "standardised", in.values()), std::nullopt);
}

// With equal arms the total is the only row, 20 + 20 = 40. At 2:1 the treatment arm comes first
// with 2·20 = 40, then the total of 60. Without a size there is nothing to derive and the list is
// empty.
TEST(Welch, DerivedRows) {
    Inputs in = design(20, 1, 1, 1);
    auto rows = welch.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "participants_total");
    EXPECT_EQ(rows[0].value, 40);
    in.nums["allocation_ratio"] = 2;
    rows = welch.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (DerivedExtra{"participants_treatment",
                                     "Treatment-arm participants (implied by the allocation "
                                     "ratio)",
                                     40}));
    EXPECT_EQ(rows[1].value, 60);
    EXPECT_TRUE(welch.derived_extras(in.values(), {}).empty());
}

// Wraps a whole per-arm size as a solved design, so the sentence tests can state sizes without
// running a search.
DesignSize per_arm(std::int64_t n) {
    return contract_inputs::solved("participants_per_arm", n);
}

TEST(Welch, Sentences) {
    CanonicalSet values;
    values.nums = {{"difference", 2}, {"sd_control", 2.5}, {"sd_treatment", 1}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    const Reported sized{Selection{none, none}, {}, InferenceTarget::sample_size};
    // The achieved power is printed to one decimal, 0.90607 as 90.6%, and the total is 2·21 = 42.
    // The treatment SD is named before the control SD, so swapping the two would show.
    EXPECT_EQ(welch.justification(values, per_arm(21), sized, 0.90607),
              "A two-sample comparison of means using the Welch–Satterthwaite unequal-variance "
              "t-test requires 21 participants per arm (42 in all) to detect a difference of 2 (SD "
              "1 in the treatment group, 2.5 in the control group) with 90.6% power at a "
              "two-sided significance level of 0.05 (Welch 1947; Satterthwaite 1946).");

    // The precision sentence takes its half-width and SDs from these rows: values still holds 2.5
    // and 1, yet the text says 32 and 38.
    const std::vector<AssumptionRow> rows = {
        {"half_width_target", "Half-width", 6.0, "6", std::nullopt, ParamRole::entered, {}},
        {"sd_control", "SD", 32.0, "32", std::nullopt, ParamRole::entered, {}},
        {"sd_treatment", "SD", 38.0, "38", std::nullopt, ParamRole::entered, {}}};
    const Reported precise{Selection{none, none}, rows, InferenceTarget::precision};
    // Alpha does come from values, 0.01 giving 99% confidence. The achieved argument of 0 leaves
    // no trace in the text.
    values.nums["alpha"] = 0.01;
    EXPECT_EQ(welch.justification(values, per_arm(258), precise, 0),
              "A two-arm trial requires 258 participants per arm (516 in all) to estimate the "
              "difference between the group means to within 6 of it, with 99% confidence, "
              "assuming standard deviations of 32 and 38. The interval is the individual-variance "
              "t interval on Welch-Satterthwaite degrees of freedom, which is the one this "
              "method's own test inverts.");

    // Held in a variable so that French stays in force until the test ends; the English sentences
    // must therefore come first.
    const auto french = i18n::scope(i18n::Lang::Fr);
    values.nums["alpha"] = 0.05;
    EXPECT_EQ(welch.justification(values, per_arm(265), precise, 0),
              "Un essai à deux bras requiert 265 participants par bras (530 au total) pour estimer "
              "la différence entre les moyennes des groupes à 6 près, avec une confiance de "
              "95\u202F%, en supposant des écarts-types de 32 et 38. L’intervalle est "
              "l’intervalle t à variances séparées sur les degrés de liberté de "
              "Welch-Satterthwaite, celui qu’inverse le test propre à cette méthode.");
    // Runs while the French scope is still active, so the label read from this schema is the
    // translated one.
    const ParameterSchema schema = french_texts::localized_and_checked(welch).schema;
    EXPECT_EQ(schema.params[0].label, "Écart-type du groupe contrôle");
}

}  // namespace
}  // namespace sorvelt::means
