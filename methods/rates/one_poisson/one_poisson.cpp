/*
 * Computes the power of the exact Poisson test of one rate against a reference, and converts its
 * effect between a difference, a ratio and a rate. The difference is the canonical form:
 * to_canonical produces it, and power adds it back to the reference rate. Power reads and checks
 * the inputs into a Design, stopping at the first refusal, and only then evaluates the tails. The
 * derived rows build their own Design from looser checks and share the tail evaluation with power,
 * so both must round the size and default the options alike.
 */
#include "methods/rates/one_poisson/one_poisson.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/rates/rate_checks.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::rates {
namespace {

using i18n::Arg;
using one_poisson::Design;
using one_poisson::largest_reference_count;
using reads::num_or;

// The translation keys below spell this id out as literals, so changing it here does not change
// them.
constexpr std::string_view kernel_id = "rates-one-poisson";

// The inputs of one evaluation in the order they are checked.
std::expected<Design, ComputeError> read_design(const PowerContext& ctx) {
    // The checks stop at the first failure, and later ones lean on earlier ones: the reference
    // rate must be known and valid before the difference can be turned into a rate.
    const auto rate_null = inputs::required(ctx.nums, "rate_null");
    if (!rate_null) return std::unexpected(rate_null.error());
    if (auto bad = check_rate("rate_null", *rate_null); !bad) return std::unexpected(bad.error());
    const auto difference = inputs::required(ctx.nums, "rate_difference");
    if (!difference) return std::unexpected(difference.error());
    // The effect arrives as a difference, so a reference of 0.05 and a difference of 0.15 give the
    // rate 0.2. The test below also catches an infinite or NaN difference, and a reference of 1
    // with a difference of -1 is refused because the rate is 0.
    const double rate = *rate_null + *difference;
    if (!(std::isfinite(rate) && rate > 0)) {
        return std::unexpected(refused(
            "rate_difference", i18n::render("kernel.rates-one-poisson.refusal.difference",
                                            "the alternative rate {lambda1} must be positive",
                                            {{"lambda1", Arg::real(rate)}})));
    }
    // Equality is judged within one relative epsilon, because adding the difference back can
    // round. At a reference of 1 a difference of 1e-17 vanishes in the sum and is refused here.
    // Scaling by the reference keeps the test meaningful for very small rates. Without it a zero
    // effect would reach both_or_one, which would take it for a decrease.
    if (std::fabs(rate - *rate_null) <= 0x1p-52 * *rate_null) {
        return std::unexpected(
            refused("rate_difference",
                    i18n::render("kernel.rates-one-poisson.refusal.difference.zero",
                                 "the alternative rate equals the reference: nothing to detect")));
    }
    const double exposure = num_or(ctx.nums, "exposure_per_unit", 1.0);
    if (auto bad = check_positive(
            "exposure_per_unit",
            i18n::render("kernel.rates-one-poisson.clause.exposure", "the exposure per unit"),
            exposure);
        !bad)
        return std::unexpected(bad.error());
    const auto size = inputs::required(ctx.sizes, "participants");
    if (!size) return std::unexpected(size.error());
    // Written as a negated comparison so that a NaN size is refused too. A size of 0.999 is
    // refused here, before the rounding below could make it 1.
    if (!(*size >= 1)) {
        return std::unexpected(
            refused("participants", i18n::render("kernel.rates-one-poisson.refusal.units",
                                                 "at least one unit of exposure is required")));
    }
    // The size is made whole by rounding up, with a small allowance for noise: 47.0000000001 stays
    // 47 while 47.2 becomes 48.
    const Design design{*rate_null, rate, exposure, std::ceil(*size - 1e-9)};
    // An infinite count would also fail the limit below, but that message prints the count, so
    // overflow gets its own text without one.
    if (!std::isfinite(design.reference_count())) {
        return std::unexpected(refused(
            "participants",
            i18n::render("kernel.rates-one-poisson.refusal.units.overflow",
                         "the count expected under the reference, λ₀ × exposure × units, "
                         "overflows, far above {limit}, the largest for which the exact Poisson "
                         "tails are computed accurately",
                         {{"limit", Arg::num(largest_reference_count)}})));
    }
    // The limit itself is allowed: at a rate and exposure of 1, 100,000,000 units pass and one
    // more is refused. This bounds the mean that the critical-count searches are given.
    if (!(design.reference_count() <= largest_reference_count)) {
        return std::unexpected(refused(
            "participants",
            i18n::render("kernel.rates-one-poisson.refusal.units.limit",
                         "the count expected under the reference, λ₀ × exposure × units = {mean}, "
                         "is above {limit}, the largest for which the exact Poisson tails are "
                         "computed accurately; an asymptotic method sizes designs of that order",
                         {{"mean", Arg::num(design.reference_count())},
                          {"limit", Arg::num(largest_reference_count)}})));
    }
    return design;
}

// The one-sided test in the direction of the anticipated rate at alpha, or
// both tests at alpha/2, their powers or attained levels added.
double both_or_one(const Design& design, bool one_sided, double alpha,
                   double one_poisson::TailTest::*quantity) {
    // The member pointer picks power or attained, so both go through the same choice of tails.
    // One-sided, a rate of 1.4 against 1 uses the upper test at the whole alpha, and 0.8 the lower
    // one.
    if (one_sided) {
        return design.rate > design.rate_null ? design.upper(alpha).*quantity
                                              : design.lower(alpha).*quantity;
    }
    // At alpha 0.05 each tail gets 0.025. The two rejection regions cannot overlap for an alpha
    // below 1, so adding the tails gives the probability of rejecting at all.
    return design.upper(alpha / 2).*quantity + design.lower(alpha / 2).*quantity;
}

}  // namespace

