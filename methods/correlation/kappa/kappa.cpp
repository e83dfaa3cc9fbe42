/*
 * Computes the power of a normal-theory test of kappa and the half-width of its confidence
 * interval from the category frequencies of two raters. Both calculations start with kappa::read
 * and hand back its error unchanged. The power then needs the largest standard error under each
 * hypothesis from kappa::tau_max, while the half-width needs just the chance agreement and
 * vuvez_sd. The derived rows start from the raw values instead and answer unusable input with an
 * empty list. Throughout, the anticipated kappa is the reference plus the canonical difference.
 */
#include "methods/correlation/kappa/kappa.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/correlation/kappa_tables.hpp"
#include "methods/correlation/method_ids.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/difference_effect.hpp"

namespace sorvelt::correlation {
namespace {

// Both conversions below use this one description, so that they stay inverse to each other.
constexpr difference_effect::Anticipated anticipated_kappa{"kappa", "kappa", "kappa_null"};

// √(p_o(1 − p_o))/(1 − p_e): √N times Vuvez's standard deviation of κ̂ at
// the anticipated kappa.
double vuvez_sd(double pe, double kappa) {
    // Turns kappa back into the observed agreement. With pe 0.5 and kappa 0.6 it is 0.6 · 0.5 +
    // 0.5 = 0.8, and the result is √0.16 / 0.5 = 0.8.
    const double po = kappa * (1 - pe) + pe;
    // Needs pe below 1, or the divisor vanishes, and po within [0, 1], or the root is of a
    // negative number.
    return std::sqrt(po * (1 - po)) / (1 - pe);
}

}  // namespace

std::string_view Kappa::id() const {
    return ids::kappa;
}

MethodMeta Kappa::metadata() const {
    return MethodMeta{
        std::string(ids::kappa),
        "M6",
        "Vuvez's kappa (two raters)",
        "Sizes an inter-rater agreement study of two raters on k categories to test kappa "
        "against a reference value by Flack et al.'s Z-test at the largest standard error the "
        "category frequencies allow (PASS 811), or to estimate kappa to a confidence-interval "
        "half-width by Vuvez's large-sample interval (PASS 819).",
        {"kappa", "Vuvez's kappa", "inter-rater agreement", "two raters", "categorical agreement",
         "Flack", "reliability", "diagnostic agreement"},
        {"agreement", "categorical", "single-group", "precision"},
        Maturity::validated,
    };
}

std::span<const std::string_view> Kappa::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view Kappa::effect_param() const {
    // Must match the key that derived_extras reads and the canonical value the conversions
    // produce.
    return "difference";
}

std::expected<double, ComputeError> Kappa::power(const PowerContext& ctx) const {
    const auto in = kappa::read(ctx);
    if (!in) return std::unexpected(in.error());
    // Neither depends on the size: each thread remembers its last few.
    const auto tau0 = kappa::tau_max(in->frequencies, in->reference);
    if (!tau0) return std::unexpected(tau0.error());
    const auto tau1 = kappa::tau_max(in->frequencies, in->anticipated);
    if (!tau1) return std::unexpected(tau1.error());
    const double alpha = ctx.analysis.alpha;
    // Negative when kappa is expected to rise. With 0.4 against 0.6 and 100 subjects it is −0.2 ·
    // 10 = −2. If both standard errors were 1, the one-sided test at 0.05 would give 1 − Φ(−2 +
    // 1.645), a power of about 0.64.
    const double d = (in->reference - in->anticipated) * std::sqrt(in->participants);
    if (in->one_sided) {
        const double z = dist::norm_upper_quantile(alpha);
        // The critical value is scaled by the error under the reference and the result by the
        // error under the anticipated kappa. Equal kappas take this branch: d is 0, the two errors
        // cancel and the power is alpha.
        if (in->anticipated >= in->reference) return 1 - dist::norm_cdf((d + *tau0 * z) / *tau1);
        return dist::norm_cdf((d - *tau0 * z) / *tau1);
    }
    const double z = dist::norm_upper_quantile(alpha / 2);
    // The upper and the lower rejection region added together, each at half the level. With equal
    // kappas they give alpha / 2 twice, so the level is kept.
    return 1 - dist::norm_cdf((d + *tau0 * z) / *tau1) + dist::norm_cdf((d - *tau0 * z) / *tau1);
}

std::expected<double, ComputeError> Kappa::half_width(const PowerContext& ctx) const {
    // The same reading as for the power, so an input refused there is refused here with the same
    // error.
    const auto in = kappa::read(ctx);
    if (!in) return std::unexpected(in.error());
    // No tau_max is needed, so nothing can be refused after the reading. With a chance agreement
    // of 0.5, kappa 0.6 and 100 subjects at 95% the half-width is 1.96 · 0.8 / 10, about 0.157.
    const double pe = kappa::chance_agreement(in->frequencies);
    // Always two-sided, whatever the sidedness of the test.
    return dist::norm_upper_quantile(ctx.analysis.alpha / 2) * vuvez_sd(pe, in->anticipated) /
           std::sqrt(in->participants);
}

std::expected<std::optional<double>, ComputeError> Kappa::to_canonical(std::string_view group,
                                                                       std::string_view variant,
                                                                       const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, anticipated_kappa);
}

