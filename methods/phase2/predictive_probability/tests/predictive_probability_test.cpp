// The predictive-probability design through the method contract: the
// refusals in order, the table's first rows and its sums under a heavy
// prior, the boundaries at their extremes, the efficacy rows, the fixed
// maximum sizes that leave nothing to search, a solved design evaluated
// again (down to a level of 0.001), the candidate cap and its clauses,
// cancellation, the sentence, the French texts, the published examples, and
// the entered designs and predictive probabilities against R's pbeta, lbeta
// and dbinom (the table's script names the version).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/phase2/predictive_probability/predictive_probability.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::phase2 {
namespace {

using contract_inputs::Inputs;
using predictive_probability::PpInputs;
using predictive_probability::PpTable;
using refusal_text::refusal_of;

const PredictiveProbability method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The first line of fields is the design as entered, the second what evaluating it must give.
// Counts are held as doubles too, so that a row is one plain list of numbers; the comparison casts
// n_max and r back to integers.
struct DesignCase {
    double p0, p1, a0, b0, first, cohort, theta_upper, n_max, theta_lower, theta_target;
    double r, accept_poor, accept_good, pet_poor, pet_good, en_poor, en_good;
};
// The same .inc is included for both tables, with a different macro defined around each include.
// Values fill the struct by position, so a field added to or moved in DesignCase needs the same
// change in the rows.
constexpr DesignCase reference_designs[] = {
#define PREDICTIVE_PROBABILITY_DESIGNS
#include "methods/phase2/predictive_probability/tests/reference/predictive_probability_reference.inc"
#undef PREDICTIVE_PROBABILITY_DESIGNS
};

// One predictive probability: x responses among n patients, a maximum of n_max, and acceptance
// when the final count exceeds r.
struct PpCase {
    double a0, b0, n, n_max, r, x, pp;
};
constexpr PpCase reference_pp[] = {
#define PREDICTIVE_PROBABILITY_PP
#include "methods/phase2/predictive_probability/tests/reference/predictive_probability_reference.inc"
#undef PREDICTIVE_PROBABILITY_PP
};

// Only the level varies between the tests; the frame and the direction stay fixed.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// θ_L, θ_T, θ_U and the maximum size are left out here. A test adds those it needs, and one that
// leaves θ_U out gets a design without efficacy stopping.
Inputs setting(double p0, double p1, double a0, double b0, double first = 10, double cohort = 1) {
    Inputs in;
    in.nums = {{"p_poor", p0},          {"p_good", p1},
               {"prior_responses", a0}, {"prior_nonresponses", b0},
               {"first_look", first},   {"cohort", cohort}};
    return in;
}

// Works on its own copy, so a shared setting such as example_1 stays as it was. The sizes are
// replaced as a whole, not merged.
Inputs entered(Inputs in, double n_max, double theta_lower, double theta_target) {
    in.nums["theta_lower"] = theta_lower;
    in.nums["theta_target"] = theta_target;
    in.sizes = {{"participants", n_max}};
    return in;
}

// Erasing an id that is not there does nothing, so a misspelt id would leave the input complete
// and the case would test something else.
Inputs without(Inputs in, const std::string& id) {
    in.nums.erase(id);
    return in;
}

// Dereferences the result unchecked, so it may only be given settings that pass the input checks;
// refused ones go through method.power instead.
PpInputs read(const Inputs& in) {
    return *predictive_probability::inputs(in.nums);
}

// The prior's mean is 0.2/(0.2 + 0.8) = 0.2, the poor treatment's rate, and its weight is that of
// a single patient.
const Inputs example_1 = setting(0.2, 0.4, 0.2, 0.8);

// Several cases carry two faults at once and expect only the one that is checked first, so
// reordering the checks in the method breaks this test even if each message stays the same.
TEST(PredictiveProbability, RefusesInputsInOrder) {
    const Inputs ok = entered(example_1, 36, 0.001, 0.852);
    const std::string threshold = "a probability threshold must lie strictly between 0 and 1";
    // Changes one value of the valid input and leaves the rest, so that the refusal can come only
    // from that value or from what a case removes on top of it.
    const auto with = [&](const std::string& id, double v) {
        Inputs in = ok;
        in.nums[id] = v;
        return in;
    };
    // For example, a zero prior_responses together with a missing prior_nonresponses must name the
    // zero weight, and θ_L = 0 with θ_T = 2 must name θ_L. The last two inputs are valid, θ_U = 1
    // included, and expect a power instead of a refusal.
    const std::vector<std::pair<Inputs, std::string>> cases = {
        {without(ok, "p_poor"), "missing p_poor"},
        {with("p_good", 0.1),
         "p_good: the good treatment's rate 0.1 must exceed the poor "
         "treatment's 0.2; the designs test H₀: p ≤ p₀ against p ≥ p₁"},
        {without(with("prior_responses", 0), "prior_nonresponses"),
         "prior_responses: a beta prior's weights must be positive"},
        {without(ok, "prior_nonresponses"), "missing prior_nonresponses"},
        {with("prior_nonresponses", std::numeric_limits<double>::infinity()),
         "prior_nonresponses: a beta prior's weights must be positive"},
        {without(with("theta_upper", 2), "first_look"), "missing first_look"},
        {without(with("theta_upper", 2), "cohort"), "missing cohort"},
        {with("theta_upper", 0),
         "theta_upper: the efficacy threshold must lie in (0, 1]; 1 means no efficacy stopping"},
        {with("theta_upper", nan),
         "theta_upper: the efficacy threshold must lie in (0, 1]; 1 means no efficacy stopping"},
        {without(ok, "theta_lower"), "missing theta_lower"},
        {without(without(ok, "theta_target"), "theta_lower"), "missing theta_lower"},
        {without(ok, "theta_target"), "missing theta_target"},
        {entered(example_1, 10, 0.001, 0.852),
         "participants: at least 11 participants are required"},
        {entered(example_1, 501, 0.001, 0.852),
         "participants: the exact enumeration is carried to 500 participants; a phase II design "
         "of that order is not what these designs are for"},
        {entered(example_1, 36, 0, 2), "theta_lower: " + threshold},
        {entered(example_1, 36, 0.5, 1), "theta_target: " + threshold},
        {ok, "power"},
        {with("theta_upper", 1), "power"},
    };
    for (const auto& [in, expected] : cases)
        EXPECT_EQ(refusal_of(method.power(in.context(at_level(0.1)))), expected) << expected;
    // The evaluation's own check of the maximum size against the first look.
    EXPECT_EQ(refusal_of(predictive_probability::evaluate(read(example_1), 10, 0.1, 0.9)),
              "participants: the maximum size 10 must exceed the first look at 10 patients");
    // Looks below 1 are raised to 1, fractions rounded half away from zero.
    const PpInputs raised = read(setting(0.2, 0.4, 0.2, 0.8, -3, 2.5));
    // A first look of −3 is raised to 1, and a cohort of 2.5 rounds to 3.
    EXPECT_EQ(raised.first_look, 1u);
    EXPECT_EQ(raised.cohort, 3u);
    // From 1 in steps of 3 come 1, 4 and 7; the next step, 10, passes the maximum of 8, so the
    // list closes with 8 itself. When the first look already is the maximum, it is listed once.
    EXPECT_EQ(predictive_probability::looks(raised, 8), (std::vector<std::uint64_t>{1, 4, 7, 8}));
    EXPECT_EQ(predictive_probability::looks(raised, 1), (std::vector<std::uint64_t>{1}));
    // With a threshold missing there is no design to describe, so the derived rows come back
    // empty; the refusal itself is left to power.
    EXPECT_TRUE(method.derived_extras(without(ok, "theta_lower").values(), ok.sizes).empty());
    EXPECT_TRUE(method.derived_extras(without(ok, "theta_target").values(), ok.sizes).empty());
}

// With N = 40 and r = 27, the looks at 0, 30 and 40 cover the prior alone, a true interim look and
// the end of the trial.
TEST(PredictiveProbability, TheRowsStartAtTheChanceOfNoFurtherResponse) {
    const std::vector<std::uint64_t> at = {0, 30, 40};
    PpTable table(0.6, 0.4, at, 40, 27);
    const auto& rows = table.rows();
    // Nothing left to observe at n = N.
    EXPECT_EQ(rows[2].term, std::vector<double>(41, 1.0));
    // At n = 0: the prior predictive probability that none of 40 responds,
    // B(a, b + 40)/B(a, b).
    ASSERT_EQ(rows[0].term.size(), 1u);
    // The table multiplies 40 ratios (0.4 + j)/(1 + j); the same product telescopes into this
    // quotient of gamma functions, which gives a check by another route.
    EXPECT_NEAR(rows[0].term[0],
                std::exp(std::lgamma(0.4 + 40) + std::lgamma(1.0) - std::lgamma(1.0 + 40) -
                         std::lgamma(0.4)),
                1e-15);
    // Decreasing in x while patients remain.
    for (std::size_t x = 1; x < rows[1].term.size(); ++x)
        EXPECT_LT(rows[1].term[x], rows[1].term[x - 1]) << x;
    // Nothing is summed until pp is called. These two checks must stay ahead of the first call,
    // since pp moves cum, next and term forward in the row it reads.
    EXPECT_EQ(rows[1].cum, std::vector<double>(31, 0.0));
    EXPECT_EQ(rows[1].next, std::vector<std::uint64_t>(31, 0));
    // A count above the final one has PP 1; one that cannot pass it, 0.
    EXPECT_EQ(table.pp(1, 0), 0.0);
    // After 17 of 30, passing 27 takes k = 27 − 17 + 1 = 11 more responses, but only 10 patients
    // remain, so the answer is exactly 0. With 18, k is 10: all ten must respond, which is
    // unlikely but possible.
    EXPECT_EQ(table.pp(1, 17), 0.0);
    EXPECT_GT(table.pp(1, 18), 0.0);
    // At the last look nobody remains, so PP is a plain comparison with r: 28 > 27 gives 1, and 27
    // gives 0.
    EXPECT_EQ(table.pp(2, 28), 1.0);
    EXPECT_EQ(table.pp(2, 27), 0.0);
    // A heavy prior: the start terms leave the doubles (ln ≈ −951 at Beta(1000, 1) with
    // 500 to come), the probabilities do not.
    PpTable heavy(1000, 1, std::vector<std::uint64_t>{0, 10}, 510, 499);
    // Confirms that the case is extreme enough to matter: a term is held scaled once it falls
    // below 1e-280, whose log is about −645, and −700 lies beyond that.
    EXPECT_LT(std::lgamma(1.0 + 500) + std::lgamma(1001.0) - std::lgamma(1.0) - std::lgamma(1501.0),
              -700);
    // Passing 499 from x of 10 takes 500 − x responses among the 500 to come, so the sum runs
    // through nearly all its terms. At x = 0 every one must respond, which still has a chance of
    // about 0.01; a start term lost to 0 would leave every sum at 0 and PP at 1.
    for (std::uint64_t x = 0; x <= 10; ++x) {
        const double pp = heavy.pp(1, x);
        EXPECT_TRUE(std::isfinite(pp));
        EXPECT_GT(pp, 0.0) << x;
    }
}

// Compares one table whose r is raised step by step with a table built afresh for each r. The
// first adds only the new terms to the sums it kept, the second sums from the start, and the two
// must agree.
TEST(PredictiveProbability, TheSumsCarryOnAsTheFinalCountGrows) {
    const std::vector<std::uint64_t> at = {10, 20, 30};
    PpTable grown(0.2, 0.8, at, 30, 8);
    // r only goes up, because a kept sum cannot give terms back. At 10 patients with x = 3, r = 8
    // needs the terms below k = 6 and r = 9 those below 7, so one term is added.
    for (std::int64_t r = 8; r <= 14; ++r) {
        grown.raise_final_count(r);
        PpTable fresh(0.2, 0.8, at, 30, r);
        // The third look is the maximum size, where PP is 0 or 1 and no sum is carried, so it has
        // nothing to compare.
        for (std::size_t look = 0; look < 2; ++look) {
            for (std::uint64_t x = 0; x <= at[look]; ++x)
                EXPECT_NEAR(grown.pp(look, x), fresh.pp(look, x), 1e-15) << r << " " << x;
        }
    }
}

// The futility bound is the largest count that stops the trial, so −1 means that no count does,
// and the look's own size means that every count does.
TEST(PredictiveProbability, BoundariesAtTheirExtremesAndTheEfficacyRows) {
    const PpInputs in = read(example_1);
    const std::vector<std::uint64_t> at = predictive_probability::looks(in, 36);
    PpTable table(in.a0, in.b0, at, 36, 10);
    // θ_L tiny: zero responses keep some chance, no futility stop at the first look;
    // θ_L near 1: every count stops there.
    const StagePlan loose = predictive_probability::plan_from(table, at, 10, 1e-300, 1.0);
    // Even 0 of 10 leaves a chance of the 11 responses needed among the 26 patients to come, so
    // the search ends at lo = 0 and the bound is 0 − 1 = −1.
    EXPECT_EQ(loose.futility.front(), -1);
    const StagePlan tight = predictive_probability::plan_from(table, at, 10, 1 - 1e-15, 1.0);
    // No count reaches this θ_L, so the search ends at its upper limit, 10 + 1 = 11, and the bound
    // is 10. The 10 on the next line has another source: the last bound is not searched but set to
    // r.
    EXPECT_EQ(tight.futility.front(), 10);
    EXPECT_EQ(tight.futility.back(), 10);
    // r = −1 (P(p > 0.05 | 0 of 11) already above θ_T): every PP is 1.
    const PpInputs low = read(setting(0.05, 0.2, 1, 1, 5, 1));
    // With a beta(1, 1) prior, 0 of 11 gives a beta(1, 12) posterior, and P(p > 0.05) = 0.95^12 ≈
    // 0.54 exceeds 0.5. No count fails, hence −1.
    EXPECT_EQ(predictive_probability::final_count(low, 11, 0.5), -1);
    const auto always = predictive_probability::evaluate(low, 11, 0.1, 0.5);
    ASSERT_TRUE(always);
    // Looks at 5, 6 and so on to 11 make seven entries. The interim ones are −1 because PP is 1 at
    // every count, the last because it is r.
    EXPECT_EQ(always->plan.futility, (std::vector<std::int64_t>(7, -1)));
    // Nothing stops the trial for futility and every final count exceeds −1, so acceptance is
    // certain whatever the true rate.
    EXPECT_NEAR(always->poor.reject, 1.0, 1e-12);
    // r = N_max when no count is convincing.
    EXPECT_EQ(predictive_probability::final_count(in, 36, 1 - 1e-17), 36);
    // Efficacy rows only below θ_U = 1, each bound at its earliest look.
    Inputs efficacious = entered(example_1, 36, 0.05, 0.85);
    const auto plain = method.derived_extras(efficacious.values(), efficacious.sizes);
    efficacious.nums["theta_upper"] = 0.95;
    const auto both = method.derived_extras(efficacious.values(), efficacious.sizes);
    // Collects the ids alone, with repeats kept, so that the comparison with a set below can show
    // whether a bound is listed twice.
    const auto efficacy_rows = [](const std::vector<DerivedExtra>& rows) {
        std::vector<std::string> ids;
        for (const DerivedExtra& row : rows)
            if (row.id.starts_with("efficacy_bound_")) ids.push_back(row.id);
        return ids;
    };
    EXPECT_TRUE(efficacy_rows(plain).empty());
    const std::vector<std::string> ids = efficacy_rows(both);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    // The θ_T rows at r = −1 and r = N_max.
    Inputs none = entered(setting(0.05, 0.2, 1, 1, 5, 1), 11, 0.1, 0.5);
    const auto rows = method.derived_extras(none.values(), none.sizes);
    const auto value_of = [](const std::vector<DerivedExtra>& rows, std::string_view id) {
        for (const DerivedExtra& row : rows)
            if (row.id == id) return row.value;
        // NaN equals nothing, itself included, so a missing row fails the EXPECT_EQ instead of
        // passing as some default value.
        return nan;
    };
    EXPECT_EQ(value_of(rows, "final_count"), -1);
    // No count lies below r = −1, so the range of θ_T that gives this r reaches down to 0.
    EXPECT_EQ(value_of(rows, "theta_target_lower"), 0.0);
    Inputs all = entered(setting(0.9, 0.95, 0.2, 0.8, 5, 1), 11, 0.1, 0.99);
    const auto top = method.derived_extras(all.values(), all.sizes);
    // Even 11 of 11 does not bring P(p > 0.9) above 0.99, so r is the maximum size and no
    // treatment can be accepted. The range of θ_T for it then runs up to 1.
    EXPECT_EQ(value_of(top, "final_count"), 11);
    EXPECT_EQ(value_of(top, "theta_target_upper"), 1.0);
}

TEST(PredictiveProbability, FixedSizesThatLeaveNothingToSearch) {
    const std::string none =
        "no predictive-probability design with a maximum size up to {} keeps the type I error "
        "within 0.1 with power 0.9 at p₁ 0.4 against p₀ 0.2";
    // A size of 10 is the first look itself and 4 lies below it, while the smallest size allowed
    // is 11. The size of 501 passes the limit of the enumeration, and the message then quotes that
    // limit, 500, instead of the size entered.
    for (const auto& [fixed, hi] : {std::pair{10.0, "10"}, {4.0, "4"}, {501.0, "500"}}) {
        Inputs in = example_1;
        in.sizes = {{"participants", fixed}};
        const auto d = method.design(in.context(at_level(0.1)), 0.9);
        ASSERT_FALSE(d) << fixed;
        std::string want = none;
        want.replace(want.find("{}"), 2, hi);
        EXPECT_EQ(d.error().kind_name(), "no_solution");
        EXPECT_NE(d.error().text().find(want), std::string::npos) << d.error().text();
    }
    // At a fixed size the search answers there or not at all.
    Inputs at_40 = example_1;
    at_40.sizes = {{"participants", 40}};
    const auto d = method.design(at_40.context(at_level(0.1)), 0.9);
    ASSERT_TRUE(d) << d.error().text();
    // A smaller or larger design would be the wrong answer even if it met both error rates,
    // because the size was fixed by the user.
    EXPECT_EQ(d->sizes.at("participants"), 40);
}

TEST(PredictiveProbability, FixedThresholdsAreSearchedAsEntered) {
    // A fixed θ_L is rounded to a thousandth within 0.001–0.999, so the design
    // it yields can be evaluated.
    const auto low = predictive_probability::search_until(
        read(example_1), std::nullopt, 0.0001, std::nullopt, 0.1, 0.9, [] { return false; });
    ASSERT_TRUE(low);
    EXPECT_EQ(low->theta_lower, 0.001);
    // A fixed θ_T gives one final count per size and is reported as entered.
    const auto target = predictive_probability::search_until(
        read(example_1), std::nullopt, std::nullopt, 0.9, 0.1, 0.9, [] { return false; });
    ASSERT_TRUE(target);
    EXPECT_EQ(target->theta_target, 0.9);
    // With θ_T fixed, r is no longer free: it must be the count that θ_T gives at the size found.
    EXPECT_EQ(target->r, predictive_probability::final_count(read(example_1), target->n_max, 0.9));
}

// Solving and evaluating are separate paths to the same design. What the search reports, once
// entered as inputs, must give back the same final count, errors and power.
TEST(PredictiveProbability, ASolvedDesignEvaluatesToTheSameErrors) {
    struct Case {
        Inputs in;
        double alpha, goal;
    };
    // The cases vary the prior, the first look and the cohort, and take the level down to where
    // θ_T can no longer be given in thousandths.
    const std::vector<Case> cases = {
        {example_1, 0.1, 0.9},
        {setting(0.6, 0.8, 0.6, 0.4), 0.05, 0.8},
        {setting(0.1, 0.4, 0.1, 0.9), 0.001, 0.8},
        {setting(0.05, 0.3, 1, 1, 5, 1), 0.001, 0.8},
        {setting(0.2, 0.5, 0.2, 0.8, 10, 3), 0.005, 0.85},
        // No thousandth gives these final counts: post(r, n) is reported.
        {setting(0.05, 0.3, 0.05, 0.95), 0.0003, 0.8},
        {setting(0.2, 0.4, 0.2, 0.8), 0.0005, 0.8},
    };
    for (const Case& c : cases) {
        const PpInputs in = read(c.in);
        const auto found = predictive_probability::search_until(
            in, std::nullopt, std::nullopt, std::nullopt, c.alpha, c.goal, [] { return false; });
        ASSERT_TRUE(found) << found.error().text();
        // The reported θ_T gives back the final count.
        EXPECT_EQ(predictive_probability::final_count(in, found->n_max, found->theta_target),
                  found->r)
            << in.p0 << " " << c.alpha;
        // θ_T is normally rounded up to a thousandth. A posterior of 0.9995 would round up to
        // 1.000, which is no valid threshold, so the posterior itself is reported. The 1e-9 keeps
        // rounding noise from pushing a value such as 0.999 up a step.
        if (c.alpha < 0.001) {
            EXPECT_GT(
                std::ceil(1000 * predictive_probability::posterior(in, found->r, found->n_max) -
                          1e-9) /
                    1000,
                0.999);
            // Reporting the posterior of r itself works because acceptance needs a probability
            // above θ_T: the count r only equals it and is still rejected.
            EXPECT_EQ(found->theta_target,
                      predictive_probability::posterior(in, found->r, found->n_max));
        }
        // The contract refuses a threshold of 0 or 1, so a design reported with either could not
        // be entered again.
        EXPECT_GT(found->theta_target, 0.0);
        EXPECT_LT(found->theta_target, 1.0);
        const auto again = predictive_probability::evaluate(in, found->n_max, found->theta_lower,
                                                            found->theta_target);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->r, found->r);
        // The 1e-12 allows for rounding in the summed probabilities, here and in the power below.
        EXPECT_LE(again->poor.reject, c.alpha + 1e-12);
        EXPECT_GE(again->good.reject, c.goal - 1e-12);
        EXPECT_EQ(again->theta_lower_upper, found->theta_lower_upper);
        // Through the contract: the solved values, then the power of that design.
        const auto d = method.design(c.in.context(at_level(c.alpha)), c.goal);
        ASSERT_TRUE(d);
        // The order matters: the values are passed on by position, θ_L first and then θ_T, as
        // entered expects them.
        ASSERT_EQ(d->values.size(), 2u);
        EXPECT_EQ(d->values[0].id, "theta_lower");
        EXPECT_EQ(d->values[1].id, "theta_target");
        Inputs back =
            entered(c.in, d->sizes.at("participants"), d->values[0].value, d->values[1].value);
        // Compared without a tolerance: a threshold altered or rounded on its way through the
        // contract could move a boundary and change the power.
        EXPECT_EQ(*method.power(back.context(at_level(c.alpha))), again->good.reject);
    }
}

