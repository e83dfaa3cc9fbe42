/*
 * Computes the power of a comparison of two tests' ROC areas, for separate samples or for the same
 * participants, together with the warnings and derived figures shown beside it. The variances
 * function is the common root: power, warnings and derived_extras each call it afresh on the same
 * inputs, so the three agree on the setting, the indices and the covariances. It works per
 * diseased participant, and the sample size enters afterwards, in power. A bad input comes back
 * from power as an error, while warnings and derived_extras answer it with an empty list. The
 * design held in design_ decides the size key, whether correlations are read and how participants
 * are totalled.
 */
#include "methods/diagnostic/roc_two/roc_two.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/roc.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::diagnostic {

namespace roc_two {

// The key under which the diseased count is looked up, used by both power and derived_extras so
// that they read the same size. With separate samples the count is for one test; with paired ones
// it is the single group that both tests score.
std::string_view axis_of(RocDesign design) {
    return design == RocDesign::independent ? "diseased_per_test" : "diseased";
}

namespace {

// The correlation under id (0 when absent) within [−1, 1].
std::expected<double, ComputeError> correlation(const IdMap<double>& numbers, std::string_view id) {
    const double r = reads::num_or(numbers, id, 0);
    // Written as an acceptance so that a NaN, which fails every comparison, falls through to the
    // refusal. Both ends are admitted: −1 and 1 pass here, and power deals with a variance that
    // vanishes as a result.
    if (std::fabs(r) <= 1) return r;
    return std::unexpected(
        inputs::refused(id, i18n::render("kernel.diagnostic-roc-auc-two-paired.refusal.correlation",
                                         "a correlation lies between −1 and 1")));
}

}  // namespace

// Turns the inputs into both indices and the variance of their difference under the null and the
// alternative, each times the diseased count. The first failure is returned, in the order setting,
// auc_1, difference, correlations, so a caller sees one refusal at a time.
std::expected<TwoAreaVariances, ComputeError> variances(RocDesign design,
                                                        const IdMap<double>& numbers,
                                                        const IdMap<std::string>& choices) {
    const auto setting = roc_one::Setting::from(numbers, choices);
    if (!setting) return std::unexpected(setting.error());
    const auto a1 = inputs::required(numbers, "auc_1");
    if (!a1) return std::unexpected(a1.error());
    const auto delta = inputs::required(numbers, "difference");
    if (!delta) return std::unexpected(delta.error());
    const auto first = setting->index("auc_1", *a1);
    if (!first) return std::unexpected(first.error());
    // The difference is signed and on the full-area scale, so the second area is a plain sum: 0.8
    // with 0.1 gives 0.9, and with −0.1 gives 0.7. A sum outside (0.5, 1), such as 0.8 + 0.25 =
    // 1.05, is refused on "difference", since auc_1 has already passed by itself.
    const auto second = setting->index("difference", *a1 + *delta);
    if (!second) return std::unexpected(second.error());
    double r_d = 0;
    double r_n = 0;
    // Separate samples share no participants, so their correlations are neither read nor checked
    // and both covariances below stay 0. The variances then reduce to 2·v1 and v1 + v2.
    if (design == RocDesign::paired) {
        const auto diseased = correlation(numbers, "correlation_diseased");
        if (!diseased) return std::unexpected(diseased.error());
        const auto non_diseased = correlation(numbers, "correlation_non_diseased");
        if (!non_diseased) return std::unexpected(non_diseased.error());
        r_d = *diseased;
        r_n = *non_diseased;
    }
    // Both variances use the one setting, hence the same slope, range and ratio R; the two tests
    // differ only in their areas and what follows from them.
    const double v1 = setting->variance(*first);
    const double v2 = setting->variance(*second);
    // Test 1 with itself under the null, where both areas are test 1's, and
    // the two tests' estimates under the alternative.
    double c11 = 0;
    double c12 = 0;
    if (design == RocDesign::paired) {
        const double R = setting->non_diseased_ratio;
        if (setting->binormal) {
            const double b = setting->sd_ratio;
            const roc::BinormalCurve c1{first->a, b, first->f, first->g};
            const roc::BinormalCurve c2{second->a, b, second->f, second->g};
            // The diseased and non-diseased correlations enter separately here, unlike the
            // continuous branch, which averages them. Passing c1 twice gives the covariance of two
            // tests that share test 1's curve.
            c11 = roc::binormal_covariance(c1, c1, R, r_d, r_n);
            c12 = roc::binormal_covariance(c1, c2, R, r_d, r_n);
        } else {
            const double r = (r_d + r_n) / 2;
            const double rho11 = roc::hanley_mcneil_area_correlation(r, first->area);
            // The correlation between the two areas is taken at their mean, for example at 0.85
            // for areas 0.8 and 0.9. It is a correlation, so it must be scaled by the standard
            // deviations below to become a covariance.
            const double rho12 =
                roc::hanley_mcneil_area_correlation(r, (first->area + second->area) / 2);
            // Both areas have variance v1 under the null, so the null variance comes to 2·v1·(1 −
            // rho11); a rho11 of 0.5 would leave just v1.
            c11 = rho11 * v1;
            c12 = rho12 * std::sqrt(v1 * v2);
        }
    }
    // The difference is taken between the indices, not the entered areas, to stay on the scale of
    // the variances. Over false-positive rates 0 to 0.2, areas 0.8 and 0.9 stand for partial areas
    // 0.128 and 0.164, so it is 0.036 and not 0.1.
    return TwoAreaVariances{
        *setting, *first, *second, 2 * v1 - 2 * c11, v1 + v2 - 2 * c12, second->area - first->area};
}

// The floor of 2 applies to each test's sample or to the shared one, whichever the axis names. A
// fractional size is passed on unrounded.
std::expected<double, ComputeError> count(const IdMap<double>& sizes, std::string_view axis) {
    const auto n = inputs::required(sizes, axis);
    if (!n) return n;
    if (*n < 2) {
        return std::unexpected(
            inputs::refused(axis, i18n::render("methods.diagnostic.roc_two.refusal.diseased",
                                               "at least two diseased participants are required")));
    }
    return n;
}

}  // namespace roc_two

