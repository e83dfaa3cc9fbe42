/*
 * Computes the power of a two-period crossover judged on a ratio of means by moving the whole
 * problem to the log scale. Entered values go through to_canonical, which reduces them to
 * log_ratio and sd_log; power reads those two with the size per sequence and leaves the
 * calculation to the shared crossover_2x2::power_at. from_canonical goes the other way to show a
 * canonical value in the spelling chosen, and derived_extras adds totals, the standard error and
 * the limits for display. The methods are const and pass everything through their arguments, so
 * the canonical names are what ties them together.
 */
#include "methods/means/crossover_2x2_ratio/crossover_2x2_ratio.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/crossover_2x2.hpp"
#include "methods/means/crossover_parts.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/log_ratio.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means {
namespace {

using log_ratio::cv_of_sd_log;
using log_ratio::sd_log_of_cv;

// Links the SD of undivided paired differences to the within-subject SD, both on the log scale. A
// difference of two measurements has twice the error variance of one, so an entered 0.2 becomes
// 0.1414, and from_canonical multiplies by the same factor to return to 0.2.
constexpr double sqrt2 = 1.4142135623730951;

std::optional<std::vector<IdValue>> one(std::string_view id, double value) {
    return std::vector<IdValue>{{std::string(id), value}};
}

}  // namespace

std::string_view Crossover2x2Ratio::id() const {
    return "means-crossover-2x2-ratio";
}

MethodMeta Crossover2x2Ratio::metadata() const {
    return MethodMeta{
        "means-crossover-2x2-ratio",
        "M1",
        "2×2 crossover — ratio of two means (log-normal)",
        "Sizes a two-sequence, two-period crossover whose conclusion is a ratio of geometric "
        "means against percentage limits — the standard average-bioequivalence design. The "
        "analysis is the within-subject t test on the logged response; the effect is entered as a "
        "ratio, the variability as a coefficient of variation, and the equivalence limit as 1.25.",
        {"bioequivalence", "average bioequivalence", "ABE", "80 to 125", "geometric mean ratio",
         "AUC", "Cmax", "crossover", "TOST", "coefficient of variation", "generic"},
        {"means", "crossover", "continuous", "ratio", "log-scale", "bioequivalence"},
        Maturity::validated,
    };
}

std::span<const std::string_view> Crossover2x2Ratio::admitted_modifiers() const {
    return admitted::frame_and_dropout;
}

// The canonical name, not the ratio a user enters. It has to stay the name that power reads.
std::string_view Crossover2x2Ratio::effect_param() const {
    return "log_ratio";
}

// Inputs are checked in a fixed order and the first one missing is reported: the log ratio, then
// sd_log, then the size. A log ratio of 0 is a proper value, standing for a ratio of 1.
std::expected<double, ComputeError> Crossover2x2Ratio::power(const PowerContext& ctx) const {
    const auto d = inputs::required(ctx.nums, "log_ratio");
    if (!d) return std::unexpected(d.error());
    const auto s = inputs::required(ctx.nums, "sd_log");
    if (!s) return std::unexpected(s.error());
    const auto n = inputs::required(ctx.sizes, crossover_2x2::size_axis);
    if (!n) return std::unexpected(n.error());
    return crossover_2x2::power_at(ctx.analysis, *d, *s, *n);
}

