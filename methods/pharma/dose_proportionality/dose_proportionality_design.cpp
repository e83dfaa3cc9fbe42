// The dose checks, the design summary, the information about the slope and
// the power of the two one-sided tests of the slope.

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/base/saturate.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/pharma/dose_proportionality/dose_proportionality.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma::dose_proportionality {
namespace {

using i18n::Arg;

// The finiteness test comes first because an infinity equals its own floor and would otherwise
// pass as a whole number.
bool whole(double x) {
    return std::isfinite(x) && x == std::floor(x);
}

// C(K, m) as a running product in floating point.
double combinations(std::size_t k, std::size_t m) {
    // K = 5, m = 3 multiplies 3/1, 4/2 and 5/3 in turn, giving 3, 6 and 10. Each quotient is taken
    // before the product, so the result is a whole number only up to rounding.
    double c = 1;
    // k - m + i is unsigned and would wrap for m above K; plan() admits only m < K, and
    // sequences() comes here for the incomplete block alone.
    for (std::size_t i = 1; i <= m; ++i)
        c *= static_cast<double>(k - m + i) / static_cast<double>(i);
    return c;
}

}  // namespace

double ProportionalityPlan::sequences() const {
    // The 0 marks a design without sequences. information() returns before it reaches this call
    // for those designs, so the 0 never multiplies into a variance.
    if (design.kind != DesignKind::incomplete_block) return 0;
    return design.sequences_per_set * combinations(dose_count, design.doses_per_participant);
}

// Both arguments matter only to the incomplete block, which divides by sd_log squared and so needs
// it positive; power_at checks that before calling. The result is per unit of the design's own
// size, and the caller multiplies it by n.
double ProportionalityPlan::information(double sd_log, double between_variance_log) const {
    if (design.kind != DesignKind::incomplete_block) return log_dose_spread;
    const double k = static_cast<double>(dose_count);
    const double m = static_cast<double>(design.doses_per_participant);
    // λ, the between-subject variance of the intercept over the
    // within-subject variance, and the efficiency it leaves the slope.
    const double lambda = between_variance_log / (sd_log * sd_log);
    // At λ = 0 nothing is lost and the efficiency is 1; it falls as λ grows, towards 1 − (K −
    // m)/((K − 1)·m), which is 5/6 for 3 of 5 doses. With ω² 0.8 and SD 0.198, λ is about 20.4 and
    // the efficiency 0.836.
    const double efficiency = 1 - (k - m) * lambda / ((k - 1) * (1 + m * lambda));
    // sequences()·m/K counts the sequences that contain a given dose: 20 · 3/5 = 12. With a spread
    // of 8.02 the information is 0.836 · 12 · 8.02, about 80.4, whose inverse is the variance
    // factor 0.0124.
    return efficiency * (m / k) * (sequences() * log_dose_spread);
}

double ProportionalityPlan::df(double n) const {
    // Three groups of nine leave 9·3 − 2 = 25. The other designs count only n, so a block with 4
    // per sequence has 3 however many sequences it runs.
    if (design.kind == DesignKind::parallel) return n * static_cast<double>(dose_count) - 2;
    return n - 1;
}

// Later steps lean on what passes here: plan() takes logarithms and divides by the lowest dose,
// and power_at divides by ln r, which is above zero only because two distinct levels are
// guaranteed.
std::expected<std::pair<double, double>, ComputeError> checked_doses(
    std::span<const double> doses) {
    if (doses.size() < 2)
        return std::unexpected(inputs::refused(
            "doses", i18n::render("kernel.pharma-dose-proportionality.refusal.doses.count",
                                  "at least two dose levels are needed: the slope is fitted "
                                  "across them")));
    for (const double dose : doses) {
        // Written as a negated conjunction so that NaN, which fails every comparison, is refused
        // along with zero, negatives and infinities.
        if (!(std::isfinite(dose) && dose > 0))
            return std::unexpected(inputs::refused(
                "doses",
                i18n::render("kernel.pharma-dose-proportionality.refusal.doses.positive",
                             "every dose must be positive, because the power model works with "
                             "its logarithm; got {bad}",
                             {{"bad", Arg::real(dose)}})));
    }
    // The copy leaves the caller's order alone. Once sorted, near-equal levels stand next to each
    // other, so comparing neighbours finds any repeat in one pass.
    std::vector<double> sorted(doses.begin(), doses.end());
    std::ranges::sort(sorted);
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        // The tolerance scales with the larger of the two: at 100 it is 1e-10, so levels that
        // differ only by rounding count as one whatever the unit.
        if (sorted[i] - sorted[i - 1] <= 1e-12 * std::abs(sorted[i]))
            return std::unexpected(inputs::refused(
                "doses",
                i18n::render("kernel.pharma-dose-proportionality.refusal.doses.distinct",
                             "each dose level is listed once; a level given twice is the same "
                             "dose, and the study's size already counts the participants who "
                             "receive it")));
    }
    return std::pair{sorted.front(), sorted.back()};
}

