// The capability intervals through their contract, Cp and Cpk side by side:
// identities and schemas, power refused, the refusals in their order, the
// half-widths and the unequal Cp limits, the width round trip, the sizes of
// PASS's first examples, the derived rows, the sentences in English and
// French and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/variances/capability_interval/capability_interval.hpp"

namespace sorvelt::variances {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using refusal_text::refused_on;

// One object per variant, shared by all the tests below. They are const and carry only the flag,
// so no test can affect another through them.
const CapabilityInterval cp(VariantFlag::first);
const CapabilityInterval cpk(VariantFlag::second);

// Fixes the equality frame and the direction so that alpha is the one thing a test varies.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// Files the index under the method's own parameter id, so the same call works for Cp and Cpk. No
// precision target is set, because half_width computes the precision from the index and the size.
Inputs at(const CapabilityInterval& m, double index, double n) {
    Inputs in;
    in.nums = {{std::string(m.effect_param()), index}};
    in.sizes = {{"participants", n}};
    return in;
}

// Checks a sample of texts and ids on each variant, mainly Cpk, where a label built from the wrong
// name would show.
TEST(CapabilityIntervalMethod, IdentitiesAndSchemas) {
    EXPECT_EQ(cp.id(), "capability-cp-interval");
    EXPECT_EQ(cpk.id(), "capability-cpk-interval");
    EXPECT_EQ(cp.effect_param(), "cp");
    EXPECT_EQ(cpk.effect_param(), "cpk");
    EXPECT_EQ(cpk.metadata().title, "Confidence interval for Cpk");
    EXPECT_EQ(cpk.metadata().synonyms[0], "Cpk confidence interval");
    EXPECT_EQ(cp.metadata().maturity, Maturity::beta);
    const ParameterSchema s = cpk.schema();
    // The positions used below are the index at 0, the half-width at 1 and the full width at 2.
    ASSERT_EQ(s.params.size(), 3u);
    EXPECT_EQ(s.params[0].label, "Anticipated Cpk");
    EXPECT_EQ(s.params[0].help,
              "The value of Cpk the study expects to estimate; the interval's width scales with "
              "it. 1.33 is conventionally adequate, 2 excellent.");
    // Each spelling of the precision is required while it is chosen.
    EXPECT_TRUE(s.params[1].required);
    EXPECT_TRUE(s.params[2].required);
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].default_variant, "width");
    EXPECT_EQ(s.groups[0].canonical_variant, "half_width");
    EXPECT_EQ(s.size_axes[0].label, "Measurements (items sampled)");
    // The third target is power. Its reason has to name the index, which shows that the phrase
    // given by the schema reaches the text.
    EXPECT_EQ(s.targets[2].reason,
              "This design estimates the capability index Cpk and runs no hypothesis test, so "
              "there is no power to solve for; the Precision target sizes the interval.");
}

// The index and the size are both valid here, so the refusal can only come from the target itself
// and not from a bad input.
TEST(CapabilityIntervalMethod, PowerIsRefusedForBoth) {
    for (const CapabilityInterval* m : {&cp, &cpk}) {
        const auto power = m->power(at(*m, 1, 769).context(at_level(0.05)));
        ASSERT_FALSE(power.has_value()) << m->id();
        EXPECT_EQ(power.error().kind_name(), "unsupported_target") << m->id();
    }
}

