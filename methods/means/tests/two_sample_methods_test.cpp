// The pooled-variance t test and the known-variance z test through the method
// contract: their identities and schemas, the design behind both power and
// half-width with its refusals, the conversions of the effect group, the
// derived rows and the justification sentences in English and French.

#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <limits>

#include "core/engine/size_search.hpp"
#include "core/i18n/lang.hpp"
#include "methods/means/two_sample_known_variance/two_sample_known_variance.hpp"
#include "methods/means/two_sample_pooled/two_sample_pooled.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

// Ordered comparisons with NaN are false, so a guard written as "n below the minimum" would let it
// through. Both design tests use it to make sure that it is refused.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Shared by the tests below and const, so no test can leave changes in them for the next.
const TwoSampleMeansPooled pooled;
const TwoSampleMeansKnownVariance known;

using contract_inputs::Inputs;
using contract_inputs::param_of;

// A difference of half a standard deviation.
Inputs entered() {
    // No size is set here: tests that evaluate power or half-width at a given size add it
    // themselves, and the size searches start without one.
    Inputs in;
    in.nums = {{"difference", 0.05}, {"sd", 0.1}};
    return in;
}

TEST(TwoSampleMethods, Identities) {
    // The casts give both elements one type; a braced list of two different pointer types would
    // not compile as the range of the loop.
    for (const Method* m :
         {static_cast<const Method*>(&pooled), static_cast<const Method*>(&known)}) {
        EXPECT_EQ(m->effect_param(), "difference");
        // The null is a difference of zero, so the effect's distance from the null is the
        // difference itself.
        EXPECT_EQ(m->effect_null(), 0.0);
        const auto admitted = m->admitted_modifiers();
        ASSERT_EQ(admitted.size(), 9u) << m->id();
        EXPECT_EQ(admitted.front(), "posterior_error");
        EXPECT_EQ(admitted.back(), "assurance");
        EXPECT_EQ(m->size_search({}), SizeSearch::continuous);
        EXPECT_TRUE(m->reads_alpha());
        EXPECT_EQ(m->metadata().id, m->id());
        EXPECT_EQ(m->metadata().module, "M1");
        EXPECT_EQ(m->metadata().maturity, Maturity::validated);
        EXPECT_EQ(m->references().size(), 2u);
    }
    EXPECT_EQ(pooled.id(), "means-two-sample-pooled");
    EXPECT_EQ(known.id(), "means-two-sample-known-variance");
    // Both tests admit one constant list.
    EXPECT_EQ(pooled.admitted_modifiers().data(), known.admitted_modifiers().data());
}

TEST(TwoSampleMethods, TheTwinsShareTheirSchemaButTheStandardDeviationsTextsAndSmallestSize) {
    const ParameterSchema p = pooled.schema();
    // A copy that can be changed: once the intended differences have been checked, they are
    // overwritten so that the rest can be compared as a whole.
    ParameterSchema k = known.schema();
    ASSERT_EQ(p.params.size(), 5u);
    const std::vector<std::string> ids = {"sd", "difference", "standardised_difference",
                                          "mean_control", "mean_treatment"};
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(p.params[i].id, ids[i]);
    EXPECT_EQ(p.params[0].label, "Standard deviation");
    EXPECT_EQ(k.params[0].label, "Known standard deviation");
    EXPECT_EQ(p.params[0].default_value, ParamValue::real(0.1));
    EXPECT_EQ(p.params[1].default_value, ParamValue::real(0.05));
    EXPECT_EQ(*p.params[0].param_type.bounds(), (Bounds{0.0, std::nullopt, true, false}));
    EXPECT_TRUE(p.params[2].advanced);
    EXPECT_EQ(p.params[3].variant, "means");
    EXPECT_TRUE(p.params[0].unit_choices.empty());
    ASSERT_EQ(p.groups.size(), 1u);
    EXPECT_TRUE(p.groups[0].is_outcome_scale);
    EXPECT_EQ(p.groups[0].variants.size(), 3u);
    // There is one size axis, counted per arm; the other arm's size follows from the allocation
    // ratio and is not searched for separately.
    ASSERT_EQ(p.size_axes.size(), 1u);
    EXPECT_EQ(p.size_axes[0].id, "participants_per_arm");
    // The pooled variance needs two per arm; a known one does not.
    EXPECT_EQ(p.size_axes[0].smallest, 2);
    EXPECT_EQ(k.size_axes[0].smallest, 1);
    // Fatal because the targets are then read by position, up to index 5.
    ASSERT_EQ(p.targets.size(), 6u);
    EXPECT_TRUE(p.targets[3].available);  // precision
    // Both admit the assurance modifier and ask for it to be switched on.
    EXPECT_EQ(p.targets[4], targets::assurance_needs_modifier());
    EXPECT_FALSE(p.targets[5].available);
    // From here the known-variance schema takes over the two parts that may differ. Any further
    // difference, in a group, a default or a target, then fails the comparison, so a change to one
    // schema has to be made in the other too.
    k.params[0] = p.params[0];
    k.size_axes[0].smallest = p.size_axes[0].smallest;
    EXPECT_EQ(k, p);
}

