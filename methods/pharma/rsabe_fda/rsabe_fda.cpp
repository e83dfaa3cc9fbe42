/*
 * Estimates by simulation the power of a replicate crossover under reference scaling with a
 * switch, and supplies the method's metadata, conversions and derived rows. The power path reads
 * and checks the inputs, turns design and size into a layout, builds a contrast model on it and
 * stores model, switch and criterion in one Setting. The simulation then draws studies from the
 * model and asks the Setting whether each passes; the share that pass is the power. The derived
 * rows repeat the layout and limit calculations without simulating, and the conversions go to
 * shared helpers with this method's two spread ids.
 */
#include "methods/pharma/rsabe_fda/rsabe_fda.hpp"

#include <cmath>

#include "core/base/programming_error.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/pharma/scaled_be_schema.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma {
namespace {

// These ids must match the ones the schema passes to its spread parameters as literals. If they
// differed, the power would report a missing reference SD.
constexpr std::string_view cv_id = "cv_reference";
constexpr std::string_view sd_id = "sd_within_reference";

// The returned view points into the map or at a literal, so it must not outlive the choices. The
// fallback has to stay the same as in derived_extras and in the sentence.
std::string_view design_of(const IdMap<std::string>& choices) {
    const auto found = choices.find("design");
    return found == choices.end() ? std::string_view("trtr_rtrt")
                                  : std::string_view(found->second);
}

}  // namespace

namespace rsabe_fda {

// The branch depends on the SD estimated in the simulated study, not on the assumed one. At a
// switch of 0.294, a drawn variance of 0.09 gives 0.3 and is scaled, while 0.08 gives 0.283 and is
// not. A design near the switch therefore mixes both rules across its replicates.
bool Setting::passes(const scaled_be::Draw& draw) const {
    if (std::sqrt(draw.s2_wr) >= sd_switch) {
        // The negated comparison also fails a NaN estimate, which a plain test for being greater
        // than the limit would let through.
        if (!(std::fabs(draw.estimate) <= scaled_be::ln_125)) return false;
        return criterion.howe_bound(draw) <= 0;
    }
    // The limits are symmetric on the log scale, so this one comparison covers both one-sided
    // tests. With an estimate of 0.05 and t·se of 0.15 the sum 0.20 is within ln 1.25 = 0.223 and
    // passes; an estimate of 0.10 gives 0.25 and fails.
    return std::fabs(draw.estimate) + criterion.t * draw.se <= scaled_be::ln_125;
}

// For 0.25 this gives (0.2231/0.25)² = 0.797. A zero or tiny σ_W0 gives infinity, so callers have
// to guard for it themselves.
double theta(double sigma_w0) {
    const double root = scaled_be::ln_125 / sigma_w0;
    return root * root;
}

}  // namespace rsabe_fda

std::string_view RsabeFda::id() const {
    return "pharma-rsabe-fda";
}

MethodMeta RsabeFda::metadata() const {
    return MethodMeta{
        "pharma-rsabe-fda",
        "M18",
        "Reference-scaled average bioequivalence — FDA, highly variable drugs",
        "Sizes a replicate crossover to show bioequivalence of a highly variable drug under the "
        "FDA's mixed scaling: below a reference within-subject SD of 0.294 the two one-sided "
        "tests within 80–125%, above it Howe's 95% upper bound of the reference-scaled "
        "criterion with the point estimate within 0.80–1.25. The power is simulated, in the "
        "four-period full replicate, the three-period partial replicate or TRT | RTR.",
        {"reference-scaled average bioequivalence", "RSABE", "scaled average bioequivalence",
         "SABE", "highly variable drug", "HVD", "bioequivalence", "replicate design",
         "partial replicate", "TRR RTR RRT", "TRTR RTRT", "Howe", "FDA"},
        {"pharma", "bioequivalence", "crossover", "replicated", "simulation", "log-scale"},
        Maturity::validated,
    };
}

std::span<const std::string_view> RsabeFda::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The power is an estimate with sampling noise, so the search for a size cannot treat it as an
// exact curve.
SizeSearch RsabeFda::size_search(const IdMap<std::string>&) const {
    return SizeSearch::monte_carlo;
}

