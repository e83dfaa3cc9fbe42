/*
 * Computes the power of pairwise comparisons between equal parallel arms, where each subject is
 * reduced to the intercept or slope of a regression line. Entered values first pass through
 * to_canonical(), which reduces the effect to "difference" and the spread to "sd_summary", the
 * names power() reads; from_canonical() goes the other way for display. power() divides the
 * significance level by the number of comparisons before it asks the engine for a result.
 * derived_extras() takes that number from the same helper, so the level it reports is the one
 * tested. In the conversions an empty optional means an input is missing, while an error means a
 * value or name was refused.
 */
#include "methods/means/repeated_measures_anova/repeated_measures_anova.hpp"

#include <cmath>
#include <string>

#include "core/base/exact_count.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means::repeated_measures_anova {

using i18n::Arg;

// The variance of a least-squares coefficient for a residual variance of 1, with m equally spaced
// measurements. Multiplied by the within-subject variance, it gives what measurement error adds to
// the variance of the summary. The intercept formula holds for times of one to m intervals, so it
// refers to one interval before the first measurement; the spacing cancels out of it but not out
// of the slope.
std::expected<double, ComputeError> error_share(std::string_view summary, double m,
                                                double interval) {
    // Written as a negation so that NaN is refused too. It has to precede the formulas, whose
    // denominators are both zero at m = 1.
    if (!(m >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "measurements", i18n::render("kernel.anova-repeated-measures.refusal.measurements",
                                         "a per-subject regression line needs at least two "
                                         "measurements")));
    }
    // Four measurements one unit apart give 12 / (15 × 4) = 0.2; two units apart, 0.05, since a
    // longer span fixes the slope better.
    if (summary == "slope") return 12 / ((m * m - 1) * m * interval * interval);
    // Four measurements give 2 × 9 / (3 × 4) = 1.5, whatever the interval.
    if (summary == "intercept") return 2 * (2 * m + 1) / ((m - 1) * m);
    return std::unexpected(ComputeError::invalid_parameter(
        "summary", i18n::render("kernel.anova-repeated-measures.refusal.summary",
                                "`{other}` is not one of the per-subject summaries",
                                {{"other", Arg::from(summary)}})));
}

// The divisor of the significance level. Four arms give 1 for "single", 3 for "versus_control" and
// 6 for "all_pairs". The count stays a double, so billions of arms cannot overflow it.
std::expected<double, ComputeError> comparisons_in(std::string_view family, double k) {
    if (family == "single") return 1.0;
    if (family == "versus_control") return k - 1;
    if (family == "all_pairs") return (k - 1) * k * 0.5;
    return std::unexpected(ComputeError::invalid_parameter(
        "comparisons", i18n::render("kernel.anova-repeated-measures.refusal.comparisons",
                                    "`{other}` is not one of the comparison families",
                                    {{"other", Arg::from(family)}})));
}

}  // namespace sorvelt::means::repeated_measures_anova