namespace {

using i18n::Arg;

// Shared by to_canonical and from_canonical, so both directions of the conversion work from the
// same ids.
constexpr difference_effect::Anticipated second_area{"auc_2", "auc_2", "auc_1"};

}  // namespace

std::string_view RocTwo::id() const {
    return design_ == RocDesign::independent ? "diagnostic-roc-auc-two-independent"
                                             : "diagnostic-roc-auc-two-paired";
}

MethodMeta RocTwo::metadata() const {
    const bool paired = design_ == RocDesign::paired;
    const std::string clause =
        paired ? "when both tests score the same participants, with the correlation between "
                 "their scores carried into the comparison"
               : "when each test scores its own sample";
    return MethodMeta{
        std::string(id()),
        "M8",
        paired ? "Two ROC curves compared, same participants (paired areas)"
               : "Two ROC curves compared, separate samples (independent areas)",
        "Sizes the diseased and non-diseased needed to show that two diagnostic tests' areas "
        "under the ROC curve differ — over the whole curve or a false-positive range — " +
            clause +
            ", by Obuchowski & McClish's binormal model for rating scales or Hanley & McNeil's "
            "approximation for a continuous score (PASS 265).",
        {"two ROC curves", "compare AUCs", "correlated ROC areas", "DeLong", "Hanley and McNeil",
         "Obuchowski", "binormal", "partial area"},
        {"diagnostic", "ROC", "AUC", paired ? "paired" : "two-sample"},
        Maturity::validated,
    };
}

std::span<const std::string_view> RocTwo::admitted_modifiers() const {
    return admitted::dropout_only;
}

// This is the id variances adds to auc_1. Its sign matters even though power takes an absolute
// value, because it moves the second area and with it the alternative variance.
std::string_view RocTwo::effect_param() const {
    return "difference";
}