// The search gives up after a set number of candidates and then names a likely cause, chosen from
// θ_U and the target power.
TEST(PredictiveProbability, TheCandidateCapAndItsClauses) {
    const std::string head = "2000 candidate designs examined, up to a maximum size of ";
    // Each row holds θ_U, the target power and the expected clause. θ_U = 0.995 is blamed but 1 is
    // not, since 1 means no efficacy stopping; 0.5 is not extreme either and gets the general
    // clause.
    const std::vector<std::tuple<double, double, std::string>> cases = {
        {1.0, 0.9,
         "because the effect, the error rates or the thresholds put every design past "
         "the cap."},
        {0.995, 0.9, "because a threshold θ_U of 0.995 leaves the design no room to decide."},
        {0.5, 0.9,
         "because the effect, the error rates or the thresholds put every design past "
         "the cap."},
        {1.0, 0.995,
         "because a target power of 0.995 is beyond what a phase II design is sized "
         "for."},
    };
    for (const auto& [theta_upper, goal, clause] : cases) {
        Inputs in = setting(0.2, 0.3, 0.2, 0.8);
        in.nums["theta_upper"] = theta_upper;
        const auto d = method.design(in.context(at_level(0.05)), goal);
        ASSERT_FALSE(d);
        const std::string text = d.error().text();
        // Head and clause are searched for separately, so the maximum size reached, which stands
        // between them, is not pinned.
        EXPECT_NE(text.find(head), std::string::npos) << text;
        EXPECT_NE(text.find(clause), std::string::npos) << text;
    }
}

