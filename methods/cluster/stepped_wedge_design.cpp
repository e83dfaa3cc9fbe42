/*
 * Turns the inputs of a stepped-wedge trial into power, and into the power that remains out of
 * reach however many participants each cluster-period has. `power` has `read_design` check the
 * inputs and split the outcome variance, gets the smallest treatment-effect variance over the
 * cluster assignments, and passes its square root to the engine as the standard error.
 * `power_ceiling` follows the same path with the participant-level variance set to zero, but makes
 * its own checks and answers with nothing where `power` would refuse.
 */
#include "methods/cluster/stepped_wedge_design.hpp"

#include <cmath>
#include <string>

#include "core/base/saturate.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::cluster::stepped_wedge {

using i18n::Arg;

namespace {

// 23.0000000001 passes with a tolerance of 1e-9. An infinite or NaN x makes the difference NaN, so
// the comparison fails and x is not whole.
bool whole_within(double x, double tolerance) {
    return std::fabs(x - std::trunc(x)) < tolerance;
}

// Halves away from zero. The engine holds a size below 2^63 and the steps
// are at most 20, so the whole number fits.
std::uint64_t rounded(double x) {
    return saturate_cast<std::uint64_t>(std::round(x));
}

}  // namespace

VarianceSplit split_variance(std::string_view variance_is, double outcome_variance, double icc) {
    if (variance_is == "within") return {outcome_variance * icc / (1 - icc), outcome_variance};
    const double between = outcome_variance * icc;
    return {between, outcome_variance - between};
}

// An autocorrelation is required only when the chosen structure or cohort uses it; otherwise it is
// not read, even if entered, and its field keeps its default.
std::expected<PeriodCorrelation, ComputeError> read_correlation(const PowerContext& ctx) {
    PeriodCorrelation correlation;
    const std::string_view structure = ctx.choice("correlation_structure", "exchangeable");
    if (structure != "exchangeable") {
        const auto cac = inputs::required(ctx.nums, "cluster_autocorrelation");
        if (!cac) return std::unexpected(cac.error());
        // Written so that a value that is not a number is refused too.
        if (!(*cac > 0 && *cac <= 1)) {
            return std::unexpected(inputs::refused(
                "cluster_autocorrelation",
                i18n::render("methods.cluster.stepped_wedge.refusal.cluster_autocorrelation",
                             "the cluster autocorrelation must be above 0 and at most 1")));
        }
        correlation.cluster_autocorrelation = *cac;
    }
    if (ctx.choice("cohort", "cross_sectional") == "closed_cohort") {
        const auto iac = inputs::required(ctx.nums, "individual_autocorrelation");
        if (!iac) return std::unexpected(iac.error());
        // The upper end is open, unlike the cluster autocorrelation's: with both at 1, the first
        // variance that `power` hands to best_design would be 0.
        if (!(*iac >= 0 && *iac < 1)) {
            return std::unexpected(inputs::refused(
                "individual_autocorrelation",
                i18n::render("methods.cluster.stepped_wedge.refusal.individual_autocorrelation",
                             "the individual autocorrelation must be at least 0 and below 1")));
        }
        correlation.individual_autocorrelation = *iac;
    }
    // Only exponential_decay sets this. Another non-exchangeable structure still reads the cluster
    // autocorrelation but applies it without decay.
    correlation.decay = structure == "exponential_decay";
    return correlation;
}

// Missing inputs are reported before values out of range, and the correlation is read last, so
// with several problems the order of these checks decides which refusal the user sees.
std::expected<WedgeDesign, ComputeError> read_design(const PowerContext& ctx,
                                                     double outcome_variance) {
    const auto k = inputs::required(ctx.sizes, clusters_axis_id);
    if (!k) return std::unexpected(k.error());
    const auto m = inputs::required(ctx.sizes, per_period_axis_id);
    if (!m) return std::unexpected(m.error());
    const auto s = inputs::required(ctx.nums, "steps");
    if (!s) return std::unexpected(s.error());
    const auto icc = inputs::required(ctx.nums, "icc");
    if (!icc) return std::unexpected(icc.error());

    // Each written so that a value that is not a number is refused too.
    if (!(*icc >= 0 && *icc < 1)) {
        return std::unexpected(inputs::refused(
            "icc", i18n::render("methods.cluster.stepped_wedge.refusal.icc",
                                "the intracluster correlation must be at least 0 and below 1")));
    }
    if (!(*k >= 2 && whole_within(*k, 1e-9))) {
        return std::unexpected(inputs::refused(
            std::string(clusters_axis_id),
            i18n::render("methods.cluster.stepped_wedge.refusal.clusters",
                         "a stepped-wedge design needs a whole number of clusters, at least two")));
    }
    // The range is checked before the value is narrowed to unsigned further down, so that
    // conversion stays within 1 to max_steps.
    if (!(*s >= 1 && *s <= max_steps && std::fabs(*s - std::trunc(*s)) <= 1e-9)) {
        return std::unexpected(inputs::refused(
            "steps", i18n::render("methods.cluster.stepped_wedge.refusal.steps",
                                  "the number of steps must be a whole number from 1 to {max}",
                                  {{"max", Arg::integer(max_steps)}})));
    }
    // Participants per period need not be whole: the value is only ever a divisor, and being at
    // least 1 it cannot be zero.
    if (!(*m >= 1)) {
        return std::unexpected(inputs::refused(
            std::string(per_period_axis_id),
            i18n::render("methods.cluster.stepped_wedge.refusal.participants_per_cluster_period",
                         "each cluster must contribute at least one participant per period")));
    }
    if (!(outcome_variance > 0)) {
        return std::unexpected(inputs::refused(
            "variance_is", i18n::render("methods.cluster.stepped_wedge.refusal.outcome_variance",
                                        "the outcome variance must be positive")));
    }
    // This has to follow the icc check above, which keeps 1 − icc above zero.
    const VarianceSplit split =
        split_variance(ctx.choice("variance_is", "total"), outcome_variance, *icc);
    const auto correlation = read_correlation(ctx);
    if (!correlation) return std::unexpected(correlation.error());
    // Clusters and steps are rounded to drop the remainder the tolerance let through. The within
    // variance comes before the between one here, the reverse of the order split_variance returns;
    // both are doubles, so a swap would compile unnoticed.
    return WedgeDesign{
        rounded(*k), static_cast<unsigned>(rounded(*s)), *m, split.within, split.between,
        *correlation};
}

