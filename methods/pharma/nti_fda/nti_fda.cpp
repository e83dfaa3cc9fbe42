/*
 * Estimates by simulation how often a four-period full replicate study would pass three
 * bioequivalence conditions at once. The power function reads and checks its inputs, turns them
 * into a contrast model and a set of fixed limits, and then lets the run's simulation draw studies
 * and judge each with Setting::passes. What does not vary between draws is computed once
 * beforehand, so a trial costs one draw and a few comparisons. Layout, model, quantiles and
 * conversions come from the shared scaled_be code; the derived rows explain the limits without
 * simulating.
 */
#include "methods/pharma/nti_fda/nti_fda.hpp"

#include <cmath>

#include "core/base/programming_error.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/pharma/scaled_be_schema.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma {
namespace {

using i18n::Arg;

constexpr std::string_view cv_id = "cv_reference";
constexpr std::string_view sd_id = "sd_within_reference";
// The method offers no choice of design, so the power and the derived rows both pass this constant
// and cannot disagree on the layout.
constexpr std::string_view full_replicate = "trtr_rtrt";

}  // namespace

namespace nti_fda {

// All three conditions must hold in the same draw, which is why the power is not a product of
// three separate ones. The comparisons are written so that a NaN fails: !(x <= limit) is true for
// NaN, and so the draw does not pass.
bool Setting::passes(const scaled_be::Draw& draw) const {
    // Multiplying by s2_wr instead of dividing by it keeps a reference variance of zero from
    // causing a division by zero.
    if (!(draw.s2_wt <= variability_bound * draw.s2_wr)) return false;
    // One test on the absolute value covers both ends of the interval, because ln 0.8 = −ln 1.25.
    // An estimate of 0.10 with a half-width of 0.15 reaches 0.25, above ln 1.25 ≈ 0.2231, and
    // fails.
    if (!(std::fabs(draw.estimate) + criterion.t * draw.se <= scaled_be::ln_125)) return false;
    return criterion.howe_bound(draw) <= 0;
}

// With Δ = 1.11111 and σ_W0 = 0.10 the root is 0.10536 / 0.10 = 1.0536 and θ about 1.1101.
// Squaring loses the sign of ln Δ, so a Δ below 1 would give a plausible θ; callers must check Δ >
// 1 first. A tiny σ_W0 can make the result infinite.
double theta(double delta, double sigma_w0) {
    const double root = std::log(delta) / sigma_w0;
    return root * root;
}

}  // namespace nti_fda

std::string_view NtiFda::id() const {
    return "pharma-nti-fda";
}

MethodMeta NtiFda::metadata() const {
    return MethodMeta{
        "pharma-nti-fda",
        "M18",
        "Reference-scaled average bioequivalence — FDA, narrow therapeutic index drugs",
        "Sizes a four-period full replicate crossover (TRTR | RTRT) to show bioequivalence of a "
        "narrow-therapeutic-index drug under the FDA's rule: Howe's 95% upper bound of the "
        "reference-scaled criterion with σ_W0 = 0.10 and Δ = 1.11111, the 90% interval of the "
        "ratio within 80–125%, and the upper 90% limit of σ_WT/σ_WR at most 2.5. The power is "
        "simulated.",
        {"narrow therapeutic index", "NTI", "NTID", "critical dose drug",
         "reference-scaled average bioequivalence", "RSABE", "warfarin", "tacrolimus",
         "bioequivalence", "full replicate", "TRTR RTRT", "variability comparison", "FDA"},
        {"pharma", "bioequivalence", "crossover", "replicated", "simulation", "log-scale"},
        Maturity::beta,
    };
}

std::span<const std::string_view> NtiFda::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The choices are ignored, as the power is simulated whatever they are; the search has to allow
// for estimates that carry simulation error.
SizeSearch NtiFda::size_search(const IdMap<std::string>&) const {
    return SizeSearch::monte_carlo;
}

std::string_view NtiFda::effect_param() const {
    return "log_ratio";
}

// Zero on the log scale is a ratio of 1, that is, equal means.
std::optional<EffectNull> NtiFda::effect_null() const {
    return 0.0;
}

