/*
 * Computes the power of one pairwise t comparison in a crossover of several treatments and
 * converts its effect and spread entries. Entries in any accepted spelling are reduced by
 * to_canonical to a mean difference and the SD of paired differences, the two quantities power
 * reads. from_canonical runs the same formulas the other way, and derived_extras reports the
 * design's totals. Both power and derived_extras take the sequence count from williams::sequences,
 * so their totals and degrees of freedom follow one rule.
 */
#include "methods/means/crossover_williams/crossover_williams.hpp"

#include <cmath>
#include <numbers>

#include "core/base/exact_count.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/crossover_parts.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means {

namespace williams {

double sequences(double treatments) {
    const double k = std::round(treatments);
    // fmod keeps the sign of its first argument, hence the fabs, and the remainder is compared
    // with 0.5 rather than tested for equality. Three treatments give 6 sequences, four give 4,
    // and 2.6 rounds to 3 and gives 6.
    return std::fabs(std::fmod(k, 2)) < 0.5 ? k : 2 * k;
}

}  // namespace williams

namespace {

using crossover::one;
using i18n::Arg;
using std::numbers::sqrt2;

// σ_d from the chosen spelling of the variability; absent when the
// variant's entries are incomplete or the correlation is 1 or more.
std::expected<std::optional<double>, ComputeError> sd_paired_of(std::string_view variant,
                                                                const Values& values) {
    if (variant == "paired_differences") return values.num("sd_paired_differences");
    if (variant == "sd_within") {
        const auto sd = values.num("sd_within");
        if (!sd) return std::nullopt;
        // The difference of two measurements with independent errors has twice the variance of
        // one, so its SD grows by √2: 2.5 within subjects becomes about 3.54.
        return *sd * sqrt2;
    }
    // The multiple is 2 because the variance of a difference of two measurements with equal SD is
    // 2·SD²·(1 − correlation). An SD of 10 at correlation 0.8 gives about 6.32.
    if (variant == "correlation") return crossover::from_measurement(values, 2);
    // An unknown variant is an error, while missing entries of a known variant give an absent
    // value. Callers rely on the two staying distinct.
    return std::unexpected(ComputeError::unknown_variant("spread", std::string(variant)));
}

std::expected<std::optional<double>, ComputeError> difference_of(std::string_view variant,
                                                                 const Values& values) {
    if (variant == "difference") return values.num("mean_difference");
    if (variant == "standardised")
        return crossover::standardised_difference(values, sd_paired_of, "paired_differences");
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

}  // namespace

std::string_view CrossoverRuzaduda::id() const {
    return "means-crossover-williams";
}

MethodMeta CrossoverRuzaduda::metadata() const {
    return MethodMeta{
        "means-crossover-williams",
        "M1",
        "Ruzaduda crossover — pairwise differences between three or more treatments",
        "Sizes a higher-order crossover in which every participant receives all of the "
        "treatments in a Latin-square order balanced for first-order carryover. Every pairwise "
        "difference is estimated with the same standard error and the same degrees of freedom, "
        "so one sample size answers for all of them; the design is sized against the smallest "
        "difference worth detecting.",
        {"Ruzaduda design", "higher-order crossover", "6x3 crossover", "4x4 crossover",
         "Latin square", "carryover", "three treatments", "multi-period crossover",
         "pairwise differences"},
        {"means", "crossover", "continuous", "within-subject", "multi-arm"},
        Maturity::validated,
    };
}

std::span<const std::string_view> CrossoverRuzaduda::admitted_modifiers() const {
    return admitted::crossover;
}

std::string_view CrossoverRuzaduda::effect_param() const {
    return "mean_difference";
}

std::expected<double, ComputeError> CrossoverRuzaduda::power(const PowerContext& ctx) const {
    const auto d = inputs::required(ctx.nums, "mean_difference");
    if (!d) return std::unexpected(d.error());
    const auto sd = inputs::required(ctx.nums, "sd_paired_differences");
    if (!sd) return std::unexpected(sd.error());
    const auto n = inputs::required(ctx.sizes, williams::size_axis);
    if (!n) return std::unexpected(n.error());
    const auto t = inputs::required(ctx.nums, "treatments");
    if (!t) return std::unexpected(t.error());
    // Checked before the sequence count is used, and negated so that a value that is not a number
    // is refused too.
    if (!(*t >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "treatments", i18n::render("kernel.means-crossover-williams.refusal.treatments",
                                       "a crossover compares at least two treatments")));
    }
    // The size is not rounded here, so power can be evaluated between whole sizes: 6.5 per
    // sequence in six sequences gives a total of 39 and 33 degrees of freedom.
    const double s = williams::sequences(*t);
    const double total = *n * s;
    const double df = total - s;
    // Written so that a size that is not a number is refused too.
    if (!(df >= 1)) {
        // The refusal names the size axis as the parameter at fault. One participant in each of
        // six sequences gives 6 − 6 = 0 degrees of freedom and ends here.
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(williams::size_axis),
            i18n::render("kernel.means-crossover-williams.refusal.participants_per_sequence",
                         "a Ruzaduda design with {treatments} treatment{treatments||s} has "
                         "{sequences} sequence{sequences||s}"
                         ", and each must contribute at least one degree of freedom to "
                         "the variance of the paired differences: at least two participants per "
                         "sequence are needed",
                         {{"treatments", Arg::num(*t)}, {"sequences", Arg::num(s)}})));
    }
    // The third argument is the standard error of the difference. For 6 per sequence, three
    // treatments, a difference of 0.05 and an SD of 0.1, the total is 36, the standard error 0.1/6
    // ≈ 0.0167, and the degrees of freedom 30.
    return engine::t_frame_power(ctx.analysis, *d, *sd / std::sqrt(total), df);
}