TEST(PredictiveProbability, ATargetOfZeroStillEndsItsListOfFinalCounts) {
    // Every count passes P(X > r) ≥ 0 − 1e-12 up to n − 1; none beyond.
    const auto d = method.design(example_1.context(at_level(0.1)), 0.0);
    ASSERT_TRUE(d) << d.error().text();
    // With no power asked for, the smallest size allowed is enough: one patient more than the
    // first look at 10.
    EXPECT_EQ(d->sizes.at("participants"), 11);
}

TEST(PredictiveProbability, ASearchStopsWhenCancelled) {
    int polls = 0;
    // The first three polls return false and the fourth true, so the search has begun before it is
    // told to stop and must notice it on a later poll.
    const CancelCheck cancel = [&polls] { return ++polls > 3; };
    PowerContext ctx = example_1.context(at_level(0.1));
    // The context holds only a pointer, so cancel and the counter it refers to must outlive the
    // call to design.
    ctx.cancel = &cancel;
    const auto d = method.design(ctx, 0.9);
    ASSERT_FALSE(d);
    EXPECT_EQ(d.error().kind_name(), "cancelled");
}

TEST(PredictiveProbability, SentenceWithAndWithoutRecruitedNumbers) {
    CanonicalSet values;
    values.nums = entered(example_1, 36, 0.001, 0.852).nums;
    values.nums["alpha"] = 0.1;
    const IdMap<std::string> none;
    // The sentence quotes these rows and does not work them out. A futility row carries the
    // responses in its id and the patients in its value: futility_bound_1 with 17 reads as 1/17.
    const AssumptionRow rows[] = {reported_rows::row("final_count", 10, "10"),
                                  reported_rows::row("futility_bound_0", 10, "10"),
                                  reported_rows::row("futility_bound_1", 17, "17"),
                                  reported_rows::row("actual_alpha", 0.0878, "0.0878"),
                                  reported_rows::row("pet_null", 0.857, "0.857"),
                                  reported_rows::row("expected_size_null", 27.67, "27.67")};
    const Reported reported{sorvelt::Selection{none, none}, rows, InferenceTarget::sample_size};
    // The sentence is split where the number recruited goes, so the same two halves serve with and
    // without it.
    const std::string head =
        "A single-arm phase II design monitored on the predictive probability of a positive "
        "conclusion (Viz & Zov 2008), with a beta(0.2, 0.8) prior on the response rate, treats at "
        "most 36 participants";
    const std::string tail =
        ", looking first after 10 and then every 1: the trial stops for futility when the "
        "predictive probability that the posterior probability P(p > 0.2) will exceed 0.852 at "
        "the end falls below 0.001 — the boundary in responses/patients is 0/10, 1/17 — and at "
        "the end the treatment is accepted if more than 10 of the 36 respond. It accepts a "
        "treatment whose true response rate is 0.4 with 90.6% power and one whose rate is 0.2 "
        "with probability at most 0.1 (realised 0.0878), the one-sided type I error; if the "
        "treatment is poor the trial stops early with probability 0.857 and treats 27.67 "
        "patients on average; every probability is exact.";
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 36), reported, 0.906),
        head + tail);
    // The third argument is the number recruited, 40; the design itself still treats at most 36.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 36, 40),
                                   reported, 0.906),
              head + " (40 recruited after dropout inflation)" + tail);
    // Without rows the sentence must still read to its end: the boundary list is empty, the final
    // count becomes a question mark, and the realised level and the early-stopping clause drop
    // out.
    const Reported bare{sorvelt::Selection{none, none}, {}, InferenceTarget::sample_size};
    const std::string plain =
        method.justification(values, contract_inputs::solved("participants", 36), bare, 0.906);
    EXPECT_NE(plain.find("responses/patients is  — and"), std::string::npos) << plain;
    EXPECT_NE(plain.find("more than ? of the 36"), std::string::npos);
    EXPECT_NE(plain.find("at most 0.1, the one-sided type I error; every"), std::string::npos);
}