// Each case starts from a valid request (index 1, 769 measurements, alpha 0.05), spoils it and
// states the one refusal expected. Cases that spoil two inputs at once fix the order: the index is
// checked before the size.
TEST(CapabilityIntervalMethod, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        std::function<void(Inputs&)> change;
        std::string cp_refusal;
    };
    // The word "answered" marks a case that must succeed. Index 0.01 and 2 measurements sit just
    // inside the limits that index 0 and 1.9 measurements break.
    const std::vector<Case> cases = {
        {"no index, no size",
         [](Inputs& in) {
             in.nums.clear();
             in.sizes.clear();
         },
         "missing {index}"},
        {"index 0 before 1.9 measurements",
         [](Inputs& in) {
             // The map holds a single entry, keyed cp or cpk, so begin() reaches the index without
             // naming it and the same change serves both methods.
             in.nums.begin()->second = 0;
             in.sizes["participants"] = 1.9;
         },
         "{index}: a capability index is positive"},
        {"index 0.01", [](Inputs& in) { in.nums.begin()->second = 0.01; }, "answered"},
        {"no size", [](Inputs& in) { in.sizes.clear(); }, "missing participants"},
        {"1.9 measurements", [](Inputs& in) { in.sizes["participants"] = 1.9; },
         "participants: a capability index needs at least two measurements"},
        {"2 measurements", [](Inputs& in) { in.sizes["participants"] = 2; }, "answered"},
    };
    for (const CapabilityInterval* m : {&cp, &cpk}) {
        for (const Case& c : cases) {
            // Fresh inputs for each case, since the change edits them in place and would otherwise
            // carry over into the next one.
            Inputs in = at(*m, 1, 769);
            c.change(in);
            std::string expected = c.cp_refusal;
            // The 7 is the length of "{index}". For Cpk, "missing {index}" becomes "missing cpk";
            // texts without the mark, such as those about participants, stay as they are.
            if (const auto i = expected.find("{index}"); i != std::string::npos)
                expected.replace(i, 7, m->effect_param());
            EXPECT_EQ(refused_on(m->half_width(in.context(at_level(0.05)))), expected)
                << m->id() << ": " << c.what;
        }
    }
}

// Checks half_width against the formulas written out separately here, then the shape of each
// interval: unequal arms for Cp, equal arms for Cpk.
TEST(CapabilityIntervalMethod, HalfWidthsAndTheUnequalCpLimits) {
    const double cp_half = *cp.half_width(at(cp, 1, 769).context(at_level(0.05)));
    // 768 is n − 1 for 769 measurements. The index is 1, so the factor c drops out of both limits.
    const double lower = std::sqrt(dist::chi2_quantile(0.025, 768) / 768);
    const double upper = std::sqrt(dist::chi2_quantile(0.975, 768) / 768);
    EXPECT_NEAR(cp_half, (upper - lower) / 2, 1e-15);
    // Together with the next check this shows 769 to be the smallest size for a full width of 0.1:
    // its half-width is within 0.05, while that of 768 is not.
    EXPECT_LE(cp_half, 0.05);
    EXPECT_GT(*cp.half_width(at(cp, 1, 768).context(at_level(0.05))), 0.05);
    // The Cp limits are not equally far from c (0.5113 above, 0.5123 below
    // at 30 measurements), so half the width is the distance to neither.
    const auto limits = capability_interval::limits(false, 2, 30, 0.05);
    // The two distances differ by about 0.001, twice the tolerance used here, so the inequality
    // that follows can tell the arms apart.
    EXPECT_NEAR(limits.upper - 2, 0.5113, 5e-4);
    EXPECT_NEAR(2 - limits.lower, 0.5123, 5e-4);
    EXPECT_GT(std::abs((limits.upper - 2) - (2 - limits.lower)), 5e-4);
    // Mathews's Cpk: z·√(1/(9n) + c²/(2n)), symmetric about c.
    const double z = dist::norm_quantile(0.975);
    // 2.25 is the index 1.5 squared. The size 940 only serves to evaluate the formula; it is the
    // published answer for index 1, not for 1.5.
    EXPECT_NEAR(*cpk.half_width(at(cpk, 1.5, 940).context(at_level(0.05))),
                z * std::sqrt(1 / (9 * 940.0) + 2.25 / (2 * 940)), 1e-15);
    const auto sym = capability_interval::limits(true, 2, 30, 0.05);
    EXPECT_NEAR(sym.upper - 2, 2 - sym.lower, 1e-15);
}