namespace sorvelt::means {
namespace {

using i18n::Arg;
using repeated_measures_anova::comparisons_in;
using repeated_measures_anova::error_share;

using repeated_measures_anova::size_axis;

// σ* from its components under the chosen summary; absent while one is missing.
std::expected<std::optional<double>, ComputeError> composed_sd(const Values& values) {
    const auto between = values.num("sd_between");
    const auto within = values.num("sd_within");
    const auto m = values.num("measurements");
    const auto interval = values.num("interval");
    // A missing component is not an error, just no value yet. All four are required even for the
    // intercept, which does not depend on the interval.
    if (!between || !within || !m || !interval) return std::nullopt;
    const auto share = error_share(values.choice("summary", "intercept"), *m, *interval);
    if (!share) return std::unexpected(share.error());
    // Variances add, not SDs: between 1, within 2 and a share of 1.5 give sqrt(1 + 4 × 1.5) =
    // 2.65. More measurements shrink the second term only, so the result never falls below the
    // between-subject SD.
    return std::sqrt(*between * *between + *within * *within * *share);
}

// σ* as the chosen spelling of the SD gives it.
std::expected<std::optional<double>, ComputeError> chosen_sd(const Values& values) {
    // A standardised effect is converted from the values as entered, when the SD may still be in
    // components, so the spelling in use has to be looked up here.
    if (values.variant("sd_summary", "direct") == "components") return composed_sd(values);
    return values.num("sd_summary");
}

}  // namespace

std::string_view RepeatedMeasuresAnova::id() const {
    return "anova-repeated-measures";
}

MethodMeta RepeatedMeasuresAnova::metadata() const {
    return MethodMeta{
        "anova-repeated-measures",
        "M1",
        "Repeated-measures ANOVA on per-subject summaries",
        "Compares parallel arms on the intercept or slope of each subject's own regression of "
        "repeated, baseline-adjusted scores on time, by pairwise t-tests at a Bonferroni-adjusted "
        "level. Ruda's §20.3 design for multi-dose animal and early-phase studies with several "
        "post-dose assessments.",
        {"repeated measures", "repeated measurements", "per-subject slope", "rate of change",
         "summary measures", "multiple assessments", "Bonferroni pairwise", "illness score",
         "EAE"},
        {"means", "parallel", "continuous", "repeated-measures", "multi-arm", "multiplicity"},
        Maturity::validated,
    };
}

// Allocation is not admitted: the standard error in power() assumes the same n in both arms
// compared.
std::span<const std::string_view> RepeatedMeasuresAnova::admitted_modifiers() const {
    return admitted::frame_and_dropout;
}

std::string_view RepeatedMeasuresAnova::effect_param() const {
    return "difference";
}

// Inputs are read in the order difference, SD, groups, size, and the first one missing is the one
// reported.
std::expected<double, ComputeError> RepeatedMeasuresAnova::power(const PowerContext& ctx) const {
    const auto delta = inputs::required(ctx.nums, "difference");
    if (!delta) return std::unexpected(delta.error());
    const auto sd = inputs::required(ctx.nums, "sd_summary");
    if (!sd) return std::unexpected(sd.error());
    const auto k = inputs::required(ctx.nums, "groups");
    if (!k) return std::unexpected(k.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Comes before comparisons_in(), which for one arm would count zero comparisons in two of its
    // families and leave a division by zero below. The negated form also refuses NaN.
    if (!(*k >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "groups", i18n::render("kernel.anova-repeated-measures.refusal.groups",
                                   "at least two arms are needed for a comparison")));
    }
    const auto c = comparisons_in(ctx.choice("comparisons", "all_pairs"), *k);
    if (!c) return std::unexpected(c.error());
    // A copy, because the refusal below still quotes the undivided level. Four arms compared in
    // all pairs take 0.05 to 0.05 / 6 = 0.00833.
    Analysis one_comparison = ctx.analysis;
    one_comparison.alpha /= *c;
    // Billions of arms leave each comparison a level below what the critical
    // values can resolve: the arms entered are the cause, not the level.
    if (engine::usable_alpha(one_comparison)) {
        // Reached when usable_alpha() returns something, which here signals a level that cannot be
        // used. With 1e10 arms, all pairs make about 5e19 comparisons and 0.05 shrinks to 1e-21.
        return std::unexpected(ComputeError::invalid_parameter(
            "groups",
            i18n::render("kernel.anova-repeated-measures.refusal.groups.too-many",
                         "{groups} arm{groups||s} make {comparisons} comparison{comparisons||s}, "
                         "too many to share the significance level {alpha}: each would be tested "
                         "at {per}, a level too small for its critical value to be computed",
                         {{"groups", Arg::num(*k)},
                          {"comparisons", Arg::num(*c)},
                          {"alpha", Arg::num(ctx.analysis.alpha)},
                          {"per", Arg::num(one_comparison.alpha)}})));
    }
    // The standard error of a difference between two arms of n subjects each: an SD of 10 with 50
    // per arm gives 10 × sqrt(0.04) = 2.
    const double se = *sd * std::sqrt(2 / *n);
    const std::string_view method = ctx.choice("method", "exact_t");
    // Returns before the check on degrees of freedom, which the normal reference does not use.
    if (method == "normal") return engine::normal_frame_power(one_comparison, *delta, se);
    if (method == "exact_t") {
        // The variance is pooled over all k arms even when just two are compared: three arms of 10
        // give 27 degrees of freedom, not 18.
        const double df = *k * (*n - 1);
        // Written so that a size that is not a number is refused too.
        if (!(df >= 1)) {
            return std::unexpected(ComputeError::invalid_parameter(
                std::string(size_axis),
                i18n::render("kernel.anova-repeated-measures.refusal.participants_per_arm",
                             "at least two subjects per arm are needed to estimate the variance "
                             "of the per-subject summaries")));
        }
        return engine::t_frame_power(one_comparison, *delta, se, df);
    }
    return std::unexpected(ComputeError::invalid_parameter(
        "method", i18n::render("kernel.anova-repeated-measures.refusal.method",
                               "`{other}` is not one of the reference distributions",
                               {{"other", Arg::from(method)}})));
}

// A known group with an unknown variant falls through to the last line; an unknown group is
// refused in the else branch.
std::expected<std::optional<double>, ComputeError> RepeatedMeasuresAnova::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") {
        if (variant == "difference") return values.num("difference");
        if (variant == "standardised") {
            const auto standardised = values.num("standardised_difference");
            const auto sd = chosen_sd(values);
            // Checked before the test for missing values, so a refused component, such as a single
            // measurement, is reported even while the standardised difference is still blank.
            if (!sd) return std::unexpected(sd.error());
            if (!standardised || !*sd) return std::nullopt;
            // The double star unwraps the expected and then the optional inside it, both checked
            // above. A standardised difference of 0.5 with an SD of 8 gives 4.
            return *standardised * **sd;
        }
    } else if (group == "sd_summary") {
        if (variant == "direct") return values.num("sd_summary");
        if (variant == "components") return composed_sd(values);
    } else {
        return std::unexpected(ComputeError::unknown_group(std::string(group)));
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// The components cannot be recovered from one SD, so that variant gives an empty result, as an
// unknown name does.
std::optional<std::vector<IdValue>> RepeatedMeasuresAnova::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto sd = values.num("sd_summary");
    if (group == "sd_summary" && variant == "direct" && sd)
        return std::vector<IdValue>{{"sd_summary", *sd}};
    if (group != "effect") return std::nullopt;
    const auto delta = values.num("difference");
    if (!delta) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"difference", *delta}};
    // Dividing needs a positive SD; zero, a negative value and NaN all fail this test and give no
    // value.
    if (variant == "standardised" && sd && *sd > 0)
        return std::vector<IdValue>{{"standardised_difference", *delta / *sd}};
    return std::nullopt;
}