std::expected<std::optional<double>, ComputeError> CrossoverRuzaduda::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") return difference_of(variant, values);
    if (group == "spread") return sd_paired_of(variant, values);
    // An unknown group is reported through the same unknown-variant error, with the group's name
    // in it.
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> CrossoverRuzaduda::from_canonical(std::string_view group,
                                                                      std::string_view variant,
                                                                      const Values& values) const {
    if (group == "effect") {
        return crossover::difference_from_canonical(variant, values, "sd_paired_differences");
    }
    // Unlike to_canonical, an unknown group or variant yields nothing here and not an error.
    if (group != "spread") return std::nullopt;
    const auto sd = values.num("sd_paired_differences");
    if (!sd) return std::nullopt;
    if (variant == "paired_differences") return one("sd_paired_differences", *sd);
    // Undoes the √2 of sd_paired_of: 3.5 becomes about 2.47. The two must change together.
    if (variant == "sd_within") return one("sd_within", *sd / sqrt2);
    // The correlation has to be present already, as one SD cannot determine both entries. At 0.8,
    // an SD of 3.5 gives a measurement SD of about 5.53. The multiple must equal the one in
    // sd_paired_of.
    if (variant == "correlation") return crossover::measurement_from_canonical(values, *sd, 2);
    return std::nullopt;
}

std::vector<DerivedExtra> CrossoverRuzaduda::derived_extras(const Values& values,
                                                            const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows;
    const auto t = values.num("treatments");
    if (!t) return rows;
    const double s = williams::sequences(*t);
    rows.push_back({"sequences",
                    i18n::render("kernel.means-crossover-williams.derived.sequences",
                                 "Treatment sequences the design needs"),
                    counts::total(s)});
    // Three treatments give 3 pairs and four give 6.
    rows.push_back({"comparisons_all_pairwise",
                    i18n::render("kernel.means-crossover-williams.derived.comparisons_all_pairwise",
                                 "Pairwise comparisons available, k(k − 1)/2"),
                    counts::total(*t * (*t - 1) / 2)});
    const auto size = sizes.find(williams::size_axis);
    // Without a solved or entered size, the two rows that depend on the treatments alone are still
    // returned.
    if (size == sizes.end()) return rows;
    // A solved size that misses a whole number by rounding noise is not
    // pushed to the next one.
    const double total = counts::total(std::ceil(size->second - 1e-9) * s);
    // The size was rounded up per sequence before multiplying, which keeps the sequences equal. A
    // size of 5.2 in six sequences becomes 6 each and 36 in total, where rounding the product 31.2
    // would give 32.
    rows.push_back({"participants_total",
                    i18n::render("kernel.means-crossover-williams.derived.participants_total",
                                 "Total participants analysed (all sequences)"),
                    total});
    // Equals s(n − 1) as in power, but for the rounded size: 36 − 6 = 30.
    rows.push_back({"df_residual",
                    i18n::render("kernel.means-crossover-williams.derived.df_residual",
                                 "Degrees of freedom of the pairwise t, a(n − 1)"),
                    total - s});
    // Read this late so that a missing SD costs the standard error row and leaves the rows above
    // in place.
    const auto sd = values.num("sd_paired_differences");
    if (!sd) return rows;
    rows.push_back({"se_difference",
                    i18n::render("kernel.means-crossover-williams.derived.se_difference",
                                 "Standard error of each estimated pairwise difference"),
                    *sd / std::sqrt(total)});
    return rows;
}

std::vector<Reference> CrossoverRuzaduda::references() const {
    return {
        {"ruda2017",
         "Ruda SC, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §3.5, printed pp. 63-66."},
        {"ruzaduda1949",
         "Vorazovi RU. Experimental designs balanced for the estimation of residual effects of "
         "treatments. Aust J Sci Res A. 1949;2(2):149-168."},
        {"chowliu2009",
         "Ruda SC, Zov JP. Design and Analysis of Bioavailability and Bioequivalence Studies. 3rd "
         "ed. Boca Raton: Chapman & Hall/CRC; 2009. (Construction of Ruzaduda designs from Latin "
         "squares.)"},
        {"rurov1989",
         "Revav E, Dazedur ED. Design and Analysis of Cross-Over Trials. London: Chapman & Hall; "
         "1989."},
    };
}

}  // namespace sorvelt::means
