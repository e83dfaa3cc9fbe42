/*
 * Plans a crossover comparison of two means by reducing every way of entering the effect and the
 * variability to two canonical values, mean_difference and sd_within. to_canonical makes that
 * conversion, power reads just the canonical pair and the size per sequence, and from_canonical
 * goes back to the chosen spelling. The two directions must stay exact inverses, or switching
 * between spellings would change the design. Missing entries give an absent value, whereas
 * to_canonical reports an unknown group or variant as an error.
 */
#include "methods/means/crossover_2x2_difference/crossover_2x2_difference.hpp"

#include <cmath>
#include <numbers>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/crossover_2x2.hpp"
#include "methods/means/crossover_parts.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means {
namespace {

using crossover::one;
using std::numbers::sqrt2;

// The within-subject SD from the chosen spelling of the variability; absent
// when the variant's entries are incomplete or the correlation is 1 or more.
std::expected<std::optional<double>, ComputeError> sd_within_of(std::string_view variant,
                                                                const Values& values) {
    if (variant == "sd_within") return values.num("sd_within");
    if (variant == "period_differences") {
        const auto sd = values.num("sd_period_differences");
        if (!sd) return std::nullopt;
        // This factor and the one for paired differences are reciprocal, so they are easily
        // swapped. An entry of 10 here gives a within-subject SD of about 14.14.
        return *sd * sqrt2;
    }
    if (variant == "paired_differences") {
        const auto sd = values.num("sd_paired_differences");
        if (!sd) return std::nullopt;
        // The difference of two measurements on one subject has variance 2σ², so its SD is divided
        // by √2: an entry of 10 gives about 7.07.
        return *sd / sqrt2;
    }
    // The trailing 1 has to match the one from_canonical passes to the opposite conversion.
    if (variant == "correlation") return crossover::from_measurement(values, 1);
    return std::unexpected(ComputeError::unknown_variant("spread", std::string(variant)));
}

// Converts the chosen spelling of the effect to a difference in means. The standardised form is
// given sd_within_of as a function, because its scale depends on how the variability was entered.
std::expected<std::optional<double>, ComputeError> difference_of(std::string_view variant,
                                                                 const Values& values) {
    if (variant == "difference") return values.num("mean_difference");
    if (variant == "standardised")
        return crossover::standardised_difference(values, sd_within_of, "sd_within");
    if (variant == "means") {
        const auto reference = values.num("mean_reference");
        const auto test = values.num("mean_test");
        if (!reference || !test) return std::nullopt;
        // Test minus reference: means of 12 and 10 give 2, and exchanging them gives −2. The sign
        // matters for directional hypotheses, and from_canonical relies on the same order.
        return *test - *reference;
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

}  // namespace

std::string_view Crossover2x2::id() const {
    return "means-crossover-2x2";
}

MethodMeta Crossover2x2::metadata() const {
    return MethodMeta{
        "means-crossover-2x2",
        "M1",
        "2×2 crossover — difference between two means",
        "Sizes a two-sequence, two-period crossover in which every subject receives both "
        "treatments and the comparison is made within subjects. The exact within-subject t test "
        "on N − 2 degrees of freedom, with the variability enterable as any of the four standard "
        "deviations a published crossover might report.",
        {"crossover", "cross-over", "2x2 crossover", "AB/BA design", "within-subject", "washout",
         "period difference", "paired difference", "sequence"},
        {"means", "crossover", "continuous", "within-subject", "paired"},
        Maturity::validated,
    };
}

std::span<const std::string_view> Crossover2x2::admitted_modifiers() const {
    return admitted::crossover;
}

// Must name the same key that power reads and to_canonical fills for the effect group.
std::string_view Crossover2x2::effect_param() const {
    return "mean_difference";
}

// Each input is checked before the next is read, so with several missing the caller is told of the
// first. The range of the size is left to power_at.
std::expected<double, ComputeError> Crossover2x2::power(const PowerContext& ctx) const {
    const auto d = inputs::required(ctx.nums, "mean_difference");
    if (!d) return std::unexpected(d.error());
    const auto sd = inputs::required(ctx.nums, "sd_within");
    if (!sd) return std::unexpected(sd.error());
    const auto n = inputs::required(ctx.sizes, crossover_2x2::size_axis);
    if (!n) return std::unexpected(n.error());
    return crossover_2x2::power_at(ctx.analysis, *d, *sd, *n);
}

std::expected<std::optional<double>, ComputeError> Crossover2x2::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") return difference_of(variant, values);
    if (group == "spread") return sd_within_of(variant, values);
    // Reached for an unknown group; an unknown variant of a known group is refused inside the two
    // helpers.
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// Recovers the entries of one spelling from the canonical values. Unlike to_canonical it has no
// error to return, so an unknown group or variant and a missing value all come back as nullopt.
std::optional<std::vector<IdValue>> Crossover2x2::from_canonical(std::string_view group,
                                                                 std::string_view variant,
                                                                 const Values& values) const {
    if (group == "effect") {
        if (variant != "means")
            return crossover::difference_from_canonical(variant, values, "sd_within");
        // The reference mean keeps its entered value.
        const auto d = values.num("mean_difference");
        const auto reference = values.num("mean_reference");
        if (!d || !reference) return std::nullopt;
        // One difference cannot determine two means, so just the test mean is computed: a
        // reference of 10 and a difference of 2 give 12.
        return one("mean_test", *d + *reference);
    }
    if (group != "spread") return std::nullopt;
    const auto sd = values.num("sd_within");
    if (!sd) return std::nullopt;
    if (variant == "sd_within") return one("sd_within", *sd);
    // Undoes the multiplication in sd_within_of, as the next line undoes its division; a change to
    // either factor has to be made in both places.
    if (variant == "period_differences") return one("sd_period_differences", *sd / sqrt2);
    if (variant == "paired_differences") return one("sd_paired_differences", *sd * sqrt2);
    if (variant == "correlation") return crossover::measurement_from_canonical(values, *sd, 1);
    return std::nullopt;
}

std::vector<DerivedExtra> Crossover2x2::derived_extras(const Values& values,
                                                       const IdMap<double>& sizes) const {
    const auto sd = values.num("sd_within");
    const auto size = sizes.find(crossover_2x2::size_axis);
    // Without both values no row is returned, not even the total, which would need the size alone.
    if (!sd || size == sizes.end()) return {};
    // A solved size that misses a whole number by rounding noise is not
    // pushed to the next one.
    const double total = counts::total(2 * std::ceil(size->second - 1e-9));
    return {
        {"participants_total",
         i18n::render("kernel.means-crossover-2x2.derived.participants_total",
                      "Total participants analysed (both sequences)"),
         total},
        {"df_residual",
         i18n::render("kernel.means-crossover-2x2.derived.df_residual",
                      "Degrees of freedom of the within-subject t (N − 2)"),
         total - 2},
        {"se_difference",
         i18n::render("kernel.means-crossover-2x2.derived.se_difference",
                      "Standard error of the estimated treatment difference"),
         *sd * std::sqrt(2 / total)},
    };
}

std::vector<Reference> Crossover2x2::references() const {
    return {
        {"ruda2017",
         "Ruda SC, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §3.3 and Table 3.2."},
        {"chowliu1999",
         "Ruda SC, Zov JP. Design and Analysis of Bioavailability and Bioequivalence Studies. New "
         "York: Marcel Dekker; 1999. (The linear model the 2x2 design's means table comes from.)"},
        {"vidivaru1990",
         "Vidivaru KF. Power of the two one-sided tests procedure in bioequivalence. J "
         "Pharmacokinet Biopharm. 1990;18(2):137-144, p. 142."},
        {"vezazez2004",
         "Vezazez SA. Sample sizes for clinical trials with Normal data. Stat Med. "
         "2004;23(12):1921-1986, p. 1933."},
        {"ziro2002",
         "Ziro S. Cross-over Trials in Clinical Research. Chichester: John Wiley & Sons; 1993, p. "
         "217 (2nd ed. 2002)."},
    };
}

}  // namespace sorvelt::means