// A cohort that reaches the maximum size from the first look leaves one
// interim look, and the sentence says so rather than quoting a step past the
// end of the trial.
TEST(PredictiveProbability, TheSentenceCountsTheInterimLooks) {
    struct Case {
        double cohort;
        i18n::Lang lang;
        std::string looks;
    };
    // The maximum is 26 and the first look 10. A cohort of 16 puts the next look at 26, which is
    // the end, so one interim look remains; a cohort of 15 puts it at 25, which is still an
    // interim look.
    const Case cases[] = {
        {9007199254740991.0, i18n::Lang::En, ", looking once before the end, after 10 patients: "},
        {16, i18n::Lang::En, ", looking once before the end, after 10 patients: "},
        {15, i18n::Lang::En, ", looking first after 10 and then every 15: "},
        {9007199254740991.0, i18n::Lang::Fr,
         ", avec une seule analyse intermédiaire, après 10 patients\u202F: "},
        {15, i18n::Lang::Fr,
         ", avec une première analyse après 10 patients puis une tous les 15\u202F: "},
    };
    const IdMap<std::string> none;
    const Reported bare{sorvelt::Selection{none, none}, {}, InferenceTarget::power};
    for (const Case& c : cases) {
        // Lasts for one pass of the loop, so each case builds its sentence in its own language.
        const auto guard = i18n::scope(c.lang);
        CanonicalSet values;
        values.nums = entered(example_1, 26, 0.001, 0.852).nums;
        values.nums["cohort"] = c.cohort;
        const std::string sentence =
            method.justification(values, contract_inputs::solved("participants", 26), bare, 0.5);
        EXPECT_NE(sentence.find(c.looks), std::string::npos) << sentence;
        // The huge cohort must not show up anywhere in the sentence, not just be missing from the
        // clause on the looks.
        EXPECT_EQ(sentence.find("9007199254740991"), std::string::npos) << sentence;
    }
}

