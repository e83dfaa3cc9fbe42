#include "methods/diagnostic/roc_setting.hpp"

#include <cmath>
#include <optional>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/quantile_memo.hpp"
#include "methods/diagnostic/roc.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::diagnostic::roc_one {
namespace {

using i18n::Arg;

// The intercepts the bisection searches, and its fixed number of halvings
// (no tolerance and no early stop, so every platform lands on the same bits).
constexpr double a_lowest = -10;
constexpr double a_highest = 10;
constexpr int halvings = 80;
// A partial area the bisection's intercept misses by more than this was out
// of reach in [−10, 10]; a reachable one is met to rounding.
constexpr double attained_tolerance = 1e-10;

// The intercepts of partial areas this thread found last, by the bit
// patterns of the partial area, the slope and the range: a size search asks
// for the same two curves at every size, and each of the 81 areas of the
// halving costs 512 points of the quadrature. Only intercepts that met
// their area are kept; a refusal is computed, and worded, afresh.
dist::QuantileMemo<4>& intercept_memo() {
    thread_local dist::QuantileMemo<4> memo;
    return memo;
}

ParamSpec advanced(ParamSpec spec) {
    spec.advanced = true;
    return spec;
}

bool finite_positive(double x) {
    return std::isfinite(x) && x > 0;
}

// Far above the rounding of a partial area (512 non-negative terms, each
// within a few units in the last place), far below any difference the
// bisection's decisions turn on away from the root.
constexpr double area_rounding = 1e-12;

// Where the partial area meets target, to rounding, by Newton's method in a
// shrinking bracket (the area rises with a, at the rate f of roc::f_g);
// absent when it does not settle within [−10, 10].
std::optional<double> root_estimate(double target, double b, double e1, double e2) {
    double lo = a_lowest;
    double hi = a_highest;
    double a = 0;
    for (int step = 0; step < 40; ++step) {
        const double gap = roc::partial_area(a, b, e1, e2) - target;
        if (std::fabs(gap) <= area_rounding) return a;
        (gap < 0 ? lo : hi) = a;
        const double slope = roc::f_g(a, b, e1, e2).f;
        const double next = slope > 0 ? a - gap / slope : lo + (hi - lo) / 2;
        a = next > lo && next < hi ? next : lo + (hi - lo) / 2;
    }
    return std::nullopt;
}

// The intercept of the partial area target: the midpoint of 80 halvings of
// [−10, 10], each keeping the half where target lies by the computed area at
// its midpoint. The halvings are replayed rather than each evaluated. The
// computed area is a sum rising with a, within area_rounding of it, so once
// the area at r − w is below the target by more than twice that and the
// area at r + w reaches it, every midpoint below r − w keeps its upper half
// and every one above r + w its lower half, as evaluating it would decide;
// only the midpoints within w of the root r are evaluated, and the halvings
// end once the two ends are neighbouring doubles and no midpoint moves. The
// same bits as evaluating all 80, in about a quarter of the quadratures.
double intercept_of(double target, double b, double e1, double e2) {
    const auto area_at = [&](double a) { return roc::partial_area(a, b, e1, e2); };
    double below = a_lowest;
    double above = a_lowest;
    if (const auto root = root_estimate(target, b, e1, e2)) {
        const double slope = roc::f_g(*root, b, e1, e2).f;
        const double width = slope > 0 ? 4 * area_rounding / slope + 1e-13 : 0;
        if (width > 0 && area_at(*root - width) < target - 2 * area_rounding &&
            area_at(*root + width) >= target + 2 * area_rounding) {
            below = *root - width;
            above = *root + width;
        }
    }
    double lo = a_lowest;
    double hi = a_highest;
    // Whether an end was set by a halving, so that its area is known to lie
    // on its side of the target.
    bool lo_kept = false;
    bool hi_kept = false;
    for (int step = 0; step < halvings; ++step) {
        const double mid = (lo + hi) / 2;
        if ((mid == lo && lo_kept) || (mid == hi && hi_kept)) break;
        bool keep_upper;
        if (below < above && mid <= below)
            keep_upper = true;
        else if (below < above && mid >= above)
            keep_upper = false;
        else
            keep_upper = target > area_at(mid);
        if (keep_upper) {
            lo = mid;
            lo_kept = true;
        } else {
            hi = mid;
            hi_kept = true;
        }
    }
    return (lo + hi) / 2;
}

}  // namespace

