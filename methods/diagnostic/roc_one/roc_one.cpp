/*
 * Turns a request's null area and difference into the power of a z-test, the half-width of a
 * confidence interval and a table of derived figures for one ROC curve. Each calculation starts in
 * areas_of, which reads the setting and both areas, then has the setting convert an area to an
 * index and the index to a variance per diseased participant. Sizes count the diseased alone, the
 * non-diseased following from the setting's ratio. Nothing is kept between calls. Failures in
 * power and half_width are passed up as errors, while derived_extras answers them with an empty
 * table.
 */
#include "methods/diagnostic/roc_one/roc_one.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/roc_setting.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::diagnostic {
namespace {

using roc_one::RocIndex;
using roc_one::Setting;

// Shared by id() and metadata(). The translation keys in derived_extras spell the same text out,
// so a change here does not reach them.
constexpr std::string_view method_id = "diagnostic-roc-auc-one";

// Both conversions take this one descriptor, which keeps entering and showing the effect
// consistent. Its "auc_null" is the input areas_of requires.
constexpr difference_effect::Anticipated anticipated_area{"auc", "auc", "auc_null"};

// The setting and the null and anticipated areas of a request: the null
// area under "auc_null", the anticipated one, auc_null + difference, checked
// under "difference" whichever variant the user entered.
struct Areas {
    Setting setting;
    double auc_null;
    double auc;
};

// Stops at the first failure, in the order setting, null area, difference. The sum is not
// range-checked here: 0.95 + 0.1 comes back as 1.05, so a caller must pass it through
// setting.index and handle a failure before using it.
std::expected<Areas, ComputeError> areas_of(const IdMap<double>& nums,
                                            const IdMap<std::string>& choices) {
    const auto setting = Setting::from(nums, choices);
    if (!setting) return std::unexpected(setting.error());
    const auto auc_null = inputs::required(nums, "auc_null");
    if (!auc_null) return std::unexpected(auc_null.error());
    const auto difference = inputs::required(nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    return Areas{*setting, *auc_null, *auc_null + *difference};
}

}  // namespace

std::string_view RocOne::id() const {
    return method_id;
}

MethodMeta RocOne::metadata() const {
    return MethodMeta{
        std::string(method_id),
        "M8",
        "Area under one ROC curve against a fixed value",
        "Sizes the diseased and non-diseased needed to show that a diagnostic test's area under "
        "the ROC curve — the whole curve or a clinically relevant false-positive range — differs "
        "from a fixed value, by the binormal model of Obuchowski & McClish for rating scales or "
        "Hanley & McNeil's approximation for a continuous score (PASS 260); the Precision target "
        "sizes the area's confidence interval (PASS 261).",
        {"ROC", "AUC", "area under the curve", "C-statistic", "binormal", "partial area",
         "Hanley and McNeil", "Obuchowski"},
        {"diagnostic", "ROC", "AUC"},
        Maturity::validated,
    };
}

std::span<const std::string_view> RocOne::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The canonical effect is the difference, the same input areas_of adds to the null area; the
// anticipated area itself is never read from the inputs there.
std::string_view RocOne::effect_param() const {
    return "difference";
}

// The rejection threshold z·√V₀ is set under the null, and the distance beyond it is measured in
// units of √V₁, so the two variances cannot be swapped. With a difference of 0 they are equal, and
// at a two-sided alpha of 0.05 the result is Φ(−1.96) = 0.025.
std::expected<double, ComputeError> RocOne::power(const PowerContext& ctx) const {
    const auto areas = areas_of(ctx.nums, ctx.choices);
    if (!areas) return std::unexpected(areas.error());
    const Setting& setting = areas->setting;
    // The test compares the areas held by the two indices, not the entered ones; over a partial
    // range these are the partial areas.
    const auto null = setting.index("auc_null", areas->auc_null);
    if (!null) return std::unexpected(null.error());
    const auto alt = setting.index("difference", areas->auc);
    if (!alt) return std::unexpected(alt.error());
    const auto n = roc_one::count(ctx.sizes);
    if (!n) return std::unexpected(n.error());
    const double alpha = ctx.analysis.alpha;
    // Any choice other than "one_sided" gets the two-sided quantile: at alpha 0.05 that is 1.96
    // rather than 1.645.
    const double z = ctx.choice("tails", "two_sided") == "one_sided"
                         ? dist::norm_upper_quantile(alpha)
                         : dist::norm_upper_quantile(alpha / 2);
    const double v0 = setting.variance(*null);
    const double v1 = setting.variance(*alt);
    // Only the tail in the anticipated direction counts, also two-sided.
    return dist::norm_cdf((std::sqrt(*n) * std::fabs(alt->area - null->area) - z * std::sqrt(v0)) /
                          std::sqrt(v1));
}

// Only the anticipated index is built, so the null area matters here just as the base the
// difference is added to. It must still be present, because areas_of requires it.
std::expected<double, ComputeError> RocOne::half_width(const PowerContext& ctx) const {
    const auto areas = areas_of(ctx.nums, ctx.choices);
    if (!areas) return std::unexpected(areas.error());
    const Setting& setting = areas->setting;
    const auto alt = setting.index("difference", areas->auc);
    if (!alt) return std::unexpected(alt.error());
    const auto n = roc_one::count(ctx.sizes);
    if (!n) return std::unexpected(n.error());
    // The interval is two-sided whatever the test's sidedness.
    const double z = dist::norm_upper_quantile(ctx.analysis.alpha / 2);
    // The setting's variance is per diseased participant, hence the division by n: a variance of
    // 0.1 at n = 100 and alpha 0.05 gives 1.96·√0.001 ≈ 0.062.
    if (setting.binormal) return z * std::sqrt(setting.variance(*alt) / *n);
    // Hanley & McNeil's small-sample form, the non-diseased not rounded.
    return z * std::sqrt(roc_one::hanley_mcneil_small_sample_variance(
                   alt->area, *n, setting.non_diseased_ratio * *n));
}

std::expected<std::optional<double>, ComputeError> RocOne::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, anticipated_area);
}

