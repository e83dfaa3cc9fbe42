// The designs of "composite-win-ratio": the triple and null variance of the
// formula route, and the hierarchical trial of the simulated one.

#include <algorithm>
#include <cmath>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "methods/composite/win_ratio/win_ratio.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::composite::win_ratio {
namespace {

using i18n::Arg;
using inputs::refused;

// Hands back a missing value's refusal unchanged. The test is a negated conjunction so that NaN,
// which fails every ordered comparison, is refused along with zero, negatives and infinities.
std::expected<double, ComputeError> positive(const IdMap<double>& nums, std::string_view id) {
    const auto x = inputs::required(nums, id);
    if (!x) return x;
    if (!(std::isfinite(*x) && *x > 0)) {
        return std::unexpected(refused(
            id, i18n::render("kernel.composite-win-ratio.refusal.positive", "must be positive")));
    }
    return x;
}

// A missing value is 0.
std::expected<double, ComputeError> non_negative(const IdMap<double>& nums, std::string_view id) {
    const auto found = nums.find(id);
    const double x = found == nums.end() ? 0.0 : found->second;
    // Zero passes, since trial_from accepts a trial with no non-fatal events, no losses, or one of
    // its two periods empty; NaN and infinity are refused.
    if (!(std::isfinite(x) && x >= 0)) {
        return std::unexpected(
            refused(id, i18n::render("kernel.composite-win-ratio.refusal.non_negative",
                                     "must be zero or positive")));
    }
    return x;
}

}  // namespace

std::expected<win::WinStatistic, ComputeError> statistic_of(const IdMap<std::string>& choices) {
    const auto found = choices.find("statistic");
    // Both branches are string_views, so no temporary string is made that the view would outlive.
    const std::string_view chosen = found == choices.end() ? std::string_view("log_win_ratio")
                                                           : std::string_view(found->second);
    if (chosen == "log_win_ratio") return win::WinStatistic::log_win_ratio;
    if (chosen == "win_probability") return win::WinStatistic::win_probability;
    return std::unexpected(refused(
        "statistic",
        i18n::render("kernel.composite-win-ratio.refusal.statistic",
                     "`{other}` is not one of the statistics", {{"other", Arg::from(chosen)}})));
}

std::expected<WinRatioDesign, ComputeError> design_from(const IdMap<double>& nums,
                                                        const IdMap<std::string>& choices) {
    const auto p = inputs::required(nums, "p_tie");
    if (!p) return std::unexpected(p.error());
    if (!(*p >= 0 && *p < 1)) {
        return std::unexpected(
            refused("p_tie", i18n::render("kernel.composite-win-ratio.refusal.p_tie",
                                          "the tie probability lies in [0, 1)")));
    }
    const auto wr = inputs::required(nums, "win_ratio");
    if (!wr) return std::unexpected(wr.error());
    if (!(std::isfinite(*wr) && *wr > 0)) {
        return std::unexpected(
            refused("win_ratio", i18n::render("kernel.composite-win-ratio.refusal.win_ratio",
                                              "a win ratio is positive")));
    }
    // Wins and losses share what the ties leave, 1 − p, and wins are the win ratio times losses.
    // With p 0.1 and win ratio 1.5, loss is 0.9 / 2.5 = 0.36 and win 0.54, which sum to 1 with the
    // ties. A p of 1, refused above, would make both 0 and leave them no ratio.
    const double loss = (1 - *p) / (*wr + 1);
    const win::Triple triple{*wr * loss, loss, *p};
    if (const auto checked = triple.check("win_ratio"); !checked)
        return std::unexpected(checked.error());

    WinRatioDesign design;
    design.triple = triple;
    const auto dispersion = choices.find("dispersion");
    // A missing choice, or any text but "mao", takes the closed forms in the else branch.
    design.mao = dispersion != choices.end() && dispersion->second == "mao";
    if (design.mao) {
        // Both values are fetched before either range is checked, so a missing null win
        // probability is reported ahead of an out-of-range rank deviation.
        const auto zeta2 = inputs::required(nums, "rank_deviation_squared");
        if (!zeta2) return std::unexpected(zeta2.error());
        const auto w0 = inputs::required(nums, "null_win_probability");
        if (!w0) return std::unexpected(w0.error());
        if (!(*zeta2 > 0 && *zeta2 <= 1)) {
            return std::unexpected(refused(
                "rank_deviation_squared",
                i18n::render("kernel.composite-win-ratio.refusal.rank_deviation_squared",
                             "the squared standard rank deviation lies in (0, 1]; a continuous "
                             "score without ties has 1/3")));
        }
        if (!(*w0 > 0 && *w0 <= 0.5)) {
            return std::unexpected(
                refused("null_win_probability",
                        i18n::render("kernel.composite-win-ratio.refusal.null_win_probability",
                                     "the null win probability lies in (0, ½]; ½ with no ties")));
        }
        design.zeta2 = *zeta2;
        design.w0 = *w0;
    } else {
        // Here the tie probability alone fixes both null quantities: p 0.1 gives 0.99 / 3 = 0.33
        // and 0.9 / 2 = 0.45, and p 0 gives 1/3 and 1/2. Under the null wins and losses are
        // equally likely, so w0 is half the untied share.
        design.zeta2 = (1 - *p * *p) / 3;
        design.w0 = (1 - *p) / 2;
    }
    const auto statistic = statistic_of(choices);
    if (!statistic) return std::unexpected(statistic.error());
    design.statistic = *statistic;
    return design;
}

