/*
 * Turns a per-visit spread, an autocorrelation and a number of visits into the standard error of a
 * difference of mean averages, and from that into power. The variance factor m carries the whole
 * effect of the autocorrelation; the helpers above it choose a sum or a closed form so that m
 * keeps its precision. Power reads the canonical inputs only, a difference and an SD, so other
 * spellings must first pass through to_canonical; from_canonical goes the other way. The derived
 * rows reuse the same factor, which keeps them in step with the power.
 */
#include "methods/means/qol_time_series/qol_time_series.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/base/saturate.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/mean_difference.hpp"
#include "methods/means/two_sample_parallel.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means::qol_time_series {
namespace {

// Past this many terms the closed form replaces the sum.
constexpr std::uint32_t longest_sum = 1024;

// Σ_{k≥2} x^k/k! and Σ_{k≥2} x^k/k for |x| < 1, summed until the terms are
// lost against the sum.
double exp_tail(double x) {
    // Starts at the k = 2 term, and each pass adds a term before forming the next one. The caller
    // passes a negative x, so the terms alternate in sign and the stopping test needs fabs. At x =
    // 0 the first test is already false and the result is 0. For x = −0.5 the terms 0.125 −
    // 0.02083 + 0.0026 … approach 0.10653.
    double term = x * x / 2;
    double sum = 0;
    for (int k = 3; std::fabs(term) > 1e-17 * std::fabs(sum); ++k) {
        sum += term;
        term *= x / k;
    }
    return sum;
}
// Needs x ≥ 0, because the stopping test compares the terms with their sign. Its caller passes a =
// 1 − ψ, and only when y < 1, which forces a below 1/h; the series then ends after a few terms.
double log_tail(double x) {
    double power = x * x;
    double sum = 0;
    for (int k = 2; power / k > 1e-17 * sum; ++k) {
        sum += power / k;
        power *= x;
    }
    return sum;
}

// ψ^h for |ψ| < 1 and whole h.
double power_of(double psi, double h) {
    // The sign is put back from the parity of h: (−0.5)³ gives −0.125 and (−0.5)⁴ gives 0.0625.
    const double magnitude = std::pow(std::fabs(psi), h);
    return psi < 0 && std::fmod(h, 2) == 1 ? -magnitude : magnitude;
}

// m at T = h for ψ < 0, as [h(1 − ψ)(1 + ψ) − 2ψ(1 − ψ^h)] / (h(1 − ψ)²):
// both terms of the bracket are positive, so nothing cancels even where m
// is small (ψ near −1), as it would in 1 + 2Σ.
double factor_negative(double h, double psi) {
    const double a = 1 - psi;
    // For h = 2 and ψ = −0.5 this is (1.5 + 0.75) / 4.5 = 0.5, the same as 1 + 2·(1/2)·(−0.5).
    return (h * a * (1 + psi) - 2 * psi * (1 - power_of(psi, h))) / (h * a * a);
}

// m at T = h for ψ > 0 with many terms: 1 + 2ψ(h·a − (1 − ψ^h))/(h·a²),
// a = 1 − ψ. For ψ near 1 with h·a small that bracket cancels; it is then
// written as the tails of exp and log1p, which do not:
// h·a − (1 − ψ^h) = e(−y) − h·l(a), y = −h·log1p(−a), e(x) = Σ_{k≥2} x^k/k!,
// l(a) = Σ_{k≥2} a^k/k.
double factor_positive_closed(double h, double psi) {
    const double a = 1 - psi;
    const double y = -h * std::log1p(-a);
    // Here expm1(−y) is ψ^h − 1. Below y = 1 the second tail is only about 1/h of the first, and h
    // exceeds 1000 on this path, so the subtraction loses almost nothing.
    const double bracket = y < 1 ? exp_tail(-y) - h * log_tail(a) : h * a + std::expm1(-y);
    return 1 + 2 * psi * bracket / (h * a * a);
}

// m at T = h.
double factor_whole(double h, double psi) {
    if (psi < 0) return factor_negative(h, psi);
    // The caller guarantees h ≥ 2, so the subtraction cannot wrap below zero, and its clamp keeps
    // h within 32 bits.
    const auto terms = saturate_cast<std::uint32_t>(h) - 1;
    double sum = 0;
    double power = 1;
    // For h = 4 and ψ = 0.5 the terms are 0.375, 0.125 and 0.03125, giving m = 2.0625. With ψ = 0
    // the first power is 0 and the early return gives exactly 1.
    for (std::uint32_t t = 1; t <= std::min(terms, longest_sum); ++t) {
        power *= psi;
        // Every later term is smaller still: the sum is complete.
        if (power < 0x1p-60) return 1 + 2 * sum;
        sum += (h - t) / h * power;
    }
    // A sum cut off at longest_sum is incomplete and is dropped for the closed form. That happens
    // only for ψ above about 0.96, since a smaller ψ has left through the early return by then.
    if (terms <= longest_sum) return 1 + 2 * sum;
    return factor_positive_closed(h, psi);
}

}  // namespace