std::expected<Setting, ComputeError> Setting::from(const IdMap<double>& numbers,
                                                   const IdMap<std::string>& choices) {
    const auto data = choices.find("data");
    const bool binormal = data == choices.end() || data->second != "continuous";
    const double b = reads::num_or(numbers, "sd_ratio", 1);
    if (!finite_positive(b)) {
        return std::unexpected(inputs::refused(
            "sd_ratio",
            i18n::render("methods.diagnostic.roc.refusal.sd_ratio", "must be positive")));
    }
    const double lower = reads::num_or(numbers, "fpr_lower", 0);
    const double upper = reads::num_or(numbers, "fpr_upper", 1);
    if (!(lower >= 0 && lower < 1 && lower < upper && upper <= 1)) {
        return std::unexpected(inputs::refused(
            "fpr_upper", i18n::render("methods.diagnostic.roc.refusal.fpr_upper.range",
                                      "the false-positive range must run from a lower rate in "
                                      "[0, 1) to a higher one in (0, 1]")));
    }
    const Setting setting{b, lower, upper, 1, binormal};
    if (!binormal && !setting.whole_curve()) {
        return std::unexpected(inputs::refused(
            "fpr_upper", i18n::render("methods.diagnostic.roc.refusal.fpr_upper.continuous",
                                      "Hanley & McNeil's approximation is for the whole curve; "
                                      "choose rating data for a partial range")));
    }
    const double R = reads::num_or(numbers, "non_diseased_ratio", 1);
    if (!finite_positive(R)) {
        return std::unexpected(inputs::refused(
            "non_diseased_ratio",
            i18n::render("methods.diagnostic.roc.refusal.non_diseased_ratio", "must be positive")));
    }
    return Setting{b, lower, upper, R, binormal};
}

std::expected<RocIndex, ComputeError> Setting::index(std::string_view param_id, double area) const {
    if (param_id == "auc_null") {
        if (!(area >= 0.5 && area < 1)) {
            return std::unexpected(inputs::refused(
                param_id, i18n::render("methods.diagnostic.roc.refusal.null_area",
                                       "a null area under the ROC curve lies between 0.5 (chance) "
                                       "and 1 on the full-area scale")));
        }
    } else if (!(area > 0.5 && area < 1)) {
        return std::unexpected(inputs::refused(
            param_id, i18n::render("methods.diagnostic.roc.refusal.area",
                                   "an area under the ROC curve must lie strictly between 0.5 and "
                                   "1 on the full-area scale")));
    }
    const double b = sd_ratio;
    if (whole_curve()) {
        const double a = std::sqrt(b * b + 1) * dist::norm_quantile(area);
        const roc::Derivatives d = roc::f_g(a, b, fpr_lower, fpr_upper);
        return RocIndex{area, a, d.f, d.g};
    }
    // McClish's standardised partial area: 0.5 is the chance line's partial
    // area pmin, 1 a perfect test's pmax.
    const double e1 = fpr_lower;
    const double e2 = fpr_upper;
    const double pmin = (e2 * e2 - e1 * e1) / 2;
    const double pmax = e2 - e1;
    const double target = pmin + (2 * area - 1) * (pmax - pmin);
    const dist::QuantileMemo<4>::Key key{target, b, e1, e2};
    if (const double* a = intercept_memo().find(key)) {
        const roc::Derivatives d = roc::f_g(*a, b, e1, e2);
        return RocIndex{target, *a, d.f, d.g};
    }
    const double a = intercept_of(target, b, e1, e2);
    if (!(std::fabs(roc::partial_area(a, b, e1, e2) - target) <= attained_tolerance)) {
        return std::unexpected(inputs::refused(
            param_id,
            i18n::render(
                "methods.diagnostic.roc.refusal.unreachable",
                "no binormal curve of slope B = {slope} with an intercept between −10 "
                "and 10 has this area over false-positive rates {lower} to {upper}",
                {{"slope", Arg::num(b)}, {"lower", Arg::num(e1)}, {"upper", Arg::num(e2)}})));
    }
    intercept_memo().store(key, a);
    const roc::Derivatives d = roc::f_g(a, b, e1, e2);
    return RocIndex{target, a, d.f, d.g};
}