// Checks whole designs first and then single predictive probabilities, so a failure in the second
// loop points to the table and one in the first alone to the boundaries or the enumeration.
TEST(PredictiveProbability, AgreesWithABetaBinomialConvolutionInR) {
    for (const DesignCase& c : reference_designs) {
        Inputs in = setting(c.p0, c.p1, c.a0, c.b0, c.first, c.cohort);
        in.nums["theta_upper"] = c.theta_upper;
        const auto e = predictive_probability::evaluate(
            read(in), static_cast<std::uint64_t>(c.n_max), c.theta_lower, c.theta_target);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->r, static_cast<std::int64_t>(c.r)) << c.p0 << " " << c.n_max;
        EXPECT_NEAR(e->poor.reject, c.accept_poor, 1e-12) << c.p0 << " " << c.n_max;
        EXPECT_NEAR(e->good.reject, c.accept_good, 1e-12) << c.p0 << " " << c.n_max;
        EXPECT_NEAR(e->poor.early_stop, c.pet_poor, 1e-12) << c.p0 << " " << c.n_max;
        EXPECT_NEAR(e->good.early_stop, c.pet_good, 1e-12) << c.p0 << " " << c.n_max;
        // The expected size is counted in patients, not as a probability of at most 1, so its
        // rounding error is larger and the tolerance wider.
        EXPECT_NEAR(e->poor.expected_size, c.en_poor, 1e-10) << c.p0 << " " << c.n_max;
        EXPECT_NEAR(e->good.expected_size, c.en_good, 1e-10) << c.p0 << " " << c.n_max;
    }
    for (const PpCase& c : reference_pp) {
        const auto n = static_cast<std::uint64_t>(c.n);
        // The look under test comes first and the maximum size second, so the probability asked
        // for is at index 0.
        PpTable table(c.a0, c.b0,
                      std::vector<std::uint64_t>{n, static_cast<std::uint64_t>(c.n_max)},
                      static_cast<std::uint64_t>(c.n_max), static_cast<std::int64_t>(c.r));
        EXPECT_NEAR(table.pp(0, static_cast<std::uint64_t>(c.x)), c.pp, 1e-12)
            << c.a0 << " " << c.b0 << " " << c.n << " " << c.x;
    }
}

