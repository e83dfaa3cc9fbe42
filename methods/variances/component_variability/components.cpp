/*
 * Holds the variance-components model behind both ids: it declares the inputs, turns canonical
 * values into a Components and computes the power of the modified large-sample test. read() checks
 * the inputs and derives the test product's between-subject SD from the log reduction through
 * treatment_between_sd, so the effect has a single source. Components::power then picks the null
 * ratio x from the frame and asks eta_and_sigma_star for the contrast and its scale. The formulas
 * do not recheck their inputs and rely on read() having refused SDs that are not positive.
 */
#include "methods/variances/component_variability/components.hpp"

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::variances::components {
namespace {

ComputeError not_positive(std::string_view id) {
    return inputs::refused(id, i18n::render("methods.variances.components.read.refusal.sd",
                                            "a standard deviation must be positive"));
}

}  // namespace

// The defaults are the components of the published worked examples. schema() finds the correlation
// by its id to restrict it by design, so renaming it here would silently drop that restriction.
std::array<ParamSpec, 5> component_params() {
    const Bounds above_zero{0.0, std::nullopt, true, false};
    return {
        ParamSpec::real("sd_between_control", "Reference between-subject SD (σ_BR)",
                        "The inter-subject standard deviation of the reference product.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(0.4)),
        ParamSpec::real("sd_between_treatment", "Test between-subject SD (σ_BT)",
                        "The inter-subject standard deviation of the test product; the reduction "
                        "is derived from it and the other components.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(0.3))
            .in_variant("effect", "sd_between_treatment"),
        ParamSpec::real("sd_within_treatment", "Test within-subject SD (σ_WT)",
                        "The intra-subject standard deviation of the test product.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(0.2)),
        ParamSpec::real("sd_within_control", "Reference within-subject SD (σ_WR)",
                        "The intra-subject standard deviation of the reference product.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(0.3)),
        ParamSpec::real("correlation", "Correlation of a subject's two between-subject effects (ρ)",
                        "In a crossover, the correlation between a subject's random effects under "
                        "the two products (Ruda's 0.75; 1 in his 2×2 example). Ignored in a "
                        "parallel design.",
                        Dimension::dimensionless, Bounds{-1.0, 1.0, false, false})
            .with_default(ParamValue::real(0.75)),
    };
}

ParamSpec design_spec(bool total) {
    std::vector<ChoiceOption> options{ChoiceOption::make(
        parallel, "Parallel design with replicates", "Each subject receives one product m times.")};
    // Offered for totals only: one measurement per product gives the total variance but cannot
    // split it into between- and within-subject parts.
    if (total) {
        options.push_back(
            ChoiceOption::make(crossover_2x2, "Standard 2×2 crossover",
                               "Each subject receives each product once; m is ignored."));
    }
    options.push_back(ChoiceOption::make(replicated_crossover, "2×2m replicated crossover",
                                         "Each subject receives each product m times."));
    return params::choice("design", "Design",
                          "Where the measurements come from. The size of a crossover is subjects "
                          "per sequence, and Ruda's formulas run on n₁ + n₂ − 2.",
                          std::move(options), parallel);
}

// Writes the hypothesis σ²_T / σ²_R = x as η = σ²_T − x·σ²_R, which is 0 at the null ratio and
// negative when the test product varies less, and returns it with σ*, the scale of its estimate
// before division by √n_s.
Mls Components::eta_and_sigma_star(bool total, std::string_view design, double x) const {
    const double bt = sd_between_treatment * sd_between_treatment;
    const double br = sd_between_control * sd_between_control;
    const double wt = sd_within_treatment * sd_within_treatment;
    const double wr = sd_within_control * sd_within_control;
    // The variance of a subject's mean over m replicates, for T here and for R in b.
    const double a = bt + wt / m;
    const double b = br + wr / m;
    // The subject effects' covariance term, absent when the products are
    // given to different subjects.
    const double shared = 2 * x * rho * rho * bt * br;
    double eta = 0;
    double s2 = 0;
    if (!total) {
        eta = bt - x * br;
        // Needs m of at least 2, since the divisor holds m − 1.
        const double within = (wt * wt + x * x * wr * wr) / (m * m * (m - 1));
        s2 = a * a + x * x * b * b + within - (design == parallel ? 0 : shared);
    } else {
        const double tt = bt + wt;
        const double tr = br + wr;
        eta = tt - x * tr;
        // Uses no m. The replicated formula below reduces to this one at m = 1, where its within
        // term vanishes.
        if (design == crossover_2x2) {
            s2 = tt * tt + x * x * tr * tr - shared;
        } else {
            const double within = (m - 1) * (wt * wt + x * x * wr * wr) / (m * m);
            s2 = a * a + x * x * b * b + within - (design == parallel ? 0 : shared);
        }
    }
    // The root stays real while |ρ| ≤ 1 and the SDs are positive: shared is then below 2x·a·b, so
    // s2 exceeds (a − x·b)²; the 2×2 case follows the same way from the totals.
    return {eta, std::sqrt(2 * s2)};
}

// n_s is the effective size, already n₁ + n₂ − 2 for a crossover. one_sided matters under equality
// only; the margin frames spend the whole alpha on one side.
std::expected<double, ComputeError> Components::power(bool total, std::string_view design,
                                                      bool one_sided, double n_s,
                                                      const Analysis& analysis) const {
    const double alpha = analysis.alpha;
    // Only the size of the log margin is kept; the frame's kind decides its direction below.
    const double margin = std::fabs(analysis.frame.margin);
    switch (analysis.frame.kind) {
        case FrameKind::equality: {
            const Mls q = eta_and_sigma_star(total, design, 1);
            const double t = q.eta * std::sqrt(n_s) / q.sigma_star;
            // Taking |t| places the rejection region on the side of the true difference. With no
            // difference the power is alpha.
            if (one_sided) return dist::norm_cdf(std::fabs(t) - dist::norm_upper_quantile(alpha));
            const double z = dist::norm_upper_quantile(alpha / 2);
            // Adds both rejection tails, so the result is also alpha at t = 0.
            return dist::norm_cdf(t - z) + dist::norm_cdf(-t - z);
        }
        case FrameKind::superiority_margin:
        case FrameKind::non_inferiority: {
            // The margin is on the log variance scale: ln 1.21 gives x = 1.21 for non-inferiority,
            // and a margin of size ln 1.25 gives x = 0.8 for superiority.
            const double x =
                std::exp(analysis.frame.kind == FrameKind::superiority_margin ? -margin : margin);
            const Mls q = eta_and_sigma_star(total, design, x);
            // A smaller test variance is the better one, so power grows as η falls below 0; on the
            // boundary η = 0 it equals alpha.
            return dist::norm_cdf(-q.eta * std::sqrt(n_s) / q.sigma_star -
                                  dist::norm_upper_quantile(alpha));
        }
        case FrameKind::equivalence:
            break;
    }
    return std::unexpected(inputs::refused(
        "frame", i18n::render("methods.variances.components.power.refusal.frame",
                              "no source on disk gives the similarity test for between-subject "
                              "or total variabilities; Ruda §9.3–9.4 stop at non-inferiority")));
}

std::optional<double> treatment_between_sd(bool total, double x0, double sd_between_control,
                                           double sd_within_treatment, double sd_within_control) {
    // The reduction is on log variances, so it is halved for an SD: 0.4 · exp(−0.5754 / 2) ≈ 0.3.
    if (!total) return sd_between_control * std::exp(-x0 / 2);
    const double w = std::exp(-x0) * (sd_between_control * sd_between_control +
                                      sd_within_control * sd_within_control) -
                     sd_within_treatment * sd_within_treatment;
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(w > 0)) return std::nullopt;
    return std::sqrt(w);
}

std::expected<Components, ComputeError> read(const IdMap<double>& nums, bool total,
                                             std::string_view reduction_id) {
    const auto x0 = inputs::required(nums, reduction_id);
    if (!x0) return std::unexpected(x0.error());
    const auto br = inputs::required(nums, "sd_between_control");
    if (!br) return std::unexpected(br.error());
    const auto wt = inputs::required(nums, "sd_within_treatment");
    if (!wt) return std::unexpected(wt.error());
    const auto wr = inputs::required(nums, "sd_within_control");
    if (!wr) return std::unexpected(wr.error());
    // Optional inputs: a correlation of 0 removes the covariance term from σ*.
    const double m = reads::num_or(nums, "replicates", 1.0);
    const double rho = reads::num_or(nums, "correlation", 0.0);
    if (!(*br > 0)) return std::unexpected(not_positive("sd_between_control"));
    if (!(*wt > 0)) return std::unexpected(not_positive("sd_within_treatment"));
    if (!(*wr > 0)) return std::unexpected(not_positive("sd_within_control"));
    // Any sd_between_treatment in nums is not consulted. Only the total comparison can fail here:
    // with σ_WT 0.2, total reference variance 0.25 and a ratio of 0.1, 0.025 − 0.04 is negative.
    const auto bt = treatment_between_sd(total, *x0, *br, *wt, *wr);
    if (!bt) {
        return std::unexpected(inputs::refused(
            reduction_id,
            i18n::render("methods.variances.components.read.refusal.reduction",
                         "this reduction asks for a total variance below the within-subject "
                         "variance alone, which no between-subject variance can deliver")));
    }
    // Filled by position with plain numbers, so two swapped values would still compile.
    return Components{*bt, *br, *wt, *wr, m, rho};
}

}  // namespace sorvelt::variances::components