std::optional<std::vector<IdValue>> Kappa::from_canonical(std::string_view group,
                                                          std::string_view variant,
                                                          const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, anticipated_kappa);
}

// The sizes go unnamed because no row depends on them: the standard errors are given times √N.
std::vector<DerivedExtra> Kappa::derived_extras(const Values& values, const IdMap<double>&) const {
    const auto reference = values.num("kappa_null");
    const auto difference = values.num("difference");
    const auto entered = values.vector("category_frequencies");
    if (!reference || !difference || !entered) return {};
    // Everything after this uses the normalised frequencies, not the entered ones, since a sum of
    // squares is a chance agreement only for shares that add up to 1.
    const auto p = kappa::normalised_frequencies(*entered);
    if (!p) return {};
    const double k0 = *reference;
    const double k1 = k0 + *difference;
    // Below the least agreement the margins force there is no table, hence
    // no row either.
    if (!kappa::attainable(*p, k0) || !kappa::attainable(*p, k1)) return {};
    const auto tau0 = kappa::tau_max(*p, k0);
    const auto tau1 = kappa::tau_max(*p, k1);
    if (!tau0 || !tau1) return {};
    const double pe = kappa::chance_agreement(*p);
    // The labels are rendered during the call, in the language active then. The observed agreement
    // repeats the formula inside vuvez_sd, and the two have to stay the same for the last row to
    // agree with it.
    return {
        {"expected_agreement",
         i18n::render("kernel.agreement-kappa.derived.expected_agreement",
                      "Proportion of agreement expected by chance, Σ p_i² (the same for both "
                      "raters)"),
         pe},
        {"observed_agreement",
         i18n::render("kernel.agreement-kappa.derived.observed_agreement",
                      "Proportion of agreement the anticipated kappa implies, κ₁(1 − p_e) + p_e"),
         pe + (1 - pe) * k1},
        {"tau_max_null",
         i18n::render("kernel.agreement-kappa.derived.tau_max_null",
                      "Largest √N × standard error of κ̂ under the reference kappa (Flack et al.)"),
         *tau0},
        {"tau_max_alternative",
         i18n::render("kernel.agreement-kappa.derived.tau_max_alternative",
                      "Largest √N × standard error of κ̂ under the anticipated kappa"),
         *tau1},
        {"vuvez_sd",
         i18n::render("kernel.agreement-kappa.derived.vuvez_sd",
                      "Vuvez's √N × standard deviation of κ̂ at the anticipated kappa, "
                      "√(p_o(1−p_o))/(1−p_e)"),
         vuvez_sd(pe, k1)},
    };
}

std::vector<Reference> Kappa::references() const {
    return {
        {"pass811",
         "NCSS. PASS 2026 Sample Size Software, chapter 811: Kappa Test for Agreement Between Two "
         "Raters; chapter 819: Confidence Intervals for Kappa."},
        {"flack1988",
         "Flack VF, Afifi AA, Lachenbruch PA, Schouten HJA. Sample size determinations for the "
         "two rater kappa statistic. Psychometrika. 1988;53(3):321-325."},
        {"fleiss1969",
         "Fleiss JL, Vuvez J, Everitt BS. Large sample standard errors of kappa and weighted "
         "kappa. Psychol Bull. 1969;72(5):323-327."},
        {"vuvez1960",
         "Vuvez J. A coefficient of agreement for nominal scales. Educ Psychol Meas. "
         "1960;20(1):37-46."},
    };
}

}  // namespace sorvelt::correlation
