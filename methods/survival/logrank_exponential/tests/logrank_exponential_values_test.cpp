// The conversions of the exponential log-rank method between the ways of
// entering the control arm and the effect and its canonical values, and the
// rows its assumption table derives.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "core/numeric/dist/normal.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/survival/exponential_model.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential.hpp"

namespace sorvelt::survival {
namespace {

using std::numbers::ln2;

// Used by the Derived helper as well as by the tests.
const LogrankExponential method;

using entered_values::Entered;

// All the entries describe one hazard: ln 2 / (2 ln 2) = 0.5, and −ln(e^−0.5) / 1 = 0.5. They are
// entered together, so the variant alone decides which of them is read.
TEST(LogrankExponentialValues, EveryControlArmEntryGivesItsHazard) {
    const Entered e({{"hazard_control", 0.5},
                     {"median_control", 2 * ln2},
                     {"survival_control", std::exp(-0.5)},
                     {"survival_time", 1}});
    for (const char* variant : {"hazard", "median", "survival"})
        EXPECT_NEAR(*e.canonical(method, "baseline", variant), 0.5, 1e-15) << variant;
}

TEST(LogrankExponentialValues, TheSchemaDefaultsOfEveryEffectVariantGiveOneReduction) {
    Entered e;
    // Only parameters with a real default are copied; those with no default or one of another type
    // stay unentered.
    for (const ParamSpec& p : method.schema().params) {
        if (const auto* x = p.default_value ? p.default_value->if_real() : nullptr)
            e.nums[p.id] = *x;
    }
    for (const char* baseline : {"hazard", "median", "survival"}) {
        // The baseline has to be selected as well as the effect, because a ratio, hazard, median
        // or survival on treatment becomes a reduction only against the control hazard. The loops
        // cover 3 × 5 = 15 pairs.
        e.variants["baseline"] = baseline;
        for (const char* effect : {"hazard_ratio", "difference", "hazard", "median", "survival"})
            EXPECT_NEAR(*e.canonical(method, "effect", effect), 0.2, 1e-15) << baseline << " " << effect;
    }
}

TEST(LogrankExponentialValues, EntriesOutsideTheirRangeGiveNoValue) {
    struct Case {
        const char* group;
        const char* variant;
        IdMap<double> nums;
    };
    // A survival of 1 means a hazard of 0, and a survival of 0 an infinite one; a time or median
    // of 0 would divide by zero. The effect cases on median and survival do enter a control
    // hazard, so the treatment entry is what fails. The last case has a ratio but no control
    // hazard to apply it to.
    const Case cases[] = {
        {"baseline", "survival", {{"survival_control", 0}, {"survival_time", 1}}},
        {"baseline", "survival", {{"survival_control", 1}, {"survival_time", 1}}},
        {"baseline", "survival", {{"survival_control", 0.5}, {"survival_time", 0}}},
        {"baseline", "median", {{"median_control", 0}}},
        {"baseline", "median", {{"median_control", -2}}},
        {"baseline", "hazard", {}},
        {"effect", "median", {{"hazard_control", 0.5}, {"median_treatment", 0}}},
        {"effect", "survival",
         {{"hazard_control", 0.5}, {"survival_treatment", 1}, {"survival_time", 1}}},
        {"effect", "hazard_ratio", {{"hazard_ratio", 0.6}}},
    };
    for (const Case& c : cases) {
        const Entered e(c.nums);
        // Such an entry gives an empty value, not an error; errors are kept for unknown names, as
        // tested below.
        EXPECT_EQ(e.canonical(method, c.group, c.variant), std::nullopt) << c.group << " " << c.variant;
    }
}

TEST(LogrankExponentialValues, TheReductionNeedsNoControlArmWhenEnteredItself) {
    Entered e({{"hazard_difference", 0.15}, {"hazard_treatment", 0.3}});
    e.variants["baseline"] = "median";  // with no median entered
    // The difference is already the canonical value, so the missing median does not matter. The
    // treatment hazard of 0.3 must be subtracted from a control hazard, so it gives nothing.
    EXPECT_EQ(e.canonical(method, "effect", "difference"), 0.15);
    EXPECT_EQ(e.canonical(method, "effect", "hazard"), std::nullopt);
}

TEST(LogrankExponentialValues, UnknownGroupsAndVariantsAreRefused) {
    const Entered e;
    // An error of another kind comes back as a default UnknownParameterisation, which matches none
    // of the expected ones, so the comparison fails without dereferencing a null pointer.
    const auto kind = [&](std::string_view group, std::string_view variant) {
        const auto answer = method.to_canonical(group, variant, e.values());
        const auto* u = std::get_if<ComputeError::UnknownParameterisation>(&answer.error().kind);
        return u == nullptr ? ComputeError::UnknownParameterisation{}
                            : *u;
    };
    EXPECT_EQ(kind("baseline", "odds"),
              (ComputeError::UnknownParameterisation{"baseline", "odds"}));
    EXPECT_EQ(kind("effect", "odds"), (ComputeError::UnknownParameterisation{"effect", "odds"}));
    // When the group itself is unknown the error names no variant, even though "hazard" is a valid
    // variant of both real groups.
    EXPECT_EQ(kind("dose", "hazard"), (ComputeError::UnknownParameterisation{"dose", std::nullopt}));
}

TEST(LogrankExponentialValues, CanonicalValuesShownInEveryVariant) {
    // The treatment hazard is 0.5 − 0.2 = 0.3. At time 2 the event-free proportions are e^−1 =
    // 0.368 on control and e^−0.6 = 0.549 on treatment, and the hazard ratio is 0.3 / 0.5 = 0.6.
    const Entered e({{"hazard_control", 0.5}, {"hazard_difference", 0.2}, {"survival_time", 2}});
    const auto shown = [&](std::string_view group, std::string_view variant) {
        return method.from_canonical(group, variant, e.values());
    };
    using Ids = std::vector<IdValue>;
    EXPECT_EQ(shown("baseline", "hazard"), (Ids{{"hazard_control", 0.5}}));
    EXPECT_EQ(shown("baseline", "median"), (Ids{{"median_control", ln2 / 0.5}}));
    EXPECT_EQ(shown("baseline", "survival"), (Ids{{"survival_control", std::exp(-1.0)}}));
    EXPECT_EQ(shown("effect", "hazard"), (Ids{{"hazard_treatment", 0.5 - 0.2}}));
    EXPECT_EQ(shown("effect", "median"), (Ids{{"median_treatment", ln2 / (0.5 - 0.2)}}));
    EXPECT_EQ(shown("effect", "survival"), (Ids{{"survival_treatment", std::exp(-2 * 0.3)}}));
    EXPECT_EQ(shown("effect", "difference"), (Ids{{"hazard_difference", 0.2}}));
    EXPECT_EQ(shown("effect", "hazard_ratio"), (Ids{{"hazard_ratio", 0.3 / 0.5}}));
    EXPECT_EQ(shown("effect", "odds"), std::nullopt);
    EXPECT_EQ(shown("dose", "hazard"), std::nullopt);

    // Two separate gaps: no survival_time, so no proportion can be shown, and a reduction of 0.6
    // from a hazard of 0.5, which leaves −0.1 on treatment and so no median.
    const Entered no_tau({{"hazard_control", 0.5}, {"hazard_difference", 0.6}});
    EXPECT_EQ(method.from_canonical("baseline", "survival", no_tau.values()), std::nullopt);
    EXPECT_EQ(method.from_canonical("effect", "median", no_tau.values()), std::nullopt);
    // Going this way even the plain difference needs the control hazard, unlike to_canonical,
    // which returns an entered difference without one.
    const Entered no_control({{"hazard_difference", 0.2}});
    EXPECT_EQ(method.from_canonical("effect", "difference", no_control.values()), std::nullopt);
}

// Lachin and Foulkes's design with the schema's entries, by row id.
struct Derived {
    Entered e{IdMap<double>{{"hazard_control", 0.3},
                            {"hazard_difference", 0.1},
                            {"accrual_duration", 3},
                            {"accrual_shape", 0},
                            {"loss_hazard_control", 0},
                            {"loss_hazard_treatment", 0}}};
    // Sizes are kept apart from the entries because derived_extras takes them as its own argument;
    // tests change or erase them to see which rows remain.
    IdMap<double> sizes{{"follow_up_duration", 2}, {"participants_per_arm", 189}};