// Inputs are read one at a time and the first problem is returned, so the order of these checks
// decides which refusal a user sees.
std::expected<double, ComputeError> NtiFda::power(const PowerContext& ctx) const {
    const auto sigma_w0 = inputs::required(ctx.nums, "sigma_w0");
    if (!sigma_w0) return std::unexpected(sigma_w0.error());
    const auto delta = inputs::required(ctx.nums, "delta_limit");
    if (!delta) return std::unexpected(delta.error());
    // Besides refusing values up to 1, the negated comparison refuses a NaN.
    if (!(*delta > 1)) {
        return std::unexpected(inputs::refused(
            "delta_limit",
            i18n::render("kernel.pharma-nti-fda.refusal.delta_limit",
                         "the regulatory constant Δ is an upper limit for the ratio and must "
                         "exceed 1; got {got}",
                         {{"got", Arg::num(*delta)}})));
    }
    const auto log_ratio = inputs::required(ctx.nums, "log_ratio");
    if (!log_ratio) return std::unexpected(log_ratio.error());
    const auto sigma_wr = inputs::required(ctx.nums, sd_id);
    if (!sigma_wr) return std::unexpected(sigma_wr.error());
    const auto sd_ratio = inputs::required(ctx.nums, "sd_ratio");
    if (!sd_ratio) return std::unexpected(sd_ratio.error());
    // The interaction deviation is the one optional input: when absent it counts as zero.
    const double sigma_d = reads::num_or(ctx.nums, "sd_interaction", 0.0);
    const auto limit = inputs::required(ctx.nums, "sd_ratio_limit");
    if (!limit) return std::unexpected(limit.error());
    const auto n = inputs::required(ctx.sizes, scaled_be::size_axis);
    if (!n) return std::unexpected(n.error());
    const auto layout = scaled_be::Layout::make(full_replicate, *n);
    if (!layout) return std::unexpected(layout.error());

    const double alpha = ctx.analysis.alpha;
    nti_fda::Setting setting;
    // The test's deviation is not entered directly but follows from the ratio: a ratio of 1.5 at
    // σ_WR = 0.10 gives σ_WT = 0.15.
    setting.model = scaled_be::ContrastModel::make(*layout, true, *log_ratio,
                                                   *sd_ratio * *sigma_wr, *sigma_wr, sigma_d);
    const auto q = scaled_be::quantiles(alpha, setting.model.df, setting.model.df_wr);
    const double f = dist::f_quantile(alpha, setting.model.df_wt, setting.model.df_wr);
    // The upper limit of σ_WT/σ_WR is at most the limit exactly when s²_WT/s²_WR is at most limit²
    // × F. Putting the quantile on this side leaves one constant for all draws, 6.25 × F for a
    // limit of 2.5.
    setting.variability_bound = *limit * *limit * f;
    const double theta = nti_fda::theta(*delta, *sigma_w0);
    // This also catches a σ_W0 of zero, where the division gives infinity. Without it the
    // criterion would be evaluated with an infinite limit.
    if (!std::isfinite(theta)) {
        return std::unexpected(inputs::refused(
            "sigma_w0", i18n::render("kernel.pharma-nti-fda.refusal.theta",
                                     "the limit θ = (ln Δ / σ_W0)² overflows: σ_W0 is far too "
                                     "small")));
    }
    setting.criterion = {q.t, q.chi, setting.model.df_wr, theta};
    // A missing simulation is a mistake of the calling code, not of the user's input, so it throws
    // instead of being returned as a refusal. As it is checked last, faulty inputs are still
    // reported when there is no simulation.
    if (ctx.simulation == nullptr)
        throw ProgrammingError("pharma-nti-fda: the power needs the run's simulation");
    // The lambda refers to setting without copying it; setting is complete by now and is only read
    // by the draws.
    const auto outcome = ctx.simulation->run(
        [&setting](sim::Rng& rng) { return setting.passes(setting.model.draw(rng)); });
    if (!outcome) return std::unexpected(outcome.error());
    return outcome->estimate;
}

std::optional<SizeNote> NtiFda::power_ceiling(const PowerContext& ctx,
                                              std::string_view axis) const {
    return scaled_be::power_ceiling(ctx, axis);
}

std::expected<std::optional<double>, ComputeError> NtiFda::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return scaled_be::to_canonical(group, variant, values, cv_id, sd_id);
}