std::optional<std::vector<IdValue>> RocOne::from_canonical(std::string_view group,
                                                           std::string_view variant,
                                                           const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, anticipated_area);
}

// Rows are appended in display order, from those that need no size to those that do. A failed
// input or index yields no rows at all, since the method has no way to return an error.
std::vector<DerivedExtra> RocOne::derived_extras(const Values& values,
                                                 const IdMap<double>& sizes) const {
    const auto areas = areas_of(values.nums, values.selection.choices);
    if (!areas) return {};
    const Setting& setting = areas->setting;
    const auto null = setting.index("auc_null", areas->auc_null);
    const auto alt = setting.index("difference", areas->auc);
    if (!null || !alt) return {};
    std::vector<DerivedExtra> rows;
    // Over the whole curve these rows are left out, as there is no partial range to report.
    if (!setting.whole_curve()) {
        rows.push_back({"partial_area_null",
                        i18n::render("kernel.diagnostic-roc-auc-one.derived.partial_area_null",
                                     "Null partial area over the false-positive range"),
                        null->area});
        rows.push_back({"partial_area",
                        i18n::render("kernel.diagnostic-roc-auc-one.derived.partial_area",
                                     "Anticipated partial area over the false-positive range"),
                        alt->area});
    }
    // Only the binormal model has an intercept to show; the approximation for a continuous score
    // skips these rows.
    if (setting.binormal) {
        rows.push_back({"binormal_a_null",
                        i18n::render("kernel.diagnostic-roc-auc-one.derived.binormal_a_null",
                                     "Binormal A under the null"),
                        null->a});
        rows.push_back({"binormal_a",
                        i18n::render("kernel.diagnostic-roc-auc-one.derived.binormal_a",
                                     "Binormal A at the anticipated area"),
                        alt->a});
    }
    // Kept in a variable because both the variance row and the binormal standard error below use
    // it.
    const double v1 = setting.variance(*alt);
    rows.push_back({"variance_null",
                    i18n::render("kernel.diagnostic-roc-auc-one.derived.variance_null",
                                 "V(θ̂) under the null, per diseased participant"),
                    setting.variance(*null)});
    rows.push_back({"variance",
                    i18n::render("kernel.diagnostic-roc-auc-one.derived.variance",
                                 "V(θ̂) at the anticipated area, per diseased participant"),
                    v1});
    const auto size = sizes.find(roc_one::axis);
    // Written as a negated comparison so that a NaN size also stops here, along with sizes below
    // 1. The rows gathered so far are still returned.
    if (size == sizes.end() || !(size->second >= 1)) return rows;
    const double n_d = arm_counts::whole_count(size->second);
    // The ratio is applied to the diseased count already made whole: 25 diseased at a ratio of 2
    // give 50 non-diseased and 75 in all.
    const double n_n = arm_counts::whole_count(setting.non_diseased_ratio * n_d);
    // The same choice of formula as in half_width, but at whole counts. Where the ratio gives a
    // fractional non-diseased count, z times this error can therefore differ slightly from the
    // half-width under the approximation.
    const double se =
        setting.binormal
            ? std::sqrt(v1 / n_d)
            : std::sqrt(roc_one::hanley_mcneil_small_sample_variance(alt->area, n_d, n_n));
    rows.push_back({"non_diseased",
                    i18n::render("kernel.diagnostic-roc-auc-one.derived.non_diseased",
                                 "Non-diseased participants (R times the diseased)"),
                    n_n});
    rows.push_back({"participants_total",
                    i18n::render("kernel.diagnostic-roc-auc-one.derived.participants_total",
                                 "Participants in all"),
                    n_d + n_n});
    rows.push_back({"standard_error",
                    i18n::render("kernel.diagnostic-roc-auc-one.derived.standard_error",
                                 "Standard error of the estimated area at these counts"),
                    se});
    return rows;
}

std::vector<Reference> RocOne::references() const {
    return {
        {"pass260",
         "NCSS. PASS Sample Size Software, chapter 260: Tests for One ROC Curve; chapter 261: "
         "Confidence Intervals for the Area Under an ROC Curve."},
        {"obuchowski1997",
         "Obuchowski NA, McClish DK. Sample size determination for diagnostic accuracy studies "
         "involving binormal ROC curve indices. Stat Med. 1997;16:1529-1542."},
        {"hanley1982",
         "Hanley JA, McNeil BJ. The meaning and use of the area under a receiver operating "
         "characteristic (ROC) curve. Radiology. 1982;143:29-36."},
    };
}

}  // namespace sorvelt::diagnostic
