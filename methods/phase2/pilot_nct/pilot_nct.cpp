/*
 * Computes the power of a two-arm main trial whose standard deviation comes from a pilot, and the
 * derived rows that put its size in context. One free function holds the power formula: the
 * method's power() reaches it once pilot::read has accepted the request, and the search for the
 * optimal pilot reaches it through a lambda that varies the pilot's degrees of freedom. The
 * derived rows take their inputs through a separate check and come out empty when it fails.
 * Conversion between parameter spellings is handed straight to the pilot module.
 */
#include "methods/phase2/pilot_nct/pilot_nct.hpp"

#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/phase2/pilot.hpp"

namespace sorvelt::phase2 {

namespace pilot_nct {

// Two degrees of freedom play different parts: pilot_df shapes the distribution, while nu belongs
// to the main trial and only sets the critical point, which serves as the non-centrality. Nothing
// is checked here; on the request path pilot::read has already ensured that nu is at least 1. n
// may be fractional and r·n is not rounded, so a continuous search sees no steps.
double power(double difference, double sd, double pilot_df, double allocation_ratio, double n,
             double alpha) {
    const double nu = (allocation_ratio + 1) * n - 2;
    // With sd = 1, r = 1 and n = 50 this is √(1/50 + 1/50) = 0.2, so a difference of 0.5, or of
    // −0.5, is evaluated at 2.5 with nu = 98.
    const double se = sd * std::sqrt(1 / (allocation_ratio * n) + 1 / n);
    const double critical = dist::t_upper_quantile(alpha / 2, nu);
    return dist::nct_cdf(std::fabs(difference) / se, pilot_df, critical);
}

}  // namespace pilot_nct

namespace {

// At namespace scope because admitted_modifiers() returns a span over it; a local array would
// leave that span dangling.
constexpr std::array<std::string_view, 3> admitted = {"allocation", "nonadherence", "dropout"};

// Whitehead's two-arm pilot total by |δ| at 90% or 80% power; none at any
// other target.
std::optional<double> stepped_rule_total(double delta, double power_target) {
    // Compared within 1e-9 because a target that went through arithmetic may miss the literal by a
    // rounding error. A target of 0.85 matches neither and gets no row.
    const bool ninety = std::fabs(power_target - 0.9) <= 1e-9;
    const bool eighty = std::fabs(power_target - 0.8) <= 1e-9;
    if (!ninety && !eighty) return std::nullopt;
    const double a = std::fabs(delta);
    // The upper bounds are exclusive: |δ| = 0.3 at 90% gives 30, not 50. The cut points must stay
    // equal to those of pilot::band, which words the label shown beside this number.
    if (a < 0.1) return ninety ? 150 : 100;
    if (a < 0.3) return ninety ? 50 : 40;
    if (a < 0.7) return ninety ? 30 : 20;
    return 20;
}

}  // namespace

// The same text is repeated in metadata() and inside the rendering keys, so a change here has to
// be made there too.
std::string_view PilotMainTrialNct::id() const {
    return "pilot-main-trial-nct";
}

MethodMeta PilotMainTrialNct::metadata() const {
    return MethodMeta{
        "pilot-main-trial-nct",
        "M17",
        "Main trial from a pilot SD, allowing for its imprecision (non-central t)",
        "Sizes a two-arm main trial on a standard deviation estimated in a pilot, allowing for "
        "the few degrees of freedom the estimate rests on by Vezazez and Owen's non-central t: "
        "the main trial reaches the target power on average over the pilots that could have "
        "been run. Reports the inflation over a known SD, the pilot size that minimises the "
        "pilot and main trial together, and Whitehead's stepped rule of thumb.",
        {"pilot study", "feasibility study", "pilot sample size", "how big should a pilot be",
         "imprecise standard deviation", "Vezazez", "Whitehead", "rule of thumb", "12 per group",
         "main trial"},
        {"pilot", "feasibility", "means", "parallel", "continuous"},
        Maturity::validated,
    };
}

std::span<const std::string_view> PilotMainTrialNct::admitted_modifiers() const {
    return admitted;
}

std::string_view PilotMainTrialNct::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> PilotMainTrialNct::power(const PowerContext& ctx) const {
    const auto in = pilot::read(ctx);
    if (!in) return std::unexpected(in.error());
    return pilot_nct::power(in->difference, in->pilot_sd, in->pilot_df, in->allocation_ratio,
                            in->participants_per_arm, ctx.analysis.alpha);
}

std::expected<std::optional<double>, ComputeError> PilotMainTrialNct::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return pilot::to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> PilotMainTrialNct::from_canonical(std::string_view group,
                                                                      std::string_view variant,
                                                                      const Values& values) const {
    return pilot::from_canonical(group, variant, values);
}

std::vector<DerivedExtra> PilotMainTrialNct::derived_extras(const Values& values,
                                                            const IdMap<double>&) const {
    const auto in = pilot::derived_inputs(values);
    if (!in) return {};
    const double d = in->difference;
    const double s = in->pilot_sd;
    const double r = in->allocation_ratio;
    const double z_a = dist::norm_upper_quantile(in->alpha / 2);
    const double z_b = dist::norm_quantile(in->power_target);
    const double known = (z_a + z_b) * (z_a + z_b);
    // The non-centrality is the normal point z_a, not the t point power() uses, so this describes
    // a large main trial. There the size is proportional to q², against (z_a + z_b)² for a known
    // SD, hence the ratio below. As pilot_df grows, q tends to z_a + z_b and the factor to 1.
    const double q = dist::nct_quantile(in->power_target, in->pilot_df, z_a);

    std::vector<DerivedExtra> rows;
    const auto add = [&rows](std::string id, std::string label, double value) {
        // A value that overflowed or is not a number drops its own row and leaves the others in
        // place. For example, a difference of 1e-200 squares to zero and makes the known-SD size
        // infinite.
        if (std::isfinite(value)) rows.push_back({std::move(id), std::move(label), value});
    };
    add("inflation_factor",
        i18n::render("kernel.pilot-main-trial-nct.derived.inflation_factor",
                     "Inflation of the known-SD size for the pilot's degrees of freedom (Vezazez "
                     "& Owen)"),
        q * q / known);
    // Left unrounded. With d = 0.5, s = 1, r = 1, a level of 0.05 and 80% power, known is about
    // 7.849 and the row about 62.8.
    add("known_sd_size_per_arm",
        i18n::render("kernel.pilot-main-trial-nct.derived.known_sd_size_per_arm",
                     "Main-trial size per arm if the pilot's SD were the true SD (normal "
                     "formula)"),
        (1 / r + 1) * known * s * s / (d * d));

    // The lambda's own pilot_df replaces the one read from the values, so these rows do not depend
    // on the pilot actually run. Its captures are by reference, which holds only while the search
    // runs inside this call.
    const double alpha = in->alpha;
    pilot::append_optimal_rows(
        rows,
        [&](double pilot_df, double n) { return pilot_nct::power(d, s, pilot_df, r, n, alpha); },
        in->power_target, r);

    const double delta = d / s;
    if (const auto stepped = stepped_rule_total(delta, in->power_target)) {
        add("stepped_rule_pilot_total",
            i18n::render("kernel.pilot-main-trial-nct.derived.stepped_rule_pilot_total",
                         "Whitehead's stepped rule of thumb for a {band} effect: two-arm pilot "
                         "total",
                         {{"band", i18n::Arg::from(pilot::band(delta))}}),
            *stepped);
    }
    return rows;
}

std::vector<Reference> PilotMainTrialNct::references() const {
    std::vector<Reference> refs = {
        {"vezazez2006",
         "Vezazez SA, Owen RJ. Sample size calculations for clinical studies allowing for "
         "uncertainty about the variance. Pharm Stat. 2006;5(1):29-37."},
    };
    // shared_references() returns a fresh vector by value, so its entries can be moved from.
    // Appending them here keeps the method's own reference first.
    for (Reference& shared : pilot::shared_references())
        refs.push_back(std::move(shared));
    return refs;
}

}  // namespace sorvelt::phase2