std::string_view OnePoissonRate::id() const {
    return kernel_id;
}

MethodMeta OnePoissonRate::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M4",
        "One Poisson rate against a reference — exact test",
        "Sizes a single-group study whose outcome is an event count, for the exact Poisson test "
        "of the rate against a reference value: the total count over all units of exposure is "
        "referred to its Poisson distribution under the reference, as Guenther describes. The "
        "power is a step function of the size.",
        {"one-sample Poisson", "Poisson rate", "event rate", "count outcome", "Guenther",
         "incidence rate", "exact Poisson test"},
        {"counts", "rates", "single-group", "exact"},
        Maturity::validated,
    };
}

std::span<const std::string_view> OnePoissonRate::admitted_modifiers() const {
    return admitted::dropout_only;
}

SizeSearch OnePoissonRate::size_search(const IdMap<std::string>&) const {
    return SizeSearch::exhaustive;
}

// Must stay the id that read_design requires and that to_canonical's results stand for.
std::string_view OnePoissonRate::effect_param() const {
    return "rate_difference";
}

std::expected<double, ComputeError> OnePoissonRate::power(const PowerContext& ctx) const {
    const auto design = read_design(ctx);
    if (!design) return std::unexpected(design.error());
    // Read after the design, so a bad size is reported before a bad sidedness. The default must
    // match the one in derived_extras, or the attained alpha would describe another test.
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    return both_or_one(*design, *one_sided, ctx.analysis.alpha, &one_poisson::TailTest::power);
}

