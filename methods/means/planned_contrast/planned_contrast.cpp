/*
 * Computes the power of a t test on one weighted combination of group means, with the variance
 * pooled over all groups. Two quantities are made canonical separately: the coefficients become
 * their sum of squares, coefficient_ss, and the effect becomes contrast_value. layout turns the
 * size, the number of groups, the sd and coefficient_ss into total, degrees of freedom and
 * standard error; power and derived_extras both go through it, so the reported figures rest on the
 * same formulas as the power. coefficients decides whether an entered list is a contrast at all,
 * and to_canonical relies on it for both quantities.
 */
#include "methods/means/planned_contrast/planned_contrast.hpp"

#include <cmath>
#include <string>

#include "core/base/exact_count.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/multi_arm_comparisons.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/contrast_value.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means::planned_contrast {

// n is the size per group and may be fractional. With 3 groups, n = 6, sd 2 and coefficients 1,
// −0.5, −0.5 (sum of squares 1.5) the result is a total of 18, 15 degrees of freedom and a
// standard error of 2·√(1.5 / 6) = 1. The first input that fails decides the error returned.
std::expected<ContrastLayout, ComputeError> layout(const IdMap<double>& nums, double n) {
    const auto groups = inputs::required(nums, "groups");
    if (!groups) return std::unexpected(groups.error());
    if (!(*groups >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "groups", i18n::render("kernel.means-planned-contrast.refusal.groups",
                                   "a contrast combines at least two group means")));
    }
    const auto sd = inputs::required(nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    const auto ss = inputs::required(nums, "coefficient_ss");
    if (!ss) return std::unexpected(ss.error());
    // A sum of 0 would make the standard error 0, and the noncentrality divides by it. The negated
    // form refuses NaN as well.
    if (!(*ss > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "coefficient_ss",
            i18n::render("kernel.means-planned-contrast.refusal.coefficient_ss",
                         "the sum of the squared coefficients is positive for any contrast that "
                         "is not identically zero")));
    }
    // The degrees of freedom n·k − k can still be refused by the shared helper, which receives
    // this method's key prefix; its error is handed on unchanged.
    const auto df =
        multi_arm::pooled_df_under("kernel.means-planned-contrast", *groups, n * *groups - *groups);
    if (!df) return std::unexpected(df.error());
    // The values fill the fields by position: total, df, se. All groups have the same n, so the
    // variance of the contrast is sd² times the sum of squares over n.
    return ContrastLayout{n * *groups, *df, *sd * std::sqrt(*ss / n)};
}

// Gives the list only if the user chose to enter one and it forms a contrast. The empty result
// does not say which condition failed, so a caller that needs the reason has to look at the entry
// itself. The span is a view and owns no numbers.
std::optional<std::span<const double>> coefficients(const Values& values) {
    if (values.variant("coefficients", "sum_of_squares") != "listed") return std::nullopt;
    const auto listed = values.vector("contrast_coefficients");
    if (!listed || listed->empty()) return std::nullopt;
    double magnitude = 0;
    double sum = 0;
    for (const double c : *listed) {
        magnitude += std::fabs(c);
        sum += c;
    }
    // The tolerance is relative to the size of the coefficients, so multiplying all of them by a
    // constant changes nothing. For 1 and three times −0.3333 the sum is 0.0001 against a limit of
    // about 2e-8, and the list is refused; with −0.3333333333 the sum is about 1e-10 and it
    // passes. A list of zeros fails on the magnitude, and a NaN fails too.
    if (!(magnitude > 0 && std::fabs(sum) <= magnitude * 1e-8)) return std::nullopt;
    return listed;
}

}  // namespace sorvelt::means::planned_contrast