std::expected<ProportionalityPlan, ComputeError> plan(std::string_view design,
                                                      std::span<const double> doses,
                                                      std::optional<double> doses_per_participant,
                                                      std::optional<double> sequences_per_set) {
    // A failure in the doses is passed on unchanged and hides any problem with the design, m or q.
    const auto range = checked_doses(doses);
    if (!range) return std::unexpected(range.error());
    ProportionalityPlan out;
    out.dose_count = doses.size();
    if (design == "crossover") {
        out.design.kind = DesignKind::crossover;
    } else if (design == "parallel") {
        out.design.kind = DesignKind::parallel;
    } else if (design == "incomplete_block") {
        out.design.kind = DesignKind::incomplete_block;
        const double k = static_cast<double>(out.dose_count);
        const auto m = doses_per_participant;
        // The comparison with K depends on the number of doses: three doses admit only m = 2, and
        // two doses admit no incomplete block at all. NaN fails the first comparison and infinity
        // the second.
        if (!m || !(*m >= 2 && *m < k && whole(*m)))
            return std::unexpected(inputs::refused(
                "doses_per_participant",
                i18n::render("kernel.pharma-dose-proportionality.refusal.doses_per_participant",
                             "an incomplete block gives each participant at least two of the "
                             "doses and fewer than all {k} of them; with every dose to every "
                             "participant choose the crossover",
                             {{"k", Arg::integer(static_cast<std::int64_t>(out.dose_count))}})));
        const auto q = sequences_per_set;
        // whole() is what turns an infinite q away, since there is no upper bound here.
        if (!q || !(*q >= 1 && whole(*q)))
            return std::unexpected(inputs::refused(
                "sequences_per_set",
                i18n::render("kernel.pharma-dose-proportionality.refusal.sequences_per_set",
                             "each set of doses is given in a whole number of sequences, at "
                             "least one")));
        // The value is whole and below K by now, so the conversion to an integer loses nothing.
        out.design.doses_per_participant = saturate_cast<std::size_t>(*m);
        out.design.sequences_per_set = *q;
    } else {
        return std::unexpected(inputs::refused(
            "design", i18n::render("kernel.pharma-dose-proportionality.refusal.design",
                                   "`{other}` is not one of the dose-proportionality designs",
                                   {{"other", Arg::from(design)}})));
    }
    double mean = 0;
    for (const double dose : doses)
        mean += std::log(dose);
    mean /= static_cast<double>(out.dose_count);
    // Deviations from the mean log cancel the unit: 1, 2, 4 and 25, 50, 100 both give 2·(ln 2)²,
    // about 0.961.
    for (const double dose : doses) {
        const double d = std::log(dose) - mean;
        out.log_dose_spread += d * d;
    }
    out.dose_ratio = range->second / range->first;
    return out;
}

std::expected<double, ComputeError> power_at(const ProportionalityPlan& plan,
                                             std::string_view power_computed_by,
                                             double log_ratio_limit, double slope, double sd_log,
                                             double between_variance_log, double n, double alpha) {
    if (!(std::isfinite(log_ratio_limit) && log_ratio_limit > 0))
        return std::unexpected(inputs::refused(
            "log_ratio_limit",
            i18n::render("kernel.pharma-dose-proportionality.refusal.limit",
                         "the acceptance limit must be above 1, as a ratio or as the slope's "
                         "upper limit: the interval runs from its reciprocal to it, around exact "
                         "proportionality")));
    // This has to precede information(), which divides by the square of the SD for the incomplete
    // block.
    if (!(std::isfinite(sd_log) && sd_log > 0))
        return std::unexpected(
            inputs::refused("sd_log", i18n::render("kernel.pharma-dose-proportionality.refusal.sd",
                                                   "the variability must be positive")));
    // Checked for every design, so a crossover with a negative value is refused too, although its
    // variance never uses it. Zero is accepted and means no between-subject spread.
    if (!(std::isfinite(between_variance_log) && between_variance_log >= 0))
        return std::unexpected(
            inputs::refused("between_variance_log",
                            i18n::render("kernel.pharma-dose-proportionality.refusal.between",
                                         "the between-subject variance cannot be negative")));
    // For 5 to 200 mg at a ratio limit of 1.25 this is 0.2231/3.689 = 0.0605, and the slope must
    // be shown within 1 ± 0.0605.
    const double margin = log_ratio_limit / std::log(plan.dose_ratio);
    const double se = sd_log * std::sqrt(1 / (plan.information(sd_log, between_variance_log) * n));
    // The equivalence frame is centred on zero, so both routes below pass slope − 1 rather than
    // the slope itself. α goes in as it stands, for each side.
    const Analysis analysis{Frame::equivalence(margin), alpha, Direction::higher_better};
    // This route returns before the degrees of freedom are looked at, so a crossover of one
    // participant is refused only by the t route.
    if (power_computed_by == "normal") return engine::normal_frame_power(analysis, slope - 1, se);
    if (power_computed_by == "exact_t") {
        const double df = plan.df(n);
        // A crossover of one participant has 0 and is refused, as are two parallel groups of one.
        // The refusal is filed under the size axis because the size is what the user can change.
        if (!(df >= 1))
            return std::unexpected(inputs::refused(
                axis, i18n::render("kernel.pharma-dose-proportionality.refusal.participants",
                                   "the t tests need at least one degree of freedom, and this "
                                   "design has {df} at this size",
                                   {{"df", Arg::num(df)}})));
        return engine::t_frame_power(analysis, slope - 1, se, df);
    }
    // Reached only when the limit, the SD and the variance have passed, so an unknown route is
    // reported after those.
    return std::unexpected(
        inputs::refused("power_computed_by",
                        i18n::render("kernel.pharma-dose-proportionality.refusal.power_computed_by",
                                     "`{other}` is not one of the ways the power can be computed",
                                     {{"other", Arg::from(power_computed_by)}})));
}

}  // namespace sorvelt::pharma::dose_proportionality