std::string_view RsabeFda::effect_param() const {
    return "log_ratio";
}

// Zero on the log scale is a true ratio of 1.
std::optional<EffectNull> RsabeFda::effect_null() const {
    return 0.0;
}

// The order of the reads fixes which refusal a user sees when several inputs are bad: design,
// σ_W0, log ratio, reference SD, switch, size, and then whatever the layout refuses.
std::expected<double, ComputeError> RsabeFda::power(const PowerContext& ctx) const {
    const std::string_view design = design_of(ctx.choices);
    if (const auto known = scaled_be::design_id(design); !known)
        return std::unexpected(known.error());
    const auto sigma_w0 = inputs::required(ctx.nums, "sigma_w0");
    if (!sigma_w0) return std::unexpected(sigma_w0.error());
    const auto delta = inputs::required(ctx.nums, "log_ratio");
    if (!delta) return std::unexpected(delta.error());
    const auto sigma_wr = inputs::required(ctx.nums, sd_id);
    if (!sigma_wr) return std::unexpected(sigma_wr.error());
    // The test's SD is not an input but a multiple of the reference's: a ratio of 1.2 at 0.4 gives
    // 0.48. A missing ratio means equal SDs and a missing interaction means none, in line with the
    // sentence's fallbacks.
    const double sigma_wt = reads::num_or(ctx.nums, "sd_ratio", 1.0) * *sigma_wr;
    const double sigma_d = reads::num_or(ctx.nums, "sd_interaction", 0.0);
    const auto sd_switch = inputs::required(ctx.nums, "sd_switch");
    if (!sd_switch) return std::unexpected(sd_switch.error());
    const auto n = inputs::required(ctx.sizes, scaled_be::size_axis);
    if (!n) return std::unexpected(n.error());
    const auto layout = scaled_be::Layout::make(design, *n);
    if (!layout) return std::unexpected(layout.error());

    rsabe_fda::Setting setting;
    setting.model =
        scaled_be::ContrastModel::make(*layout, false, *delta, sigma_wt, *sigma_wr, sigma_d);
    setting.sd_switch = *sd_switch;
    // The quantiles need the model's degrees of freedom, so the model has to be built first.
    const auto q = scaled_be::quantiles(ctx.analysis.alpha, setting.model.df, setting.model.df_wr);
    const double theta = rsabe_fda::theta(*sigma_w0);
    // A positive σ_W0 can still be too small: 1e-160 gives a root near 2e159, whose square exceeds
    // the range of a double. An infinite θ would make the criterion meaningless, so it is refused
    // here, before any study is simulated.
    if (!std::isfinite(theta)) {
        return std::unexpected(inputs::refused(
            "sigma_w0", i18n::render("kernel.pharma-rsabe-fda.refusal.theta",
                                     "the limit θ = (ln 1.25 / σ_W0)² overflows: σ_W0 is far too "
                                     "small")));
    }
    setting.criterion = {q.t, q.chi, setting.model.df_wr, theta};
    // A missing simulation is a mistake of the calling code and not of the user, so it throws
    // instead of returning a refusal. Coming after the input checks, it does not hide a bad input.
    if (ctx.simulation == nullptr)
        throw ProgrammingError("pharma-rsabe-fda: the power needs the run's simulation");
    // The lambda refers to the local setting, which stays alive and unchanged until the run
    // returns. Each call draws one study and reports only whether it passes.
    const auto outcome = ctx.simulation->run(
        [&setting](sim::Rng& rng) { return setting.passes(setting.model.draw(rng)); });
    if (!outcome) return std::unexpected(outcome.error());
    return outcome->estimate;
}

std::optional<SizeNote> RsabeFda::power_ceiling(const PowerContext& ctx,
                                                std::string_view axis) const {
    return scaled_be::power_ceiling(ctx, axis);
}

std::expected<std::optional<double>, ComputeError> RsabeFda::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return scaled_be::to_canonical(group, variant, values, cv_id, sd_id);
}