TEST(TwoSampleMethods, PooledDegreesOfFreedomAndStandardError) {
    // The ratio is treatment participants per control participant, so df = n + n × ratio - 2, and
    // the design is accepted from df = 1 upwards.
    struct Case {
        double n, ratio;
        bool accepted;
        double df;
    };
    // One per arm leaves 1 + 1 - 2 = 0 and is refused, but one control with two treated leaves 1
    // and passes: the total decides, not the smaller arm. Sizes may be fractional, as 1.5 + 1.5 -
    // 2 = 1; at 395 and ratio 2, 1185 - 2 = 1183.
    for (const Case& c :
         {Case{1, 1, false, 0}, Case{1.5, 1, true, 1}, Case{1, 2, true, 1}, Case{64, 1, true, 126},
          Case{395, 2, true, 1183}, Case{nan, 1, false, 0}}) {
        // Neither the effect nor the significance level is supplied: the design needs the standard
        // deviation, the ratio and the size.
        const IdMap<double> nums{{"sd", 40}, {"allocation_ratio", c.ratio}};
        const auto d = two_sample_pooled::design(nums, {{"participants_per_arm", c.n}});
        // Fatal on disagreement, because the code below reads either the error or the value
        // depending on this answer.
        ASSERT_EQ(d.has_value(), c.accepted) << c.n << " at " << c.ratio;
        if (!d) {
            EXPECT_EQ(d.error(),
                      ComputeError::invalid_parameter(
                          "participants_per_arm",
                          "the two arms together must leave at least one degree of freedom for "
                          "the pooled variance"));
            continue;
        }
        EXPECT_EQ(d->df, c.df);
        // The variance is sd² (1 / n + 1 / (ratio × n)), which is the factored form here. For 64
        // per arm at ratio 1 it gives 40 × √(2 / 64) = 7.07.
        EXPECT_DOUBLE_EQ(d->se, 40 * std::sqrt((1 / c.ratio + 1) / c.n));
    }
}

TEST(TwoSampleMethods, KnownVarianceChecksTheControlArmOnly) {
    struct Case {
        double n, ratio;
        bool accepted;
    };
    // The limit is one participant in the control arm: 1 at ratio 0.5 is accepted although the
    // treatment arm then has 0.5, and 0.5 at ratio 1 is refused.
    for (const Case& c :
         {Case{1, 1, true}, Case{0.5, 1, false}, Case{1, 0.5, true}, Case{nan, 1, false}}) {
        const IdMap<double> nums{{"sd", 2}, {"allocation_ratio", c.ratio}};
        const auto se = two_sample_known_variance::design(nums, {{"participants_per_arm", c.n}});
        ASSERT_EQ(se.has_value(), c.accepted) << c.n << " at " << c.ratio;
        if (se) {
            // The known-variance design is the bare standard error, since a normal quantile needs
            // no degrees of freedom. For ratio 0.5 it is 2 × √((2 + 1) / 1) = 3.46.
            EXPECT_DOUBLE_EQ(*se, 2 * std::sqrt((1 / c.ratio + 1) / c.n));
        } else {
            EXPECT_EQ(se.error(),
                      ComputeError::invalid_parameter("participants_per_arm",
                                                      "at least one participant per arm is "
                                                      "required"));
        }
    }
}

