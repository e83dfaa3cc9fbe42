// The prioritised-composite model: the triple's check at its bounds, the
// closed-form powers against R and in their symmetries, and the drawn
// trial's pair comparisons — the edge cases of its statistics, the death
// layer against its closed form, the score layer against wilcox.test.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/numeric/dist/normal.hpp"
#include "methods/composite/hierarchical_trial.hpp"
#include "methods/composite/triple.hpp"

namespace sorvelt::composite::win {
namespace {

#include "methods/composite/tests/reference/win_scores_reference.inc"

std::string checked(const Triple& t) {
    const auto answer = t.check("win_odds");
    if (answer) return "passes";
    const auto* refusal = std::get_if<ComputeError::InvalidParameter>(&answer.error().kind);
    return refusal == nullptr ? "another error" : refusal->param_id + ": " + refusal->reason;
}

TEST(WinTriple, CheckRefusesWhatAreNotProbabilities) {
    const double nan = std::nan("");
    const struct {
        Triple triple;
        const char* expected;
    } cases[] = {
        {{0.45, 0.45, 0.1 + 1e-13}, "passes"},
        {{0.5, 0.5, 0}, "passes"},
        {{0.45, 0.45, 0.100001},
         "win_odds: with a tie probability of 0.100001 the effect gives win and loss "
         "probabilities of 0.45 and 0.45, which are not probabilities"},
        {{0, 0.9, 0.1},
         "win_odds: with a tie probability of 0.1 the effect gives win and loss probabilities of "
         "0 and 0.9, which are not probabilities"},
        {{0.9, 0, 0.1}, nullptr},
        {{0.925, -0.025, 0.1}, nullptr},
        {{0.4, 0.4, -0.01}, nullptr},
        {{0.1, 0.1, 1}, nullptr},
        {{nan, 0.4, 0.1}, nullptr},
        {{0.4, 0.4, nan}, nullptr},
    };
    for (const auto& c : cases) {
        const std::string answer = checked(c.triple);
        if (c.expected != nullptr)
            EXPECT_EQ(answer, c.expected) << c.triple.win << " " << c.triple.loss;
        else
            EXPECT_TRUE(answer.starts_with("win_odds: with a tie probability of")) << answer;
    }
}

struct FormulaCase {
    double statistic, win, loss, tie, zeta2, w0, two_sided, k, total, alpha, power;
};
constexpr FormulaCase formula_cases[] = {
#include "methods/composite/tests/reference/win_formula_reference.inc"
};

// Against R's pnorm and qnorm (144 cases), and swapped wins and losses
// against themselves: within 1e-14, a few units in the last place.
TEST(WinFormulaPower, AgreesWithRAndIsSymmetric) {
    for (const FormulaCase& c : formula_cases) {
        const WinStatistic statistic =
            c.statistic == 1 ? WinStatistic::win_probability : WinStatistic::log_win_ratio;
        const Triple triple{c.win, c.loss, c.tie};
        const NullDispersion null{c.zeta2, c.w0};
        const double power =
            formula_power(statistic, triple, null, c.two_sided == 1, c.k, c.total, c.alpha);
        EXPECT_NEAR(power, c.power, 1e-14) << c.win << " " << c.tie << " " << c.k;
        // k and 1 − k; the win ratio and its reciprocal (θ and 1 − θ).
        EXPECT_DOUBLE_EQ(
            formula_power(statistic, triple, null, c.two_sided == 1, 1 - c.k, c.total, c.alpha),
            power);
        EXPECT_NEAR(formula_power(statistic, {c.loss, c.win, c.tie}, null, c.two_sided == 1, c.k,
                                  c.total, c.alpha),
                    power, 1e-14);
    }
}

TEST(WinFormulaPower, YuGanjuVarianceAndNoetherFormula) {
    // With Yu & Ganju's dispersion the variance of the log win ratio times N
    // is 4(1 + t)/(3k(1 − k)(1 − t)).
    const double t = 0.16, k = 0.5, n = 500, wr = 1.43;
    const double loss = (1 - t) / (wr + 1);
    const double sigma2 = 4 * (1 + t) / (3 * k * (1 - k) * (1 - t));
    const double expected =
        dist::norm_cdf(std::log(wr) * std::sqrt(n / sigma2) - dist::norm_quantile(0.975));
    EXPECT_NEAR(formula_power(WinStatistic::log_win_ratio, {wr * loss, loss, t},
                              {(1 - t * t) / 3, (1 - t) / 2}, true, k, n, 0.05),
                expected, 1e-14);
    // Without ties and ζ₀² = 1/3, Noether: Φ(|θ − ½|√(12k(1 − k)N) − z).
    const double noether =
        dist::norm_cdf(0.1 * std::sqrt(12 * 0.3 * 0.7 * 200) - dist::norm_quantile(0.95));
    EXPECT_NEAR(
        formula_power(WinStatistic::win_probability, {0.6, 0.4, 0}, {}, false, 0.3, 200, 0.05),
        noether, 1e-14);
}

Participant scored(double score) {
    return {1.0, INFINITY, 0.0, score};
}

// The score layer alone decides every pair: W / (n₀n₁) from wilcox.test is
// the win probability p_win + p_tie / 2, exactly.
TEST(WinStatistics, ScoresAloneGiveTheMannWhitneyProportion) {
    std::vector<Participant> control, treated;
    for (const double s : control_scores)
        control.push_back(scored(s));
    for (const double s : treated_scores)
        treated.push_back(scored(s));
    const WinStatistics s = win_statistics(control, treated, true);
    const double pairs = static_cast<double>(control.size() * treated.size());
    EXPECT_DOUBLE_EQ(s.p_win + s.p_tie / 2, wilcoxon_w / pairs);
    EXPECT_GT(s.p_tie, 0);
    EXPECT_GT(s.z_net_benefit, 0);
    EXPECT_TRUE(std::isfinite(s.se_log_win_ratio));
    // Without a score layer every one of these pairs is a tie.
    const WinStatistics tied = win_statistics(control, treated, false);
    EXPECT_EQ(tied.p_win, 0);
    EXPECT_EQ(tied.p_loss, 0);
    EXPECT_EQ(tied.p_tie, 1);
    EXPECT_EQ(tied.z_log_win_ratio, 0);
    EXPECT_EQ(tied.z_net_benefit, 0);
    EXPECT_TRUE(std::isnan(tied.se_log_win_ratio));
}

TEST(WinStatistics, LayersInOrderWithinTheSharedFollowUp) {
    // {death, event, follow-up, score}
    const struct {
        Participant treated, control;
        double p_win, p_loss;
    } cases[] = {
        // Control's death observed, treated's after its follow-up: a win.
        {{5, INFINITY, 4, 0}, {3, INFINITY, 4, 0}, 1, 0},
        // Both deaths observed: the later wins, whatever the event says.
        {{3, 1, 4, 0}, {2, 3, 4, 0}, 1, 0},
        // Equal death times: a tie, the event layer not tried.
        {{2, 1, 4, 0}, {2, 3, 4, 0}, 0, 0},
        // A death exactly at the shared follow-up counts as observed.
        {{9, INFINITY, 9, 0}, {3, INFINITY, 3, 0}, 1, 0},
        // The control's shorter follow-up hides the treated's later death;
        // the treated's event at 1 decides.
        {{2.5, 1, 6, 1}, {8, INFINITY, 2, 0}, 0, 1},
        // Nothing observed: the score decides.
        {{8, 8, 2, -1}, {9, 9, 2, 0.5}, 0, 1},
    };
    for (const auto& c : cases) {
        const WinStatistics s = win_statistics({c.control}, {c.treated}, true);
        EXPECT_EQ(s.p_win, c.p_win) << c.treated.death_time;
        EXPECT_EQ(s.p_loss, c.p_loss) << c.treated.death_time;
        // One participant per arm: no variance, no z, no standard error.
        EXPECT_EQ(s.z_log_win_ratio, 0);
        EXPECT_EQ(s.z_net_benefit, 0);
        EXPECT_TRUE(std::isnan(s.se_log_win_ratio));
        EXPECT_TRUE(std::isnan(s.se_net_benefit));
    }
}

HierarchicalTrial death_only(double lambda_c, double lambda_t, double tau, std::uint64_t n) {
    HierarchicalTrial t;
    t.n_control = n;
    t.death_hazard = {lambda_c, lambda_t};
    t.follow_up_period = tau;
    return t;
}

struct DeathOnly {
    double lambda_c, lambda_t, tau, p_win, p_loss;
};
constexpr DeathOnly death_only_cases[] = {
#include "methods/composite/tests/reference/win_death_only_reference.inc"
};

// 200 drawn trials of 100 per arm against the closed form, within three
// Monte Carlo standard errors of the mean over trials.
TEST(HierarchicalTrial, DeathAloneMatchesItsClosedForm) {
    for (const DeathOnly& c : death_only_cases) {
        const HierarchicalTrial trial = death_only(c.lambda_c, c.lambda_t, c.tau, 100);
        constexpr int trials = 200;
        double sum = 0, sum2 = 0, loss = 0;
        for (int r = 0; r < trials; ++r) {
            sim::Rng rng(7, static_cast<std::uint64_t>(r));
            const WinStatistics s = trial.statistics(rng);
            sum += s.p_win;
            sum2 += s.p_win * s.p_win;
            loss += s.p_loss;
        }
        const double mean = sum / trials;
        const double se = std::sqrt((sum2 / trials - mean * mean) / (trials - 1));
        EXPECT_NEAR(mean, c.p_win, 3 * se) << c.lambda_c << " " << c.lambda_t;
        EXPECT_NEAR(loss / trials, c.p_loss, 0.01) << c.lambda_c << " " << c.lambda_t;
    }
}

TEST(HierarchicalTrial, DrawsAreReproducibleAndFollowTheDesign) {
    HierarchicalTrial trial = death_only(0.3, 0.2, 2, 40);
    trial.allocation_ratio = 25.0 / 40;
    trial.accrual_period = 3;
    trial.loss_hazard = 0.5;
    trial.event_hazard = {0.4, 0};
    sim::Rng a(11, 3), b(11, 3);
    EXPECT_EQ(trial.statistics(a).z_log_win_ratio, trial.statistics(b).z_log_win_ratio);
    sim::Rng rng(11, 4);
    std::vector<Participant> control, treated;
    for (std::uint64_t i = 0; i < trial.n_control; ++i)
        control.push_back(trial.draw_participant(0, rng));
    for (std::uint64_t i = 0; i < trial.n_treated(); ++i)
        treated.push_back(trial.draw_participant(1, rng));
    ASSERT_EQ(control.size(), 40u);
    ASSERT_EQ(treated.size(), 25u);
    for (const Participant& p : control) {
        EXPECT_LE(p.follow_up, 5);
        EXPECT_TRUE(std::isfinite(p.event_time));
        EXPECT_EQ(p.score, 0);
    }
    // The treated arm has no event hazard, so no event; losses shorten
    // some follow-ups below the study's end minus the latest entry (2).
    int lost = 0;
    for (const Participant& p : treated) {
        EXPECT_TRUE(std::isinf(p.event_time));
        lost += p.follow_up < 2;
    }
    EXPECT_GT(lost, 0);

    // With accrual and follow-up both 0 only the score decides: P_win is
    // then Φ(s/√2).
    HierarchicalTrial scores = death_only(0.3, 0.2, 0, 300);
    scores.score_shift = 0.5;
    sim::Rng s_rng(5, 0);
    const WinStatistics s = scores.statistics(s_rng);
    EXPECT_EQ(s.p_tie, 0);
    EXPECT_NEAR(s.p_win, dist::norm_cdf(0.5 / std::sqrt(2.0)), 0.05);
}

TEST(WinStatistics, NoWinLeavesTheLogRatioUndefinedButNotTheNetBenefit) {
    // Only the first treated participant's death is observed: two losses,
    // two ties, no win. b = (1, 0), so V_loss = ½/2 and z = −½/½.
    const std::vector<Participant> control{{30, INFINITY, 10, 0}, {40, INFINITY, 10, 0}};
    const std::vector<Participant> treated{{1, INFINITY, 10, 0}, {30, INFINITY, 10, 0}};
    const WinStatistics s = win_statistics(control, treated, false);
    EXPECT_EQ(s.p_win, 0);
    EXPECT_EQ(s.p_loss, 0.5);
    EXPECT_EQ(s.p_tie, 0.5);
    EXPECT_EQ(s.z_log_win_ratio, 0);
    EXPECT_TRUE(std::isnan(s.se_log_win_ratio));
    EXPECT_DOUBLE_EQ(s.z_net_benefit, -1);
    EXPECT_DOUBLE_EQ(s.se_net_benefit, 0.5);
}

// The pairs one at a time, as Pocock compares them, and the moments in two
// passes over each participant's share of wins and losses.
WinStatistics one_pair_at_a_time(const std::vector<Participant>& control,
                                 const std::vector<Participant>& treated, bool scored) {
    const auto layer = [](double t, double c, double tau) {
        const bool t_seen = t <= tau;
        const bool c_seen = c <= tau;
        if (t_seen && !c_seen) return -1;
        if (c_seen && !t_seen) return 1;
        if (!t_seen) return 2;
        return t > c ? 1 : t < c ? -1 : 0;
    };
    std::vector<double> w(treated.size()), l(treated.size());
    std::vector<double> beaten(control.size()), beats(control.size());
    double wins = 0, losses = 0;
    for (std::size_t i = 0; i < treated.size(); ++i) {
        for (std::size_t j = 0; j < control.size(); ++j) {
            const Participant& t = treated[i];
            const Participant& c = control[j];
            const double tau = std::min(t.follow_up, c.follow_up);
            int o = layer(t.death_time, c.death_time, tau);
            if (o == 2) o = layer(t.event_time, c.event_time, tau);
            if (o == 2) o = scored ? (t.score > c.score ? 1 : t.score < c.score ? -1 : 0) : 0;
            if (o == 1) {
                ++w[i], ++beaten[j], ++wins;
            } else if (o == -1) {
                ++l[i], ++beats[j], ++losses;
            }
        }
    }
    const double n0 = static_cast<double>(control.size());
    const double n1 = static_cast<double>(treated.size());
    const auto moments = [](const std::vector<double>& x, const std::vector<double>& y,
                            double scale, double& vx, double& vy, double& cxy) {
        vx = vy = cxy = 0;
        if (x.size() < 2) return;
        double mx = 0, my = 0;
        for (std::size_t k = 0; k < x.size(); ++k) {
            mx += x[k] / scale;
            my += y[k] / scale;
        }
        mx /= static_cast<double>(x.size());
        my /= static_cast<double>(x.size());
        for (std::size_t k = 0; k < x.size(); ++k) {
            vx += (x[k] / scale - mx) * (x[k] / scale - mx);
            vy += (y[k] / scale - my) * (y[k] / scale - my);
            cxy += (x[k] / scale - mx) * (y[k] / scale - my);
        }
        const double d = static_cast<double>(x.size() - 1);
        vx /= d, vy /= d, cxy /= d;
    };
    double va, vb, cab, vc, vd, ccd;
    moments(w, l, n0, va, vb, cab);
    moments(beaten, beats, n1, vc, vd, ccd);
    WinStatistics s;
    s.p_win = wins / n0 / n1;
    s.p_loss = losses / n0 / n1;
    s.p_tie = 1 - s.p_win - s.p_loss;
    const double v_win = va / n1 + vc / n0, v_loss = vb / n1 + vd / n0, cov = cab / n1 + ccd / n0;
    s.se_log_win_ratio = NAN;
    if (s.p_win > 0 && s.p_loss > 0) {
        const double v = v_win / (s.p_win * s.p_win) + v_loss / (s.p_loss * s.p_loss) -
                         2 * cov / (s.p_win * s.p_loss);
        if (v > 0) {
            s.se_log_win_ratio = std::sqrt(v);
            s.z_log_win_ratio = std::log(s.p_win / s.p_loss) / s.se_log_win_ratio;
        }
    }
    const double v_nb = v_win + v_loss - 2 * cov;
    s.se_net_benefit = NAN;
    if (v_nb > 0) {
        s.se_net_benefit = std::sqrt(v_nb);
        s.z_net_benefit = (s.p_win - s.p_loss) / s.se_net_benefit;
    }
    return s;
}

TEST(WinStatistics, PairsComparedFourAtATimeAsOneByOne) {
    // Times and scores from a few values, so that ties, deaths exactly at the
    // shared follow-up and arms of every length against the vectors' four
    // lanes all occur; events absent for some.
    sim::Rng rng(20261228, 9);
    const auto pick = [&](std::initializer_list<double> values) {
        const auto k = static_cast<std::size_t>(rng.uniform() * static_cast<double>(values.size()));
        return *(values.begin() + k);
    };
    for (std::size_t n0 = 0; n0 <= 13; ++n0) {
        for (std::size_t n1 = 0; n1 <= 13; ++n1) {
            for (const bool scored : {false, true}) {
                std::vector<Participant> control(n0), treated(n1);
                for (auto* arm : {&control, &treated})
                    for (Participant& p : *arm)
                        p = {pick({1, 2, 3, 4}), pick({0.5, 2, 3, INFINITY}), pick({1, 2, 3, 5}),
                             pick({-1, 0, 0.5})};
                const WinStatistics got = win_statistics(control, treated, scored);
                const WinStatistics want = one_pair_at_a_time(control, treated, scored);
                if (n0 == 0 || n1 == 0) continue;
                EXPECT_EQ(got.p_win, want.p_win) << n0 << " " << n1;
                EXPECT_EQ(got.p_loss, want.p_loss) << n0 << " " << n1;
                EXPECT_NEAR(got.z_log_win_ratio, want.z_log_win_ratio, 1e-12) << n0 << " " << n1;
                EXPECT_NEAR(got.z_net_benefit, want.z_net_benefit, 1e-12) << n0 << " " << n1;
                EXPECT_EQ(std::isnan(got.se_log_win_ratio), std::isnan(want.se_log_win_ratio));
                EXPECT_EQ(std::isnan(got.se_net_benefit), std::isnan(want.se_net_benefit));
            }
        }
    }
}

TEST(HierarchicalTrial, TheTrialAtEachSizeIsTheFirstParticipantsOfALargerOne) {
    // The statistics of every size from one growing trial are those of the
    // trial of that size drawn alone from the same stream, bit for bit.
    for (const double ratio : {1.0, 1.3, 0.4}) {
        for (const bool scored : {false, true}) {
            HierarchicalTrial trial = death_only(0.3, 0.2, 2, 25);
            trial.allocation_ratio = ratio;
            trial.accrual_period = 1.5;
            trial.loss_hazard = 0.1;
            trial.event_hazard = {0.4, 0.25};
            if (scored) trial.score_shift = 0.3;
            std::vector<WinStatistics> by_size;
            sim::Rng rng(31, 2);
            trial.statistics_by_size(rng, 25, [&](std::uint64_t n, const WinStatistics& s) {
                EXPECT_EQ(n, by_size.size() + 1);
                by_size.push_back(s);
            });
            ASSERT_EQ(by_size.size(), 25u);
            for (std::uint64_t n = 1; n <= 25; ++n) {
                HierarchicalTrial alone = trial;
                alone.n_control = n;
                sim::Rng again(31, 2);
                const WinStatistics s = alone.statistics(again);
                const WinStatistics& t = by_size[n - 1];
                EXPECT_EQ(std::bit_cast<std::uint64_t>(s.z_log_win_ratio),
                          std::bit_cast<std::uint64_t>(t.z_log_win_ratio))
                    << ratio << " " << n;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(s.z_net_benefit),
                          std::bit_cast<std::uint64_t>(t.z_net_benefit))
                    << ratio << " " << n;
                EXPECT_EQ(s.p_win, t.p_win);
            }
            EXPECT_EQ(trial.treated_at(25), std::max<std::uint64_t>(
                                                static_cast<std::uint64_t>(std::round(ratio * 25)),
                                                1));
        }
    }
}

}  // namespace
}  // namespace sorvelt::composite::win