double variance_factor(double visits, double psi) {
    // A NaN passes through round and clamp unchanged, fails the next test and yields 1, so callers
    // must check the number of visits themselves.
    const double h = std::clamp(std::round(visits), 0.0, 4294967295.0);
    if (!(h >= 2)) return 1;
    const double m = factor_whole(h, psi);
    if (visits == h) return m;
    // T beyond the clamp keeps h − 1 terms with the weights (T − t)/T:
    // (1 − h/T) + (h/T)·m_h + 2(T − h)(ψ − ψ^h)/((1 − ψ)T).
    const double share = h / visits;
    // A fractional T also lands here. For T = 4.4 and ψ = 0.5, h is 4 and the parts 0.0909 + 1.875
    // + 0.1591 give 2.125, as the direct sum with weights (T − t)/T does. When T was rounded up,
    // share exceeds 1 and the identity still holds.
    return (1 - share) + share * m + 2 * (1 - share) * (psi - power_of(psi, h)) / (1 - psi);
}

double se(double gamma, double visits, double psi, double n, double r) {
    // With γ = 0.5, T = 4, ψ = 0.5, n = 87 and r = 1 this is √(2.0625/348) ≈ 0.0770.
    return std::sqrt((1 + 1 / r) * gamma * variance_factor(visits, psi) / (visits * n));
}

}  // namespace sorvelt::means::qol_time_series

namespace sorvelt::means {
namespace {

using qol_time_series::arms;
using qol_time_series::size_axis;

// √γ in the spelling chosen for the group "sd_visit".
std::optional<double> visit_sd(const Values& values) {
    // The spelling comes from the selection stored in values, and a missing number for the chosen
    // spelling gives nullopt; the other spelling is not tried.
    if (values.variant("sd_visit", "sd") == "variance") {
        const auto variance = values.num("variance_visit");
        if (!variance) return std::nullopt;
        return std::sqrt(*variance);
    }
    return values.num("sd_visit");
}

}  // namespace

// The same id is repeated in metadata() and inside the i18n keys of this file, so a rename has to
// reach all of them.
std::string_view QolTimeSeries::id() const {
    return "means-qol-time-series";
}

MethodMeta QolTimeSeries::metadata() const {
    return MethodMeta{
        "means-qol-time-series",
        "M1",
        "Quality-of-life scale averaged over visits (AR(1) time series)",
        "Compares two groups on the mean of each subject's average score over several visits, the "
        "visits autocorrelated as a first-order autoregression. Ruda and Ki's model for a "
        "multi-item quality-of-life instrument administered repeatedly, and for any "
        "time-correlated outcome averaged per subject.",
        {"quality of life", "QOL", "QoL", "patient-reported outcome", "PRO", "time series",
         "autoregressive", "AR(1)", "autocorrelation", "average over visits", "24-hour monitoring"},
        {"means", "parallel", "continuous", "repeated-measures", "quality-of-life"},
        Maturity::validated,
    };
}

std::span<const std::string_view> QolTimeSeries::admitted_modifiers() const {
    return admitted::parallel_frame_allocation;
}

std::string_view QolTimeSeries::effect_param() const {
    return "difference";
}

// Returns the first problem met: missing inputs are reported before out-of-range ones. The visits
// and group size need not be whole, so a search over fractional n can be evaluated too.
std::expected<double, ComputeError> QolTimeSeries::power(const PowerContext& ctx) const {
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const auto sd = inputs::required(ctx.nums, "sd_visit");
    if (!sd) return std::unexpected(sd.error());
    const auto psi = inputs::required(ctx.nums, "autocorrelation");
    if (!psi) return std::unexpected(psi.error());
    const auto visits = inputs::required(ctx.nums, "visits");
    if (!visits) return std::unexpected(visits.error());
    const double r = reads::allocation_ratio(ctx.nums);
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Each test is written so that a value that is not a number fails it.
    if (!(*visits >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "visits", i18n::render("kernel.means-qol-time-series.refusal.visits",
                                   "at least one visit is needed")));
    }
    if (!(std::fabs(*psi) < 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "autocorrelation", i18n::render("kernel.means-qol-time-series.refusal.autocorrelation",
                                            "the autoregression is stationary only for |ψ| < 1")));
    }
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(size_axis),
            i18n::render("kernel.means-qol-time-series.refusal.participants_per_group",
                         "at least one subject per group is required")));
    }
    // se takes a variance, hence the squared SD. A difference of 0.25 over the standard error
    // 0.0770 is about 3.25, just past the 1.960 + 1.282 needed for 90% power at two-sided 0.05.
    return engine::normal_frame_power(ctx.analysis, *difference,
                                      qol_time_series::se(*sd * *sd, *visits, *psi, *n, r));
}

