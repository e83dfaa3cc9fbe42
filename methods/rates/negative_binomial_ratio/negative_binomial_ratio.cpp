/*
 * Computes the power of the two-group rate-ratio test, converts the effect between its entered
 * forms and the stored log ratio, and lists the extra figures shown beside a result. A power call
 * runs read_design, which stops at the first bad input, then hands Design::reject to
 * ratio::ratio_frame_power as two tail functions, so the frame decides which null ratios and
 * levels are evaluated. The methods defined here keep no state between calls: all they need
 * arrives in the context, the values or the sizes. The derived figures bypass read_design and
 * repeat its fallbacks and part of the variance algebra, so a change to either has to be made in
 * both places.
 */
#include "methods/rates/negative_binomial_ratio/negative_binomial_ratio.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/rates/rate_checks.hpp"
#include "methods/rates/ratio_effect.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/ratio_frame.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/two_groups.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::rates {
namespace {

using negative_binomial_ratio::Design;
using reads::num_or;

// A literal lives for the whole program, which lets id() return a view of it. The i18n keys below
// spell the same id out by hand and do not follow a change made here.
constexpr std::string_view kernel_id = "rates-negative-binomial-ratio";

// The inputs of one evaluation in the order they are checked.
std::expected<Design, ComputeError> read_design(const PowerContext& ctx) {
    const auto rate = inputs::required(ctx.nums, "rate_control");
    if (!rate) return std::unexpected(rate.error());
    // Despite its name, bad holds the outcome of the check and converts to false when the check
    // failed, hence the !bad. The exposure check below reads the same way.
    if (auto bad = check_rate("rate_control", *rate); !bad) return std::unexpected(bad.error());
    const auto log_ratio = inputs::required(ctx.nums, "log_rate_ratio");
    if (!log_ratio) return std::unexpected(log_ratio.error());
    if (!std::isfinite(*log_ratio)) {
        return std::unexpected(
            refused("log_rate_ratio",
                    i18n::render("kernel.rates-negative-binomial-ratio.refusal.log_rate_ratio",
                                 "the log rate ratio must be finite")));
    }
    const auto kappa = inputs::required(ctx.nums, "dispersion");
    if (!kappa) return std::unexpected(kappa.error());
    // Zero passes on purpose: it makes the (1 + θ)κ/θ term of the variance vanish, leaving the
    // Poisson case. NaN and infinity are turned away with the negatives.
    if (!(std::isfinite(*kappa) && *kappa >= 0)) {
        return std::unexpected(refused(
            "dispersion", i18n::render("kernel.rates-negative-binomial-ratio.refusal.dispersion",
                                       "the dispersion must be zero (Poisson) or positive")));
    }
    // The fallback of 1 is repeated in derived_extras and in justification; the three have to
    // agree, or the sentence and the extra rows would describe a different design from the one
    // whose power was computed.
    const double exposure = num_or(ctx.nums, "mean_exposure", 1.0);
    if (auto bad =
            check_positive("mean_exposure",
                           i18n::render("kernel.rates-negative-binomial-ratio.clause.exposure",
                                        "the mean exposure"),
                           exposure);
        !bad)
        return std::unexpected(bad.error());
    const auto theta = allocation(ctx.nums);
    if (!theta) return std::unexpected(theta.error());
    const auto n1 = inputs::required(ctx.sizes, two_groups::group_axis);
    if (!n1) return std::unexpected(n1.error());
    // Written as a negated comparison so that NaN is refused too. A fractional size such as 57.6
    // passes, since a search may try sizes between whole numbers.
    if (!(*n1 >= 1)) {
        return std::unexpected(
            refused(two_groups::group_axis,
                    i18n::render("kernel.rates-negative-binomial-ratio.refusal.subjects_per_group",
                                 "at least one subject per group is required")));
    }
    // The values fill Design by position, and six of the seven are doubles, so a swapped pair
    // would still compile. The ratio leaves the log scale here: a log ratio of -0.1625 becomes
    // about 0.85. The null-variance id is held as a view, so its text has to outlive the Design.
    return Design{ctx.choice("null_variance", "pooled_rate"),
                  *rate,
                  std::exp(*log_ratio),
                  *kappa,
                  exposure,
                  *n1,
                  *theta};
}

}  // namespace

std::string_view NegativeBinomialRatio::id() const {
    return kernel_id;
}

MethodMeta NegativeBinomialRatio::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M4",
        "Two negative binomial rates, ratio (Zhu & Lakkis)",
        "Sizes a two-group trial whose outcome is an over-dispersed event count — "
        "exacerbations, hospital admissions — analysed by negative binomial regression, for the "
        "Wald test of the rate ratio with a common dispersion and mean exposure. Four null "
        "variances; a margin is entered as a rate ratio.",
        {"negative binomial", "overdispersion", "exacerbation rate", "hospitalisation rate",
         "rate ratio", "count outcome", "COPD", "asthma", "Zhu Lakkis", "dispersion"},
        {"counts", "rates", "two-group", "parallel", "overdispersed"},
        Maturity::validated,
    };
}