double Setting::variance(const RocIndex& index) const {
    const double R = non_diseased_ratio;
    if (!binormal) return hanley_mcneil_variance(index.area, R);
    const double b = sd_ratio;
    // Obuchowski & McClish's two terms, without one for the covariance of the
    // estimates of a and b.
    return index.f * index.f * (1 + b * b / R + index.a * index.a / 2) +
           index.g * index.g * b * b * (1 + R) / (2 * R);
}

double hanley_mcneil_variance(double theta, double R) {
    const double q1 = theta / (2 - theta);
    const double q2 = 2 * theta * theta / (1 + theta);
    return q2 + q1 / R - theta * theta * (1 + 1 / R);
}

double hanley_mcneil_small_sample_variance(double theta, double n_d, double n_n) {
    const double q1 = theta / (2 - theta);
    const double q2 = 2 * theta * theta / (1 + theta);
    const double t2 = theta * theta;
    return (theta * (1 - theta) + (n_d - 1) * (q1 - t2) + (n_n - 1) * (q2 - t2)) / (n_n * n_d);
}

std::expected<double, ComputeError> count(const IdMap<double>& sizes) {
    const auto n = inputs::required(sizes, "diseased");
    if (!n) return n;
    if (!(*n >= 2)) {
        return std::unexpected(inputs::refused(
            "diseased", i18n::render("kernel.diagnostic-roc-auc-one.refusal.diseased",
                                     "at least two diseased participants are "
                                     "required")));
    }
    return n;
}

ParamSpec data_spec() {
    return params::choice(
        "data", "Type of score",
        "A rating scale (1 to 5, per cent confidence) takes Obuchowski & McClish's binormal "
        "variance; a continuous measurement takes Hanley & McNeil's approximation, which "
        "Obuchowski (1998) found better there and which knows only the whole curve.",
        {ChoiceOption::make("rating", "Discrete rating scale",
                            "Binormal, Obuchowski & McClish 1997; any false-positive range."),
         ChoiceOption::make("continuous", "Continuous score",
                            "Hanley & McNeil 1982; the whole curve.")},
        "rating");
}

ParamSpec non_diseased_ratio_spec() {
    return dimensionless::real_param(
        "non_diseased_ratio", "Non-diseased per diseased participant (R)",
        "The design's ratio of non-diseased to diseased; the prevalence's odds in a prospective "
        "study, or a choice in a case–control one. Obuchowski & McClish's Table IV shows a ratio "
        "near 1 is close to best.",
        1);
}

std::vector<ParamSpec> slope_and_range_specs() {
    using probability_params::rate;
    return {
        advanced(dimensionless::real_param(
            "sd_ratio", "Ratio of score SDs, non-diseased to diseased (B)",
            "The binormal curve's slope parameter; 1 is the symmetric curve and, Obuchowski & "
            "McClish show, the conservative choice when nothing is known.",
            1))
            .used_only_when("data", {"rating"}),
        advanced(rate("fpr_lower", "Lower false-positive rate of the range",
                      "0 for the whole curve.", Bounds{0.0, 1.0, false, true})
                     .with_default(ParamValue::real(0))),
        advanced(rate("fpr_upper", "Upper false-positive rate of the range",
                      "1 for the whole curve; 0.2 confines the index to specificities of 0.8 and "
                      "above.",
                      Bounds{0.0, 1.0, true, false})
                     .with_default(ParamValue::real(1))),
    };
}

}  // namespace sorvelt::diagnostic::roc_one