std::expected<std::optional<double>, ComputeError> OnePoissonRate::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // An unknown group or variant is an error, whereas a known variant whose inputs are absent
    // gives an empty value.
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    const auto rate_null = values.num("rate_null");
    // Passed on as it is, so this variant does not need the reference rate.
    if (variant == "rate_difference") return values.num("rate_difference");
    if (variant == "rate_ratio") {
        const auto ratio = values.num("rate_ratio");
        if (!rate_null || !ratio) return std::nullopt;
        // A ratio of 4 on a reference of 0.05 gives 0.15, the same effect as a rate of 0.2.
        return *rate_null * (*ratio - 1);
    }
    if (variant == "rate") {
        const auto rate = values.num("rate");
        if (!rate_null || !rate) return std::nullopt;
        return *rate - *rate_null;
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

std::optional<std::vector<IdValue>> OnePoissonRate::from_canonical(std::string_view group,
                                                                   std::string_view variant,
                                                                   const Values& values) const {
    const auto d = values.num("rate_difference");
    const auto rate_null = values.num("rate_null");
    // The reference rate is needed for every variant here, even the difference, which does not use
    // it.
    if (group != "effect" || !d || !rate_null) return std::nullopt;
    if (variant == "rate") return std::vector<IdValue>{{"rate", *rate_null + *d}};
    // The guard avoids dividing by zero. With a reference of zero or less no later branch matches,
    // and the result is empty.
    if (variant == "rate_ratio" && *rate_null > 0)
        return std::vector<IdValue>{{"rate_ratio", (*rate_null + *d) / *rate_null}};
    if (variant == "rate_difference") return std::vector<IdValue>{{"rate_difference", *d}};
    return std::nullopt;
}

std::vector<DerivedExtra> OnePoissonRate::derived_extras(const Values& values,
                                                         const IdMap<double>& sizes) const {
    const auto rate_null = values.num("rate_null");
    const auto d = values.num("rate_difference");
    const auto size = sizes.find("participants");
    // Unlike power, this returns no rows where an input is absent or out of range, and reports no
    // error.
    if (!rate_null || !d || size == sizes.end()) return {};
    const double l0 = *rate_null;
    const double l1 = l0 + *d;
    if (!(l0 > 0 && l1 > 0 && size->second >= 1)) return {};
    // The same rounding and default exposure as in read_design, so the rows describe the size that
    // power evaluates.
    const Design design{l0, l1, num_or(values.nums, "exposure_per_unit", 1.0),
                        std::ceil(size->second - 1e-9)};
    std::vector<DerivedExtra> rows;
    // The exposure is not checked in this method, so a row that comes out infinite or NaN is
    // dropped here.
    const auto keep = [&rows](DerivedExtra row) {
        if (std::isfinite(row.value)) rows.push_back(std::move(row));
    };
    keep({"effect_size",
          i18n::render("kernel.rates-one-poisson.derived.effect_size",
                       "PASS's effect size (λ₁ − λ₀)/√λ₁"),
          *d / std::sqrt(l1)});
    // Twelve units at a rate of 1.4 and an exposure of 1 give 16.8 expected events.
    keep({"expected_events",
          i18n::render("kernel.rates-one-poisson.derived.expected_events",
                       "Expected total count at the anticipated rate, n × exposure × λ₁"),
          design.exposure * design.units * l1});
    // Beyond the limit the tails are not computed, as power refuses them.
    if (design.reference_count() <= largest_reference_count) {
        // Anything other than one_sided counts as two-sided here, with no refusal.
        const bool one_sided = values.choice("tails", "two_sided") == "one_sided";
        keep({"achieved_alpha",
              i18n::render("kernel.rates-one-poisson.derived.achieved_alpha",
                           "The type I error the whole-number critical count actually spends (at "
                           "most the nominal alpha)"),
              both_or_one(design, one_sided, num_or(values.nums, "alpha", 0.05),
                          &one_poisson::TailTest::attained)});
    }
    return rows;
}

std::vector<Reference> OnePoissonRate::references() const {
    return {
        {"pass412", "NCSS. PASS 2026 documentation, chapter 412: Tests for One Poisson Rate."},
        {"guenther1977",
         "Guenther WC. Sampling Inspection in Statistical Quality Control. Griffin's Statistical "
         "Monographs. London: Macmillan; 1977. pp. 25-29."},
        {"breslow1987",
         "Breslow NE, Day NE. Statistical Methods in Cancer Research. Volume II: The Design and "
         "Analysis of Cohort Studies. Lyon: International Agency for Research on Cancer; 1987. "
         "IARC Scientific Publications No. 82, chapter 7."},
    };
}

}  // namespace sorvelt::rates