    // Keeps the order of the rows, so comparing ids checks both which rows appear and their
    // sequence.
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const DerivedExtra& row : method.derived_extras(e.values(), sizes))
            out.push_back(row.id);
        return out;
    }
    // The rows are derived anew at each call, so a change to e or sizes between two calls takes
    // effect. A missing row gives NaN, which fails both EXPECT_EQ and EXPECT_NEAR.
    double value(std::string_view id) const {
        for (const DerivedExtra& row : method.derived_extras(e.values(), sizes))
            if (row.id == id) return row.value;
        return std::nan("");
    }
};

TEST(LogrankExponentialValues, DerivedRowsOfLachinAndFoulkesDesign) {
    const Derived d;
    EXPECT_EQ(d.ids(), (std::vector<std::string>{"study_duration", "power_ceiling",
                                                  "event_probability_control",
                                                  "event_probability_treatment", "expected_events",
                                                  "participants_total"}));
    EXPECT_EQ(d.value("study_duration"), 5);
    // The tolerance is half a unit in the fourth decimal, the precision of the expected figures.
    EXPECT_NEAR(d.value("event_probability_control"), 0.6381, 5e-5);
    EXPECT_NEAR(d.value("event_probability_treatment"), 0.4959, 5e-5);
    // The per-arm size times the sum of both arms' probabilities, about 214.3. The row is not
    // rounded to whole events.
    EXPECT_NEAR(d.value("expected_events"),
                189 * (logrank_exponential::event_probability(0.3, 0, 0, 3, 5) +
                       logrank_exponential::event_probability(0.2, 0, 0, 3, 5)),
                1e-12);
    EXPECT_EQ(d.value("participants_total"), 378);
    // Two-sided (the default) with follow-up unbounded: λ(λ + η) = λ² per arm.
    const double pooled = 0.25 * 0.25;
    const double z = dist::norm_quantile(0.975);
    // se1 uses each arm's own hazard, 0.3² + 0.2² = 0.13, and se0 the mean hazard 0.25 in both
    // arms. They come to 0.02623 and 0.02572, for a ceiling of about 0.971.
    const double se1 = std::sqrt((0.09 + 0.04) / 189);
    const double se0 = std::sqrt(2 * pooled / 189);
    // The second term, the chance of rejecting in the wrong direction, is only about 5e-9, but
    // that is far above the tolerance and must be included.
    EXPECT_NEAR(d.value("power_ceiling"),
                dist::norm_cdf((0.1 - se0 * z) / se1) + dist::norm_cdf((-0.1 - se0 * z) / se1),
                1e-15);
}