TEST(TwoSampleMethods, MissingInputsInTheirOrder) {
    for (const Method* m :
         {static_cast<const Method*>(&pooled), static_cast<const Method*>(&known)}) {
        // Inputs are added back one at a time, and at each stage the error must name the first one
        // still missing, so the order in which the methods read their inputs is part of what is
        // tested.
        Inputs in = entered();
        in.nums.clear();
        EXPECT_EQ(param_of(m->power(in.context()).error()), "difference") << m->id();
        // The half-width does not depend on the effect, so with nothing entered it asks for the
        // standard deviation first.
        EXPECT_EQ(param_of(m->half_width(in.context()).error()), "sd") << m->id();
        in.nums["difference"] = 1;
        EXPECT_EQ(param_of(m->power(in.context()).error()), "sd") << m->id();
        in.nums["sd"] = 1;
        EXPECT_EQ(param_of(m->power(in.context()).error()), "participants_per_arm") << m->id();
        in.sizes["participants_per_arm"] = 10;
        // No allocation ratio has been entered by now, and the power is still available, so the
        // ratio is optional.
        EXPECT_TRUE(m->power(in.context()).has_value()) << m->id();
    }
}

TEST(TwoSampleMethods, DefaultsGiveTheirPublishedSizes) {
    // 64 per arm by t, 63 by z (power 0.8013 at 63, 0.7950 at 62).
    Inputs in = entered();
    const engine::Evaluation tp{pooled, in.nums, in.choices, in.vectors, 1.0, Analysis{}};
    const engine::Evaluation zp{known, in.nums, in.choices, in.vectors, 1.0, Analysis{}};
    // The pooled axis serves both searches. The methods differ in its smallest size, 2 against 1,
    // which has no bearing on answers near 63.
    const SizeAxis axis = pooled.schema().size_axes[0];
    // The search works on a continuous size, and whole is the integer reported from it.
    EXPECT_EQ(engine::solve_size(tp, 0.8, in.sizes, axis, "sample_size")->whole, 64);
    EXPECT_EQ(engine::solve_size(zp, 0.8, in.sizes, axis, "sample_size")->whole, 63);
    // Power on both sides of the target: 0.8013 at 63 reaches 0.8 and 0.7950 at 62 does not, which
    // makes 63 the smallest whole size.
    in.sizes["participants_per_arm"] = 63;
    EXPECT_NEAR(*known.power(in.context()), 0.8013, 5e-5);
    in.sizes["participants_per_arm"] = 62;
    EXPECT_NEAR(*known.power(in.context()), 0.7950, 5e-5);
}

TEST(TwoSampleMethods, EquivalenceFarOutsideItsMarginHasPowerZero) {
    Inputs in = entered();
    in.nums["difference"] = 50;
    in.sizes["participants_per_arm"] = 20;
    // The margin is 1 and the difference 50. With a standard error of 0.1 × √(2 / 20) = 0.032 the
    // truth lies about 1500 standard errors beyond the margin.
    const Analysis equivalence{Frame::equivalence(1), 0.05, Direction::higher_better};
    // The normal tail at that distance is below the smallest double, so the result has to be
    // exactly 0.
    EXPECT_EQ(*known.power(in.context(equivalence)), 0.0);
    // The pooled power is held only to being non-negative; rounding must not push a vanishing
    // probability below zero.
    EXPECT_GE(*pooled.power(in.context(equivalence)), 0.0);
}

TEST(TwoSampleMethods, TheHalfWidthIsTwoSidedWhateverTheFrame) {
    Inputs in = entered();
    in.nums["sd"] = 1;
    in.sizes["participants_per_arm"] = 32;
    // A one-sided frame with a level of 0.025. The interval must still split the level over two
    // tails, which gives the quantile at 1 - 0.025 / 2 = 0.9875 and not at 0.975.
    const Analysis non_inferiority{Frame::non_inferiority(0.5), 0.025, Direction::higher_better};
    const double se = std::sqrt(2.0 / 32);
    // Two arms of 32 leave 64 - 2 = 62 degrees of freedom. With sd 1 the standard error is √(2 /
    // 32) = 0.25.
    const boost::math::students_t t(62);
    EXPECT_NEAR(*pooled.half_width(in.context(non_inferiority)),
                boost::math::quantile(t, 0.9875) * se, 1e-13);
    EXPECT_NEAR(*known.half_width(in.context(non_inferiority)),
                boost::math::quantile(boost::math::normal(), 0.9875) * se, 1e-13);
    // The difference is not read.
    in.nums.erase("difference");
    EXPECT_TRUE(pooled.half_width(in.context()).has_value());
}