namespace {

// The treated–control pairs of a simulated trial with n control participants.
double pairs_at(double n, double r) {
    // The treated arm never rounds below one participant: n 1 at r 0.3 counts 1 pair, not 0, and n
    // 10 at r 0.5 counts 50. largest_simulated_arm relies on that floor for its upper end.
    return std::round(n) * std::max(std::round(r * n), 1.0);
}

}  // namespace

double largest_simulated_arm(double r, std::uint64_t trials) {
    // The pairs grow with n, and m control participants already make m
    // pairs: the largest n within a share of m pairs lies in [0, m].
    const double most = simulated_work.per_trial(trials);
    // Bisection over control arms: `fits` stays within the share, and 0 qualifies because it makes
    // no pairs, while `beyond` stays over it. For a share of 10 pairs at r 1 the range starts at 0
    // and 11, tries 5, 2, 3 and 4, and ends at 3, whose 9 pairs fit where 16 do not.
    double fits = 0;
    double beyond = most + 1;
    while (beyond - fits > 1) {
        const double mid = std::floor((fits + beyond) / 2);
        (pairs_at(mid, r) <= most ? fits : beyond) = mid;
    }
    return fits;
}

std::expected<win::HierarchicalTrial, ComputeError> trial_from(const IdMap<double>& nums, double n,
                                                               double r) {
    const auto death = positive(nums, "hazard_death_control");
    if (!death) return std::unexpected(death.error());
    const auto hr_death = positive(nums, "hazard_ratio_death");
    if (!hr_death) return std::unexpected(hr_death.error());
    const auto event = non_negative(nums, "hazard_event_control");
    if (!event) return std::unexpected(event.error());
    // Read as positive even when the control event hazard is zero and the product below is zero
    // whatever the ratio.
    const auto hr_event = positive(nums, "hazard_ratio_event");
    if (!hr_event) return std::unexpected(hr_event.error());
    const auto accrual = non_negative(nums, "accrual_period");
    if (!accrual) return std::unexpected(accrual.error());
    const auto follow_up = non_negative(nums, "follow_up_period");
    if (!follow_up) return std::unexpected(follow_up.error());
    // Either period may be zero, but not both.
    if (!(*accrual + *follow_up > 0)) {
        return std::unexpected(refused(
            "follow_up_period", i18n::render("kernel.composite-win-ratio.refusal.follow_up_period",
                                             "the study needs some length: accrual plus follow-up "
                                             "must be positive")));
    }
    const auto loss = non_negative(nums, "loss_hazard");
    if (!loss) return std::unexpected(loss.error());

    // An absent score shift leaves the optional empty, which simulated_extras reads as a trial
    // without a score layer; a shift of 0 still counts as one.
    win::HierarchicalTrial trial;
    if (const auto shift = nums.find("score_shift"); shift != nums.end())
        trial.score_shift = shift->second;
    // Rounded as pairs_at rounds it, so the work bound counts the same control arm.
    trial.n_control = saturate_cast<std::uint64_t>(std::round(n));
    trial.allocation_ratio = r;
    // Index 0 is the control arm and 1 the treated, the order draw_participant is called with; a
    // control hazard of 0.10 and a ratio of 0.8 give {0.10, 0.08}.
    trial.death_hazard = {*death, *death * *hr_death};
    trial.event_hazard = {*event, *event * *hr_event};
    trial.accrual_period = *accrual;
    trial.follow_up_period = *follow_up;
    trial.loss_hazard = *loss;
    return trial;
}

}  // namespace sorvelt::composite::win_ratio
