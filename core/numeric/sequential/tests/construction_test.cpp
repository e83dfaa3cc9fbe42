#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/sequential/construction.hpp"
#include "core/numeric/sequential/tests/reference/rpact_designs.hpp"
#include "core/numeric/sequential/tests/reference/rpact_near_level.hpp"
#include "core/numeric/sequential/tests/reference/tvpack_close_looks.hpp"

namespace sorvelt::sequential {
namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

Spending family(char code, double parameter, const std::vector<double>& user) {
    switch (code) {
        case 'P':
            return Spending::pocock();
        case 'H':
            return Spending::hwang_shih_decani(parameter);
        case 'K':
            return Spending::kim_demets(parameter);
        case 'U':
            return Spending::custom(user);
        default:
            return Spending::obrien_fleming();
    }
}

const FutilityRule rules[] = {FutilityRule::none, FutilityRule::non_binding, FutilityRule::binding};

// The published Lan–DeMets designs, as rpact gives them.
TEST(BoundaryConstruction, PublishedLanDemetsBoundaries) {
    struct Case {
        Spending alpha_spending;
        std::vector<double> fractions;
        std::vector<double> efficacy;
    };
    const std::vector<Case> cases = {
        {Spending::obrien_fleming(), {1.0 / 3, 2.0 / 3, 1}, {3.7103, 2.5114, 1.9930}},
        {Spending::obrien_fleming(),
         {0.2, 0.4, 0.6, 0.8, 1},
         {4.8769, 3.3570, 2.6803, 2.2898, 2.0310}},
        {Spending::pocock(), {0.2, 0.4, 0.6, 0.8, 1}, {2.4380, 2.4268, 2.4102, 2.3966, 2.3860}},
    };
    for (const Case& c : cases) {
        const auto got = boundaries(
            {c.fractions, 0.025, 0.2, nullptr, c.alpha_spending, FutilityRule::none, false});
        ASSERT_TRUE(got.has_value()) << got.error().text();
        ASSERT_EQ(got->efficacy.size(), c.efficacy.size());
        for (std::size_t k = 0; k < c.efficacy.size(); ++k)
            EXPECT_NEAR(got->efficacy[k], c.efficacy[k], 6e-5)
                << c.alpha_spending.label() << ", look " << k + 1;
    }
}

// Whole designs against rpact: boundaries, drift, stopping probabilities
// and expected information under both hypotheses. The agreement is far
// inside 2e-4: about 2e-7 on the bounds and 4e-8 on one-sided drifts.
TEST(BoundaryConstruction, AgreesWithRpact) {
    for (const reference::DesignRow& row : reference::rpact_designs) {
        const Spending alpha_spending =
            family(row.alpha_family, row.alpha_parameter, row.alpha_user);
        const Spending beta_spending = family(row.beta_family, row.beta_parameter, row.beta_user);
        const auto got = boundaries({row.fractions, row.alpha, row.beta,
                                     row.beta_family == '-' ? nullptr : &beta_spending,
                                     alpha_spending, rules[row.futility], row.two_sided});
        ASSERT_TRUE(got.has_value()) << row.name << ": " << got.error().text();
        const std::size_t looks = row.fractions.size();
        const Operating null = got->under_null();
        for (std::size_t k = 0; k < looks; ++k) {
            const std::string look = std::string(row.name) + ", look " + std::to_string(k + 1);
            if (std::isinf(row.efficacy[k])) {
                EXPECT_EQ(got->efficacy[k], row.efficacy[k]) << look;
            } else {
                EXPECT_NEAR(got->efficacy[k], row.efficacy[k], 1e-6) << look;
                // However small the allotment (1.4e-12 for O'Brien–Fleming
                // type at t = 0.1), the bound spends it to 1e-12 relative.
                if (got->alpha_spent[k] < 1e-10) {
                    EXPECT_NEAR(null.upper[k], got->alpha_spent[k], 1e-12 * got->alpha_spent[k])
                        << look;
                }
            }
        }
        if (row.futility != 0) {
            ASSERT_TRUE(got->futility.has_value());
            for (std::size_t k = 0; k + 1 < looks; ++k) {
                EXPECT_NEAR((*got->futility)[k], row.futility_bounds[k], 1e-6)
                    << row.name << ", look " << k + 1;
            }
            EXPECT_EQ(got->futility->back(), got->efficacy.back());
        } else {
            EXPECT_FALSE(got->futility.has_value());
        }

        // Under rpact's drift, look by look.
        const Operating h1 = got->operating(look_drifts(row.fractions, row.drift));
        double upper_power = 0.0;
        for (std::size_t k = 0; k < looks; ++k) {
            EXPECT_NEAR(h1.upper[k], row.reject_h1[k], 1e-6) << row.name << ", look " << k + 1;
            if (row.futility != 0 && k + 1 < looks) {
                EXPECT_NEAR(h1.futile[k], row.futile_h1[k], 1e-6) << row.name << ", look " << k + 1;
            }
            upper_power += h1.upper[k];
        }
        EXPECT_NEAR(h1.expected_fraction, row.expected_fraction_h1, 1e-6) << row.name;
        EXPECT_NEAR(null.expected_fraction, row.expected_fraction_h0, 1e-6) << row.name;

        // rpact's two-sided power counts crossings of the upper bound only;
        // ours counts both tails, so our two-sided drift lies a little below.
        if (row.two_sided) {
            EXPECT_NEAR(upper_power, 1 - row.beta, 1e-6) << row.name;
            EXPECT_LT(got->drift, row.drift) << row.name;
            EXPECT_GT(got->drift, row.drift - 2e-4) << row.name;
        } else {
            EXPECT_NEAR(got->drift, row.drift, 1e-6) << row.name;
        }
        EXPECT_NEAR(got->power(look_drifts(row.fractions, got->drift)), 1 - row.beta, 1e-10)
            << row.name;
        // The design keeps its level: a binding design with its futility
        // bounds, a non-binding one without them.
        EXPECT_NEAR(got->type_i_error(), row.alpha, 1e-9) << row.name;
    }
}

// Two of three looks close together in information, 0.01 down to 2.1e-5 of
// the later one apart, and five looks two of which are 0.0008 apart: the
// bounds and the drift against the roots of exact normal probabilities, to
// 5e-13 for three looks and 3.3e-9 for five (Genz–Bretz's own accuracy
// there; a bound's search stops within 1e-9 in z). rpact 3.3.4 refuses such
// designs from 0.001 apart ("critical values cannot be calculated"), and so
// did this construction, with a solver's text, or with a power above 1.
TEST(BoundaryConstruction, LooksCloseTogetherAgreeWithTheRootsOfExactNormalProbabilities) {
    for (const reference::CloseDesign& row : reference::close_designs) {
        const Spending spending = std::string_view(row.spending) == "pocock"
                                      ? Spending::pocock()
                                      : Spending::obrien_fleming();
        const auto got = boundaries(
            {row.fractions, row.alpha, row.beta, nullptr, spending, FutilityRule::none, false});
        ASSERT_TRUE(got.has_value()) << row.name << ": " << got.error().text();
        for (std::size_t k = 0; k < row.efficacy.size(); ++k)
            EXPECT_NEAR(got->efficacy[k], row.efficacy[k], 1e-8) << row.name << ", look " << k + 1;
        EXPECT_NEAR(got->drift, row.drift, 1e-8) << row.name;
    }
}

TEST(BoundaryConstruction, ASingleLookIsTheFixedSampleTest) {
    for (const Spending& spending :
         {Spending::obrien_fleming(), Spending::pocock(), Spending::hwang_shih_decani(-4),
          Spending::kim_demets(2), Spending::custom({1})}) {
        const double one[] = {1.0};
        const auto one_sided =
            boundaries({one, 0.025, 0.1, nullptr, spending, FutilityRule::none, false});
        ASSERT_TRUE(one_sided.has_value());
        EXPECT_EQ(one_sided->alpha_spent, std::vector<double>{0.025});
        EXPECT_NEAR(one_sided->efficacy[0], 1.959963984540054, 1e-9);
        EXPECT_EQ(one_sided->drift, one_sided->fixed_drift);
        EXPECT_NEAR(one_sided->drift, 3.241516, 1e-6);
        EXPECT_TRUE(one_sided->beta_spent.empty());

        const auto two_sided =
            boundaries({one, 0.05, 0.1, nullptr, spending, FutilityRule::none, true});
        ASSERT_TRUE(two_sided.has_value());
        EXPECT_EQ(two_sided->alpha_spent, std::vector<double>{0.05});
        EXPECT_NEAR(two_sided->efficacy[0], 1.959963984540054, 1e-9);
        EXPECT_NEAR(two_sided->nominal_alpha(0), 0.05, 1e-9);
    }
}

// With a futility rule even one look searches the drift, and its futility
// bound is its efficacy bound; β spending without a rule fills beta_spent
// and leaves the design without futility bounds.
TEST(BoundaryConstruction, FutilityRulesAndBetaSpending) {
    const double one[] = {1.0};
    const Spending of = Spending::obrien_fleming();
    const auto single = boundaries({one, 0.025, 0.1, &of, of, FutilityRule::binding, false});
    ASSERT_TRUE(single.has_value());
    ASSERT_TRUE(single->futility.has_value());
    EXPECT_EQ((*single->futility)[0], single->efficacy[0]);
    EXPECT_NEAR(single->drift, single->fixed_drift, 1e-8);

    const double three[] = {0.3, 0.6, 1.0};
    const auto unused = boundaries({three, 0.025, 0.1, &of, of, FutilityRule::none, false});
    ASSERT_TRUE(unused.has_value());
    EXPECT_FALSE(unused->futility.has_value());
    EXPECT_EQ(unused->beta_spent, increments(of, three, 0.1));

    // Non-binding futility leaves the efficacy bounds of the design without it.
    const auto non_binding =
        boundaries({three, 0.025, 0.1, &of, of, FutilityRule::non_binding, false});
    ASSERT_TRUE(non_binding.has_value());
    EXPECT_EQ(non_binding->efficacy, unused->efficacy);
    EXPECT_GT(non_binding->drift, unused->drift);
    // Binding futility lets the efficacy bounds come down.
    const auto binding = boundaries({three, 0.025, 0.1, &of, of, FutilityRule::binding, false});
    ASSERT_TRUE(binding.has_value());
    EXPECT_LT(binding->efficacy[2], unused->efficacy[2]);
}

TEST(BoundaryConstruction, TwoSidedAllotmentsAreTwiceTheOneSidedOnesAtHalfTheLevel) {
    const double t[] = {0.25, 0.5, 0.75, 1.0};
    const Spending of = Spending::obrien_fleming();
    const auto got = boundaries({t, 0.05, 0.2, nullptr, of, FutilityRule::none, true});
    ASSERT_TRUE(got.has_value());
    const std::vector<double> one_sided = increments(of, t, 0.025);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(got->alpha_spent[k], 2 * one_sided[k]);
    EXPECT_NEAR(got->type_i_error(), 0.05, 1e-10);
}

// A look allotted no α cannot stop for efficacy; a β allotment too large for
// the paths that continue puts the futility bound on the efficacy bound, with
// a note in the calling thread's language.
TEST(BoundaryConstruction, LooksThatCannotStopAndBoundsAtTheirLimits) {
    const double two[] = {0.5, 1.0};
    const Spending empty_first = Spending::custom({0, 1});
    const auto no_first =
        boundaries({two, 0.025, 0.2, nullptr, empty_first, FutilityRule::none, false});
    ASSERT_TRUE(no_first.has_value());
    EXPECT_EQ(no_first->efficacy[0], inf);
    EXPECT_EQ(no_first->nominal_alpha(0), 0.0);
    EXPECT_NEAR(no_first->efficacy[1], 1.959963984540054, 1e-8);
    EXPECT_TRUE(no_first->notes.empty());

    // All of β spent at a first look that already spends almost all of α:
    // the futility bound cannot get below the efficacy bound.
    const Spending of = Spending::obrien_fleming();
    const Spending all_beta_first = Spending::custom({1, 1});
    const Spending most_alpha_first = Spending::custom({0.99, 1});
    const Spending half_alpha_first = Spending::custom({0.5, 1});
    const double late[] = {0.8, 1.0};
    const BoundarySpec meets{
        late, 0.025, 0.2, &all_beta_first, most_alpha_first, FutilityRule::non_binding, false};
    const auto met = boundaries(meets);
    ASSERT_TRUE(met.has_value()) << met.error().text();
    EXPECT_EQ((*met->futility)[0], met->efficacy[0]);
    ASSERT_EQ(met->notes.size(), 1u);
    EXPECT_EQ(met->notes[0],
              "look 1: the type II error allotted to this look exceeds what the continuing path "
              "can spend below the efficacy boundary, so the futility boundary meets the efficacy "
              "boundary and the trial cannot continue past this look");

    // Binding futility close under the first efficacy bound leaves less null
    // mass running than the second look's allotment: that bound sits at the
    // floor of the one-sided search.
    const double even[] = {0.5, 1.0};
    const BoundarySpec at_floor{
        even, 0.025, 0.2, &all_beta_first, half_alpha_first, FutilityRule::binding, false};
    const auto floored = boundaries(at_floor);
    ASSERT_TRUE(floored.has_value()) << floored.error().text();
    EXPECT_EQ(floored->efficacy[1], -8.0);
    ASSERT_EQ(floored->notes.size(), 1u);
    EXPECT_EQ(
        floored->notes[0],
        "look 2: the path that continues under the null has less mass than the alpha "
        "allotted to this look, so the efficacy boundary is set at the lowest value searched");

    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto met_fr = boundaries(meets);
    ASSERT_TRUE(met_fr.has_value());
    EXPECT_EQ(met_fr->notes[0].rfind("analyse 1", 0), 0u) << met_fr->notes[0];
    const auto floored_fr = boundaries(at_floor);
    ASSERT_TRUE(floored_fr.has_value());
    EXPECT_EQ(floored_fr->notes[0].rfind("analyse 2", 0), 0u) << floored_fr->notes[0];
}

// A look allotted a tiny share after a look that cannot stop: the paths
// reaching it are all the paths, so its bounds are single normal quantiles,
// which the searches must meet to 1e-6 in z however little they spend
// (stopping on the probability alone would leave them 0.03 off; the grid
// itself holds about 3e-8 here).
TEST(BoundaryConstruction, ALaterLookAllottedATinyShareIsPlacedInZ) {
    const double t[] = {0.2, 0.5, 1.0};
    const Spending tiny_second = Spending::custom({0, 1e-10, 1});
    for (const bool two_sided : {false, true}) {
        const FutilityRule rule = two_sided ? FutilityRule::none : FutilityRule::non_binding;
        const auto got = boundaries({t, 0.025, 0.1, &tiny_second, tiny_second, rule, two_sided});
        ASSERT_TRUE(got.has_value()) << got.error().text();
        EXPECT_EQ(got->efficacy[0], inf);
        const double a = got->alpha_spent[1];
        EXPECT_NEAR(got->efficacy[1], -dist::norm_quantile(two_sided ? a / 2 : a), 1e-6)
            << two_sided;
        if (!two_sided) {
            EXPECT_EQ((*got->futility)[0], -inf);
            const double b = got->beta_spent[1];
            EXPECT_NEAR((*got->futility)[1], dist::norm_quantile(b) + got->drift * std::sqrt(0.5),
                        1e-6);
        }
    }
}

TEST(BoundaryConstruction, RefusalsInTheirOrder) {
    const Spending of = Spending::obrien_fleming();
    const Spending short_custom = Spending::custom({0.5, 1});
    const Spending bad_gamma = Spending::hwang_shih_decani(-800);
    struct Case {
        std::vector<double> fractions;
        double alpha;
        double beta;
        const Spending* beta_spending;
        const Spending& alpha_spending;
        FutilityRule rule;
        ComputeError expected;
    };
    const auto invalid = [](const char* id, const char* reason) {
        return ComputeError::invalid_parameter(id, reason);
    };
    const char* rise =
        "information fractions must rise strictly from above 0 to exactly 1 at the last look";
    const char* last = "the last look's information fraction must be 1";
    const char* alpha = "the significance level must lie strictly between 0 and 1";
    const char* power = "the target power must lie strictly between 0 and 1";
    const char* per_look = "one cumulative fraction per look is needed";
    const std::vector<Case> cases = {
        {{},
         0.025,
         0.2,
         nullptr,
         of,
         FutilityRule::none,
         invalid("information_fractions", "a design needs at least one look")},
        // The looks are checked before α.
        {{},
         0.0,
         0.2,
         nullptr,
         of,
         FutilityRule::none,
         invalid("information_fractions", "a design needs at least one look")},
        {{0.5, 0.5, 1},
         0.025,
         0.2,
         nullptr,
         of,
         FutilityRule::none,
         invalid("information_fractions", rise)},
        {{0.5, 1.2, 1},
         0.025,
         0.2,
         nullptr,
         of,
         FutilityRule::none,
         invalid("information_fractions", rise)},
        {{0, 0.5, 1},
         0.025,
         0.2,
         nullptr,
         of,
         FutilityRule::none,
         invalid("information_fractions", rise)},
        {{0.5, nan, 1},
         0.025,
         0.2,
         nullptr,
         of,
         FutilityRule::none,
         invalid("information_fractions", rise)},
        {{0.5, 0.999},
         0.025,
         0.2,
         nullptr,
         of,
         FutilityRule::none,
         invalid("information_fractions", last)},
        // Looks closer than 2e-5 of the information at the later one,
        // checked before α.
        {{0.5, 0.500005, 1},
         0.0,
         0.2,
         nullptr,
         of,
         FutilityRule::none,
         invalid("information_fractions",
                 "looks 1 and 2, at information fractions 0.5 and 0.500005, are 0.000005 apart: "
                 "the integration over the looks follows two looks no closer than 0.002% of the "
                 "information at the later one, 0.0000101 here. Move them at least that far apart, "
                 "or make them one look")},
        {{1}, 0.0, 0.2, nullptr, of, FutilityRule::none, invalid("alpha", alpha)},
        {{1}, 1.0, 0.2, nullptr, of, FutilityRule::none, invalid("alpha", alpha)},
        {{1}, nan, 0.2, nullptr, of, FutilityRule::none, invalid("alpha", alpha)},
        {{1}, 0.025, 0.0, nullptr, of, FutilityRule::none, invalid("power_target", power)},
        {{1}, 0.025, nan, nullptr, of, FutilityRule::none, invalid("power_target", power)},
        {{0.3, 0.6, 1},
         0.025,
         0.2,
         nullptr,
         short_custom,
         FutilityRule::none,
         invalid("alpha_spend", per_look)},
        {{0.3, 0.6, 1},
         0.025,
         0.2,
         nullptr,
         of,
         FutilityRule::binding,
         ComputeError::missing_parameter("beta_spending")},
        {{0.3, 0.6, 1},
         0.025,
         0.2,
         &short_custom,
         of,
         FutilityRule::non_binding,
         invalid("beta_spend", per_look)},
        // A γ whose spending overflows is refused for the α spending.
        {{0.3, 0.6, 1},
         0.025,
         0.2,
         &bad_gamma,
         bad_gamma,
         FutilityRule::none,
         invalid("alpha_spend",
                 "the Hwang–Shih–DeCani parameter γ must be a finite number of at least \u2212700; got "
                 "\u2212800")},
    };
    for (const Case& c : cases) {
        const auto got = boundaries(
            {c.fractions, c.alpha, c.beta, c.beta_spending, c.alpha_spending, c.rule, false});
        ASSERT_FALSE(got.has_value());
        EXPECT_EQ(got.error(), c.expected) << got.error().text();
    }
    // Fractions whose last entry is 1 within 1e-12 pass, and so do looks
    // just over 2e-5 of the later one apart (0.0000100002 here).
    const double close[] = {0.5, 0.9999999999999};
    EXPECT_TRUE(
        boundaries({close, 0.025, 0.2, nullptr, of, FutilityRule::none, false}).has_value());
    const double at_the_floor[] = {0.5, 0.500011, 1};
    EXPECT_TRUE(
        boundaries({at_the_floor, 0.025, 0.2, nullptr, of, FutilityRule::none, false}).has_value());
}

// A target power at or below the level is reached with no effect at all:
// the design is built at no drift, with no drift to inflate, one-sided and
// two-sided, with one look or several; its type I error is the level. With
// futility bounds, which spend 1 − the target power under the design drift,
// it is refused on the target power.
TEST(BoundaryConstruction, ATargetPowerAtOrBelowTheLevelNeedsNoDrift) {
    const double one[] = {1.0};
    const double two[] = {0.5, 1.0};
    const Spending of = Spending::obrien_fleming();
    const Spending pocock = Spending::pocock();
    struct Case {
        std::span<const double> fractions;
        double alpha;
        double beta;
        bool two_sided;
    };
    const std::vector<Case> cases = {
        {two, 0.3, 0.8, true},     // a power of 0.2 below a two-sided 0.3
        {two, 0.05, 0.95, true},   // at the level, held as 0.05000000000000004
        {two, 0.025, 0.99, false}, // one-sided, below the level
        {one, 0.05, 0.96, false},  // one look
    };
    for (const Case& c : cases) {
        const auto got =
            boundaries({c.fractions, c.alpha, c.beta, nullptr, pocock, FutilityRule::none, c.two_sided});
        ASSERT_TRUE(got.has_value()) << got.error().text();
        EXPECT_TRUE(got->reached_without_effect());
        EXPECT_EQ(got->drift, 0.0);
        EXPECT_EQ(got->fixed_drift, 0.0);
        EXPECT_NEAR(got->type_i_error(), c.alpha, 1e-10);
    }
    const auto futile = boundaries({two, 0.025, 0.99, &of, of, FutilityRule::non_binding, false});
    ASSERT_FALSE(futile.has_value());
    const auto* invalid = std::get_if<ComputeError::InvalidParameter>(&futile.error().kind);
    ASSERT_NE(invalid, nullptr) << futile.error().text();
    EXPECT_EQ(invalid->param_id, "power_target");
    EXPECT_NE(invalid->reason.find("a target power of 0.01, at or below the significance level "
                                   "0.025, is reached with no effect at all"),
              std::string::npos)
        << invalid->reason;
    // Just above the level a drift is needed again.
    const auto above = boundaries({two, 0.05, 0.9499, nullptr, pocock, FutilityRule::none, true});
    ASSERT_TRUE(above.has_value()) << above.error().text();
    EXPECT_FALSE(above->reached_without_effect());
}

// Futility stops take power from every drift, most from the smallest: just
// above the level a non-binding design needs many times the fixed drift,
// beyond the 2.5 times that holds every published design, and the search
// widens its range until the power there reaches the target.
TEST(BoundaryConstruction, TheDriftSearchWidensPastTwoAndAHalfFixedDrifts) {
    const double three[] = {1.0 / 3, 2.0 / 3, 1.0};
    const Spending of = Spending::obrien_fleming();
    const Spending hsd = Spending::hwang_shih_decani(-2);
    for (const double target : {0.0500000001, 0.05001, 0.0501}) {
        const auto got =
            boundaries({three, 0.05, 1 - target, &hsd, of, FutilityRule::non_binding, false});
        ASSERT_TRUE(got.has_value()) << target << ": " << got.error().text();
        EXPECT_GT(got->drift, 2.5 * got->fixed_drift) << target;
        EXPECT_NEAR(got->power(look_drifts(got->fractions, got->drift)), target, 1e-12) << target;
    }
}

// A design that spends the whole level at a look with a millionth of the
// information reaches no useful power at any drift: the widened search ends
// at its widest drift and says so in words, named after the search's label,
// in the calling thread's language.
TEST(BoundaryConstruction, AFailedSearchIsNamedAfterItsLabel) {
    const double t[] = {1e-6, 1.0};
    const Spending early = Spending::custom({1, 1});
    const BoundarySpec spec{t, 0.025, 0.2, nullptr, early, FutilityRule::none, false};
    const auto got = boundaries(spec);
    ASSERT_FALSE(got.has_value());
    const auto* failure = std::get_if<ComputeError::NoSolution>(&got.error().kind);
    ASSERT_NE(failure, nullptr) << got.error().text();
    EXPECT_EQ(failure->target, "group-sequential design drift");
    EXPECT_NE(failure->detail.find("at a drift of 64 (the mean of the final statistic), short of "
                                   "the target power 0.8: its looks spend the level while too "
                                   "little information is in hand"),
              std::string::npos)
        << failure->detail;

    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto got_fr = boundaries(spec);
    ASSERT_FALSE(got_fr.has_value());
    EXPECT_EQ(std::get<ComputeError::NoSolution>(got_fr.error().kind).target,
              "dérive du plan séquentiel groupé");
}

// The inflation of a binding futility design, the squared ratio of its drift
// to the fixed design's. Just above the level the efficacy bounds are placed
// anew at each trial drift; they spent α only to 1e-12 of each allotment, so
// the level they spent moved by a share of the target's excess from drift to
// drift, and the fixed design was taken at the nominal α: 1e-12 above a
// one-sided 0.05, five O'Brien–Fleming-type looks had an inflation of 1.965
// where the targets from 3e-11 up converge to 2.0135 (Pocock, three looks,
// 1.431 against 1.4165; O'Brien–Fleming, two looks, 1.4322 against 1.4436).
// Against rpact where its own searches settle (1e-3 above the level and up),
// and, closer, within 2e-16/e (e the excess) of the inflation 1e-6 above.
double inflation_of(const Boundaries& b) {
    return std::pow(b.drift / b.fixed_drift, 2);
}

TEST(BoundaryConstruction, BindingFutilityInflatesSmoothlyDownToTheLevel) {
    for (const reference::NearLevelRow& row : reference::rpact_near_level) {
        std::vector<double> fractions;
        for (int k = 1; k <= row.looks; ++k)
            fractions.push_back(static_cast<double>(k) / row.looks);
        const Spending spending = family(row.family, 0, {});
        const auto at = [&](double excess) {
            return boundaries({fractions, row.alpha, 1 - (row.alpha + excess), &spending,
                               spending, FutilityRule::binding, false});
        };
        const std::string name = std::to_string(row.looks) + " looks of family " +
                                 std::string(1, row.family) + " at " + std::to_string(row.alpha);
        const auto published = at(row.excess);
        ASSERT_TRUE(published.has_value()) << name << ": " << published.error().text();
        EXPECT_NEAR(inflation_of(*published) / row.inflation, 1.0, 1e-6)
            << name << ", " << row.excess << " above";
        if (row.excess != 0.001) continue;

        const auto reference = at(1e-6);
        ASSERT_TRUE(reference.has_value()) << name;
        for (const double excess : {3.6e-14, 1e-13, 3e-13, 1e-12, 3e-12, 1e-11, 3e-11, 1e-10,
                                    1e-9, 1e-8}) {
            if (met_without_drift(row.alpha + excess, row.alpha)) continue;
            const auto got = at(excess);
            ASSERT_TRUE(got.has_value()) << name << ", " << excess << ": " << got.error().text();
            EXPECT_NEAR(inflation_of(*got) / inflation_of(*reference), 1.0,
                        std::max(2e-16 / excess, 1e-5))
                << name << ", " << excess << " above: " << inflation_of(*got) << " against "
                << inflation_of(*reference);
            // The level the bounds spend is α to the rounding of the walk.
            EXPECT_NEAR(got->type_i_error(), row.alpha, 1e-16) << name << ", " << excess;
        }
    }
}

TEST(DriftFromPower, OneAndTwoSidedFixedSampleDrifts) {
    EXPECT_NEAR(drift_from_power(false, 0.9, 0.025), 3.241516, 1e-6);
    const double two = drift_from_power(true, 0.9, 0.05);
    EXPECT_LT(two, 3.241516);
    const double c = dist::norm_quantile(0.975);
    EXPECT_NEAR(dist::norm_cdf(two - c) + dist::norm_cdf(-two - c), 0.9, 1e-12);
    EXPECT_EQ(drift_from_power(true, 0.05, 0.05), 0.0);
    EXPECT_EQ(drift_from_power(true, 0.01, 0.05), 0.0);
    // A target of 0.05 passed as 1 − 0.95 is 0.05000000000000004: within the
    // rounding of the level, not the one-tailed drift of 0.315.
    EXPECT_EQ(drift_from_power(true, 1 - 0.95, 0.05), 0.0);
    // A power below α gives a negative one-sided drift; a power of 1 is capped.
    EXPECT_LT(drift_from_power(false, 0.01, 0.025), 0.0);
    EXPECT_EQ(drift_from_power(false, 1.0, 0.025),
              drift_from_power(false, 0.999999999999999, 0.025));
    EXPECT_TRUE(std::isfinite(drift_from_power(true, 1.0, 0.05)));
}

}  // namespace
}  // namespace sorvelt::sequential
