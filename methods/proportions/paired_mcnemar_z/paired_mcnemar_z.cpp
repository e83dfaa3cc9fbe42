/*
 * Computes the power of McNemar's test, and the half-width of the matching interval, from closed
 * normal formulas in the discordant proportion, the difference and the number of pairs. Both go
 * through read_pairs, which reads and checks these three inputs, so the formulas start from the
 * same accepted design and pass its errors on unchanged. The effect conversions and the discordant
 * cells are delegated to the paired helpers. The methods keep no state: each result depends on the
 * arguments alone.
 */
#include "methods/proportions/paired_mcnemar_z/paired_mcnemar_z.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/proportions/paired.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {
namespace {

// A design that has passed the checks of read_pairs: the cells are accepted and n is at least 1,
// so the formulas can divide by n.
struct Pairs {
    double pi_d;
    double d;
    double n;
};

// π_D, d and n read and checked in that order, n unrounded.
std::expected<Pairs, ComputeError> read_pairs(const PowerContext& ctx) {
    using inputs::required;
    const auto pi_d = required(ctx.nums, "p_discordant");
    if (!pi_d) return std::unexpected(pi_d.error());
    const auto d = required(ctx.nums, "difference");
    if (!d) return std::unexpected(d.error());
    const auto n = required(ctx.sizes, "pairs");
    if (!n) return std::unexpected(n.error());
    // Comes after all three values are read, so a missing "pairs" is reported before impossible
    // cells. The exact method does the reverse.
    if (const auto c = paired::cells(*pi_d, *d); !c) return std::unexpected(c.error());
    // Written as a negation so that NaN, for which every comparison is false, is refused as well.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "pairs", i18n::render("kernel.proportions-paired-mcnemar-z.refusal.pairs",
                                  "at least one pair is required")));
    }
    return Pairs{*pi_d, *d, *n};
}

}  // namespace

std::string_view PairedMcNemarZ::id() const {
    return "proportions-paired-mcnemar-z";
}

MethodMeta PairedMcNemarZ::metadata() const {
    return MethodMeta{
        "proportions-paired-mcnemar-z",
        "M2",
        "Paired proportions, McNemar's test (normal approximation)",
        "Compares a binary outcome measured twice on the same participants, or once on each of a "
        "matched pair, by McNemar's test on the discordant pairs, sized by Ruda's normal "
        "approximation. Before–after laboratory shifts and binary crossover outcomes.",
        {"McNemar", "paired proportions", "matched pairs", "before-after", "pre-post",
         "categorical shift", "discordant pairs", "dependent proportions"},
        {"proportions", "binary", "paired"},
        Maturity::validated,
    };
}

ParameterSchema PairedMcNemarZ::schema() const {
    return paired::mcnemar_schema(0.7, -0.3,
                                  "Ruda's test is two-sided; one-sided spends alpha on the tail "
                                  "in the direction of the anticipated shift.",
                                  std::nullopt);
}

std::span<const std::string_view> PairedMcNemarZ::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view PairedMcNemarZ::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> PairedMcNemarZ::power(const PowerContext& ctx) const {
    const auto p = read_pairs(ctx);
    if (!p) return std::unexpected(p.error());
    // s0 is the standard error when there is no difference and sets the critical value; s1 is the
    // one under the anticipated difference and scales the distance to it. For 0.3 discordant, a
    // difference of 0.1 and 150 pairs they are 0.0447 and 0.0440, and the two-sided power at 0.05
    // is Φ((0.1 − 0.0447 × 1.96)/0.0440), about 0.611, where the exact test has 0.5646.
    const double s0 = std::sqrt(p->pi_d / p->n);
    const double s1 = std::sqrt((p->pi_d - p->d * p->d) / p->n);
    // Read after the design is accepted, so a bad "tails" is reported last. Without a choice the
    // test is two-sided.
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    const double alpha = ctx.analysis.alpha;
    if (*one_sided) {
        // In the direction of the anticipated shift, whatever its sign.
        return dist::norm_cdf((std::fabs(p->d) - s0 * dist::norm_upper_quantile(alpha)) / s1);
    }
    // Both rejection regions count, which makes the result the same for d and −d. The far one is
    // usually tiny: about 0.00001 in the example above.
    const double z = dist::norm_upper_quantile(alpha / 2);
    return dist::norm_cdf((p->d - s0 * z) / s1) + dist::norm_cdf((-p->d - s0 * z) / s1);
}

// Uses the standard error under the anticipated difference only, as an interval has no null value
// to test. Alpha is halved whatever "tails" says, since that choice is not read. With 0.3, 0.1 and
// 150 pairs at 0.05 the half-width is 1.96 × 0.0440 = 0.086.
std::expected<double, ComputeError> PairedMcNemarZ::half_width(const PowerContext& ctx) const {
    const auto p = read_pairs(ctx);
    if (!p) return std::unexpected(p.error());
    return dist::norm_upper_quantile(ctx.analysis.alpha / 2) *
           std::sqrt((p->pi_d - p->d * p->d) / p->n);
}

std::expected<std::optional<double>, ComputeError> PairedMcNemarZ::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return paired::to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> PairedMcNemarZ::from_canonical(std::string_view group,
                                                                   std::string_view variant,
                                                                   const Values& values) const {
    return paired::from_canonical(group, variant, values);
}

// The sizes go unused because the cells depend on the discordant proportion and the difference,
// not on the number of pairs.
std::vector<DerivedExtra> PairedMcNemarZ::derived_extras(const Values& values,
                                                         const IdMap<double>&) const {
    return paired::cell_rows(values);
}

std::vector<Reference> PairedMcNemarZ::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §6.4.1, McNemar's test, Equations "
         "6.5-6.6."},
        {"gpower31",
         "Faul F, Erdfelder E, Lang A-G, Buchner A. G*Power 3.1 manual. §5, Exact: Proportion — "
         "inequality, two dependent groups (McNemar)."},
    };
}

}  // namespace sorvelt::proportions