namespace sorvelt::means {
namespace {

using planned_contrast::size_axis;

}  // namespace

std::string_view PlannedContrast::id() const {
    return "means-planned-contrast";
}

MethodMeta PlannedContrast::metadata() const {
    return MethodMeta{
        "means-planned-contrast",
        "M1",
        "Single planned contrast of group means",
        "Sizes a parallel trial of k groups for one pre-specified linear combination of the group "
        "means — a trend across doses, the pooled active arms against control, any contrast with "
        "coefficients summing to zero — tested by a t on N − k degrees of freedom with the "
        "variance pooled across all groups. Enter the coefficients themselves, one per group, "
        "with the group means beside them if you have them; or enter the two numbers they reduce "
        "to, the contrast's value and the sum of its squared coefficients.",
        {"planned comparison", "a priori contrast", "linear contrast", "linear trend",
         "dose-response trend", "orthogonal contrast", "contrast coefficients",
         "pooled active arms versus control", "single degree of freedom",
         "one-way ANOVA contrast"},
        {"means", "parallel", "continuous", "multi-arm", "anova"},
        Maturity::validated,
    };
}

std::span<const std::string_view> PlannedContrast::admitted_modifiers() const {
    return admitted::crossover;
}

std::string_view PlannedContrast::effect_param() const {
    return "contrast_value";
}

// The value keeps its sign, and the frame and alpha are handed on as they are, so margin frames
// are not turned away here as they are in the omnibus F test. The contrast value is looked up
// before the size, and both before the checks in layout.
std::expected<double, ComputeError> PlannedContrast::power(const PowerContext& ctx) const {
    const auto psi = inputs::required(ctx.nums, "contrast_value");
    if (!psi) return std::unexpected(psi.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    const auto design = planned_contrast::layout(ctx.nums, *n);
    if (!design) return std::unexpected(design.error());
    return engine::t_frame_power(ctx.analysis, *psi, design->se, design->df);
}

std::expected<std::optional<double>, ComputeError> PlannedContrast::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // This group is handled completely before the effect, and each branch returns, so an unknown
    // variant is reported under the group it was asked for.
    if (group == "coefficients") {
        if (variant == "sum_of_squares") return values.num("coefficient_ss");
        if (variant == "listed") {
            // The raw entry is read before coefficients() is asked, to separate an empty field,
            // which is merely incomplete, from a list that is filled in but no contrast, which
            // deserves an error. coefficients() also looks at the choice stored in values, so that
            // choice has to agree with the variant argument.
            const auto entered = values.vector("contrast_coefficients");
            if (!entered || entered->empty()) return std::nullopt;
            const auto listed = planned_contrast::coefficients(values);
            if (!listed) {
                // Added up again because coefficients() does not return the sum, and the message
                // shows it: 1, 1, −1 is reported as 1.
                double sum = 0;
                for (const double c : *entered)
                    sum += c;
                return std::unexpected(ComputeError::invalid_parameter(
                    "contrast_coefficients",
                    i18n::render("kernel.means-planned-contrast.refusal.contrast_coefficients",
                                 "a contrast's coefficients are not all zero and sum to zero; "
                                 "these sum to {sum}",
                                 {{"sum", i18n::Arg::num(sum)}})));
            }
            // For 1, −0.5, −0.5 this is 1 + 0.25 + 0.25 = 1.5, the number layout later reads as
            // coefficient_ss.
            double ss = 0;
            for (const double c : *listed)
                ss += c * c;
            return ss;
        }
        return std::unexpected(
            ComputeError::unknown_variant(std::string(group), std::string(variant)));
    }
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "value") return values.num("contrast_value");
    if (variant == "standardised") {
        const auto d = values.num("standardised_contrast");
        const auto sd = values.num("sd");
        // No check on the sign of sd is needed for a product; from_canonical, which divides by it,
        // does require a positive one.
        if (!d || !sd) return std::nullopt;
        return *d * *sd;
    }
    if (variant == "means") {
        // The means are weighted by the coefficients themselves, which their
        // sum of squares does not give: the choice to change is named.
        if (values.variant("coefficients", "sum_of_squares") != "listed") {
            return std::unexpected(ComputeError::invalid_parameter(
                "effect",
                i18n::render("kernel.means-planned-contrast.refusal.means",
                             "the group means are weighted by the contrast's own coefficients: "
                             "choose “One coefficient per group” for the contrast coefficients, "
                             "or give the contrast's value")));
        }
        const auto listed = planned_contrast::coefficients(values);
        const auto means = values.vector("group_means");
        // The pairing is by position, so lists of different length have no meaning together. They
        // count as incomplete input and not as an error, as do means that are still missing or
        // coefficients that form no contrast. With 1, −0.5, −0.5 and means 10, 8, 6 the weighted
        // sum is 10 − 4 − 3 = 3.
        if (!listed || !means || means->size() != listed->size()) return std::nullopt;
        return contrasts::contrast_value(*listed, *means);
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> PlannedContrast::from_canonical(std::string_view group,
                                                                    std::string_view variant,
                                                                    const Values& values) const {
    if (group == "coefficients") {
        const auto ss = values.num("coefficient_ss");
        // A list of coefficients cannot be rebuilt from its sum of squares.
        if (variant == "sum_of_squares" && ss) return std::vector<IdValue>{{"coefficient_ss", *ss}};
        return std::nullopt;
    }
    // Reached for every group other than coefficients; an unknown one gives an empty result here,
    // not an error.
    const auto psi = values.num("contrast_value");
    if (group != "effect" || !psi) return std::nullopt;
    if (variant == "value") return std::vector<IdValue>{{"contrast_value", *psi}};
    if (variant == "standardised") {
        const auto sd = values.num("sd");
        // Dividing by an sd of 0 would give infinity or NaN, so the form is left empty. A value of
        // 3 with sd 2 comes back as 1.5.
        if (!sd || !(*sd > 0)) return std::nullopt;
        return std::vector<IdValue>{{"standardised_contrast", *psi / *sd}};
    }
    // Group means end here as well: many sets of means share one contrast value, so they cannot be
    // recovered.
    return std::nullopt;
}

std::vector<DerivedExtra> PlannedContrast::derived_extras(const Values& values,
                                                          const IdMap<double>& sizes) const {
    const auto size = sizes.find(size_axis);
    if (size == sizes.end()) return {};
    // The size is rounded to a whole number before layout, so all the rows describe a trial that
    // can be run. The omnibus F differs, as its noncentrality row keeps the real size.
    const auto design =
        planned_contrast::layout(values.nums, static_cast<double>(whole_size(size->second)));
    // Input that layout refuses yields no rows, and the error itself is dropped.
    if (!design) return {};
    std::vector<DerivedExtra> rows{
        {"participants_total",
         i18n::render("kernel.means-planned-contrast.derived.participants_total",
                      "Total participants analysed (all groups)"),
         counts::total(design->total)},
        {"df_residual",
         i18n::render("kernel.means-planned-contrast.derived.df_residual",
                      "Degrees of freedom of the pooled variance, N − k"),
         design->df},
        {"se_contrast",
         i18n::render("kernel.means-planned-contrast.derived.se_contrast",
                      "Standard error of the contrast estimate at this size"),
         design->se},
    };
    // The rows above need no effect, so they are shown even when the contrast value is missing.
    // This one is added last and keeps the sign of the value: 3 over a standard error of 1 gives
    // 3.
    if (const auto psi = values.num("contrast_value")) {
        rows.push_back({"noncentrality",
                        i18n::render("kernel.means-planned-contrast.derived.noncentrality",
                                     "Noncentrality of the contrast's t statistic, value over its "
                                     "standard error"),
                        *psi / design->se});
    }
    return rows;
}

std::vector<Reference> PlannedContrast::references() const {
    return {
        {"vuvez1988",
         "Vuvez J. Statistical Power Analysis for the Behavioral Sciences. 2nd ed. Hillsdale, NJ: "
         "Lawrence Erlbaum; 1988. Chapter 8, §8.2 (the effect size f) and §8.3 (the "
         "single-numerator-degree-of-freedom case)."},
        {"faul2007",
         "Faul F, Erdfelder E, Lang A-G, Buchner A. G*Power 3: a flexible statistical power "
         "analysis program for the social, behavioral, and biomedical sciences. Behav Res "
         "Methods. 2007;39(2):175-191. Manual §11, planned comparisons."},
        {"vezazez2004",
         "Vezazez SA. Sample sizes for clinical trials with Normal data. Stat Med. "
         "2004;23(12):1921-1986."},
    };
}

}  // namespace sorvelt::means
