// The dose-escalation machinery the simulated CRM and BOIN methods share:
// the model's grid, prior and dose choice, the simulated trials and their
// counters, the scenario checks, the trial size and the exact 3+3 rows.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/sim/rng.hpp"
#include "methods/pharma/dose_finding_model.hpp"
#include "methods/pharma/dose_finding_pending_factors.hpp"
#include "methods/pharma/dose_finding_scenario.hpp"
#include "methods/pharma/dose_finding_three_plus_three.hpp"
#include "methods/pharma/dose_finding_trials.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma::dose_finding {
namespace {

using contract_inputs::param_of;
using contract_inputs::reason_of;

// The prior takes a standard deviation, so a variance of 1.34 goes in as its root, about 1.158.
// The expected grid ends below, 10 · sqrt(1.34), are ten of these.
const CrmPrior cheung{CrmPrior::Kind::normal, std::sqrt(1.34)};
// The sigma of 1 matters in the switch-point test, where prior.sigma < 2 admits this prior to the
// check on the share of means answered.
const CrmPrior exponential{CrmPrior::Kind::exponential, 1.0};
// The third guess equals the target 0.25 used with this skeleton, so an estimate of a = 1 must
// choose index 2. Dose indices count from 0, while levels in messages and ids count from 1.
const std::vector<double> skeleton5 = {0.05, 0.12, 0.25, 0.4, 0.55};

TEST(DoseFindingModel, TheGridDependsOnThePriorAndTheTrialSize) {
    struct Case {
        CrmPrior prior;
        std::size_t patients;
        std::size_t nodes;
        double lo;
        double hi;
    };
    // Going from 64 to 65 patients doubles the number of intervals, from 256 to 512 for the narrow
    // normal prior and from 340 to 680 for the exponential. The step in ln a is then 34 / 340 =
    // 0.1 or 34 / 680 = 0.05. The normal grid's lower end is −14 at sigma 1.158 but −30, ten
    // sigmas, at sigma 3.
    const std::vector<Case> cases = {
        {cheung, 20, 257, -14, 10 * std::sqrt(1.34)},
        {cheung, 64, 257, -14, 10 * std::sqrt(1.34)},
        {cheung, 65, 513, -14, 10 * std::sqrt(1.34)},
        {exponential, 20, 341, std::exp(-30.0), std::exp(4.0)},
        {exponential, 65, 681, std::exp(-30.0), std::exp(4.0)},
        {{CrmPrior::Kind::normal, 3.0}, 65, 1201, -30, 30},
    };
    for (const Case& c : cases) {
        const Crm crm(skeleton5, c.prior, false, c.patients, 0.25);
        ASSERT_EQ(crm.grid().size(), c.nodes) << c.patients;
        EXPECT_DOUBLE_EQ(crm.grid().front(), c.lo);
        EXPECT_DOUBLE_EQ(crm.grid().back(), c.hi);
        // The trapezoidal ends carry half a step of the prior density.
        const double w_lo = std::log(crm.grid().front());
        // These logarithms mean something for the exponential prior alone, whose grid holds a. The
        // normal prior's grid holds ln a and starts below 0, where the logarithm is NaN, so both
        // values are used only in the exponential branches.
        const double w_hi = std::log(crm.grid().back());
        // Both grids are evenly spaced in ln a. For the normal prior that is the spacing of the
        // grid values themselves; for the exponential prior it is the spacing of their logarithms.
        const double step = c.prior.kind == CrmPrior::Kind::normal
                                ? (c.hi - c.lo) / static_cast<double>(c.nodes - 1)
                                : (w_hi - w_lo) / static_cast<double>(c.nodes - 1);
        // Densities are per unit of ln a and the normal one leaves out its constant, which cancels
        // in a posterior mean. For the exponential prior e^−a da becomes e^−a · a d(ln a), hence
        // exp(w − exp(w)) with w = ln a.
        const double density = c.prior.kind == CrmPrior::Kind::normal
                                   ? std::exp(-0.5 * std::pow(c.lo / c.prior.sigma, 2))
                                   : std::exp(w_lo - std::exp(w_lo));
        // The ratio is tested, not the difference, because the end weights are tiny: at −14 with
        // sigma 1.158 the density is about 2e-32, and an absolute tolerance of 1e-12 would accept
        // any small number, 0 included.
        EXPECT_NEAR(crm.prior_weights().front() / (0.5 * density * step), 1, 1e-12);
    }
}

TEST(DoseFindingModel, ThePriorVarianceIsReadOnlyByTheNormalPrior) {
    // The refusals are compared as English text, so the language is fixed for the length of the
    // test.
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        std::string prior;
        std::optional<double> variance;
        std::optional<std::string> refused;
    };
    // The range is open at 0 and closed at 9, so 9 passes and 9.0001 is refused. The exponential
    // prior accepts a variance of 20, or none, because it does not read the value. The refusal of
    // −1 prints a true minus sign, not a hyphen.
    const std::vector<Case> cases = {
        {"normal", 9.0, std::nullopt},
        {"normal", 1.34, std::nullopt},
        {"normal", 9.0001,
         "the prior variance of the model's log-parameter must lie in (0, 9]; "
         "got 9.0001"},
        {"normal", 0.0,
         "the prior variance of the model's log-parameter must lie in (0, 9]; got 0"},
        {"normal", -1.0,
         "the prior variance of the model's log-parameter must lie in (0, 9]; got \u22121"},
        {"normal", std::nullopt, "missing"},
        {"exponential", std::nullopt, std::nullopt},
        {"exponential", 20.0, std::nullopt},
    };
    for (const Case& c : cases) {
        IdMap<double> nums;
        // The key is left out altogether when the case has no variance, so that a missing
        // parameter is told apart from a bad one.
        if (c.variance) nums["prior_variance"] = *c.variance;
        const auto got = prior({{"prior", c.prior}}, nums);
        if (!c.refused) {
            ASSERT_TRUE(got) << c.prior;
            EXPECT_EQ(got->kind,
                      c.prior == "normal" ? CrmPrior::Kind::normal : CrmPrior::Kind::exponential);
            if (c.prior == "normal") {
                // Exact equality holds because both sides are the square root of the same double.
                EXPECT_EQ(got->sigma, std::sqrt(*c.variance));
            }
            continue;
        }
        ASSERT_FALSE(got);
        EXPECT_EQ(param_of(got.error()), "prior_variance");
        // "missing" is a marker of this table, not a reason: it calls for the missing-parameter
        // error, which is compared whole instead of by its text.
        if (*c.refused == "missing") {
            EXPECT_EQ(got.error(), ComputeError::missing_parameter("prior_variance"));
        } else {
            EXPECT_EQ(reason_of(got.error()), *c.refused);
        }
    }
    // Without a choice the prior is normal.
    EXPECT_EQ(prior({}, {{"prior_variance", 4.0}})->sigma, 2.0);
}

