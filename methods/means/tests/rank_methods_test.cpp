// The Mann–Whitney, Wilcoxon signed-rank and van Elteren methods through the
// method contract: identities and schemas, the order of their refusals, both
// routes' boundaries, the conversions of the effect group, the derived rows
// and the sentences in English and French.

#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/rank_family.hpp"
#include "methods/means/mann_whitney/mann_whitney.hpp"
#include "methods/means/van_elteren/van_elteren.hpp"
#include "methods/means/wilcoxon_signed_rank/wilcoxon_signed_rank.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;
using dist::RankFamily;

// One constant object per method, shared by the tests below. The Row tables hold references or
// pointers to them, which stay valid because these objects live as long as the program; building a
// method inside a table would leave a dangling reference.
const MannWhitney mann_whitney;
const WilcoxonSignedRank signed_rank;
const VanElteren van_elteren;

// A non-inferiority frame with margin 0.1, alpha 0.05 and higher values better. Passed to
// context() it replaces the plain test of no difference, to show which routes accept a margin.
const Analysis non_inferiority{Frame::non_inferiority(0.1), 0.05, Direction::higher_better};

// Parameter ids in schema order, which is what the tests compare and then index by.
std::vector<std::string> ids_of(const std::vector<ParamSpec>& params) {
    std::vector<std::string> ids;
    for (const ParamSpec& p : params)
        ids.push_back(p.id);
    return ids;
}

