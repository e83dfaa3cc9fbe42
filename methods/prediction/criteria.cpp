/*
 * Finds how many participants a prediction model needs by measuring each criterion's quantity
 * against its allowance. A ratio at or below the index target means the criterion is met; the size
 * search inverts that ratio, and the index is the worst ratio over the list. Shrinkage and
 * optimism both rest on one numerical solve for the expected shrinkage factor. The sizes become
 * rows whose ids start with "n_", and the binding criterion is later found from that prefix, so
 * the two must agree. The other helpers check the inputs and word the refusals for targets other
 * than precision.
 */
#include "methods/prediction/criteria.hpp"

#include <algorithm>
#include <cmath>
#include <compare>
#include <limits>

#include "core/i18n/render.hpp"

namespace sorvelt::prediction {
namespace {

// Returned by the size search when even the largest size tried misses the target.
constexpr double infinity = std::numeric_limits<double>::infinity();

// The largest size a criterion's own search tries, the engine's ceiling.
constexpr double max_size = 1e9;

// Above every index target, so that an undefined criterion is never met.
double placeholder(double t) {
    // A target of 0.5 gives 10 and a target of 3 gives 30, so the result exceeds any finite
    // target.
    return 10 * std::max(1.0, t);
}

}  // namespace

// Below the minimum size the shortfall is added to the placeholder, so the ratio falls as n
// approaches the minimum yet stays above the target: with a minimum of 50, n = 48 and t = 1 it is
// 12. A minimum that is not a number fails the comparison and sets no floor.
double Criterion::ratio_at(double n, double t) const {
    if (n < min_size) return (min_size - n) + placeholder(t);
    const double v = quantity(n);
    if (!std::isfinite(v)) return placeholder(t);
    return v / allowance;
}

// Assumes the ratio falls as the size grows. Doubling brackets the crossing, bisection narrows it,
// and the result is rounded up to whole participants.
double Criterion::size_at(double t) const {
    const double c = std::isnan(min_size) ? 1.0 : std::max(min_size, 1.0);
    // Each ratio is evaluated once: a quantity may cost two quantile laws.
    double r = ratio_at(c, t);
    // Taking off 1e-9 before rounding up keeps floating-point noise from adding a participant:
    // 120.0000000001 gives 120, while 120.5 still gives 121.
    if (t >= r) return std::ceil(c - 1e-9);
    double lo = c;
    double hi = c;
    // A ratio that is not a number never compares above t: it counts as met.
    // The ceiling itself is the last size tried: a root between the last
    // doubling and it (5.7e8 participants, doubled from 1 up to 5.4e8) is
    // inside the range searched.
    while (r > t) {
        if (hi >= max_size) return infinity;
        // The size that just failed becomes the lower end. With a crossing at 300 and a start at
        // 1, the loop ends with lo = 256 and hi = 512.
        lo = hi;
        hi = std::min(2 * hi, max_size);
        r = ratio_at(hi, t);
    }
    // A fixed count replaces a tolerance: 80 halvings shrink even the widest bracket to the
    // resolution of a double. The upper end is the one returned because it is the side that met
    // the target.
    for (int step = 0; step < 80; ++step) {
        const double mid = (lo + hi) * 0.5;
        if (ratio_at(mid, t) > t)
            lo = mid;
        else
            hi = mid;
    }
    return std::ceil(hi - 1e-9);
}

// Converts the quantity back to the scale the user entered, so a shrinkage shortfall of 0.1 reads
// as a factor of 0.9. Without a converter the quantity is returned as it is.
double Criterion::in_param_terms(double n) const {
    const double q = quantity(n);
    return as_param ? as_param(q) : q;
}

// Ratios of 0.8 and 1.2 give 1.2. Ratios that are not numbers are skipped, and an empty list gives
// 0.
double criteria::index(const Criteria& list, double n, double t) {
    double worst = 0;
    for (const Criterion& c : list) {
        const double r = c.ratio_at(n, t);
        if (!std::isnan(r)) worst = std::max(worst, r);
    }
    return worst;
}

// Solves s − 1 = p / (n·ln(1 − r2/s)) for s between r2 and 1. The left side rises with s and the
// right side falls, so they cross at most once. With p = 20 and r2 = 0.2, s = 0.9 corresponds to n
// of about 795.8.
double criteria::expected_shrinkage(double n, double p, double r2) {
    const auto g = [&](double s) { return p / (n * std::log(1 - r2 / s)); };
    double hi = 0.999999999999999;
    // hi − 1 in floating point: the root is at hi or above.
    if (g(hi) >= -9.992007221626409e-16) return hi;
    // Starts just above r2, since at or below it the logarithm has no finite value. When n is too
    // small for a crossing, every step lowers hi and the result settles here.
    double lo = 1.000000000001 * r2 + 1e-300;
    for (int step = 0; step < 60; ++step) {
        const double mid = (lo + hi) * 0.5;
        if ((mid - 1) < g(mid))
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) * 0.5;
}

// Both quantities are shortfalls, where smaller is better, as the ratio requires. The lambdas
// capture by value because they outlive this call inside the returned list.
Criteria criteria::shrinkage_and_optimism(double p, double r2, double max_r2, double S,
                                          double delta) {
    Criteria list;
    // A target S of 0.9 becomes an allowance of 0.1 on 1 − s; the last lambda turns the shortfall
    // back into a factor.
    list.push_back(
        {"shrinkage",
         i18n::render("methods.prediction.shrinkage-and-optimism.derived.shrinkage_at_size",
                      "Expected shrinkage factor at this size (Van Houwelingen & Le Cessie)"),
         i18n::render("methods.prediction.shrinkage-and-optimism.derived.n_shrinkage",
                      "Participants for a shrinkage factor of {shrinkage}",
                      {{"shrinkage", i18n::Arg::num(S)}}),
         [p, r2](double n) { return 1 - expected_shrinkage(n, p, r2); }, 1 - S, 1,
         "shrinkage_target", [](double q) { return 1 - q; }});
    list.push_back(
        {"optimism",
         i18n::render("methods.prediction.shrinkage-and-optimism.derived.optimism_at_size",
                      "Optimism in the apparent Nagelkerke R² at this size"),
         i18n::render("methods.prediction.shrinkage-and-optimism.derived.n_optimism",
                      "Participants for an optimism in Nagelkerke's R² of {optimism}",
                      {{"optimism", i18n::Arg::num(delta)}}),
         [p, r2, max_r2](double n) {
             // With r2 = 0.2, max_r2 = 0.5 and s = 0.9 the optimism is 0.02 / 0.45, about 0.044,
             // which meets an allowance of 0.05.
             const double s = expected_shrinkage(n, p, r2);
             return r2 * (1 - s) / (s * max_r2);
         },
         delta, 1, "optimism_target"});
    return list;
}

std::vector<DerivedExtra> criteria::rows(const Criteria& list, bool at_size, double n, double t) {
    const bool unscaled = std::abs(t - 1) < 1e-12;
    std::vector<DerivedExtra> out;
    for (const Criterion& c : list) {
        std::string label = unscaled ? c.size_label
                                     : i18n::render("methods.prediction.rows.derived.scaled",
                                                    "{label}, scaled by the index target {target}",
                                                    {{"label", i18n::Arg::from(c.size_label)},
                                                     {"target", i18n::Arg::num(t)}});
        // This size may be infinite when the search finds none.
        out.push_back({"n_" + std::string(c.id), std::move(label), c.size_at(t)});
        if (at_size && n >= c.min_size) {
            const double v = c.quantity(n);
            // Shrinkage is shown as the factor itself, so its stored shortfall is flipped back
            // here.
            out.push_back(
                {std::string(c.id) + "_at_size", c.at_size_label, c.id == "shrinkage" ? 1 - v : v});
        }
    }
    return out;
}

std::expected<double, ComputeError> criteria::size_of(const IdMap<double>& sizes,
                                                      std::string_view axis) {
    const auto it = sizes.find(axis);
    if (it == sizes.end())
        return std::unexpected(ComputeError::missing_parameter(std::string(axis)));
    const double n = it->second;
    // Infinity and not-a-number both pass this comparison, which is why the finite check below is
    // still needed.
    if (n < 1) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(axis), i18n::render("methods.prediction.size-of.refusal",
                                            "at least one participant is required")));
    }
    // Not a number or infinite: no criterion is evaluated there.
    if (!std::isfinite(n)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(axis), i18n::render("methods.prediction.size-of.refusal.finite",
                                            "the number of participants must be a finite number")));
    }
    return n;
}