TEST(CapabilityIntervalMethod, TheWidthRoundTrip) {
    Inputs in;
    in.nums = {{"interval_width", 0.1}};
    EXPECT_EQ(*cp.to_canonical("precision", "width", in.values()), 0.05);
    in.nums = {{"half_width_target", 0.05}};
    EXPECT_EQ(*cp.to_canonical("precision", "half_width", in.values()), 0.05);
    EXPECT_EQ(cpk.from_canonical("precision", "width", in.values()),
              (std::vector<IdValue>{{"interval_width", 0.1}}));
    EXPECT_EQ(cpk.from_canonical("precision", "half_width", in.values()),
              (std::vector<IdValue>{{"half_width_target", 0.05}}));
    // A foreign group and a missing half-width both give an empty result from from_canonical,
    // which has no error channel.
    EXPECT_FALSE(cp.from_canonical("effect", "width", in.values()));
    EXPECT_FALSE(cp.from_canonical("precision", "width", Inputs{}.values()));
    // A width not yet entered is no error: the call succeeds and the optional inside it is empty.
    // The arrow reaches that inner optional, while an unknown variant or group, checked next,
    // fails the call itself.
    EXPECT_FALSE(cp.to_canonical("precision", "width", Inputs{}.values())->has_value());
    EXPECT_EQ(cp.to_canonical("precision", "relative", in.values()).error(),
              ComputeError::unknown_variant("precision", "relative"));
    EXPECT_EQ(cp.to_canonical("effect", "width", in.values()).error(),
              ComputeError::unknown_group("effect"));
}

// Covers the three rows, their agreement with half_width, and the inputs for which there are no
// rows at all.
TEST(CapabilityIntervalMethod, DerivedRows) {
    Inputs in = at(cp, 1, 769);
    const std::vector<DerivedExtra> rows = cp.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "interval_lower");
    EXPECT_EQ(rows[1].id, "interval_upper");
    EXPECT_EQ(rows[2].id, "interval_width_actual");
    // Without alpha the rows take 0.05.
    EXPECT_NEAR(rows[2].value, 2 * *cp.half_width(in.context(at_level(0.05))), 1e-15);
    // The width row must equal the distance between the two limit rows as well as twice the
    // half-width, so the three rows cannot drift apart.
    EXPECT_NEAR(rows[1].value - rows[0].value, rows[2].value, 1e-15);
    EXPECT_EQ(rows[0].label, "Lower confidence limit for Cp at this size");
    // A fractional size is taken up to the next whole one before the limits are computed: 768.5
    // gives exactly the lower limit of 769.
    EXPECT_EQ(cp.derived_extras(in.values(), {{"participants", 768.5}})[0].value, rows[0].value);
    // The rows vanish instead of showing a meaningless number: for one measurement, for no size,
    // for an index of 0 and, in the last check, when the values hold cp but the method looks for
    // cpk.
    EXPECT_TRUE(cp.derived_extras(in.values(), {{"participants", 1}}).empty());
    EXPECT_TRUE(cp.derived_extras(in.values(), {}).empty());
    EXPECT_TRUE(cp.derived_extras(at(cp, 0, 769).values(), in.sizes).empty());
    EXPECT_TRUE(cpk.derived_extras(in.values(), in.sizes).empty());
}