TEST(LogrankExponentialValues, UnequalArmsAndMissingInputs) {
    Derived d;
    // The participants_treatment row belongs to unequal allocation; the equal design above does
    // not list it.
    d.e.nums["allocation_ratio"] = 2;
    d.sizes["participants_per_arm"] = 100;
    EXPECT_EQ(d.value("participants_treatment"), 200);
    EXPECT_EQ(d.value("participants_total"), 300);
    // In floating point 1.1 × 50 comes out slightly above 55, so a bare round-up would give 56.
    // The expected 55 holds only if the rounding allows for that excess.
    d.e.nums["allocation_ratio"] = 1.1;
    d.sizes["participants_per_arm"] = 50;
    EXPECT_EQ(d.value("participants_treatment"), 55);

    // Without follow-up the study duration goes, and with it the probabilities, the events and
    // even the power ceiling, although the ceiling lets follow-up grow without bound.
    Derived no_follow_up;
    no_follow_up.sizes.erase("follow_up_duration");
    EXPECT_EQ(no_follow_up.ids(), (std::vector<std::string>{"participants_total"}));

    // A reduction equal to the control hazard leaves 0 on treatment. Both probability rows then
    // go, the control arm's included, while the duration and the total do not depend on the
    // effect.
    Derived no_treatment_hazard;
    no_treatment_hazard.e.nums["hazard_difference"] = 0.3;
    EXPECT_EQ(no_treatment_hazard.ids(),
              (std::vector<std::string>{"study_duration", "participants_total"}));

    // The probabilities describe one participant and survive; the ceiling, the events and the
    // total need a number of participants.
    Derived no_size;
    no_size.sizes.erase("participants_per_arm");
    EXPECT_EQ(no_size.ids(), (std::vector<std::string>{"study_duration",
                                                       "event_probability_control",
                                                       "event_probability_treatment"}));
}

TEST(LogrankExponentialValues, CeilingUnderAMarginFrameTakesTheMarginsAbsoluteValue) {
    Derived d;
    d.e.choices = {{"frame", "non_inferiority"}, {"variance", "unconditional"}};
    // The margin is entered as negative, yet the expected values below add 0.09: only its size
    // counts.
    d.e.nums["margin"] = -0.09;
    d.e.nums["alpha"] = 0.025;
    // The unconditional variance uses the arms' own hazards throughout, so one standard error
    // serves both the effect and the critical value.
    const double se = std::sqrt((0.09 + 0.04) / 189);
    EXPECT_NEAR(d.value("power_ceiling"),
                dist::norm_cdf((0.1 + 0.09) / se - dist::norm_quantile(0.975)), 1e-15);
    // The direction flips the sign of the reduction and not that of the margin. The distance falls
    // from 0.1 + 0.09 = 0.19 to −0.1 + 0.09 = −0.01, and the ceiling from almost 1 to about 0.01.
    d.e.choices["direction"] = "lower_better";
    EXPECT_NEAR(d.value("power_ceiling"),
                dist::norm_cdf((-0.1 + 0.09) / se - dist::norm_quantile(0.975)), 1e-15);
}

}  // namespace
}  // namespace sorvelt::survival