TEST(DoseFindingModel, TiesGoToTheLowerDoseAndTheTanhRuleSaturates) {
    // At a = 1 the fitted 0.125 and 0.375 are exactly as far from 0.25.
    const std::vector<double> skeleton = {0.125, 0.375, 0.625};
    // The guesses are binary fractions, so both distances from 0.25 are exactly 0.125 and the tie
    // is not blurred by rounding. The third argument chooses the rule: false compares fitted
    // probabilities, true the tanh labels.
    const Crm by_probability(skeleton, exponential, false, 20, 0.25);
    EXPECT_EQ(by_probability.closest(1.0), 0u);
    // A NaN estimate compares false with everything, yet must still give a valid index; both rules
    // give the lowest dose.
    EXPECT_EQ(by_probability.closest(std::numeric_limits<double>::quiet_NaN()), 0u);
    const Crm by_label(skeleton5, exponential, true, 20, 0.25);
    // 2θ^(1/a) − 1 rounds to 1 for a huge estimate and to −1 for a tiny one.
    EXPECT_EQ(by_label.closest(1e300), 4u);
    EXPECT_EQ(by_label.closest(1e-300), 0u);
    EXPECT_EQ(by_label.closest(std::numeric_limits<double>::quiet_NaN()), 0u);
    // At a = 1 the model puts θ = 0.25 exactly at the third label.
    EXPECT_EQ(by_label.closest(1.0), 2u);
}

// The posterior mean from log weights, as an independent sum.
double log_domain_mean(const Crm& crm, const std::vector<double>& logs) {
    // Taking the largest log weight from all of them makes the largest term exp(0) = 1, so t is at
    // least 1 and cannot underflow however small the weights are. A node whose factor was 0 has a
    // log of minus infinity and adds nothing.
    double top = -std::numeric_limits<double>::infinity();
    for (const double l : logs)
        top = std::max(top, l);
    double s = 0;
    double t = 0;
    for (std::size_t v = 0; v < logs.size(); ++v) {
        const double w = std::exp(logs[v] - top);
        s += w * crm.grid()[v];
        t += w;
    }
    return s / t;
}

TEST(DoseFindingModel, RescalingTinyWeightsLeavesTheEstimateUnchanged) {
    const Crm crm(skeleton5, cheung, false, 20, 0.25);
    std::vector<double> weights = crm.prior_weights();
    std::vector<double> logs(weights.size());
    for (std::size_t v = 0; v < logs.size(); ++v)
        logs[v] = std::log(weights[v]);
    // Every likelihood factor is a probability and so at most 1, which means a weight can only
    // fall from one patient to the next. A middle weight that rises is therefore proof that update
    // scaled the weights up.
    bool rescaled = false;
    // Dose runs with period 5 and outcome with period 3, so each dose meets both outcomes within
    // every 15 patients. Without rescaling, a product of 1500 such factors would run out of the
    // range of a double.
    for (int j = 0; j < 1500; ++j) {
        const auto dose = static_cast<std::size_t>(j % 5);
        const bool toxic = j % 3 == 0;
        for (std::size_t v = 0; v < logs.size(); ++v)
            logs[v] += std::log(toxic ? crm.toxic(dose)[v] : crm.non_toxic(dose)[v]);
        const double before = weights[weights.size() / 2];
        // update multiplies the patient's factor into weights in place and returns the new
        // posterior mean. The logs above must take the same factor first, since the two means are
        // compared after every patient.
        const double mean = crm.update(weights, dose, toxic);
        if (weights[weights.size() / 2] > before) rescaled = true;
        ASSERT_NEAR(mean, log_domain_mean(crm, logs), 1e-9) << j;
    }
    EXPECT_TRUE(rescaled);
    // The weighted estimate without pending patients is the same mean.
    std::vector<PendingRow> scratch;
    // With no pending patients no factor is multiplied in, so the call sums the rescaled weights
    // as they stand. The scale is common to both sums and cancels.
    EXPECT_NEAR(crm.estimate_weighted(weights, {}, scratch), log_domain_mean(crm, logs), 1e-9);
}

