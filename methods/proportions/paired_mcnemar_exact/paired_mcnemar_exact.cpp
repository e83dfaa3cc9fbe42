/*
 * Computes power for the exact McNemar test by checking the inputs and handing them to the
 * enumeration in mcnemar_exact, which is given π_D, the share of discordant pairs that shift up,
 * and α. The same enumeration serves power with the anticipated share and the realised size with a
 * share of one half. Schema, conversions and cell rows come from the shared paired code. A search
 * over "pairs" is described by size_search, scan_start and size_limit, which have to agree with
 * what power accepts. The methods hold no state between calls.
 */
#include "methods/proportions/paired_mcnemar_exact/paired_mcnemar_exact.hpp"

#include <cmath>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "methods/proportions/paired.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/mcnemar_exact.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;
// Used both for the refusal in power and for the note in size_limit, so the two read the same. The
// number in the sentence is written out here and not taken from max_pairs, so a change of that
// bound has to be made here too.
std::string limit_text() {
    return i18n::render("kernel.proportions-paired-mcnemar-exact.refusal.pairs.limit",
                        "the exact McNemar test is enumerated up to {n_max} pair{n_max||s}; the "
                        "normal-approximation method sizes designs of that order",
                        {{"n_max", Arg::integer(5000)}});
}

// The whole number of pairs the power enumerates: halves away from zero.
std::uint64_t whole_pairs(double size) {
    // Power and the realised size both go through this function, so they describe the same number
    // of pairs: 12.5 is enumerated as 13 in both. The saturating cast keeps an out-of-range double
    // from being undefined behaviour.
    return saturate_cast<std::uint64_t>(std::round(size));
}

}  // namespace

// The same string is the first field of metadata and must stay equal to it.
std::string_view PairedMcNemarExact::id() const {
    return "proportions-paired-mcnemar-exact";
}

MethodMeta PairedMcNemarExact::metadata() const {
    return MethodMeta{
        "proportions-paired-mcnemar-exact",
        "M2",
        "Paired proportions, McNemar's exact test",
        "Compares a binary outcome measured twice on the same participants, or once on each of a "
        "matched pair, by the exact conditional McNemar test, with the power enumerated over the "
        "number of discordant pairs. The test for small paired designs; the sample size is the "
        "first that reaches the target power.",
        {"McNemar exact", "paired proportions", "matched pairs", "exact test", "discordant pairs",
         "sign test", "before-after"},
        {"proportions", "binary", "paired", "exact"},
        Maturity::validated,
    };
}

ParameterSchema PairedMcNemarExact::schema() const {
    // The defaults are a valid pair, since 0.24 is below 0.4: they give p₀₁ = 0.08 and p₁₀ = 0.32,
    // a ratio of 0.25. Passing a reason as the last argument is what makes the schema refuse the
    // precision target.
    return paired::mcnemar_schema(
        0.4, -0.24,
        "Two-sided spends α/2 on each tail with its own critical count (G*Power's first option). "
        "One-sided spends α on the tail in the direction of the anticipated shift — O'Brien's "
        "worked example.",
        "Sizing to a confidence-interval width is defined for this method, but no source on disk "
        "works an example of it, so it is not offered rather than offered unchecked.");
}

std::span<const std::string_view> PairedMcNemarExact::admitted_modifiers() const {
    return admitted::dropout_only;
}

SizeSearch PairedMcNemarExact::size_search(const IdMap<std::string>&) const {
    // The critical count is a whole number, so the power of an exact test moves in a saw-tooth and
    // can fall when a pair is added. A search that assumes steady growth, such as bisection, could
    // pass over the first size that reaches the target.
    return SizeSearch::exhaustive;
}

std::string_view PairedMcNemarExact::effect_param() const {
    // Names the canonical parameter of the "effect" group; power reads this one and does not look
    // at the ratio.
    return "difference";
}

