/*
 * Computes the power of a two-group trial that compares event rates as a ratio, and supplies the
 * conversions and extra figures around that result. Each power call first turns the raw inputs
 * into a checked Design, then lets the analysis frame ask that Design for rejection probabilities
 * in the upper or lower tail. Refusals travel back as error values, and the first one found ends
 * the call. Group sizes stay fractional for power but are rounded up to whole subjects for the
 * derived rows. No state is kept between calls.
 */
#include "methods/rates/two_poisson_ratio/two_poisson_ratio.hpp"

#include <cmath>

#include "core/i18n/format_num.hpp"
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

using reads::num_or;
using two_poisson_ratio::Design;

constexpr std::string_view kernel_id = "rates-two-poisson-ratio";

// The inputs of one evaluation in the order they are checked.
std::expected<Design, ComputeError> read_design(const PowerContext& ctx) {
    // The rate is the first input checked, so with several bad inputs the user sees the refusal
    // about the rate. The tests pin this order, so a new check has to be placed deliberately.
    const auto rate = inputs::required(ctx.nums, "rate_control");
    if (!rate) return std::unexpected(rate.error());
    if (auto bad = check_rate("rate_control", *rate); !bad) return std::unexpected(bad.error());
    const auto log_ratio = inputs::required(ctx.nums, "log_rate_ratio");
    if (!log_ratio) return std::unexpected(log_ratio.error());
    // The sign is free here: a negative log ratio means a lower treatment rate, for example -0.69
    // for a ratio near 0.5. Infinity and NaN are stopped before the exponential below.
    if (!std::isfinite(*log_ratio)) {
        return std::unexpected(refused(
            "log_rate_ratio", i18n::render("kernel.rates-two-poisson-ratio.refusal.log_rate_ratio",
                                           "the log rate ratio must be finite")));
    }
    // An absent exposure counts as one unit, while an entered zero or negative one is refused
    // rather than replaced by the default.
    const double t1 = num_or(ctx.nums, "exposure_control", 1.0);
    if (auto bad =
            check_positive("exposure_control",
                           i18n::render("kernel.rates-two-poisson-ratio.clause.exposure_control",
                                        "the control exposure"),
                           t1);
        !bad)
        return std::unexpected(bad.error());
    const double t2 = num_or(ctx.nums, "exposure_treatment", 1.0);
    if (auto bad =
            check_positive("exposure_treatment",
                           i18n::render("kernel.rates-two-poisson-ratio.clause.exposure_treatment",
                                        "the treatment exposure"),
                           t2);
        !bad)
        return std::unexpected(bad.error());
    // The dispersion is checked whichever statistic is chosen, so a bad value is refused even for
    // a statistic that does not read it.
    const double phi = num_or(ctx.nums, "dispersion", 1.0);
    if (auto bad = check_positive("dispersion",
                                  i18n::render("kernel.rates-two-poisson-ratio.clause.dispersion",
                                               "the dispersion factor"),
                                  phi);
        !bad)
        return std::unexpected(bad.error());
    const auto k = allocation(ctx.nums);
    if (!k) return std::unexpected(k.error());
    const auto n1 = inputs::required(ctx.sizes, two_groups::group_axis);
    if (!n1) return std::unexpected(n1.error());
    // Written as a negated comparison so that NaN is refused too; a plain "less than 1" test would
    // let it through.
    if (!(*n1 >= 1)) {
        return std::unexpected(
            refused(two_groups::group_axis,
                    i18n::render("kernel.rates-two-poisson-ratio.refusal.subjects_per_group",
                                 "at least one subject per group is required")));
    }
    // The values are positional and must follow the field order of Design. The treatment size is
    // left unrounded, so power varies smoothly while a search moves the control size: 20000.5
    // controls at allocation 0.5 give 10000.25. A null_variance other than "restricted_mle" means
    // the anticipated rates.
    return Design{*rate, std::exp(*log_ratio),
                  t1,    t2,
                  *n1,   *k * *n1,
                  phi,   ctx.choice("null_variance", "true_rates") == "restricted_mle"};
}

}  // namespace

std::string_view TwoPoissonRatio::id() const {
    return kernel_id;
}

MethodMeta TwoPoissonRatio::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M4",
        "Two Poisson rates, ratio over person-time (Gu; Zhu's regression)",
        "Sizes a two-group trial or cohort comparing event rates over person-time as a rate "
        "ratio: Gu, Ng, Tang and Schucany's five test statistics — the variance-stabilised one "
        "they recommend by default — or Zhu's Poisson-regression Wald test with a dispersion "
        "factor. A margin is entered as a rate ratio.",
        {"rate ratio", "incidence rate ratio", "IRR", "Poisson rates", "person-time",
         "person-years", "cohort study", "count outcome", "Poisson regression",
         "variance stabilised", "Gu", "Zhu", "Huffman"},
        {"counts", "rates", "two-group", "parallel", "cohort"},
        Maturity::beta,
    };
}