// Normal approximation with separate null and alternative variances. For separate samples, a
// continuous score, R = 1, areas 0.8 and 0.9, 100 diseased per test and two-sided alpha 0.05, the
// variances are about 0.1956 and 0.1486; the argument is (1 − 1.96·0.442)/0.385 ≈ 0.35, a power of
// about 0.64.
std::expected<double, ComputeError> RocTwo::power(const PowerContext& ctx) const {
    // None of this depends on the size, yet it is computed on each call. Over a partial range, the
    // intercepts remembered behind Setting::index spare repeated bisections.
    const auto v = roc_two::variances(design_, ctx.nums, ctx.choices);
    if (!v) return std::unexpected(v.error());
    const auto n = roc_two::count(ctx.sizes, roc_two::axis_of(design_));
    if (!n) return std::unexpected(n.error());
    const double alpha = ctx.analysis.alpha;
    // Any choice other than "one_sided" halves alpha: 0.05 gives a level of 0.025 and z near 1.96,
    // against about 1.645 for one side.
    const double level = ctx.choice("tails", "two_sided") == "one_sided" ? alpha : alpha / 2;
    const double z = dist::norm_upper_quantile(level);
    // Must precede the square roots and the division below. Strong correlations can cancel the
    // variances entirely, and the negated form also refuses a NaN.
    if (!(v->variance_alternative > 0 && v->variance_null > 0)) {
        return std::unexpected(inputs::refused(
            "correlation_diseased",
            i18n::render("methods.diagnostic.roc_two.refusal.variance",
                         "the correlations leave the difference of areas no variance")));
    }
    // Only the tail in the anticipated direction counts, also two-sided.
    return dist::norm_cdf(
        (std::sqrt(*n) * std::fabs(v->index_difference) - z * std::sqrt(v->variance_null)) /
        std::sqrt(v->variance_alternative));
}

std::vector<Warning> RocTwo::warnings(const PowerContext& ctx) const {
    if (design_ != RocDesign::paired) return {};
    const auto v = roc_two::variances(design_, ctx.nums, ctx.choices);
    // The binormal covariance does not use the table of area correlations, so its limits concern
    // continuous scores alone. A failed input stays silent here because power returns the error
    // from the same call.
    if (!v || v->setting.binormal) return {};
    std::vector<Warning> out;
    const double theta_1 = v->first.area;
    const double average = (theta_1 + v->second.area) / 2;
    if (theta_1 < 0.7 || average > 0.975) {
        out.push_back(Warning::about(
            "hanley_mcneil_table_edge", "auc_1",
            i18n::render(
                "kernel.diagnostic-roc-auc-two-paired.warning.hanley_mcneil_table_edge.area",
                "Hanley & McNeil's table of area correlations covers areas from 0.70 to 0.975; "
                "at an average area of {area} the nearest entry is used, so the correlation "
                "between the two areas is approximate",
                {{"area", Arg::num(average)}})));
    }
    // The same mean that variances uses, so the warning concerns the value actually looked up:
    // 0.95 and 0.8 average 0.875 and raise nothing. Absent correlations count as 0 in both places.
    const double r = (reads::num_or(ctx.nums, "correlation_diseased", 0) +
                      reads::num_or(ctx.nums, "correlation_non_diseased", 0)) /
                     2;
    if (r > 0.9) {
        out.push_back(Warning::about(
            "hanley_mcneil_table_edge", "correlation_diseased",
            i18n::render("kernel.diagnostic-roc-auc-two-paired.warning.hanley_mcneil_table_edge."
                         "correlation",
                         "Hanley & McNeil's table of area correlations stops at a rating "
                         "correlation of 0.90; at {correlation} its last column is used",
                         {{"correlation", Arg::num(r)}})));
    }
    return out;
}

std::expected<std::optional<double>, ComputeError> RocTwo::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, second_area);
}

std::optional<std::vector<IdValue>> RocTwo::from_canonical(std::string_view group,
                                                           std::string_view variant,
                                                           const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, second_area);
}