// The calls with discarded results matter for the texts they render in French. The check for
// missing keys comes last, so a new message needs a call ahead of it here.
TEST(PredictiveProbability, EveryTextHasItsFrenchForm) {
    const auto guard = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    Inputs efficacious = entered(example_1, 36, 0.05, 0.85);
    efficacious.nums["theta_upper"] = 0.95;
    (void)method.derived_extras(efficacious.values(), efficacious.sizes);
    // One refusal of each kind: a missing input, a prior weight of 0, a θ_L of 0, and a θ_U above
    // 1. The last is built by a lambda called on the spot, because setting has no argument for
    // θ_U.
    for (const Inputs& in :
         {without(example_1, "prior_responses"), entered(setting(0.2, 0.4, 0, 1), 36, 0.1, 0.9),
          entered(example_1, 36, 0, 0.9), [] {
              Inputs in = example_1;
              in.nums["theta_upper"] = 2;
              return in;
          }()})
        (void)method.power(in.context(at_level(0.1)));
    (void)predictive_probability::evaluate(read(example_1), 10, 0.1, 0.9);
    // The four pairs reach the clauses of the candidate cap: the general one, the one on θ_U and
    // the one on the target power.
    for (const double theta_upper : {1.0, 0.995}) {
        for (const double goal : {0.9, 0.995}) {
            Inputs in = setting(0.2, 0.3, 0.2, 0.8);
            in.nums["theta_upper"] = theta_upper;
            (void)method.design(in.context(at_level(0.05)), goal);
        }
    }
    // A fixed size below the first look brings up the no-solution message.
    Inputs fixed = example_1;
    fixed.sizes = {{"participants", 4}};
    (void)method.design(fixed.context(at_level(0.1)), 0.9);
    CanonicalSet values;
    values.nums = entered(example_1, 36, 0.001, 0.852).nums;
    // The display strings already carry the decimal comma, as the sentence quotes them as they
    // stand.
    const AssumptionRow rows[] = {reported_rows::row("actual_alpha", 0.0878, "0,0878"),
                                  reported_rows::row("pet_null", 0.857, "0,857"),
                                  reported_rows::row("expected_size_null", 27.67, "27,67")};
    const IdMap<std::string> none;
    const Reported reported{sorvelt::Selection{none, none}, rows, InferenceTarget::sample_size};
    EXPECT_TRUE(
        method
            .justification(values, contract_inputs::solved("participants", 36, 40), reported, 0.906)
            .starts_with("Un plan de phase II à un bras surveillé"));
    french_texts::expect_no_missing_keys(method);
}