// There are two ways of yielding no number. An empty optional means the variant is known but its
// value is missing or unusable; the error is kept for a group or variant name that matches
// nothing.
std::expected<std::optional<double>, ComputeError> Crossover2x2Ratio::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == log_ratio::group_id) return log_ratio::effect_to_canonical(variant, values);
    if (group == "spread") {
        if (variant == "cv") {
            const auto cv = values.num("cv");
            // Written as a negated comparison so that NaN is turned away along with zero and
            // negative values; `*cv <= 0` would let it through.
            if (!cv || !(*cv > 0)) return std::nullopt;
            return sd_log_of_cv(*cv);
        }
        if (variant == "paired_differences") {
            const auto sd = values.num("sd_log_paired_differences");
            if (!sd) return std::nullopt;
            return *sd / sqrt2;
        }
        if (variant == "sd_log") return values.num("sd_log");
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// An unknown name gives an empty result here and not an error as in to_canonical, and so does a
// spread without sd_log.
std::optional<std::vector<IdValue>> Crossover2x2Ratio::from_canonical(std::string_view group,
                                                                      std::string_view variant,
                                                                      const Values& values) const {
    if (group == log_ratio::group_id) return log_ratio::effect_from_canonical(variant, values);
    if (group == "spread") {
        const auto s = values.num("sd_log");
        if (!s) return std::nullopt;
        if (variant == "cv") return one("cv", cv_of_sd_log(*s));
        if (variant == "paired_differences") return one("sd_log_paired_differences", *s * sqrt2);
        if (variant == "sd_log") return one("sd_log", *s);
    }
    return std::nullopt;
}

std::vector<DerivedExtra> Crossover2x2Ratio::derived_extras(const Values& values,
                                                            const IdMap<double>& sizes) const {
    const auto sd_log = values.num("sd_log");
    if (!sd_log) return {};
    std::vector<DerivedExtra> rows;
    if (const auto size = sizes.find(crossover_2x2::size_axis); size != sizes.end()) {
        // Rounds up to whole participants but forgives a remainder below 1e-9, so 20.0000000001
        // stays 20 while 20.1 becomes 21. All three rows below use this rounded count.
        const double k = std::ceil(size->second - 1e-9);
        rows.push_back({"participants_total",
                        i18n::render("kernel.means-crossover-2x2-ratio.derived.participants_total",
                                     "Total participants analysed (both sequences)"),
                        counts::total(2 * k)});
        rows.push_back({"df_residual",
                        i18n::render("kernel.means-crossover-2x2-ratio.derived.df_residual",
                                     "Degrees of freedom of the within-subject t (N − 2)"),
                        2 * k - 2});
        // The factor reduces to 1 / √k: with 20 per sequence and an sd_log of 0.3 the standard
        // error is 0.3 / √20 = 0.067, beside a total of 40 and 38 degrees of freedom.
        rows.push_back({"se_log_difference",
                        i18n::render("kernel.means-crossover-2x2-ratio.derived.se_log_difference",
                                     "Standard error of the estimated log ratio"),
                        *sd_log * std::sqrt(2 / (2 * k))});
    }
    // These rows do not depend on a size, so they appear before one is known, though still only
    // when sd_log is present. The margin read here is already on the log scale.
    if (const auto entered = values.num("margin")) {
        // The test compares against |m| whichever way the limit was entered:
        // 0.8 as a ratio gives the same limits as 1.25, not the two swapped.
        const double m = std::fabs(*entered);
        rows.push_back(
            {"margin_log_scale",
             i18n::render("kernel.means-crossover-2x2-ratio.derived.margin_log_scale",
                          "Equivalence limit on the log scale (what the test compares against)"),
             m});
        // A limit of 1.25 is 0.2231 on the log scale and 0.8 is -0.2231, so both lead to m =
        // 0.2231. Taking exp(m) = 1.25 and exp(-m) = 0.8 gives limits that are reciprocals of each
        // other: symmetric about 0 as logs, but not about 1 as ratios.
        rows.push_back(
            {"equivalence_limit_upper",
             i18n::render("kernel.means-crossover-2x2-ratio.derived.equivalence_limit_upper",
                          "Upper equivalence limit, as a ratio"),
             std::exp(m)});
        rows.push_back(
            {"equivalence_limit_lower",
             i18n::render("kernel.means-crossover-2x2-ratio.derived.equivalence_limit_lower",
                          "Lower equivalence limit, as a ratio"),
             std::exp(-m)});
    }
    return rows;
}

std::vector<Reference> Crossover2x2Ratio::references() const {
    return {
        {"vezazez2004",
         "Vezazez SA. Sample sizes for clinical trials with Normal data. Stat Med. "
         "2004;23(12):1921-1986. §6.3 and the bioequivalence table on p. 1963."},
        {"ruda2017",
         "Ruda SC, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §10.2 (average bioequivalence)."},
        {"schuirmann1987",
         "Schuirmann DJ. A comparison of the two one-sided tests procedure and the power approach "
         "for assessing the equivalence of average bioavailability. J Pharmacokinet Biopharm. "
         "1987;15(6):657-680."},
        {"fda2003be",
         "US Food and Drug Administration. Guidance for Industry: Bioavailability and "
         "Bioequivalence Studies for Orally Administered Drug Products — General Considerations. "
         "2003. (The 80-125% limits and the 2x2 crossover as the design of choice.)"},
    };
}

}  // namespace sorvelt::means