std::optional<std::vector<IdValue>> RsabeFda::from_canonical(std::string_view group,
                                                             std::string_view variant,
                                                             const Values& values) const {
    return scaled_be::from_canonical(group, variant, values, cv_id, sd_id);
}

// Unlike power, this refuses nothing: a row whose inputs are missing or unusable is left out and
// the others are still returned.
std::vector<DerivedExtra> RsabeFda::derived_extras(const Values& values,
                                                   const IdMap<double>& sizes) const {
    const std::string_view design = values.choice("design", "trtr_rtrt");
    std::vector<DerivedExtra> rows = scaled_be::allocation_rows(design, sizes);
    const auto sigma_w0 = values.num("sigma_w0");
    // The guard keeps zero, negative and NaN values out of the division in θ.
    if (sigma_w0 && *sigma_w0 > 0) {
        rows.push_back({"theta",
                        i18n::render("kernel.pharma-rsabe-fda.derived.theta",
                                     "Scaled limit θ = (ln 1.25 / σ_W0)²"),
                        rsabe_fda::theta(*sigma_w0)});
        const auto sigma_wr = values.num(sd_id);
        const auto sd_switch = values.num("sd_switch");
        if (sigma_wr && sd_switch) {
            // The assumed SD stands in for the estimated one here. At 0.4 with σ_W0 0.25 the limit
            // is exp(0.2231 × 1.6) = 1.43. It jumps at the switch, from 1.25 just below 0.294 to
            // about 1.30 at it.
            const double upper = *sigma_wr >= *sd_switch
                                     ? std::exp(scaled_be::ln_125 * *sigma_wr / *sigma_w0)
                                     : 1.25;
            // A very small σ_W0 overflows the exponential, and the row is then dropped.
            if (std::isfinite(upper)) {
                rows.push_back(
                    {"implied_limit_upper",
                     i18n::render("kernel.pharma-rsabe-fda.derived.implied_limit_upper",
                                  "Upper limit for the ratio the criterion implies at the assumed "
                                  "reference SD (exp(ln 1.25 × σ_WR/σ_W0) when scaled; the lower "
                                  "is its reciprocal)"),
                     upper});
            }
        }
    }
    const auto n = sizes.find(scaled_be::size_axis);
    if (n == sizes.end()) return rows;
    // A fractional size is rounded up to whole subjects, 35.2 to 36. Taking off 1e-9 first keeps
    // rounding noise, such as 36.0000000001, from adding a subject.
    const auto layout = scaled_be::Layout::make(design, std::ceil(n->second - 1e-9));
    if (!layout) return rows;
    // Only the two degrees of freedom are read from this model, so the difference and the SDs are
    // mere fillers. With 36 subjects in two sequences the contrasts have 36 − 2 = 34.
    const auto model = scaled_be::ContrastModel::make(*layout, false, 0, 1, 1, 0);
    rows.push_back({"df_contrasts",
                    i18n::render("kernel.pharma-rsabe-fda.derived.df_contrasts",
                                 "Degrees of freedom of the subject contrasts (N − sequences)"),
                    model.df});
    rows.push_back({"df_reference",
                    i18n::render("kernel.pharma-rsabe-fda.derived.df_reference",
                                 "Degrees of freedom of the reference's within-subject variance"),
                    model.df_wr});
    return rows;
}

std::vector<Reference> RsabeFda::references() const {
    return {
        {"fda2026be",
         "US Food and Drug Administration. Statistical Approaches to Establishing "
         "Bioequivalence: Guidance for Industry. Silver Spring (MD): FDA, Center for Drug "
         "Evaluation and Research; May 2026. §II.A.1.b, §III.C and Appendix G."},
        {"fdaprogesterone2011",
         "US Food and Drug Administration. Draft Guidance on Progesterone (capsule/oral). "
         "Recommended Apr 2010; revised Feb 2011. Method for statistical analysis using the "
         "reference-scaled average bioequivalence approach."},
        scaled_be::tothfalusi2012_reference(),
        scaled_be::howe1974_reference(),
        scaled_be::davit2012_reference(),
        scaled_be::schuetz2022_reference(),
    };
}

}  // namespace sorvelt::pharma