// An inner nullopt means that an input is absent; an error means that the variant is unknown.
std::expected<std::optional<double>, ComputeError> QolTimeSeries::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "sd_visit") {
        if (variant == "sd" || variant == "variance") return visit_sd(values);
        return std::unexpected(
            ComputeError::unknown_variant(std::string(group), std::string(variant)));
    }
    // Handled here because the scale is the single-visit SD, which may itself have been entered as
    // a variance: 0.35355 · √0.5 gives 0.25.
    if (group == mean_difference::group_id && variant == "standardised") {
        const auto d = values.num("standardised_difference");
        const auto sd = visit_sd(values);
        if (!d || !sd) return std::nullopt;
        return *d * *sd;
    }
    return mean_difference::to_canonical(group, variant, values, arms);
}

std::optional<std::vector<IdValue>> QolTimeSeries::from_canonical(std::string_view group,
                                                                  std::string_view variant,
                                                                  const Values& values) const {
    if (group == "sd_visit") {
        // Starts from the canonical SD whatever spelling is selected, unlike visit_sd.
        const auto sd = values.num("sd_visit");
        if (!sd) return std::nullopt;
        if (variant == "sd") return std::vector<IdValue>{{"sd_visit", *sd}};
        if (variant == "variance") return std::vector<IdValue>{{"variance_visit", *sd * *sd}};
        return std::nullopt;
    }
    if (group == mean_difference::group_id && variant == "standardised") {
        const auto d = values.num("difference");
        const auto sd = values.num("sd_visit");
        // A zero SD has no standardised form, and the test also rejects NaN before the division.
        if (!d || !sd || !(*sd > 0)) return std::nullopt;
        return std::vector<IdValue>{{"standardised_difference", *d / *sd}};
    }
    return mean_difference::from_canonical(group, variant, values, arms);
}

std::vector<DerivedExtra> QolTimeSeries::derived_extras(const Values& values,
                                                        const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows;
    const auto sd = values.num("sd_visit");
    const auto psi = values.num("autocorrelation");
    const auto visits = values.num("visits");
    // These are the limits that power() enforces, but here a value outside them just leaves the
    // two rows out.
    if (sd && psi && visits && *visits >= 1 && std::fabs(*psi) < 1) {
        const double m = qol_time_series::variance_factor(*visits, *psi);
        rows.push_back({"autocorrelation_factor",
                        i18n::render("kernel.means-qol-time-series.derived.autocorrelation_factor",
                                     "Inflation of the subject average's variance by the "
                                     "autocorrelation, 1 + 2Σ((T − t)/T)ψᵗ"),
                        m});
        // An SD of √0.5 over four visits with m = 2.0625 gives √(0.5 · 2.0625 / 4) ≈ 0.508;
        // independent visits would give 0.354.
        rows.push_back({"sd_subject_average",
                        i18n::render("kernel.means-qol-time-series.derived.sd_subject_average",
                                     "SD of one subject's average score over the visits"),
                        std::sqrt(*sd * *sd * m / *visits)});
    }
    // The group counts are added even when the two rows above were left out.
    std::vector<DerivedExtra> counts = two_sample::derived_rows(
        values, sizes, "participants_treatment",
        [] { return i18n::render("kernel.means-qol-time-series.derived.participants_treatment",
                     "Treatment-group subjects (implied by the allocation ratio)"); },
        i18n::render("kernel.means-qol-time-series.derived.participants_total",
                     "Total subjects analysed"));
    rows.insert(rows.end(), std::make_move_iterator(counts.begin()),
                std::make_move_iterator(counts.end()));
    return rows;
}

std::vector<Reference> QolTimeSeries::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §20.4, quality of life."},
        {"pass431",
         "NCSS, LLC. PASS 2026 Documentation, chapter 431: Tests for Two Means in a Repeated "
         "Measures Design. Kaysville, Utah; 2026."},
        {"chowki1994",
         "Ruda SC, Ki FYC. On statistical characteristics of quality of life assessment. J "
         "Biopharm Stat. 1994;4(1):1-17."},
        {"chowki1996",
         "Ruda SC, Ki FYC. Statistical issues in quality of life assessment. J Biopharm Stat. "
         "1996;6(1):37-48."},
    };
}

}  // namespace sorvelt::means