double criteria::index_target(const IdMap<double>& nums) {
    const auto it = nums.find("half_width_target");
    // Written as a negated "greater than" so that a value that is not a number also falls back to
    // 1, along with zero, negative, infinite and absent ones.
    if (it == nums.end() || !(it->second > 0) || !std::isfinite(it->second)) return 1;
    return it->second;
}

// Hands back the raw entry without the range checks of size_of; only absence is signalled.
std::optional<double> criteria::size_given(const IdMap<double>& sizes) {
    const auto it = sizes.find(size_axis);
    if (it == sizes.end()) return std::nullopt;
    return it->second;
}

std::vector<TargetAvailability> criteria::targets(std::string_view what) {
    const std::string no_test =
        "A " + std::string(what) +
        " has no null hypothesis to reject: Riley's criteria are precisions and shrinkages that "
        "fall with the sample size, and the Precision target is where they live.";
    return {
        {InferenceTarget::precision, true, std::nullopt},
        {InferenceTarget::sample_size, false, no_test},
        {InferenceTarget::power, false, no_test},
        {InferenceTarget::detectable_effect, false, no_test},
        {InferenceTarget::assurance, false,
         "Assurance is not offered for these designs: Riley's criteria are met or missed at a "
         "size, with no power to average over a prior, and the assurance modifier "
         "is not admitted on this method."},
        {InferenceTarget::duration, false,
         "A development or validation sample is counted in participants; there is no calendar "
         "axis to solve."},
    };
}