TEST(CapabilityIntervalMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    const Reported plain{Selection{none, none}, {}, InferenceTarget::precision};
    CanonicalSet values;
    // A half-width of 0.05 has to appear as a width of 0.1, and alpha 0.1 as a 90% level.
    values.nums = {{"cpk", 1}, {"half_width_target", 0.05}, {"alpha", 0.1}};
    EXPECT_EQ(cpk.justification(values, solved("participants", 662), plain, 0),
              "A capability study requires 662 measurements for the two-sided 90% confidence "
              "interval for Cpk — anticipated at 1 — to be no wider than 0.1, computed by "
              "Mathews's normal approximation (Mathews, 2010; PASS chapter 297).");
    values.nums = {{"cp", 1}, {"half_width_target", 0.1}, {"alpha", 0.1}};
    // No recruited clause, even when dropout inflated recruitment.
    EXPECT_EQ(cp.justification(values, solved("participants", 137, 150), plain, 0),
              "A capability study requires 137 measurements for the two-sided 90% confidence "
              "interval for Cp — anticipated at 1 — to be no wider than 0.2, computed from the "
              "chi-square interval for the variance (Mathews, 2010; PASS chapter 296).");
    // French holds for as long as this object lives, here to the end of the test, so the English
    // sentences must be checked before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The values are still those of the Cp case above, so the width reads 0,2. The size 1730 is
    // chosen for its thousands separator, a narrow no-break space in French, as before the percent
    // sign and the semicolon.
    EXPECT_EQ(cp.justification(values, solved("participants", 1730), plain, 0),
              "Une étude de capabilité demande 1\u202F730 mesures pour que l’intervalle de "
              "confiance bilatéral à 90\u202F% de Cp — attendu à 1 — ne soit pas plus large que "
              "0,2, calculé à partir de l’intervalle du khi-deux pour la variance (Mathews, "
              "2010\u202F; PASS, chapitre 296).");
    // Runs the paths that render text for each method before the check for missing keys. The
    // results are ignored, since only the rendering matters.
    for (const CapabilityInterval* m : {&cp, &cpk}) {
        m->justification(values, solved("participants", 10), plain, 0);
        m->power(at(*m, 1, 10).context());
        // With a single measurement, index 0 brings out the refusal on the index and index 1 the
        // refusal on the size, so both messages are rendered.
        for (const double index : {0.0, 1.0})
            m->half_width(at(*m, index, 1).context(at_level(0.05)));
        m->derived_extras(at(*m, 1, 10).values(), {{"participants", 10}});
        french_texts::expect_no_missing_keys(*m);
    }
}

// Pins the order and the wording of the fixtures: ids and descriptions for Cp, one expected size
// and one source for Cpk.
TEST(CapabilityIntervalMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = cp.fixtures();
    ASSERT_EQ(own.size(), 5u);
    EXPECT_EQ(own[0].id, "pass-296-ex1-cp-1");
    EXPECT_EQ(own[0].description, "two-sided 95% interval for Cp 1 no wider than 0.10 => N 769");
    EXPECT_EQ(own[1].id, "pass-296-ex1-cp-1.5");
    EXPECT_EQ(own[4].id, "pass-296-ex2-mathews");
    EXPECT_EQ(own[4].description,
              "two-sided 90% interval for Cp 1.0 no wider than 0.2 => N 137 (Mathews's normal "
              "approximation gives 136)");
    const std::vector<Fixture> other = cpk.fixtures();
    ASSERT_EQ(other.size(), 5u);
    EXPECT_EQ(other[0].expected, 940);
    EXPECT_EQ(other[4].source,
              "PASS chapter 297, Example 2 (printed p. 297-6), after Mathews 2010 p. 230");
    // Holds for both lists: every example solves for precision, is read on the participants axis
    // and must be met to the unit, as the tolerance is 0.
    for (const std::vector<Fixture>* list : {&own, &other}) {
        for (const Fixture& f : *list) {
            EXPECT_EQ(f.target, InferenceTarget::precision) << f.id;
            EXPECT_EQ(f.expect_key, "participants") << f.id;
            EXPECT_EQ(f.tolerance, 0) << f.id;
        }
    }
}

// The synonym count is compared with that of metadata() so that a translated list cannot lose or
// gain an entry unnoticed.
TEST(CapabilityIntervalMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const CapabilityInterval* m : {&cp, &cpk}) {
        const MethodMeta meta = french_texts::localized_and_checked(*m).meta;
        EXPECT_EQ(meta.synonyms.size(), m->metadata().synonyms.size());
    }
    EXPECT_EQ(french_texts::localized_and_checked(cpk).meta.title,
              "Intervalle de confiance de Cpk");
}

}  // namespace
}  // namespace sorvelt::variances