std::span<const std::string_view> NegativeBinomialRatio::admitted_modifiers() const {
    return admitted::parallel_single_analysis;
}

std::string_view NegativeBinomialRatio::effect_param() const {
    return rate_ratio_ids.log_ratio;
}

std::expected<double, ComputeError> NegativeBinomialRatio::power(const PowerContext& ctx) const {
    const auto design = read_design(ctx);
    if (!design) return std::unexpected(design.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // Both lambdas hold design by reference and are valid for the duration of this call. The flag
    // chooses the tail: true rejects for ratios above r0, false for ratios below it. An unknown
    // null-variance id passes read_design and comes back as an error from here.
    return ratio::ratio_frame_power(
        ctx.analysis, *one_sided, [&](double r0, double a) { return design->reject(true, r0, a); },
        [&](double r0, double a) { return design->reject(false, r0, a); }, std::log(design->ratio));
}

std::expected<std::optional<double>, ComputeError> NegativeBinomialRatio::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    return ratio_to_canonical(variant, rate_ratio_ids, values);
}

std::optional<std::vector<IdValue>> NegativeBinomialRatio::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::nullopt;
    return ratio_from_canonical(variant, rate_ratio_ids, values);
}

std::vector<DerivedExtra> NegativeBinomialRatio::derived_extras(const Values& values,
                                                                const IdMap<double>& sizes) const {
    const auto rate = values.num("rate_control");
    const auto log_ratio = values.num("log_rate_ratio");
    const auto kappa = values.num("dispersion");
    // Missing inputs give an empty list, not an error.
    if (!rate || !log_ratio || !kappa) return {};
    const double l1 = *rate;
    const double exposure = num_or(values.nums, "mean_exposure", 1.0);
    const double theta = reads::allocation_ratio(values.nums);
    std::vector<DerivedExtra> rows;
    // Drops a row whose value overflowed or became NaN, for instance when exp of a large log ratio
    // is infinite, so the other rows still appear.
    const auto keep = [&rows](DerivedExtra row) {
        if (std::isfinite(row.value)) rows.push_back(std::move(row));
    };
    // These conditions keep zero out of the divisors below, and a NaN fails them as well.
    if (l1 > 0 && exposure > 0 && *kappa >= 0 && theta > 0) {
        // The same quantity as v1 in Design::reject, and it has to stay so. In the label R is the
        // allocation ratio, not the rate ratio. With λ₁ = 0.8, ratio 0.85, κ = 0.4, exposure 0.75
        // and equal groups: (1.25 + 1.4706)/0.75 + 0.8 = 4.427.
        keep({"variance_factor_alternative",
              i18n::render(
                  "kernel.rates-negative-binomial-ratio.derived.variance_factor_alternative",
                  "n₁ × Var(log rate ratio) under the alternative, (1/μ_t)(1/λ₁ + 1/(Rλ₂)) + "
                  "(1 + R)κ/R"),
              (1 / l1 + 1 / (theta * l1 * std::exp(*log_ratio))) / exposure +
                  (1 + theta) * *kappa / theta});
        keep({"overdispersion_factor_control",
              i18n::render(
                  "kernel.rates-negative-binomial-ratio.derived.overdispersion_factor_control",
                  "The Poisson over-dispersion factor 1 + κ μ_t λ₁ the control counts imply"),
              *kappa * exposure * l1 + 1});
    }
    const auto size = sizes.find(two_groups::group_axis);
    if (size != sizes.end()) {
        // Sizes round up to whole subjects, but the 1e-9 slack keeps a result like 100.0000000005
        // at 100 instead of 101.
        const double n1 = std::ceil(size->second - 1e-9);
        // Taken from the rounded control count, so the order matters: at θ = 1.5 a size of 100.2
        // gives 101 controls and ceil(151.5) = 152 treated, where the raw size would give 151.
        const double n2 = std::ceil(theta * n1 - 1e-9);
        keep({"participants_group_2",
              i18n::render("kernel.rates-negative-binomial-ratio.derived.participants_group_2",
                           "Subjects in group 2 (treatment) at this allocation"),
              n2});
        keep({"expected_events",
              i18n::render("kernel.rates-negative-binomial-ratio.derived.expected_events",
                           "Expected events in both groups, μ_t(n₁λ₁ + n₂λ₂)"),
              exposure * (n2 * l1 * std::exp(*log_ratio) + n1 * l1)});
    }
    return rows;
}

std::vector<Reference> NegativeBinomialRatio::references() const {
    return {
        {"zhu2014",
         "Zhu H, Lakkis H. Sample size calculation for comparing two negative binomial rates. Stat "
         "Med. 2014;33(3):376-387."},
        {"zhu2017",
         "Zhu H. Sample size calculation for comparing two Poisson or negative binomial rates in "
         "non-inferiority or equivalence trials. Stat Biopharm Res. 2017;9(1):107-115."},
        {"pass438",
         "NCSS. PASS 2026 documentation, chapters 438 and 458: Tests (and Non-Inferiority Tests) "
         "for the Ratio of Two Negative Binomial Rates."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §6.2, Equations 6.4-6.5."},
    };
}

}  // namespace sorvelt::rates