std::vector<DerivedExtra> RocTwo::derived_extras(const Values& values,
                                                 const IdMap<double>& sizes) const {
    const auto v = roc_two::variances(design_, values.nums, values.selection.choices);
    if (!v) return {};
    std::vector<DerivedExtra> rows;
    // Over the whole curve the indices equal the entered areas, so these rows would add nothing.
    if (!v->setting.whole_curve()) {
        rows.push_back({"partial_area_1",
                        i18n::render("methods.diagnostic.roc_two.derived.partial_area_1",
                                     "Test 1's partial area over the false-positive range"),
                        v->first.area});
        rows.push_back({"partial_area_2",
                        i18n::render("methods.diagnostic.roc_two.derived.partial_area_2",
                                     "Test 2's partial area over the false-positive range"),
                        v->second.area});
        rows.push_back({"partial_difference",
                        i18n::render("methods.diagnostic.roc_two.derived.partial_difference",
                                     "Difference of partial areas the test detects"),
                        v->index_difference});
    }
    // A continuous score also carries an intercept in its index, but its variance never uses it,
    // so it is not shown.
    if (v->setting.binormal) {
        rows.push_back({"binormal_a_1",
                        i18n::render("methods.diagnostic.roc_two.derived.binormal_a_1",
                                     "Binormal A of test 1"),
                        v->first.a});
        rows.push_back({"binormal_a_2",
                        i18n::render("methods.diagnostic.roc_two.derived.binormal_a_2",
                                     "Binormal A of test 2"),
                        v->second.a});
    }
    rows.push_back({"variance_null",
                    i18n::render("methods.diagnostic.roc_two.derived.variance_null",
                                 "V₀ of the difference under the null, per diseased participant"),
                    v->variance_null});
    rows.push_back(
        {"variance_alternative",
         i18n::render("methods.diagnostic.roc_two.derived.variance_alternative",
                      "V_A of the difference under the alternative, per diseased participant"),
         v->variance_alternative});
    const auto size = sizes.find(roc_two::axis_of(design_));
    // The rows so far need no size and are still returned without one. The negated test also stops
    // a NaN before it reaches the counts.
    if (size == sizes.end() || !(size->second >= 1)) return rows;
    const double n_d = arm_counts::whole_count(size->second);
    // R multiplies the diseased count after it has been made whole, so the two counts shown belong
    // together.
    const double n_n = arm_counts::whole_count(v->setting.non_diseased_ratio * n_d);
    const bool paired = design_ == RocDesign::paired;
    rows.push_back(
        {"non_diseased",
         paired ? i18n::render("kernel.diagnostic-roc-auc-two-paired.derived.non_diseased",
                               "Non-diseased participants (R times the diseased)")
                : i18n::render("kernel.diagnostic-roc-auc-two-independent.derived.non_diseased",
                               "Non-diseased participants per test (R times the diseased)"),
         n_n});
    // Each test has its own diseased and non-diseased in the independent design, hence the
    // doubling: 10 diseased with R = 1.5 means 25 participants when paired and 50 when separate.
    rows.push_back({"participants_total",
                    i18n::render("methods.diagnostic.roc_two.derived.participants_total",
                                 "Participants in all"),
                    counts::total(paired ? n_d + n_n : 2 * (n_d + n_n))});
    return rows;
}

std::vector<Reference> RocTwo::references() const {
    return {
        {"pass265", "NCSS. PASS Sample Size Software, chapter 265: Tests for Two ROC Curves."},
        {"obuchowski1997",
         "Obuchowski NA, McClish DK. Sample size determination for diagnostic accuracy studies "
         "involving binormal ROC curve indices. Stat Med. 1997;16:1529-1542."},
        {"hanley1982",
         "Hanley JA, McNeil BJ. The meaning and use of the area under a receiver operating "
         "characteristic (ROC) curve. Radiology. 1982;143:29-36."},
        {"hanleymcneil1983",
         "Hanley JA, McNeil BJ. A method of comparing the areas under receiver operating "
         "characteristic curves derived from the same cases. Radiology. 1983;148:839-843."},
    };
}

}  // namespace sorvelt::diagnostic