std::optional<std::vector<IdValue>> NtiFda::from_canonical(std::string_view group,
                                                           std::string_view variant,
                                                           const Values& values) const {
    return scaled_be::from_canonical(group, variant, values, cv_id, sd_id);
}

// Nothing is refused here: a row whose inputs are absent or out of range is left out, and the
// others are still returned.
std::vector<DerivedExtra> NtiFda::derived_extras(const Values& values,
                                                 const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows = scaled_be::allocation_rows(full_replicate, sizes);
    const auto sigma_w0 = values.num("sigma_w0");
    const auto delta = values.num("delta_limit");
    const auto sigma_wr = values.num(sd_id);
    // The bounds keep both divisors below, σ_W0 and ln Δ, above zero. The three rows stand or fall
    // together, so all three values must be present.
    if (sigma_w0 && *sigma_w0 > 0 && delta && *delta > 1 && sigma_wr) {
        const double log_delta = std::log(*delta);
        // At σ_WR = σ_W0 this gives Δ itself; at σ_WR = 0.20 with Δ = 1.11111 and σ_W0 = 0.10 it
        // gives about 1.2346. A large σ_WR can overflow the exponential, and then only this row is
        // dropped.
        const double implied = std::exp(log_delta * *sigma_wr / *sigma_w0);
        rows.push_back({"theta",
                        i18n::render("kernel.pharma-nti-fda.derived.theta",
                                     "Scaled limit θ = (ln Δ / σ_W0)²"),
                        nti_fda::theta(*delta, *sigma_w0)});
        if (std::isfinite(implied)) {
            rows.push_back(
                {"implied_limit_upper",
                 i18n::render("kernel.pharma-nti-fda.derived.implied_limit_upper",
                              "Upper limit for the ratio the scaled criterion implies at the "
                              "assumed reference SD, exp(ln Δ × σ_WR/σ_W0), before the 80–125% "
                              "limits apply"),
                 implied});
        }
        // This is the deviation at which the implied limit reaches 1.25: 0.10 × 0.2231 / 0.10536 ≈
        // 0.212. Beyond it the scaled limit is wider than 80–125%.
        rows.push_back({"sd_where_limits_meet",
                        i18n::render("kernel.pharma-nti-fda.derived.sd_where_limits_meet",
                                     "Reference SD (log scale) above which the 80–125% limits "
                                     "are the tighter: σ_W0 × ln 1.25 / ln Δ"),
                        *sigma_w0 * scaled_be::ln_125 / log_delta});
    }
    const auto n = sizes.find(scaled_be::size_axis);
    if (n == sizes.end()) return rows;
    // A fractional size is rounded up to whole subjects. The small slack keeps rounding noise from
    // adding one: 12.0000000001 stays 12, while 12.3 becomes 13.
    const auto layout = scaled_be::Layout::make(full_replicate, std::ceil(n->second - 1e-9));
    if (!layout) return rows;
    // With two sequences, 24 subjects in total leave 24 − 2 = 22 degrees of freedom.
    rows.push_back({"df_each",
                    i18n::render("kernel.pharma-nti-fda.derived.df_each",
                                 "Degrees of freedom of the contrasts and of each within-subject "
                                 "variance (N − 2)"),
                    layout->total - static_cast<double>(layout->count)});
    return rows;
}

std::vector<Reference> NtiFda::references() const {
    return {
        {"fda2026be",
         "US Food and Drug Administration. Statistical Approaches to Establishing "
         "Bioequivalence: Guidance for Industry. Silver Spring (MD): FDA, Center for Drug "
         "Evaluation and Research; May 2026. §II.A.1.b, §III.B and Appendix F."},
        {"fdawarfarin2012",
         "US Food and Drug Administration. Draft Guidance on Warfarin Sodium (tablet/oral). "
         "Recommended Dec 2012. Method for statistical analysis using the reference-scaled "
         "average bioequivalence approach for narrow therapeutic index drugs."},
        {"jiang2015",
         "Jiang W, Makhlouf F, Schuirmann DJ, Vodir X, Zheng N, Conner D, Yu LX, Lionberger R. "
         "A bioequivalence approach for generic narrow therapeutic index drugs: evaluation of "
         "the reference-scaled approach and variability comparison criterion. AAPS J. "
         "2015;17(4):891-901."},
        scaled_be::howe1974_reference(),
    };
}

}  // namespace sorvelt::pharma