TEST(TwoSampleMethods, TheEffectGroupsConversions) {
    Inputs in = entered();
    // All three forms of the effect are present and disagree on purpose, so each result shows
    // which entries its variant read.
    in.nums = {{"standardised_difference", 0.5},
               {"sd", 10},
               {"mean_control", 220},
               {"mean_treatment", 200},
               {"difference", 5}};
    const Values v = in.values();
    // The result has two layers: the outer one is an error for an unknown group or variant, the
    // inner one is empty when an entry is missing. Here 0.5 × 10 = 5.
    EXPECT_EQ(*pooled.to_canonical("effect", "standardised", v), 5.0);
    // Treatment minus control, 200 - 220 = -20; the sign is kept.
    EXPECT_EQ(*known.to_canonical("effect", "means", v), -20.0);
    EXPECT_EQ(*pooled.to_canonical("effect", "difference", v), 5.0);
    EXPECT_EQ(pooled.to_canonical("effect", "other", v).error(),
              ComputeError::unknown_variant("effect", "other"));
    EXPECT_EQ(pooled.to_canonical("ratio", "difference", v).error(),
              ComputeError::unknown_group("ratio"));

    // The inverse divides by the standard deviation: 5 / 10 = 0.5.
    EXPECT_EQ(pooled.from_canonical("effect", "standardised", v),
              (std::vector<IdValue>{{"standardised_difference", 0.5}}));
    // The control mean is kept and the treatment mean rebuilt from the canonical difference, 220 +
    // 5 = 225; the 200 that was entered is ignored.
    EXPECT_EQ(known.from_canonical("effect", "means", v),
              (std::vector<IdValue>{{"mean_control", 220}, {"mean_treatment", 225}}));
    // In this direction an unknown group gives an empty result, whereas to_canonical reports an
    // error for it.
    EXPECT_EQ(pooled.from_canonical("ratio", "difference", v), std::nullopt);

    // An entry the variant needs is missing, or sd is 0: absent, not an error.
    in.nums = {{"standardised_difference", 0.5}, {"difference", 5}, {"sd", 0}};
    EXPECT_EQ(*pooled.to_canonical("effect", "means", in.values()), std::nullopt);
    // Standardising divides by sd, so an sd of 0 has to be caught before the division; otherwise
    // an infinity would be offered as an entry.
    EXPECT_EQ(pooled.from_canonical("effect", "standardised", in.values()), std::nullopt);
    in.nums.erase("sd");
    EXPECT_EQ(*known.to_canonical("effect", "standardised", in.values()), std::nullopt);
}

TEST(TwoSampleMethods, DerivedRows) {
    Inputs in = entered();
    // Without a solved size there is nothing to derive from, so no rows are given.
    EXPECT_TRUE(pooled.derived_extras(in.values(), in.sizes).empty());
    in.nums["allocation_ratio"] = 2;
    // The treatment arm is 395 × 2 = 790 and the total 395 + 790 = 1185.
    const auto unequal = known.derived_extras(in.values(), {{"participants_per_arm", 395}});
    ASSERT_EQ(unequal.size(), 2u);
    EXPECT_EQ(unequal[0].id, "participants_treatment");
    EXPECT_EQ(unequal[0].label, "Treatment-arm participants (implied by the allocation ratio)");
    EXPECT_EQ(unequal[0].value, 790);
    EXPECT_EQ(unequal[1].id, "participants_total");
    EXPECT_EQ(unequal[1].value, 1185);
    in.nums.erase("allocation_ratio");
    // The size is rounded up per arm before it is doubled: 63.2 becomes 64 and the total 128.
    // Doubling first would give 126.4, and so 127.
    const auto equal = pooled.derived_extras(in.values(), {{"participants_per_arm", 63.2}});
    // With equal arms the treatment row would repeat the control size, so the total is the sole
    // row.
    ASSERT_EQ(equal.size(), 1u);
    EXPECT_EQ(equal[0].label, "Total participants analysed");
    EXPECT_EQ(equal[0].value, 128);
}

// Wraps a whole size under the axis id that both schemas declare, which is the form in which the
// sentences receive their size.
DesignSize per_arm(std::int64_t n) {
    return contract_inputs::solved("participants_per_arm", n);
}