TEST(DoseFindingModel, APendingPatientCountsAsAWeightedNonToxicOutcome) {
    const Crm crm(skeleton5, cheung, false, 20, 0.25);
    std::vector<double> base = crm.prior_weights();
    std::vector<PendingRow> scratch;
    // Each entry is a dose index and the share of the follow-up that counts. At a node where dose
    // 2 has toxicity 0.4, the share 0.5 gives the factor 1 − 0.5 · 0.4 = 0.8.
    const std::vector<Pending> pending = {{2, 0.5}, {3, 0.25}};
    const double got = crm.estimate_weighted(base, pending, scratch);
    double s = 0;
    double t = 0;
    // The sum reads base after the call above, which may write to it. A common scaling of base
    // would cancel in s / t, so only the proportions between nodes matter.
    for (std::size_t v = 0; v < base.size(); ++v) {
        const double w = base[v] * (1 - 0.5 * crm.toxic(2)[v]) * (1 - 0.25 * crm.toxic(3)[v]);
        s += w * crm.grid()[v];
        t += w;
    }
    EXPECT_NEAR(got, s / t, 1e-12);
    // A full weight is a complete follow-up without a DLT.
    std::vector<double> complete = crm.prior_weights();
    const double updated = crm.update(complete, 2, false);
    // A fresh copy of the prior is needed because update has already multiplied its patient into
    // complete. At share 1 the factor 1 − toxic is the non-toxic likelihood, so the two routes
    // must meet.
    std::vector<double> again = crm.prior_weights();
    const std::vector<Pending> one = {{2, 1.0}};
    EXPECT_NEAR(crm.estimate_weighted(again, one, scratch), updated, 1e-12);
}

TEST(DoseFindingTrials, NoSkippingEscalatesOneLevelAtATimeAndNeverAfterADlt) {
    const Crm crm(skeleton5, cheung, false, 20, 0.25);
    // Probabilities of 0 and 1 make every outcome certain, so the expected paths do not depend on
    // the random stream.
    const std::vector<double> safe(5, 0.0);
    const std::vector<double> toxic(5, 1.0);
    for (const bool restricted : {true, false}) {
        sim::Rng rng(1, 0);
        TrialRecord record(5);
        // In order: the model, the true probabilities, the starting index, the number of patients
        // and the no-skipping restriction.
        const CrmTrial trial{crm, safe, 0, 3, restricted};
        const std::size_t chosen = trial.recommend_recorded(rng, &record);
        if (restricted) {
            // Level 1, then 2, then 3; the recommendation after the last is
            // the model's own.
            EXPECT_EQ(record.patients, (std::vector<std::uint64_t>{1, 1, 1, 0, 0}));
            // The last of the three patients is at index 2, so a recommendation above 2 shows that
            // the one-level limit binds the patients' doses and not the final choice.
            EXPECT_GT(chosen, 2u);
        } else {
            // The model jumps past level 2 after the first patient.
            EXPECT_EQ(record.patients[1], 0u);
        }
    }
    sim::Rng rng(1, 0);
    TrialRecord record(5);
    // The trial starts at index 2 and every patient has a DLT, so indices 3 and 4 must stay empty
    // through all six patients, and the DLT counts must equal the patient counts dose by dose.
    const CrmTrial trial{crm, toxic, 2, 6, true};
    trial.recommend_recorded(rng, &record);
    EXPECT_EQ(record.patients[3] + record.patients[4], 0u);
    EXPECT_EQ(record.dlts, record.patients);
    // No patients: the starting dose.
    const CrmTrial empty{crm, safe, 3, 0, true};
    // The record is optional: a null pointer is passed here and nothing is counted.
    EXPECT_EQ(empty.recommend_recorded(rng, nullptr), 3u);
}