// What the catalogue and the solver rely on for each method. The null differs with the effect: no
// effect is 0 for a difference but ½ for a probability, so code that took 0 for granted would be
// wrong for van Elteren.
TEST(RankMethods, Identities) {
    struct Row {
        const Method& method;
        std::string_view id;
        // In the order the method returns them; std::ranges::equal below fails on a reordered list
        // as well as on a missing entry. Only the two-arm methods admit allocation, and van
        // Elteren admits no frame, in line with its refusal of a margin.
        std::vector<std::string_view> admitted;
        std::string_view effect;
        double null;
        std::string_view axis;
        std::size_t references;
    };
    const Row rows[] = {
        {mann_whitney,
         "means-mann-whitney",
         {"frame", "multiplicity", "fdr", "allocation", "dropout"},
         "difference",
         0,
         "participants_per_arm",
         4},
        {signed_rank,
         "means-wilcoxon-signed-rank",
         {"frame", "multiplicity", "fdr", "dropout"},
         "difference",
         0,
         "participants",
         3},
        {van_elteren,
         "means-van-elteren",
         {"allocation", "dropout"},
         "p_exceed_weighted",
         0.5,
         "participants_per_arm",
         3},
    };
    for (const Row& row : rows) {
        const Method& m = row.method;
        EXPECT_EQ(m.id(), row.id);
        EXPECT_EQ(m.metadata().id, row.id);
        EXPECT_EQ(m.metadata().module, "M1");
        EXPECT_EQ(m.metadata().maturity, Maturity::validated);
        EXPECT_TRUE(std::ranges::equal(m.admitted_modifiers(), row.admitted)) << row.id;
        EXPECT_EQ(m.effect_param(), row.effect);
        EXPECT_EQ(m.effect_null(), row.null);
        // The size is searched as a real number, which is why fractional sizes such as 0.9 or 1.8
        // reach power() in the tests below.
        EXPECT_EQ(m.size_search({}), SizeSearch::continuous);
        EXPECT_TRUE(m.reads_alpha());
        EXPECT_EQ(m.references().size(), row.references);

        const ParameterSchema s = m.schema();
        ASSERT_EQ(s.size_axes.size(), 1u);
        EXPECT_EQ(s.size_axes[0].id, row.axis);
        // Fatal, since the checks below index the targets by position: the first three are
        // available and the last three are not.
        ASSERT_EQ(s.targets.size(), 6u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_TRUE(s.targets[i].available) << row.id << " " << i;
        EXPECT_FALSE(s.targets[3].available);
        // Only the presence of a reason is required here; its wording is left free.
        EXPECT_TRUE(s.targets[3].reason);
        // No rank test admits the assurance modifier, and each says so.
        EXPECT_EQ(s.targets[4], targets::assurance_not_admitted()) << row.id;
        EXPECT_FALSE(s.targets[5].available);
        EXPECT_TRUE(s.targets[5].reason);
    }
    EXPECT_EQ(mann_whitney.metadata().synonyms.front(), "Mann-Whitney");
    EXPECT_EQ(mann_whitney.metadata().title, "Mann–Whitney U / Wilcoxon rank-sum test");
}

// The order of the parameters is part of the contract. The checks that follow address them by
// index, and so does the French test at the end of the file, which takes params[1] to be the
// family in all three methods.
TEST(RankMethods, SchemasInTheirOrder) {
    const ParameterSchema mw = mann_whitney.schema();
    EXPECT_EQ(ids_of(mw.params), (std::vector<std::string>{"method", "family", "sd", "difference",
                                                           "standardised_difference", "p_exceed"}));
    const ParameterSchema wsr = signed_rank.schema();
    EXPECT_EQ(ids_of(wsr.params),
              (std::vector<std::string>{"method", "family", "sd", "difference",
                                        "standardised_difference", "p_sum_positive"}));
    // Both schemas share a layout and differ only in the id of the sixth parameter, so one loop
    // covers them. A parameter inserted into one of them would shift the indices for that method
    // alone.
    for (const ParameterSchema* s : {&mw, &wsr}) {
        EXPECT_EQ(s->params[2].default_value, ParamValue::real(1.0));
        EXPECT_EQ(s->params[3].default_value, ParamValue::real(0.5));
        EXPECT_EQ(s->params[4].typical, (TypicalRange{0.2, 0.8, "Vuvez's small / medium / large"}));
        const ParamSpec& p = s->params[5];
        // The two flags make the ends exclusive: a probability of exactly 0 or 1 would need an
        // infinite shift under the normal shape. For the number of strata both flags are false,
        // and 1 is a valid entry.
        EXPECT_EQ(*p.param_type.bounds(), (Bounds{0.0, 1.0, true, true}));
        EXPECT_EQ(p.default_unit, "proportion");
        EXPECT_EQ(p.variant, "exceedance");
        ASSERT_EQ(s->groups.size(), 1u);
        EXPECT_TRUE(s->groups[0].is_outcome_scale);
        // The difference is the form the calculation works in; the standardised difference and the
        // probability are converted to it first, and converted back for display.
        EXPECT_EQ(s->groups[0].canonical_variant, "difference");
        EXPECT_EQ(s->groups[0].variants.size(), 3u);
        for (const ParamSpec& spec : s->params) {
            EXPECT_TRUE(spec.required) << spec.id;
            EXPECT_FALSE(spec.advanced) << spec.id;
        }
    }
    // With P = 0.64, c = ½, two-sided 0.05 and power 0.8, the quoted formula gives 7.849 / (12 · ¼
    // · 0.0196) ≈ 133.5 in all.
    EXPECT_EQ(mw.params[0].param_type.if_choice()->options[0].help,
              "Noether (1987): N = (z_alpha + z_beta)^2 / (12 c (1 − c) (P − 1/2)^2) on the "
              "probability P that a treated observation exceeds a control one, with c the "
              "treatment fraction; equality frame only.");

    const ParameterSchema ve = van_elteren.schema();
    // Here the probability comes before the difference and is what the power is computed from, the
    // reverse of the two schemas above.
    EXPECT_EQ(ids_of(ve.params), (std::vector<std::string>{"strata", "family", "p_exceed_weighted",
                                                           "difference", "sd"}));
    EXPECT_EQ(ve.params[0].param_type,
              (ParamType{ParamType::Integer{Bounds{1.0, std::nullopt, false, false}}}));
    EXPECT_EQ(ve.params[0].default_value, ParamValue::integer(2));
    EXPECT_EQ(ve.params[2].default_value, ParamValue::real(0.64));
    // The default variant is the weighted probability, which has the default 0.64; the shift has
    // none, so a form cannot start with two competing effects.
    EXPECT_FALSE(ve.params[3].default_value);
    EXPECT_EQ(ve.params[4].variant, "common_shift");
    EXPECT_FALSE(ve.groups[0].is_outcome_scale);
    EXPECT_EQ(ve.groups[0].default_variant, "weighted_probability");
}

// The order of refusals decides which field a user is pointed at first. Every input starts missing
// or wrong, then one is repaired at a time, and the next refusal must name the next field: effect,
// sd, size, family, method.
TEST(RankMethods, MissingInputsComeFirstThenTheShapeThenTheRoute) {
    struct Row {
        const Method& method;
        std::string_view axis;
    };
    for (const Row& row :
         {Row{mann_whitney, "participants_per_arm"}, Row{signed_rank, "participants"}}) {
        Inputs in;
        // Ids are matched exactly, so the capitals alone make both choices invalid. They are wrong
        // from the start, yet are reported only after the missing numbers.
        in.choices = {{"family", "Normal"}, {"method", "Noether"}};
        // Captures by reference and builds a new context on each call, so it sees the repairs made
        // between the calls.
        const auto refused = [&] { return param_of(row.method.power(in.context()).error()); };
        EXPECT_EQ(refused(), "difference");
        in.nums["difference"] = 0.5;
        EXPECT_EQ(refused(), "sd");
        in.nums["sd"] = 1;
        EXPECT_EQ(refused(), row.axis);
        in.sizes[std::string(row.axis)] = 20;
        EXPECT_EQ(refused(), "family");
        in.choices.erase("family");
        EXPECT_EQ(refused(), "method");
        // With both choices gone the call succeeds: an absent choice falls back to its default,
        // and only an unknown one is refused.
        in.choices.erase("method");
        EXPECT_TRUE(row.method.power(in.context()).has_value());
    }

    Inputs in;
    // The inputs are still empty here, so the refusal of the frame has to come before the check
    // for a missing probability.
    EXPECT_EQ(reason_of(van_elteren.power(in.context(non_inferiority)).error()),
              "Zhao's method sizes a test of no difference; it has no margin form");
    EXPECT_EQ(param_of(van_elteren.power(in.context()).error()), "p_exceed_weighted");
    // NaN belongs in the list because every ordered comparison with it is false: a test for p ≤ 0
    // or p ≥ 1 would let it through, while one that requires 0 < p < 1 stops it.
    for (const double p : {0.0, 1.0, std::nan("")}) {
        in.nums["p_exceed_weighted"] = p;
        const auto power = van_elteren.power(in.context());
        ASSERT_FALSE(power) << p;
        EXPECT_EQ(power.error(), ComputeError::invalid_parameter(
                                     "p_exceed_weighted",
                                     "a probability of superiority lies strictly between 0 and 1"));
    }
    // Once the probability is valid the missing size is reported, so the range check comes before
    // the size check.
    in.nums["p_exceed_weighted"] = 0.6;
    EXPECT_EQ(param_of(van_elteren.power(in.context()).error()), "participants_per_arm");
}

// The t-test runs at n/W, and needs at least one degree of freedom there. Two arms have a1 + a2 −
// 2: for the double-exponential, W = 2/3 turns 0.9 per arm into 1.35 each, leaving 0.7. One sample
// has n/W − 1, so n must be at least 2W: 2.09 for the normal, so 3 participants, and 1.82 for the
// logistic, so 2.
TEST(RankMethods, TheEfficiencyRouteNeedsOneDegreeOfFreedom) {
    struct Row {
        const Method& method;
        std::string_view axis;
        std::string_view family;
        // A real number, because the limit applies to the size before rounding: 1.8 participants
        // are refused under the logistic although the rounded 2 would pass.
        double n;
        // Empty when the size is accepted.
        std::string_view refusal;
    };
    const Row rows[] = {
        // a1 = a2 = 1.5: one degree of freedom.
        {mann_whitney, "participants_per_arm", "double_exponential", 1, ""},
        {mann_whitney, "participants_per_arm", "double_exponential", 0.9,
         "the efficiency-adjusted sizes 1.35 and 1.35 leave no degrees of freedom for the "
         "t-test the route evaluates"},
        {signed_rank, "participants", "normal", 2,
         "the efficiency-adjusted size n/W = 1.909859 leaves no degrees of freedom for the "
         "t-test the route evaluates; at least 3 participants are needed under this population "
         "shape"},
        {signed_rank, "participants", "normal", 3, ""},
        {signed_rank, "participants", "uniform", 2, ""},
        {signed_rank, "participants", "logistic", 1.8,
         "the efficiency-adjusted size n/W = 1.973921 leaves no degrees of freedom for the "
         "t-test the route evaluates; at least 2 participants are needed under this population "
         "shape"},
    };
    for (const Row& row : rows) {
        Inputs in;
        in.nums = {{"difference", 0.5}, {"sd", 1}};
        in.choices = {{"family", std::string(row.family)}, {"method", "efficiency"}};
        in.sizes[std::string(row.axis)] = row.n;
        const auto power = row.method.power(in.context());
        if (row.refusal.empty()) {
            EXPECT_TRUE(power.has_value()) << row.method.id() << " " << row.n;
            // An accepted size has no error to read, so the checks of the refusal must be left out
            // for it.
            continue;
        }
        ASSERT_FALSE(power.has_value()) << row.method.id() << " " << row.n;
        EXPECT_EQ(param_of(power.error()), row.axis);
        EXPECT_EQ(reason_of(power.error()), row.refusal);
    }
}

// Both methods with two routes are covered; no route is chosen at first, so the default,
// Noether's, meets the margin frame.
TEST(RankMethods, NoethersRouteSizesOnlyATestOfNoDifference) {
    for (const auto& [method, axis] :
         {std::pair<const Method*, std::string>{&mann_whitney, "participants_per_arm"},
          {&signed_rank, "participants"}}) {
        Inputs in;
        in.nums = {{"difference", 0.5}, {"sd", 1}};
        in.sizes[axis] = 40;
        const auto refused = method->power(in.context(non_inferiority));
        ASSERT_FALSE(refused) << method->id();
        EXPECT_EQ(refused.error(),
                  ComputeError::invalid_parameter(
                      "frame",
                      "Noether's formula sizes a test of no difference; it has no margin form. "
                      "Use the efficiency route for a superiority or non-inferiority margin"));
        // Only the route changes. The same inputs and margin are then accepted, which makes the
        // advice in the refusal true.
        in.choices["method"] = "efficiency";
        EXPECT_TRUE(method->power(in.context(non_inferiority)).has_value()) << method->id();
    }
}

// Power here counts both tails. At no effect each contributes α/2, so the sum is 0.05; a formula
// that kept only the likely tail would give 0.025. Counting both also makes the power depend on
// the size of the effect and not on its sign.
TEST(RankMethods, NoEffectGivesAlphaAndAMirroredEffectTheSamePower) {
    for (const auto& [method, axis] :
         {std::pair<const Method*, std::string>{&mann_whitney, "participants_per_arm"},
          {&signed_rank, "participants"}}) {
        for (const char* route : {"noether", "efficiency"}) {
            for (const char* family : {"uniform", "normal", "logistic", "double_exponential"}) {
                Inputs in;
                // An sd of 2 and unequal arms keep the identity from holding only in the simplest
                // case; neither may matter when the difference is 0.
                in.nums = {{"difference", 0}, {"sd", 2}, {"allocation_ratio", 1.5}};
                in.choices = {{"method", route}, {"family", family}};
                in.sizes[axis] = 30;
                EXPECT_NEAR(*method->power(in.context()), 0.05, 1e-13)
                    << method->id() << " " << route << " " << family;
                in.nums["difference"] = 0.7;
                // The power at +0.7 is the reference for −0.7, so no published figure is needed
                // and the check works for every route and shape.
                const double up = *method->power(in.context());
                in.nums["difference"] = -0.7;
                EXPECT_NEAR(*method->power(in.context()), up, 1e-13);
            }
        }
    }
    Inputs in;
    in.sizes["participants_per_arm"] = 50;
    in.nums["p_exceed_weighted"] = 0.5;
    // Exact equality works because the expected value comes from the program's own normal
    // functions at the same quantile; a rearranged formula could differ in the last bit and fail
    // here.
    EXPECT_EQ(*van_elteren.power(in.context()), 2 * dist::norm_cdf(-dist::norm_quantile(0.975)));
    in.nums["p_exceed_weighted"] = 0.6;
    const double above = *van_elteren.power(in.context());
    in.nums["p_exceed_weighted"] = 0.4;
    EXPECT_NEAR(*van_elteren.power(in.context()), above, 1e-15);
}

// Traced for 132 per arm: λ = 0.1 · √792 ≈ 2.8142, less the critical 1.95996 leaves 0.8543, and
// Φ(0.8543) ≈ 0.8035. For 129 at 0.601, λ ≈ 2.8099 gives 0.8023.
TEST(RankMethods, PublishedPowersOfTheVanElterenTest) {
    // With r = 1: λ = |p − ½|·√(6N).
    Inputs in;
    in.nums["p_exceed_weighted"] = 0.6;
    in.sizes["participants_per_arm"] = 132;
    EXPECT_NEAR(*van_elteren.power(in.context()), 0.80353, 5e-6);
    in.nums["p_exceed_weighted"] = 0.601;
    in.sizes["participants_per_arm"] = 129;
    EXPECT_NEAR(*van_elteren.power(in.context()), 0.8023, 5e-5);
    in.nums["allocation_ratio"] = 1.5;
    // The expected value is taken from Boost directly, without calling the program's own normal
    // functions.
    const boost::math::normal phi;
    // A ratio of 1.5 makes the total 2.5 · 129 = 322.5, left unrounded, with 0.6 of it on
    // treatment and 0.4 on control; λ ≈ 3.078.
    const double lambda = 0.101 * std::sqrt(12 * 2.5 * 129 * 0.6 * 0.4);
    const double z = boost::math::quantile(phi, 0.975);
    // The second term, the far tail, is only about 2 · 10⁻⁷ here, but the tolerance of 1e-15 is
    // tight enough to fail if it were dropped.
    EXPECT_NEAR(*van_elteren.power(in.context()),
                boost::math::cdf(phi, lambda - z) + boost::math::cdf(phi, -lambda - z), 1e-15);
}

// The size divided by W goes into the t-test as a fraction. For one sample under the normal, 35/W
// ≈ 33.42 reaches power 0.8 and 34/W ≈ 32.47 does not, so 35 is the answer; under the uniform W =
// 1 and the t-test's own 34 stands.
TEST(RankMethods, SizesFromTheFractionalAdjustment) {
    struct Row {
        const Method& method;
        IdMap<double> nums;
        std::string_view family;
        std::string_view route;
        double power;
        std::int64_t size;
    };
    const Row rows[] = {
        // 64 for the t test; 67/W reaches the power, 66/W does not, and a
        // truncating implementation would give 68.
        {mann_whitney, {{"difference", 0.05}, {"sd", 0.1}}, "normal", "efficiency", 0.8, 67},
        {signed_rank, {{"difference", 0.5}, {"sd", 1}}, "normal", "efficiency", 0.8, 35},
        {signed_rank, {{"difference", 0.5}, {"sd", 1}}, "uniform", "efficiency", 0.8, 34},
        // A continuous N of about 73.5.
        {van_elteren, {{"p_exceed_weighted", 0.6334}}, "normal", "noether", 0.8, 74},
    };
    for (const Row& row : rows) {
        Inputs in;
        in.nums = row.nums;
        // Set for every row alike, including van Elteren, whose schema has no method parameter;
        // its size follows from the probability alone.
        in.choices = {{"family", std::string(row.family)}, {"method", std::string(row.route)}};
        const auto size = in.solve(row.method, row.power);
        ASSERT_TRUE(size.has_value()) << row.method.id() << ": " << size.error().text();
        EXPECT_EQ(*size, row.size) << row.method.id() << " " << row.family;
    }
}

// Noether's formula on the weighted probability uses p, the total and the treatment fraction, with
// no term for the number of strata. One stratum and five must therefore give the same size.
TEST(RankMethods, TheNumberOfStrataLeavesTheSizeAlone) {
    Inputs in;
    in.nums = {{"p_exceed_weighted", 0.6334}, {"strata", 1}};
    const auto one = in.solve(van_elteren, 0.8);
    in.nums["strata"] = 5;
    EXPECT_EQ(in.solve(van_elteren, 0.8), one);
}

// Conversions run both ways between the canonical difference and the other two variants.
// to_canonical has three outcomes: a value, an empty optional for entries that cannot be converted
// yet, and an error for unknown names or shapes. from_canonical only shows values back, so it
// answers each of these failures with nothing.
TEST(RankMethods, ConversionsOfTheRankTestsEffect) {
    Inputs in;
    in.nums = {{"p_exceed", 0.726}, {"sd", 1}};
    const auto mw = mann_whitney.to_canonical("effect", "exceedance", in.values());
    // Machin's Table 5.3: a standardised difference of about 0.85.
    EXPECT_NEAR(**mw, 0.8496026204715854, 1e-13);
    // Feeding the converted difference back must return the probability it came from, so the two
    // directions cannot drift apart.
    in.nums = {{"difference", **mw}, {"sd", 1}};
    EXPECT_NEAR(mann_whitney.from_canonical("effect", "exceedance", in.values())->front().value,
                0.726, 1e-14);

    // The signed rank takes the probability at twice the shift.
    in.nums = {{"p_sum_positive", 0.64}, {"sd", 2}};
    // The law gives 0.25347 standard deviations, half of what the Mann–Whitney conversion would
    // give for the same 0.64, and the sd of 2 then scales it to about 0.507.
    EXPECT_NEAR(**signed_rank.to_canonical("effect", "exceedance", in.values()),
                2 * 0.2534686434838658, 1e-13);
    // Twice the shift is 0.5, so this probability equals the one the Mann–Whitney sentence below
    // quotes for a difference of 0.5.
    in.nums = {{"difference", 0.25}, {"sd", 1}};
    EXPECT_EQ(signed_rank.from_canonical("effect", "exceedance", in.values()),
              (std::vector<IdValue>{{"p_sum_positive", 0.6381631950841185}}));
    EXPECT_EQ(signed_rank.from_canonical("effect", "standardised", in.values()),
              (std::vector<IdValue>{{"standardised_difference", 0.25}}));

    // 0.4 · 2.5 = 1.0 for the standardised form. The probability of 1 in the same inputs is the
    // impossible entry: no finite shift reaches it under the normal.
    in.nums = {{"standardised_difference", 0.4}, {"sd", 2.5}, {"p_exceed", 1}};
    EXPECT_EQ(**mann_whitney.to_canonical("effect", "standardised", in.values()), 1.0);
    // Incomplete or impossible entries are absent, not refused.
    EXPECT_EQ(*mann_whitney.to_canonical("effect", "exceedance", in.values()), std::nullopt);
    // A standardised difference cannot be turned into a difference without the sd, so the answer
    // is empty until one is entered.
    in.nums.erase("sd");
    EXPECT_EQ(*signed_rank.to_canonical("effect", "standardised", in.values()), std::nullopt);

    // A shape the readers refuse: an error converting, absent showing back.
    in.nums = {{"p_exceed", 0.6}, {"difference", 0.3}, {"sd", 1}};
    in.choices["family"] = "gamma";
    EXPECT_EQ(param_of(mann_whitney.to_canonical("effect", "exceedance", in.values()).error()),
              "family");
    EXPECT_EQ(mann_whitney.from_canonical("effect", "exceedance", in.values()), std::nullopt);
    // The difference is already canonical and passes through unchanged, so the unknown shape still
    // set in the inputs does not get in the way.
    EXPECT_EQ(*mann_whitney.to_canonical("effect", "difference", in.values()), 0.3);

    // A wrong name is an error, unlike an unfinished entry: the group is known and the variant is
    // not. In the next check the group itself is unknown.
    EXPECT_EQ(mann_whitney.to_canonical("effect", "means", in.values()).error(),
              ComputeError::unknown_variant("effect", "means"));
    EXPECT_EQ(signed_rank.to_canonical("spread", "sd", in.values()).error(),
              ComputeError::unknown_group("spread"));
    EXPECT_EQ(signed_rank.from_canonical("spread", "sd", in.values()), std::nullopt);
}

// The canonical form here is the probability, so the shift is the side that gets converted:
// difference / sd goes through the law of the chosen shape, and the inverse is multiplied by the
// sd again.
TEST(RankMethods, ConversionsOfTheStratifiedEffect) {
    Inputs in;
    in.nums = {{"difference", 0}, {"sd", 3}};
    for (const char* family : {"uniform", "normal", "logistic", "double_exponential"}) {
        in.choices["family"] = family;
        // At no shift the law has to give exactly ½, the method's null, for every shape. Even a
        // last-bit error would turn an entered zero into a tiny effect.
        EXPECT_EQ(**van_elteren.to_canonical("effect", "common_shift", in.values()), 0.5) << family;
    }
    in.nums = {{"difference", 0.6}, {"sd", 1.5}};
    in.choices["family"] = "logistic";
    const double p = **van_elteren.to_canonical("effect", "common_shift", in.values());
    // 0.6 / 1.5 = 0.4 standard deviations, so the conversion must be the shared law at that shift
    // and nothing more.
    EXPECT_EQ(p, RankFamily::exceed_probability(RankFamily::Logistic, 0.4));
    in.nums["p_exceed_weighted"] = p;
    EXPECT_NEAR(van_elteren.from_canonical("effect", "common_shift", in.values())->front().value,
                0.6, 1e-14);
    EXPECT_EQ(van_elteren.from_canonical("effect", "weighted_probability", in.values()),
              (std::vector<IdValue>{{"p_exceed_weighted", p}}));
    // The logistic law is ½ itself within about 5e-13 of no shift, so the
    // bisection settles anywhere inside that.
    in.nums["p_exceed_weighted"] = 0.5;
    // The factor 1.5 is the sd: the inverse is found in standard deviations to within 1e-12 and
    // then scaled.
    EXPECT_NEAR(van_elteren.from_canonical("effect", "common_shift", in.values())->front().value,
                0.0, 1.5 * 1e-12);

    // With an sd of 0 the standardised shift is undefined. Both directions answer with nothing, as
    // for an entry still being typed.
    in.nums = {{"difference", 0.6}, {"sd", 0}, {"p_exceed_weighted", 0.6}};
    EXPECT_EQ(*van_elteren.to_canonical("effect", "common_shift", in.values()), std::nullopt);
    EXPECT_EQ(van_elteren.from_canonical("effect", "common_shift", in.values()), std::nullopt);
    in.nums["sd"] = 1;
    // The entries are valid again, so the unknown shape is now the only obstacle: an error when
    // converting, nothing when showing back.
    in.choices["family"] = "cauchy";
    EXPECT_EQ(param_of(van_elteren.to_canonical("effect", "common_shift", in.values()).error()),
              "family");
    EXPECT_EQ(van_elteren.from_canonical("effect", "common_shift", in.values()), std::nullopt);
    EXPECT_EQ(van_elteren.to_canonical("effect", "shift", in.values()).error(),
              ComputeError::unknown_variant("effect", "shift"));
}

// The extra rows depend on what is known. The factor W needs only the shape, the arm and
// t-equivalent sizes also need a solved size, and the distance from the null needs the effect as
// well; rows whose inputs are missing are left out.
TEST(RankMethods, DerivedRows) {
    Inputs in;
    in.nums = {{"difference", 0.5}, {"sd", 1}, {"allocation_ratio", 1.5}};
    const auto mw = mann_whitney.derived_extras(in.values(), {{"participants_per_arm", 29}});
    ASSERT_EQ(mw.size(), 5u);
    const double w = 1.0471975511965976;
    EXPECT_EQ(mw[0], (DerivedExtra{"wilcoxon_efficiency_factor",
                                   "Efficiency factor W of the assumed population (rank-test size "
                                   "over t-test size)",
                                   w}));
    EXPECT_EQ(mw[1].id, "participants_treatment_arm");
    // 29 · 1.5 = 43.5 rounds up to 44, and the total 73 is 29 plus that rounded arm.
    EXPECT_EQ(mw[1].value, 44);  // ⌈43.5 − 1e-9⌉
    EXPECT_EQ(mw[2].value, 73);
    EXPECT_EQ(mw[3].id, "t_equivalent_sample_size_control");
    EXPECT_EQ(mw[3].value, 29 / w);
    // The distance uses the unrounded treatment arm.
    const double p = RankFamily::exceed_probability(RankFamily::Normal, 0.5);
    // The order of the factors matters: floating-point products can differ in the last bit when
    // regrouped, and the comparison is exact. The value is about 0.1382 · √208.8 ≈ 2.0.
    EXPECT_EQ(mw[4].value, std::fabs(p - 0.5) * std::sqrt(0.4 * (72.5 * 12 * 0.6)));
    // With no solved size only W is left.
    EXPECT_EQ(mann_whitney.derived_extras(in.values(), {}).size(), 1u);
    // An unknown shape gives no rows at all, even with a size, since W itself depends on the
    // shape.
    in.choices["family"] = "other";
    EXPECT_TRUE(mann_whitney.derived_extras(in.values(), {{"participants_per_arm", 29}}).empty());

    // Clearing the choices brings back the default normal shape after the unknown one.
    in.choices.clear();
    const auto wsr = signed_rank.derived_extras(in.values(), {{"participants", 35}});
    ASSERT_EQ(wsr.size(), 3u);
    EXPECT_EQ(wsr[0].value, w);
    EXPECT_EQ(wsr[1].id, "t_equivalent_sample_size");
    EXPECT_NEAR(wsr[1].value, 33.42, 0.005);
    // Twice the shift of 0.5 gives the argument 1.0, and 105 is 3 · 35. The distance is about
    // 0.2602 · 10.25 ≈ 2.67.
    EXPECT_EQ(wsr[2].value,
              std::fabs(RankFamily::exceed_probability(RankFamily::Normal, 1.0) - 0.5) *
                  std::sqrt(105.0));
    in.nums.erase("sd");
    // Without the sd there is no standardised shift, so the distance goes and two rows remain.
    EXPECT_EQ(signed_rank.derived_extras(in.values(), {{"participants", 35}}).size(), 2u);

    in.nums = {{"allocation_ratio", 1.5}, {"p_exceed_weighted", 0.6}};
    // 5 on control and a ratio of 1.5 give 7.5 on treatment and 12.5 in all, so the last row is
    // 0.1 · √(12 · 12.5 · 0.24) = 0.1 · 6 = 0.6.
    const auto ve = van_elteren.derived_extras(in.values(), {{"participants_per_arm", 5}});
    ASSERT_EQ(ve.size(), 4u);
    EXPECT_EQ(ve[0].id, "treatment_fraction");
    EXPECT_EQ(ve[0].value, 0.6);
    // Not rounded, unlike the sentence's 8 and 13.
    EXPECT_EQ(ve[1].value, 7.5);
    EXPECT_EQ(ve[2].value, 12.5);
    EXPECT_EQ(ve[3].id, "van_elteren_noncentrality");
    EXPECT_NEAR(ve[3].value, 0.1 * std::sqrt(12 * 12.5 * 0.6 * 0.4), 1e-15);
    EXPECT_EQ(van_elteren.derived_extras(in.values(), {}).size(), 1u);
}

// Full sentences are compared, so a change of wording, rounding or punctuation has to be made here
// too. The inputs are altered step by step between the checks, and each expectation depends on the
// changes before it.
TEST(RankMethods, Sentences) {
    const IdMap<std::string> none;
    // Stands for both the variants and the choices; with nothing chosen the sentence must name
    // Noether's route and the normal population.
    CanonicalSet values;
    values.nums = {{"difference", 0.5}, {"sd", 1}, {"alpha", 0.05}};
    const Reported plain{Selection{none, none}, {}, InferenceTarget::sample_size};
    // With equal arms both totals are doubled: 128 = 2 · 64 and 142 = 2 · 71. The power 0.8013 is
    // shown with one decimal, and 0.638163 is Φ(0.5/√2).
    EXPECT_EQ(
        mann_whitney.justification(values, solved("participants_per_arm", 64, 71), plain, 0.8013),
        "A two-arm parallel trial requires 64 participants per arm (128 in all; 71 per arm "
        "and 142 in all recruited after dropout inflation) to detect a difference of 0.5 "
        "between the group centres (SD 1) with 80.1% power at a two-sided significance "
        "level of 0.05 by the Mann–Whitney U test, sized by Noether's large-sample formula "
        "on the probability 0.638163 that a treated observation exceeds a control one, "
        "under a normal population.");

    const IdMap<std::string> efficiency{{"method", "efficiency"}, {"family", "logistic"}};
    const Reported by_efficiency{Selection{none, efficiency}, {}, InferenceTarget::power};
    // A ratio other than 1 switches the sentence from "per arm" to separate counts: 29 on control,
    // 43.5 rounded up to 44 on treatment, 73 in all.
    values.nums["allocation_ratio"] = 1.5;
    EXPECT_EQ(mann_whitney.justification(values, solved("participants_per_arm", 29, 32),
                                         by_efficiency, 0.9),
              "A two-arm parallel trial requires 29 control participants (32 recruited in the "
              "control arm after dropout inflation) and 44 on treatment (73 in all) to detect a "
              "difference of 0.5 between the group centres (SD 1) with 90.0% power at a two-sided "
              "significance level of 0.05 by the Mann–Whitney U test, sized by the efficiency "
              "adjustment of Al-Sunduqchi and Guenther: the pooled t-test's power at the "
              "adjusted sizes n/W, with W = 0.911891 for a logistic population (a probability of "
              "superiority of 0.647125).");

    const IdMap<std::string> laplace{{"method", "efficiency"}, {"family", "double_exponential"}};
    const Reported one_sample{Selection{none, laplace}, {}, InferenceTarget::sample_size};
    // The adjusted size is 24 / (2/3) = 36. The allocation ratio is still set from the step
    // before, but a one-sample design has no arms and the sentence must not mention them.
    EXPECT_EQ(
        signed_rank.justification(values, solved("participants", 24, 27), one_sample, 0.8123),
        "A one-sample or paired design requires 24 participants (27 recruited after dropout "
        "inflation) to detect a difference of 0.5 from the reference (SD 1) with 81.2% power "
        "at a two-sided significance level of 0.05 by the Wilcoxon signed-rank test, sized "
        "by the efficiency adjustment of Al-Sunduqchi and Guenther: the one-sample t-test's "
        "power at the adjusted size n/W = 36, with W = 0.666667 for a double-exponential "
        "population.");
    // A shape the readers refuse is quoted as the normal.
    const IdMap<std::string> unknown{{"family", "weibull"}};
    // The method is not chosen either, so the route falls back to Noether's. Without a recruited
    // size the dropout clause disappears, and 0.76025 is Φ(1/√2), the law at twice the shift of
    // 0.5.
    EXPECT_EQ(signed_rank.justification(
                  values, solved("participants", 30, std::nullopt),
                  Reported{Selection{none, unknown}, {}, InferenceTarget::power}, 0.7),
              "A one-sample or paired design requires 30 participants to detect a difference of "
              "0.5 from the reference (SD 1) with 70.0% power at a two-sided significance level "
              "of 0.05 by the Wilcoxon signed-rank test, sized by Noether's large-sample formula "
              "on the probability 0.76025 that the sum of two observations exceeds twice the "
              "reference, under a normal population.");

    CanonicalSet stratified;
    stratified.nums = {
        {"p_exceed_weighted", 0.6334}, {"alpha", 0.05}, {"strata", 1}, {"allocation_ratio", 1.5}};
    const std::vector<AssumptionRow> rows = {
        {"p_exceed_weighted", "P", 0.6334, "0.6334", std::nullopt, ParamRole::entered, {}}};
    const Reported with_rows{Selection{none, none}, rows, InferenceTarget::sample_size};
    // One stratum has a wording of its own, "in one stratum". The treatment arm is rounded here,
    // 7.5 to 8 with 13 in all, unlike in the derived rows.
    EXPECT_EQ(van_elteren.justification(stratified, solved("participants_per_arm", 5, 6),
                                        with_rows, 0.81),
              "A two-arm trial stratified in one stratum requires 5 control participants (6 "
              "recruited after dropout inflation) and 8 on treatment (13 in all), with the same "
              "allocation ratio in every stratum, to give 81.0% power at a two-sided "
              "significance level of 0.05 for the van Elteren stratified Wilcoxon–Mann–Whitney "
              "test at a stratum-weighted probability of 0.6334 that a treated observation "
              "exceeds a control one, sized by Zhao's Method B (Noether's formula on the weighted "
              "probability, with the variance taken at the null).");
    // From here on the plural "across 3 strata" is expected, and the French sentence below uses
    // the same three.
    stratified.nums["strata"] = 3;
    EXPECT_TRUE(van_elteren
                    .justification(stratified, solved("participants_per_arm", 5, std::nullopt),
                                   with_rows, 0.81)
                    .starts_with("A two-arm trial stratified across 3 strata requires 5 control "
                                 "participants and 8 on treatment (13 in all),"));

    // In force until the end of the test, so the English expectations have to come before this
    // line.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Without the ratio the arms are equal again, and the sentence returns to one count per arm
    // with 128 in all.
    values.nums.erase("allocation_ratio");
    // Large enough to need a thousands separator, so the French number format shows: a narrow
    // no-break space between the groups and a decimal comma. The shift is so large that the
    // probability prints as 1.
    values.nums["difference"] = 1234.5;
    EXPECT_EQ(mann_whitney.justification(values, solved("participants_per_arm", 64, std::nullopt),
                                         plain, 0.8013),
              "Un essai parallèle à deux bras requiert 64 participants par bras (128 au total) "
              "pour détecter une différence de 1\u202F234,5 entre les centres des groupes "
              "(écart-type 1) avec une puissance de 80,1\u202F% à un seuil de signification "
              "bilatéral de 0,05 par le test U de Mann–Whitney, effectif calculé par la formule "
              "asymptotique de Noether sur la probabilité 1 qu’une observation du bras traité "
              "dépasse une observation du bras contrôle, sous une population normale.");
    EXPECT_TRUE(van_elteren
                    .justification(stratified, solved("participants_per_arm", 5, std::nullopt),
                                   with_rows, 0.81)
                    .starts_with("Un essai à deux bras stratifié en 3 strates requiert 5 "
                                 "participants dans le bras contrôle et 8 dans le bras traité (13 "
                                 "au total)"));
}

TEST(RankMethods, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const Method* m :
         {static_cast<const Method*>(&mann_whitney), static_cast<const Method*>(&signed_rank),
          static_cast<const Method*>(&van_elteren)}) {
        // The helper returns the localized description and schema, and the checks below compare
        // them with what the method itself returns.
        const auto [meta, schema] = french_texts::localized_and_checked(*m);
        // A translated list of synonyms must keep its length, so none is lost or added.
        EXPECT_EQ(meta.synonyms.size(), m->metadata().synonyms.size()) << m->id();
        // params[1] is the family in all three schemas. Its localized label must differ from the
        // one schema() returns under the same French scope, so the translation has to come from
        // the localizing step.
        EXPECT_NE(schema.params[1].label, m->schema().params[1].label);
    }
}

}  // namespace
}  // namespace sorvelt::means