ComputeError criteria::no_power(std::string_view method_id, std::string_view what) {
    return ComputeError::unsupported_target(
        std::string(method_id), "power",
        i18n::render("methods.prediction.no-power.refusal",
                     "a {what} has no null hypothesis to reject; size it to its criteria with the "
                     "Precision target",
                     {{"what", i18n::Arg::from(what)}}));
}

ParamSpec criteria::index_target_spec() {
    // The id is the key index_target looks up, and the default equals its fallback of 1, so these
    // have to change together.
    ParamSpec spec =
        ParamSpec::real("half_width_target", "Criteria index target",
                        "The design is sized so that every criterion's shortfall is within this "
                        "multiple of its allowance: 1 meets Riley's recommendations exactly, 0.5 "
                        "halves every allowance, 2 doubles them. The index reported is the worst "
                        "criterion's shortfall over its allowance at the size found.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(1.0));
    spec.advanced = true;
    return spec;
}

// The criterion needing the most participants binds: 796 for n_shrinkage against 700 for
// n_optimism returns "n_shrinkage". The view is empty when no row qualifies; otherwise it points
// into the reported rows and must not outlive them.
std::string_view criteria::binding_row(const Reported& reported) {
    const AssumptionRow* best = nullptr;
    for (const AssumptionRow& row : reported.rows) {
        if (!row.param_id.starts_with("n_") || row.param_id.size() < 2 || !row.value) continue;
        // The total order of doubles: +∞ is largest; on a tie the later row wins.
        if (best == nullptr || std::strong_order(*row.value, *best->value) >= 0) best = &row;
    }
    return best == nullptr ? std::string_view{} : std::string_view(best->param_id);
}

}  // namespace sorvelt::prediction