std::expected<double, ComputeError> power(const PowerContext& ctx, double outcome_variance,
                                          double effect) {
    const auto design = read_design(ctx, outcome_variance);
    if (!design) return std::unexpected(design.error());
    // The participants' share of the variance of one cluster-period mean: a within variance of 9.5
    // with 10 participants gives 0.95.
    const double sigma2 = design->within_cluster_variance / design->participants_per_cluster_period;
    const double tau2 = design->between_cluster_variance;
    const PeriodCorrelation& c = design->correlation;
    // Without decay the variance of a cluster-period mean falls into two parts, one fresh in each
    // period and one shared by all periods of the cluster. With tau2 = 0.5, sigma2 = 0.95, a
    // cluster autocorrelation of 0.8 and an individual one of 0, they are 0.1 + 0.95 = 1.05 and
    // 0.4, which add up to tau2 + sigma2 = 1.45. Under decay the covariance depends on the
    // distance between periods, so the components go to design_variance unsplit.
    const auto best =
        c.decay
            ? design_variance(design->clusters, design->steps, c, tau2, sigma2)
            : best_design(design->clusters, design->steps,
                          (1 - c.cluster_autocorrelation) * tau2 +
                              (1 - c.individual_autocorrelation) * sigma2,
                          c.cluster_autocorrelation * tau2 + c.individual_autocorrelation * sigma2);
    if (!best) return std::unexpected(best.error());
    return engine::normal_frame_power(ctx.analysis, effect, std::sqrt(best->variance));
}

// Only the participants-per-period axis has a ceiling here. A failed check gives no note instead
// of an error, since `power` already reports the refusal for the same inputs.
std::optional<SizeNote> power_ceiling(const PowerContext& ctx, std::string_view axis,
                                      double outcome_variance, double effect) {
    if (axis != per_period_axis_id) return std::nullopt;
    const auto correlation = read_correlation(ctx);
    if (!correlation) return std::nullopt;
    const auto icc = reads::find_num(ctx.nums, "icc");
    const auto k = reads::find_num(ctx.sizes, clusters_axis_id);
    const auto s = reads::find_num(ctx.nums, "steps");
    const double cac = correlation->cluster_autocorrelation;
    // Beyond valid inputs, a ceiling needs icc above 0 and a cluster autocorrelation below 1.
    // Otherwise the period-to-period part (1 − cac) · tau2 is 0, and no such variance is left to
    // hold the power down.
    if (!(outcome_variance > 0) || !icc || !(*icc > 0 && *icc < 1) || !(cac < 1) || !k ||
        !(*k >= 2 && whole_within(*k, 1e-9)) || !s || !(*s >= 1 && *s <= max_steps)) {
        return std::nullopt;
    }

    const double tau2 =
        split_variance(ctx.choice("variance_is", "total"), outcome_variance, *icc).between;
    const std::uint64_t clusters = rounded(*k);
    const auto steps = static_cast<unsigned>(rounded(*s));
    // With m unbounded only the cluster's own variation over periods is left.
    const auto limit =
        correlation->decay
            ? design_variance(clusters, steps, PeriodCorrelation{cac, 0.0, true}, tau2, 0.0)
            : best_design(clusters, steps, (1 - cac) * tau2, cac * tau2);
    if (!limit) return std::nullopt;

    const std::string what =
        correlation->decay
            ? i18n::render(
                  "methods.cluster.stepped_wedge.ceiling.participants_per_cluster_period.decay",
                  "the decay of the cluster's resemblance between periods")
            : i18n::render(
                  "methods.cluster.stepped_wedge.ceiling.participants_per_cluster_period.drift",
                  "the cluster's drift between periods");
    // The note pairs the explanation with the power at the limiting variance, the bound that
    // larger cluster-periods approach.
    return SizeNote{
        i18n::render(
            "methods.cluster.stepped_wedge.ceiling.participants_per_cluster_period",
            "at {k} cluster{k||s} the participants per cluster-period can grow without bound "
            "and {what} (cluster autocorrelation {cac}) still leaves variance; add "
            "clusters",
            {{"k", Arg::integer(static_cast<std::int64_t>(clusters))},
             {"what", Arg::from(what)},
             {"cac", Arg::real(cac)}}),
        engine::normal_frame_power(ctx.analysis, effect, std::sqrt(limit->variance))};
}

}  // namespace sorvelt::cluster::stepped_wedge