TEST(TwoSampleMethods, JustificationSentences) {
    CanonicalSet values;
    // This set is altered step by step through the test, so each block below depends on the values
    // left by the ones before it.
    values.nums = {{"difference", 0.05}, {"sd", 0.1}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    const Reported power_result{Selection{none, none}, {}, InferenceTarget::sample_size};
    // The power in the sentence is the last argument, not a fresh computation: 0.80128 is printed
    // as 80.1%. The total is twice the per-arm size because no ratio is set.
    EXPECT_EQ(pooled.justification(values, per_arm(64), power_result, 0.80128),
              "A two-sample comparison of means using the pooled-variance t-test requires 64 "
              "participants per arm (128 in all) to detect a difference of 0.05 (SD 0.1) with "
              "80.1% power at a two-sided significance level of 0.05 (Ruda, Vodi, Vazu & "
              "Zodovazozo 2017, §3.2).");

    // The frame choice changes the wording to "one-sided", while the level is quoted as entered,
    // 0.05.
    const IdMap<std::string> margin_frame{{"frame", "non_inferiority"}};
    const Reported framed{Selection{none, margin_frame}, {}, InferenceTarget::power};
    EXPECT_EQ(known.justification(values, per_arm(50), framed, 0.8),
              "A two-sample comparison of means with a known standard deviation of 0.1 requires "
              "50 participants per arm (100 in all) to detect a difference of 0.05 with 80.0% "
              "power at a one-sided significance level of 0.05, using the normal-theory (z) test "
              "(Ruda, Vodi, Vazu & Zodovazozo 2017, §3.2).");

    // From here the allocation is 2:1, so the precision sentence names both arms: 24, 24 × 2 = 48,
    // and 72 in all.
    values.nums["allocation_ratio"] = 2;
    values.nums["sd"] = 1;
    const std::vector<AssumptionRow> rows = {
        {"half_width_target", "Half-width", 0.5, "0.5", std::nullopt, ParamRole::entered, {}},
        {"sd", "Standard deviation", 1.0, "1", std::nullopt, ParamRole::entered, {}}};
    // The precision sentence quotes the goal of 0.5 from the half-width row, not the achieved 0.49
    // passed as the last argument, and the confidence is 1 - 0.05.
    const Reported precision{Selection{none, none}, rows, InferenceTarget::precision};
    EXPECT_EQ(pooled.justification(values, per_arm(24), precision, 0.49),
              "A two-arm trial requires 24 participants in the control arm and 48 in the "
              "treatment arm (72 in all) to estimate the difference between the group means to "
              "within 0.5 of it, with 95% confidence, assuming a standard deviation of 1 common "
              "to both arms. The interval is the pooled-variance t interval, the one this "
              "method's own test inverts (Vezazez 2004, §7.1).");
    // A confidence that is no whole percent is quoted as it is, in both tests.
    values.nums["alpha"] = 0.025;
    for (const Method* m :
         {static_cast<const Method*>(&pooled), static_cast<const Method*>(&known)}) {
        // find returns npos when the text is absent, so being unequal to it means that the phrase
        // is there. The confidence is 100 × (1 - 0.025) = 97.5; rounding it to a whole percent
        // would misstate the interval.
        EXPECT_NE(m->justification(values, per_arm(24), precision, 0).find(
                      "with 97.5% confidence"),
                  std::string::npos)
            << m->id();
    }
    values.nums["alpha"] = 0.05;

    // The guard lasts to the end of the test, so the English sentences have to be checked before
    // it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Replacing the whole map also drops the allocation ratio, which is why the sentence is back
    // to equal arms and 128. The difference of 1234.5 exercises the thousands separator, a narrow
    // no-break space, and the decimal comma.
    values.nums = {{"difference", 1234.5}, {"sd", 0.1}, {"alpha", 0.05}};
    EXPECT_EQ(pooled.justification(values, per_arm(64), power_result, 0.80128),
              "Une comparaison de deux moyennes par le test t à variance commune requiert 64 "
              "participants par bras (128 au total) pour détecter une différence de "
              "1\u202F234,5 (écart-type 0,1) avec une puissance de 80,1\u202F% à un seuil de "
              "signification bilatéral de 0,05 (Ruda, Vodi, Vazu et Zodovazozo 2017, §3.2).");
}

TEST(TwoSampleMethods, EveryTextOfDescriptionAndSchemaIsInFrench) {
    // Active for the whole loop, so both methods are examined under the same language.
    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const Method* m :
         {static_cast<const Method*>(&pooled), static_cast<const Method*>(&known)}) {
        const auto [meta, schema] = french_texts::localized_and_checked(*m);
        // A translation that drops or adds a synonym changes the count and fails here.
        EXPECT_EQ(meta.synonyms.size(), m->metadata().synonyms.size());
        // schema() is called with French active and must still differ from the localized label:
        // the method hands out its source text, and translation is a separate step.
        EXPECT_NE(schema.params[0].label, m->schema().params[0].label);
    }
}

}  // namespace
}  // namespace sorvelt::means