// Rows are added as far as the inputs allow: none without groups, the comparison count next, then
// the divided level if alpha is known, and the totals once a size is given. The fallback
// "all_pairs" has to stay the same as in power(), or the level shown would differ from the one
// tested.
std::vector<DerivedExtra> RepeatedMeasuresAnova::derived_extras(const Values& values,
                                                                const IdMap<double>& sizes) const {
    const auto k = values.num("groups");
    if (!k) return {};
    const auto c = comparisons_in(values.choice("comparisons", "all_pairs"), *k);
    if (!c) return {};
    std::vector<DerivedExtra> rows{
        {"comparisons_count",
         i18n::render("kernel.anova-repeated-measures.derived.comparisons_count",
                      "Pairwise comparisons the alpha is spent over"),
         *c}};
    if (const auto alpha = values.num("alpha")) {
        rows.push_back(
            {"alpha_per_comparison",
             i18n::render("kernel.anova-repeated-measures.derived.alpha_per_comparison",
                          "Bonferroni-adjusted significance level per comparison"),
             *alpha / *c});
    }
    const auto size = sizes.find(size_axis);
    if (size == sizes.end()) return rows;
    // Made whole before it is used, so that the total and the degrees of freedom describe the same
    // arms: three arms of 20 give 60 subjects and 3 × 19 = 57.
    const double n = static_cast<double>(whole_size(size->second));
    rows.push_back({"participants_total",
                    i18n::render("kernel.anova-repeated-measures.derived.participants_total",
                                 "Total subjects analysed (all arms)"),
                    counts::total(*k * n)});
    rows.push_back({"df_residual",
                    i18n::render("kernel.anova-repeated-measures.derived.df_residual",
                                 "Degrees of freedom of the pooled variance of the summaries, "
                                 "k(n − 1)"),
                    *k * (n - 1)});
    return rows;
}

std::vector<Reference> RepeatedMeasuresAnova::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §20.3, ANOVA with repeated measures, and "
         "Table 20.5."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §2.5, the Bonferroni "
         "correction."},
    };
}

}  // namespace sorvelt::means