std::expected<double, ComputeError> PairedMcNemarExact::power(const PowerContext& ctx) const {
    using inputs::required;
    // Checks run in a fixed order, and the first failure is the one returned: π_D, d, their joint
    // range, the size, then the tails option. The effect is therefore reported as impossible
    // before the number of pairs is looked at.
    const auto pi_d = required(ctx.nums, "p_discordant");
    if (!pi_d) return std::unexpected(pi_d.error());
    const auto d = required(ctx.nums, "difference");
    if (!d) return std::unexpected(d.error());
    const auto c = paired::cells(*pi_d, *d);
    if (!c) return std::unexpected(c.error());
    const auto size = required(ctx.sizes, "pairs");
    if (!size) return std::unexpected(size.error());
    // Tests the size before rounding, so 0.6 is refused although it would round to 1. The negated
    // form also refuses not-a-number.
    if (!(*size >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "pairs", i18n::render("kernel.proportions-paired-mcnemar-exact.refusal.pairs",
                                  "at least one pair is required")));
    }
    // Compares the rounded size, the one that is enumerated, so a size less than half a pair above
    // the bound is still accepted.
    if (std::round(*size) > max_pairs)
        return std::unexpected(ComputeError::invalid_parameter("pairs", limit_text()));
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // Dividing p₀₁ by π_D gives the chance that a discordant pair shifts up, 0.08 / 0.4 = 0.2 for
    // the defaults; π_D is above 0 here because cells accepted it. The sign of d gives the
    // direction of the shift, with d = 0 counted as upward.
    return mcnemar_exact::unconditional(whole_pairs(*size), *d >= 0, !*one_sided, *pi_d,
                                        c->p01 / *pi_d, ctx.analysis.alpha);
}

std::optional<std::int64_t> PairedMcNemarExact::scan_start(const PowerContext& ctx,
                                                           std::string_view axis,
                                                           double target_power) const {
    const auto pi_d = ctx.nums.find("p_discordant");
    const auto d = ctx.nums.find("difference");
    // Has no error to return, so a missing or impossible input gives no starting point; power
    // reports the reason when it is given the same values.
    if (axis != "pairs" || pi_d == ctx.nums.end() || d == ctx.nums.end()) return std::nullopt;
    const auto c = paired::cells(pi_d->second, d->second);
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!c || !one_sided) return std::nullopt;
    // The direction, sidedness and share are derived exactly as in power. If they differed, the
    // start would belong to another test than the one being scanned. No size is read, since that
    // is what is being sought.
    return mcnemar_exact::scan_start(d->second >= 0, !*one_sided, pi_d->second,
                                     c->p01 / pi_d->second, ctx.analysis.alpha, target_power,
                                     saturate_cast<std::int64_t>(max_pairs));
}

std::optional<SizeNote> PairedMcNemarExact::size_limit(const PowerContext&,
                                                       std::string_view axis) const {
    if (axis != "pairs") return std::nullopt;
    // Gives the same bound that power enforces, so a search that respects it does not ask for a
    // size power would refuse.
    return SizeNote{limit_text(), max_pairs};
}

std::expected<std::optional<double>, ComputeError> PairedMcNemarExact::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return paired::to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> PairedMcNemarExact::from_canonical(std::string_view group,
                                                                       std::string_view variant,
                                                                       const Values& values) const {
    return paired::from_canonical(group, variant, values);
}

std::vector<DerivedExtra> PairedMcNemarExact::derived_extras(const Values& values,
                                                             const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows = paired::cell_rows(values);
    const auto pi_d = values.num("p_discordant");
    const auto d = values.num("difference");
    const auto alpha = values.num("alpha");
    const auto size = sizes.find("pairs");
    // The cell rows need neither α nor a size, so they are returned alone when the realised size
    // cannot be computed.
    if (!pi_d || !d || !alpha || size == sizes.end()) return rows;
    // The same limits on the size as in power, but here they only leave the row out instead of
    // raising an error.
    if (!(size->second >= 1) || std::round(size->second) > max_pairs) return rows;
    if (!paired::cells(*pi_d, *d)) return rows;
    // An option the test does not know counts as two-sided here.
    const bool one_sided = z_approx::one_sided(values.choice("tails", "two_sided")).value_or(false);
    // With no effect a discordant pair is equally likely to shift either way, so a share of 0.5 in
    // place of p₀₁ / π_D turns the power calculation into the chance of a false rejection. Counts
    // are whole, so this value generally differs from the nominal α. The sign of d is still
    // passed, to keep the direction the same as in power.
    rows.push_back({"actual_alpha",
                    i18n::render("kernel.proportions-paired-mcnemar-exact.derived.actual_alpha",
                                 "Realised size of the exact test at this number of pairs"),
                    mcnemar_exact::unconditional(whole_pairs(size->second), *d >= 0, !one_sided,
                                                 *pi_d, 0.5, *alpha)});
    return rows;
}

std::vector<Reference> PairedMcNemarExact::references() const {
    return {
        {"gpower31",
         "Faul F, Erdfelder E, Lang A-G, Buchner A. G*Power 3.1 manual. §5, Exact: Proportion — "
         "inequality, two dependent groups (McNemar), after O'Brien RG. Sample size analysis in "
         "study planning. 2002."},
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §6.4.1, McNemar's test."},
    };
}

}  // namespace sorvelt::proportions