std::span<const std::string_view> TwoPoissonRatio::admitted_modifiers() const {
    return admitted::all_but_nonadherence;
}

std::string_view TwoPoissonRatio::effect_param() const {
    return rate_ratio_ids.log_ratio;
}

// The design is checked before the sidedness, and the statistic id last, when one of the tails is
// evaluated.
std::expected<double, ComputeError> TwoPoissonRatio::power(const PowerContext& ctx) const {
    const auto design = read_design(ctx);
    if (!design) return std::unexpected(design.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    const std::string_view statistic = ctx.choice("method", "variance_stabilised");
    // Each callback takes a null ratio and a level and returns one tail's rejection probability,
    // or the refusal of an unknown statistic. The null ratio is on the plain scale, but the true
    // effect passed last is on the log scale, so the stored ratio is converted back. The callbacks
    // capture locals by reference and must not be kept beyond this call.
    return ratio::ratio_frame_power(
        ctx.analysis, *one_sided,
        [&](double r0, double a) { return design->reject(statistic, true, r0, a); },
        [&](double r0, double a) { return design->reject(statistic, false, r0, a); },
        std::log(design->ratio));
}

std::expected<std::optional<double>, ComputeError> TwoPoissonRatio::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // An unknown group is an error in this direction; from_canonical answers the same case with an
    // empty optional.
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    return ratio_to_canonical(variant, rate_ratio_ids, values);
}

std::optional<std::vector<IdValue>> TwoPoissonRatio::from_canonical(std::string_view group,
                                                                    std::string_view variant,
                                                                    const Values& values) const {
    if (group != "effect") return std::nullopt;
    return ratio_from_canonical(variant, rate_ratio_ids, values);
}

// Works out whole-subject figures for display from an already chosen size. A missing rate, log
// ratio or size gives an empty list instead of an error.
std::vector<DerivedExtra> TwoPoissonRatio::derived_extras(const Values& values,
                                                          const IdMap<double>& sizes) const {
    const auto rate = values.num("rate_control");
    const auto log_ratio = values.num("log_rate_ratio");
    const auto size = sizes.find(two_groups::group_axis);
    if (!rate || !log_ratio || size == sizes.end()) return {};
    // Subtracting 1e-9 before rounding up absorbs the noise of a numeric search: 8590.0000000001
    // stays 8590, while 8590.2 becomes 8591.
    const double n1 = std::ceil(size->second - 1e-9);
    const double k = reads::allocation_ratio(values.nums);
    const double t1 = num_or(values.nums, "exposure_control", 1.0);
    const double t2 = num_or(values.nums, "exposure_treatment", 1.0);
    // The treatment size follows from the rounded control size, not from the raw one. With
    // allocation 0.5, 8591 controls give 4295.5, which rounds up to 4296.
    const double n2 = std::ceil(k * n1 - 1e-9);
    // The event counts use the rounded group sizes, so they agree with the subject numbers shown
    // beside them. The treatment rate is the control rate times the exponential of the log ratio.
    const DerivedExtra rows[] = {
        {"participants_group_2",
         i18n::render("kernel.rates-two-poisson-ratio.derived.participants_group_2",
                      "Subjects in group 2 (treatment) at this allocation"),
         n2},
        {"expected_events_control",
         i18n::render("kernel.rates-two-poisson-ratio.derived.expected_events_control",
                      "Expected events in the control group, n₁ t₁ λ₁"),
         t1 * n1 * *rate},
        {"expected_events_treatment",
         i18n::render("kernel.rates-two-poisson-ratio.derived.expected_events_treatment",
                      "Expected events in the treatment group, n₂ t₂ λ₂"),
         *rate * (t2 * n2) * std::exp(*log_ratio)},
    };
    std::vector<DerivedExtra> out;
    // A very large log ratio, such as 800, overflows the exponential and makes the treatment
    // events infinite. That row is dropped and the others are kept, so callers should look rows up
    // by id and not by position.
    for (const DerivedExtra& row : rows)
        if (std::isfinite(row.value)) out.push_back(row);
    return out;
}

std::vector<Reference> TwoPoissonRatio::references() const {
    return {
        {"gu2008",
         "Gu K, Ng HKT, Tang ML, Schucany WR. Testing the ratio of two Poisson rates. Biom J. "
         "2008;50(2):283-298."},
        {"zhu2017",
         "Zhu H. Sample size calculation for comparing two Poisson or negative binomial rates in "
         "non-inferiority or equivalence trials. Stat Biopharm Res. 2017;9(1):107-115."},
        {"ng2005",
         "Ng HKT, Tang ML. Testing the equality of two Poisson means using the rate ratio. Stat "
         "Med. 2005;24(6):955-965."},
        {"pass437",
         "NCSS. PASS 2026 documentation, chapters 437, 546 and 456: Tests for the Ratio of Two "
         "Poisson Rates (Gu; Zhu; Non-Inferiority)."},
    };
}

}  // namespace sorvelt::rates