TEST(DoseFindingTrials, ADltAtExactlyTheFollowUpIsSeenAndAFullWindowIsComplete) {
    struct Case {
        double followed;
        double dlt_time;
        FollowUp expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // An infinite time stands for a patient without a DLT. The case of 6 followed with a DLT at 6
    // fixes the order of the checks: the DLT is looked for first, since asking first whether the
    // window is full would call this patient complete. A DLT at time 0 is seen with no follow-up
    // at all.
    const std::vector<Case> cases = {
        {2.0, 2.0, FollowUp::dlt_seen}, {1.999, 2.0, FollowUp::pending},
        {6.0, inf, FollowUp::complete}, {5.999, inf, FollowUp::pending},
        {6.0, 6.0, FollowUp::dlt_seen}, {0.0, 0.0, FollowUp::dlt_seen},
    };
    for (const Case& c : cases)
        EXPECT_EQ(follow_up(c.followed, c.dlt_time, 6.0), c.expected) << c.followed;
}

TEST(DoseFindingTrials, ArrivalsOneWindowApartLeaveNoPatientPending) {
    // With the interval equal to the window every earlier outcome is known at
    // the next arrival: the trial is the CRM's, drawn two uniforms a patient.
    const Crm crm(skeleton5, cheung, false, 20, 0.25);
    const std::vector<double> truth = {0.05, 0.12, 0.25, 0.4, 0.55};
    for (const ToxicityOnset onset :
         {ToxicityOnset::uniform, ToxicityOnset::log_logistic, ToxicityOnset::weibull}) {
        for (std::uint64_t stream = 0; stream < 50; ++stream) {
            sim::Rng rng(7, stream);
            TrialRecord record(5);
            // In order: the true probabilities, starting index, patients, arrival interval,
            // window, model, onset law and no-skipping. Interval and window are both 6 here.
            const TiteTrial tite{truth, 2, 20, 6.0, 6.0, crm, onset, true};
            const std::size_t got = tite.run_recorded(rng, &record);

            sim::Rng replay(7, stream);
            std::vector<double> weights = crm.prior_weights();
            TrialRecord expected(5);
            std::size_t dose = 2;
            std::size_t r = 0;
            for (int j = 0; j < 20; ++j) {
                const bool toxic = replay.uniform() < truth[dose];
                // The second uniform belongs to the time of the DLT. It is drawn even for a
                // patient without one and has no effect here, but leaving it out would put the
                // replay one number behind the trial from the second patient on.
                replay.uniform();
                expected.treated(dose, toxic);
                // update returns the posterior mean on the grid's scale, and estimate_of turns
                // that into the estimate that closest takes. Passing the mean straight to closest
                // would be wrong for the normal prior, whose grid holds ln a.
                r = crm.closest(crm.estimate_of(crm.update(weights, dose, toxic)));
                // The next patient goes at most one level up but any number down: from index 2 a
                // choice of 4 gives 3, and a choice of 0 gives 0. The uncapped r is kept, because
                // the trial's recommendation is compared with it after the last patient.
                dose = std::min(dose + 1, r);
            }
            EXPECT_EQ(record.patients, expected.patients);
            EXPECT_EQ(record.dlts, expected.dlts);
            EXPECT_EQ(got, r);
        }
    }
}

TEST(DoseFindingModel, TheSwitchPointsChooseAsClosestDoes) {
    // The dose read from the model's switch points against closest itself,
    // over the whole range of the grid, densely, and within a few units in
    // the last place of every point where closest's choice changes, for both
    // priors and rules, targets from 0.1 to 0.49 and skeletons with close,
    // extreme and ordinary guesses.
    struct Case {
        std::vector<double> skeleton;
        double target;
    };
    const std::vector<Case> cases = {
        {skeleton5, 0.25},
        {{0.05, 0.1, 0.2, 0.3, 0.5, 0.7}, 0.2},
        {{0.0502, 0.0998, 0.201, 0.3015, 0.5, 0.6985}, 0.2},
        {{0.01, 0.3, 0.30000001, 0.99}, 0.3},
        {{0.001, 0.002, 0.5, 0.999}, 0.49},
        {{0.1, 0.2}, 0.1},
        {{1e-6, 1e-5, 0.5, 0.9999}, 0.01},
        {{0.2, 0.6, 0.999, 0.9999999}, 0.7},
    };
    sim::Rng rng(20261228, 3);
    // And skeletons drawn at random, with their targets.
    std::vector<Case> all = cases;
    // Each guess moves up by as much as 60% of what is left to 1, so the skeleton rises and stays
    // below 1. With uniforms of 0.5 it runs 0.3, 0.51, 0.657. Lengths go from 2 to 7 doses and
    // targets from 0.05 to 0.65.
    for (int r = 0; r < 24; ++r) {
        std::vector<double> skeleton(2 + static_cast<std::size_t>(r % 6));
        double level = 0;
        for (double& s : skeleton) {
            level += (1 - level) * rng.uniform() * 0.6;
            s = level;
        }
        all.push_back({skeleton, 0.05 + 0.6 * rng.uniform()});
    }
    for (const Case& c : all) {
        for (const CrmPrior& prior : {cheung, exponential, CrmPrior{CrmPrior::Kind::normal, 3.0}}) {
            for (const bool tanh_rule : {false, true}) {
                const Crm crm(c.skeleton, prior, tanh_rule, 30, c.target);
                const double lo = crm.grid().front();
                const double hi = crm.grid().back();
                // This is the reference: the mean converted to an estimate and the doses compared
                // directly, with no switch points.
                const auto closest = [&](double m) { return crm.closest(crm.estimate_of(m)); };
                // Both ends of the grid are included, and NaN, for which choose must fall back as
                // closest does.
                std::vector<double> means = {lo, hi, std::nan("")};
                for (int i = 0; i < 20000; ++i)
                    means.push_back(lo + (hi - lo) * rng.uniform());
                // Around each change of closest's choice along the range.
                double before = lo;
                for (int step = 1; step <= 4000; ++step) {
                    const double m = lo + (hi - lo) * step / 4000;
                    if (closest(m) != closest(before)) {
                        // Bisection keeps closest(a) equal to the choice before the change and
                        // closest(b) different from it.
                        double a = before, b = m;
                        while (true) {
                            const double mid = a + (b - a) / 2;
                            // When a and b are neighbouring doubles the midpoint rounds to one of
                            // them, and the loop ends there. What is left in b is the first double
                            // past the change, not merely a point close to it.
                            if (!(mid > a && mid < b)) break;
                            (closest(mid) == closest(before) ? a : b) = mid;
                        }
                        double x = b;
                        // From b the walk goes 40 doubles down and then pushes 80 in rising order,
                        // so the means cover 40 below the change, b itself and 39 above it.
                        for (int k = 0; k < 40; ++k) x = std::nextafter(x, -INFINITY);
                        for (int k = 0; k < 80; ++k, x = std::nextafter(x, INFINITY))
                            means.push_back(x);
                        // Wider offsets follow, relative to b but never scaled by less than 1, so
                        // that they keep their size for a change near 0.
                        for (const double d : {1e-12, 1e-10, 1e-8, 1e-6})
                            for (const double side : {-1.0, 1.0})
                                means.push_back(b + side * d * std::max(1.0, std::fabs(b)));
                    }
                    before = m;
                }
                for (const double m : means)
                    ASSERT_EQ(crm.choose(m), closest(m))
                        << c.target << " " << tanh_rule << " " << static_cast<int>(prior.kind)
                        << " at " << m;
                // For ordinary designs the table answers nearly every mean
                // a trial meets: â from 0.05 to 20.
                if (&c - all.data() < 3 && prior.sigma < 2) {
                    const DoseChoice table(crm);
                    int answered = 0;
                    for (int i = 0; i < 1000; ++i) {
                        // The estimate is spread evenly in its logarithm, from 0.05 to 0.05 · 400
                        // = 20, with 1 at a uniform of 0.5. The normal prior's mean is on the
                        // scale of ln a, so the logarithm is taken for it.
                        const double a = 0.05 * std::pow(400.0, rng.uniform());
                        const double m = prior.kind == CrmPrior::Kind::normal ? std::log(a) : a;
                        std::size_t dose;
                        // answers returns whether the table can settle this mean, counted as 0 or
                        // 1. The dose it writes is not compared here; only the share of means
                        // settled is.
                        answered += table.answers(m, dose);
                    }
                    EXPECT_GT(answered, 990) << c.target << " " << tanh_rule;
                }
            }
        }
    }
}

TEST(DoseFindingModel, TheEstimateOnItsSupportFromTabulatedFactors) {
    // Pending patients at lags 1, 2, 5 and 11 of a window of 12 intervals,
    // over a prior and over a posterior moved far from it; the support is
    // found again from a stale position on either side, and the estimate is
    // the patient-by-patient one within a few roundings.
    for (const CrmPrior& prior : {cheung, exponential}) {
        const Crm crm(skeleton5, prior, false, 30, 0.25);
        const PendingFactors factors(crm, 0.5, 6.0);
        // 6.0 / 0.5 makes 12 intervals; the table reports 13 lags, held in groups of four, and so
        // 4 groups.
        ASSERT_EQ(factors.lags(), 13u);
        ASSERT_EQ(factors.groups(), 4u);
        std::vector<double> moved = crm.prior_weights();
        // Forty patients at the lowest dose, five of them with a DLT (j = 0, 8, 16, 24, 32), pull
        // the posterior away from the prior, whose guess there is 0.05.
        for (int j = 0; j < 40; ++j)
            crm.update(moved, 0, j % 8 == 0);
        for (const std::vector<double>& base : {crm.prior_weights(), moved}) {
            // A pending patient's share is lag · interval / window, so lag 11 gives 5.5 / 6, about
            // 0.917. In the table, lag 11 falls in group 10 / 4 = 2 at bit 10 mod 4 = 2, and lag 5
            // in group 1 at bit 0. The rows list lag 2 before lag 5, the reverse of pending, which
            // changes only the rounding of the product.
            const std::vector<Pending> pending = {
                {1, 11 * 0.5 / 6.0}, {2, 5 * 0.5 / 6.0}, {2, 2 * 0.5 / 6.0}, {3, 1 * 0.5 / 6.0}};
            // Lag ℓ is bit (ℓ − 1) mod 4 of group (ℓ − 1) / 4.
            const std::vector<const double*> rows = {factors.row(1, 2, 1u << 2),
                                                     factors.row(2, 0, 1u << 1),
                                                     factors.row(2, 1, 1u << 0),
                                                     factors.row(3, 0, 1u << 0)};
            std::vector<double> copy = base;
            std::vector<PendingRow> scratch;
            const double formed = crm.estimate_weighted(copy, pending, scratch);
            // The stale supports put the peak at the first node, the last node and a third of the
            // way along. The result must not depend on where the walk starts, only the work does.
            for (const PosteriorSupport stale :
                 {PosteriorSupport{0, 0, 0},
                  PosteriorSupport{base.size() - 1, base.size() - 1, base.size() - 1},
                  PosteriorSupport{base.size() / 3, 10, base.size() - 10}}) {
                // Each start gets its own copy of the weights and of the support, since the call
                // takes both by reference and the support is read back afterwards.
                std::vector<double> walked = base;
                PosteriorSupport support = stale;
                const double got = crm.estimate_on_support(walked, support, rows);
                EXPECT_NEAR(got, formed, 1e-13 * std::fabs(formed));
                EXPECT_LE(support.lo, support.peak);
                EXPECT_LE(support.peak, support.hi);
            }
        }
    }
}

TEST(DoseFindingTrials, TabulatedPendingFactorsGiveTheSameTrials) {
    // The factors of the patients in follow-up taken from the design's table
    // and the support walked from one arrival to the next, against every
    // factor formed patient by patient and every weight scanned: the same
    // doses, DLTs and recommendation, trial after trial, for both priors,
    // every onset law, both restrictions and a window the interval does not
    // divide.
    struct Case {
        CrmPrior prior;
        std::size_t patients;
        double interval;
        double window;
        bool no_skipping;
    };
    const std::vector<double> skeleton = {0.05, 0.1, 0.2, 0.3, 0.5, 0.7};
    const std::vector<std::vector<double>> truths = {{0.05, 0.1, 0.2, 0.3, 0.5, 0.7},
                                                     {0.3, 0.4, 0.52, 0.61, 0.76, 0.87},
                                                     {0.0, 0.0, 0.03, 0.05, 0.11, 0.22}};
    // The cases take in 70 patients, which brings the finer grid, and an interval equal to the
    // window, where no patient is still pending at the next arrival and the table has nothing to
    // add.
    for (const Case& c : {Case{exponential, 25, 0.5, 6.0, false}, Case{cheung, 48, 0.5, 6.0, true},
                          Case{exponential, 70, 0.7, 6.3, true}, Case{cheung, 30, 0.25, 6.0, false},
                          Case{exponential, 12, 6.0, 6.0, false}}) {
        const Crm crm(skeleton, c.prior, false, c.patients, 0.2);
        const PendingFactors factors(crm, c.interval, c.window);
        for (const std::vector<double>& truth : truths) {
            for (const ToxicityOnset onset :
                 {ToxicityOnset::uniform, ToxicityOnset::log_logistic, ToxicityOnset::weibull}) {
                const TiteTrial formed{truth,    2,   c.patients, c.interval,   c.window,
                                       crm,      onset, c.no_skipping};
                // The two trials differ only in this pointer. Without it the trial forms each
                // pending factor itself; with it the factors come from the table, which must
                // outlive the trial.
                TiteTrial tabulated = formed;
                tabulated.factors = &factors;
                for (std::uint64_t stream = 0; stream < 150; ++stream) {
                    // Both generators start from the same seed and stream, so each pair of trials
                    // sees the same patients, and any difference comes from how the factors were
                    // obtained.
                    sim::Rng a(11, stream);
                    sim::Rng b(11, stream);
                    TrialRecord ra(6);
                    TrialRecord rb(6);
                    EXPECT_EQ(tabulated.run_recorded(a, &ra), formed.run_recorded(b, &rb));
                    EXPECT_EQ(ra.patients, rb.patients);
                    EXPECT_EQ(ra.dlts, rb.dlts);
                    // Both streams stand at the same place afterwards.
                    EXPECT_EQ(a.next_u64(), b.next_u64());
                }
                // A table too short for the trial's lags (made for arrivals
                // a quarter of the window apart): the trial is run formed.
                const PendingFactors short_table(crm, c.window / 4, c.window);
                // Rows read from this table would carry the wrong shares: its lag 1 is a quarter
                // of the window, against 0.5 / 6.0, about 0.083, in the first case. The trial
                // therefore has to decide against the table as a whole, not use it until the lags
                // run out.
                TiteTrial beyond = formed;
                beyond.factors = &short_table;
                for (std::uint64_t stream = 0; stream < 20; ++stream) {
                    sim::Rng a(12, stream);
                    sim::Rng b(12, stream);
                    TrialRecord ra(6);
                    TrialRecord rb(6);
                    EXPECT_EQ(beyond.run_recorded(a, &ra), formed.run_recorded(b, &rb));
                    EXPECT_EQ(ra.patients, rb.patients);
                    EXPECT_EQ(ra.dlts, rb.dlts);
                    // Equal results could hide an extra or a missing draw at the end of a trial;
                    // the next number of each stream would show it.
                    EXPECT_EQ(a.next_u64(), b.next_u64());
                }
            }
        }
    }
}

TEST(DoseFindingTrials, CertainToxicityIsADltFromTheStartUnderEveryOnset) {
    const Crm crm(skeleton5, cheung, false, 20, 0.25);
    const std::vector<double> certain(5, 1.0);
    const std::vector<double> never(5, 0.0);
    for (const ToxicityOnset onset :
         {ToxicityOnset::uniform, ToxicityOnset::log_logistic, ToxicityOnset::weibull}) {
        sim::Rng rng(3, 0);
        TrialRecord record(5);
        // Arrivals one month-unit apart in a window of 6 units overlap, so a DLT not seen at time
        // 0 would leave patients pending at later arrivals.
        const TiteTrial tite{certain, 2, 8, 1.0, 6.0, crm, onset, true};
        tite.run_recorded(rng, &record);
        EXPECT_EQ(record.dlts, record.patients);
        TrialRecord none(5);
        const TiteTrial safe{never, 2, 8, 1.0, 6.0, crm, onset, true};
        safe.run_recorded(rng, &none);
        EXPECT_EQ(none.dlts, (std::vector<std::uint64_t>(5, 0)));
    }
    // At p = 1 the log-logistic time is 0 and the Weibull's too.
    EXPECT_EQ(dlt_time(ToxicityOnset::log_logistic, 0.3, 0.9, 1.0, 6.0), 0.0);
    EXPECT_EQ(dlt_time(ToxicityOnset::weibull, 0.3, 0.9, 1.0, 6.0), 0.0);
    // The arguments after the law are the uniform that decides the DLT, the uniform for its time,
    // the DLT probability and the window. Under the uniform law the time is 0.5 · 6 = 3.
    EXPECT_EQ(dlt_time(ToxicityOnset::uniform, 0.3, 0.5, 1.0, 6.0), 3.0);
    // The comparison is strict: a uniform of 0.3 is not below a probability of 0.3, so there is no
    // DLT and the time is infinite. This matches the toxic rule in the replay above.
    EXPECT_TRUE(std::isinf(dlt_time(ToxicityOnset::uniform, 0.3, 0.5, 0.3, 6.0)));
}

TEST(DoseFindingTrials, TheCountersOfOneTrial) {
    TrialRecord record(3);
    record.patients = {3, 6, 3};
    record.dlts = {0, 2, 3};
    // For k doses the counters are k selection flags, k patient counts, k DLT counts, then all
    // DLTs, the patients above the true MTD and a flag for a selection above it. Here the MTD is
    // index 1, so the 3 patients at index 2 are above it, the DLTs add up to 0 + 2 + 3 = 5, and
    // selecting index 2 sets the last flag.
    EXPECT_EQ(trial_counts(2, record, 1),
              (std::vector<std::uint64_t>{0, 0, 1, 3, 6, 3, 0, 2, 3, 5, 3, 1}));
    EXPECT_EQ(trial_counts(1, record, 1),
              (std::vector<std::uint64_t>{0, 1, 0, 3, 6, 3, 0, 2, 3, 5, 3, 0}));
    // No dose selected: the patients and DLTs are still counted.
    EXPECT_EQ(trial_counts(std::nullopt, record, 0),
              (std::vector<std::uint64_t>{0, 0, 0, 3, 6, 3, 0, 2, 3, 5, 9, 0}));
}

TEST(DoseFindingScenario, RefusalsComeInOrder) {
    const i18n::Scope english(i18n::Lang::En);
    const std::vector<double> truth = {0.05, 0.25, 0.45};
    const std::vector<double> guesses = {0.1, 0.25, 0.4};
    struct Case {
        IdMap<double> nums;
        std::vector<double> truth;
        std::vector<double> skeleton;
        std::string param;
        std::string reason;
    };
    const IdMap<double> fine = {{"target_toxicity", 0.25}, {"start_dose", 2}};
    // Most inputs break more than one rule, and the parameter named shows which check comes first:
    // target, number of doses, true probabilities, initial guesses, then starting dose. An empty
    // reason marks a missing parameter. A start of 0.5 would round to level 1 but is refused all
    // the same, so the lower bound applies before rounding.
    const std::vector<Case> cases = {
        {{{"start_dose", 9}}, {0.1}, {}, "target_toxicity", ""},
        {{{"target_toxicity", 1.0}, {"start_dose", 9}},
         {0.1},
         {},
         "target_toxicity",
         "the target DLT probability must lie strictly between 0 and 1; got 1"},
        {fine,
         {0.1},
         {0.1},
         "skeleton",
         "1 true probability and 1 initial guess; there must be one of each per dose, and at "
         "least two doses"},
        {fine,
         truth,
         {0.1, 0.2},
         "skeleton",
         "3 true probabilities and 2 initial guesses; there must be one of each per dose, and at "
         "least two doses"},
        {fine,
         {0.05, 1.5, std::numeric_limits<double>::quiet_NaN()},
         {0, 0, 0},
         "true_toxicity",
         "1.5 is not a probability"},
        {fine,
         {0, 0.5, 1},
         {0, 0.25, 0.4},
         "skeleton",
         "the initial guesses must rise strictly from dose to dose and lie strictly between 0 and "
         "1: the model's dose labels are made from them"},
        {fine, truth, {0.1, 0.25, 1}, "skeleton", "the initial guesses must rise strictly"},
        {fine, truth, {0.1, 0.25, 0.25}, "skeleton", "the initial guesses must rise strictly"},
        {{{"target_toxicity", 0.25}}, truth, guesses, "start_dose", ""},
        {{{"target_toxicity", 0.25}, {"start_dose", 0.5}},
         truth,
         guesses,
         "start_dose",
         "the starting dose level 0.5 is not one of the 3 doses"},
        {{{"target_toxicity", 0.25}, {"start_dose", 3.5}},
         truth,
         guesses,
         "start_dose",
         "the starting dose level 3.5 is not one of the 3 doses"},
    };
    for (const Case& c : cases) {
        const auto got = scenario(c.nums, c.truth, c.skeleton);
        ASSERT_FALSE(got) << c.param;
        EXPECT_EQ(param_of(got.error()), c.param);
        EXPECT_TRUE(reason_of(got.error()).starts_with(c.reason)) << reason_of(got.error());
        // An empty string is a prefix of any text, so the check above proves nothing for these
        // cases; the whole error is compared instead.
        if (c.reason.empty()) {
            EXPECT_EQ(got.error(), ComputeError::missing_parameter(c.param));
        }
    }
    // Start 2.5 of 4 rounds half away, to level 3; 0 and 1 are probabilities.
    const std::vector<double> four = {0, 0.1, 0.3, 1};
    const auto ok = scenario({{"target_toxicity", 0.25}, {"start_dose", 2.5}}, four,
                             std::vector<double>{0.1, 0.2, 0.3, 0.4});
    ASSERT_TRUE(ok);
    // The scenario holds the start as an index, so level 3 is stored as 2.
    EXPECT_EQ(ok->start, 2u);
    EXPECT_EQ(ok->theta, 0.25);
}

TEST(DoseFindingScenario, TheTrueMtdAndItsTies) {
    const i18n::Scope english(i18n::Lang::En);
    // As doubles the two distances are not equal: 0.25 − 0.15 comes out just above 0.1 and 0.35 −
    // 0.25 just below it. The refusal therefore needs a comparison with some tolerance; an exact
    // one would pick dose 3.
    const std::vector<double> tied = {0.05, 0.15, 0.35, 0.50};
    const auto refused = true_mtd(tied, "true_toxicity", 0.25);
    ASSERT_FALSE(refused);
    EXPECT_EQ(param_of(refused.error()), "true_toxicity");
    EXPECT_EQ(reason_of(refused.error()),
              "doses 2 and 3 are equally close to the target 0.25, so the scenario has no single "
              "true maximum tolerated dose and the probability of selecting it is undefined; move "
              "one of their toxicity probabilities");
    // Moving 0.35 to 0.36 makes the distances 0.10 and 0.11, which is enough to settle on index 1.
    EXPECT_EQ(*true_mtd(std::vector<double>{0.05, 0.15, 0.36, 0.50}, "true_toxicity", 0.25), 1u);
    EXPECT_EQ(*true_mtd(std::vector<double>{0.01, 0.014, 0.025, 0.056, 0.177, 0.594, 0.963},
                        "true_toxicity", 0.2),
              4u);
    // Only the distance counts, so the lowest dose is the true MTD even when every dose is above
    // the target.
    EXPECT_EQ(*true_mtd(std::vector<double>{0.3, 0.4, 0.5}, "true_toxicity", 0.25), 0u);
}

TEST(DoseFindingScenario, TheTrialSizeIsRoundedAndCapped) {
    const i18n::Scope english(i18n::Lang::En);
    EXPECT_EQ(*trial_size({{"participants", 256}}), 256u);
    EXPECT_EQ(*trial_size({{"participants", 1.4}}), 1u);
    EXPECT_EQ(*trial_size({{"participants", 256.4}}), 256u);
    EXPECT_EQ(trial_size({}).error(), ComputeError::missing_parameter("participants"));
    // 0.6 would round to 1 but is refused, so the lower bound is checked before rounding. Infinity
    // and NaN get this same reason, which means that they are caught before the cap of 256 is
    // considered.
    for (const double n : {0.6, -3.0, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(reason_of(trial_size({{"participants", n}}).error()),
                  "at least one patient is required")
            << n;
    }
    // 256.5 rounds up to 257 and is over the cap, while 256.4 above rounds down to 256 and is
    // accepted.
    for (const double n : {257.0, 256.5}) {
        const auto capped = trial_size({{"participants", n}});
        ASSERT_FALSE(capped);
        EXPECT_EQ(param_of(capped.error()), "participants");
        EXPECT_TRUE(reason_of(capped.error())
                        .starts_with("the simulation runs trials of up to 256 patients;"));
        // The refusal and the published limit must carry the same text, so a change to one has to
        // reach the other.
        EXPECT_EQ(reason_of(capped.error()), participants_limit().message);
    }
    EXPECT_EQ(participants_limit().value, 256);
}

TEST(DoseFindingScenario, ThePcsTargetKeepsTheEnginesBoundsAndDefault) {
    const ParamSpec p = pcs_target();
    EXPECT_EQ(p.id, "power_target");
    EXPECT_EQ(p.label, "Target probability of correct selection");
    EXPECT_EQ(p.expert_label, "PCS target (probability of correct selection)");
    ASSERT_TRUE(p.typical);
    EXPECT_EQ(p.typical->low, 0.8);
    EXPECT_EQ(p.typical->high, 0.9);
    EXPECT_TRUE(p.typical->note.starts_with("demanding for a dose-finding trial"));
    EXPECT_EQ(p.default_value, ParamValue::real(0.8));
}

TEST(DoseFindingScenario, SelectionRowsReadTheCountersInOrder) {
    // Two doses need 3 · 2 + 3 = 9 counters, the length that trial_counts returns for them.
    sim::Tally tally(3 * 2 + 3, {});
    TrialRecord record(2);
    record.patients = {3, 1};
    record.dlts = {1, 1};
    // The trials differ only in the dose selected, and the MTD is index 0 in both. Each selection
    // row thus averages 1 and 0 to 0.5, as does selected_above_mtd, while the patient and DLT rows
    // keep the counts of the single record.
    tally.add(trial_counts(1, record, 0));
    tally.add(trial_counts(0, record, 0));
    const auto rows = selection_rows(tally, 2);
    ASSERT_EQ(rows.size(), 9u);
    const std::vector<std::string> ids = {
        "selected_dose_1", "selected_dose_2",    "patients_dose_1",
        "patients_dose_2", "dlts_dose_1",        "dlts_dose_2",
        "expected_dlts",   "patients_above_mtd", "selected_above_mtd"};
    const std::vector<double> values = {0.5, 0.5, 3, 1, 1, 1, 2, 1, 0.5};
    for (std::size_t j = 0; j < rows.size(); ++j) {
        EXPECT_EQ(rows[j].id, ids[j]);
        EXPECT_EQ(rows[j].value, values[j]) << ids[j];
    }
    EXPECT_EQ(rows[0].mc_se, tally.mc_se(0));
    EXPECT_EQ(rows[8].mc_se, tally.mc_se(8));
    const i18n::Scope english(i18n::Lang::En);
    // The rows are built a second time because the language scope begins only after the first
    // call. Index 3 is the second patient row, after two selection rows and the first dose's
    // patients.
    EXPECT_EQ(selection_rows(tally, 2)[3].label,
              "Expected number of patients treated at dose level 2 (simulated)");
}

// The 3+3 rows at a scenario and its true MTD, by id.
double row(const std::vector<DerivedExtra>& rows, std::string_view id) {
    for (const DerivedExtra& r : rows)
        if (r.id == id) return r.value;
    // NaN fails every EXPECT_NEAR, so a misspelt or absent id cannot pass as a value.
    return std::numeric_limits<double>::quiet_NaN();
}

TEST(DoseFindingThreePlusThree, TheEdgeCases) {
    struct Case {
        std::vector<double> truth;
        std::size_t mtd;
        double ter_correct, ter_patients, ter_dlts, ster_correct, ster_patients, ster_dlts;
    };
    // Every dose reached has probability 0 or 1, so the expectations are whole numbers that can be
    // counted by hand. In the last two cases 0.2 and 0.3 are never met, and changing the MTD
    // leaves the results alone because no dose is declared.
    const std::vector<Case> cases = {
        // Level 1 passes and level 2 stops; the strict rule goes back to
        // level 1 for three more.
        {{0, 1}, 0, 1, 6, 3, 1, 9, 3},
        // Every dose passes with three patients.
        {{0, 0, 0}, 2, 1, 9, 0, 1, 9, 0},
        // The lowest dose stops the trial: no dose declared.
        {{1, 0.2, 0.3}, 0, 0, 3, 3, 0, 3, 3},
        {{1, 0.2, 0.3}, 1, 0, 3, 3, 0, 3, 3},
    };
    for (const Case& c : cases) {
        const auto rows = three_plus_three_rows(c.truth, c.mtd);
        EXPECT_NEAR(row(rows, "ter_correct_selection"), c.ter_correct, 1e-15);
        EXPECT_NEAR(row(rows, "ter_expected_patients"), c.ter_patients, 1e-14);
        EXPECT_NEAR(row(rows, "ter_expected_dlts"), c.ter_dlts, 1e-14);
        EXPECT_NEAR(row(rows, "ster_correct_selection"), c.ster_correct, 1e-15);
        EXPECT_NEAR(row(rows, "ster_expected_patients"), c.ster_patients, 1e-14);
        EXPECT_NEAR(row(rows, "ster_expected_dlts"), c.ster_dlts, 1e-14);
    }
}

TEST(DoseFindingThreePlusThree, EveryPathEndsInOneDeclaration) {
    const std::vector<double> truth = {0.01, 0.014, 0.025, 0.056, 0.177, 0.594, 0.963};
    for (const auto& c : {ab_without_deescalation(truth, {}), ab_with_deescalation(truth, {})}) {
        double sum = 0;
        for (const double p : c.mtd)
            sum += p;
        // Even at 0.01 the lowest dose stops the trial with a chance far above 1e-14, so the sum
        // reaches 1 only if mtd also has an entry for no dose declared.
        EXPECT_NEAR(sum, 1, 1e-14);
    }
    // The per-dose probabilities of 3+3.
    const AbDose d({}, 0.2);
    // With p = 0.2, no DLT in three is 0.8³ = 0.512, and exactly one is 3 · 0.2 · 0.64 = 0.384,
    // which calls for three more patients. Those three are free of DLTs with 0.512 again, giving
    // 0.384 · 0.512 = 0.196608.
    EXPECT_NEAR(d.escalate_direct, 0.512, 1e-15);
    EXPECT_NEAR(d.expand, 3 * 0.2 * 0.64, 1e-15);
    EXPECT_NEAR(d.escalate_expanded, 3 * 0.2 * 0.64 * 0.512, 1e-15);
    // A dose passed with no DLT in three gets three more on the way back down and holds with at
    // most one DLT among them: 0.512 · (0.512 + 0.384) = 0.458752.
    EXPECT_NEAR(d.pass_on_return, 0.512 * (0.512 + 3 * 0.2 * 0.64), 1e-15);
}

}  // namespace
}  // namespace sorvelt::pharma::dose_finding