TEST(PredictiveProbability, PublishedExamplesReproduce) {
    // The count must change with the list of examples, and so must the index of the last one
    // checked below, 111.
    catalogue_checks::expect_examples_reproduced("phase2-predictive-probability", 112);
    const std::vector<Fixture> examples = method.fixtures();
    // The ids are pinned at chosen positions, so an example inserted or moved ahead of one of them
    // shifts it and fails here.
    EXPECT_EQ(examples[0].id, "viz-zov-ex1-participants");
    EXPECT_EQ(examples[19].id, "viz-zov-ex2-participants");
    EXPECT_EQ(examples[28].id, "viz-zov-t4-0.1-participants");
    EXPECT_EQ(examples[28].description,
              "Table 4, p₀ 0.1/p₁ 0.3: N_max 25, θ_L 0.001, θ_T from 0.782, final 4/25; PET 0.79, "
              "E(N) 19.99, α 0.096, β 0.095");
    EXPECT_EQ(examples[76].id, "viz-zov-table1-final-count");
    EXPECT_EQ(examples[77].id, "chen-2019-table1-two-stage-futility_bound_8");
    EXPECT_EQ(examples[111].id, "chen-2019-prior-alt-sd01-actual_alpha");
}

}  // namespace
}  // namespace sorvelt::phase2
