/*
 * Checks the inputs for developing a linear-regression prediction model and turns them into four
 * precision criteria, each a function of the number of participants n paired with a target. Raw
 * values pass through design_from, which yields either a Design or the first refusal;
 * Design::criteria then builds the list that the shared criteria helpers work on. The half-width,
 * the missed allowance and the derived rows start from that same validation, so they accept and
 * reject the same inputs. The methods keep no state between calls, and power is refused whatever
 * the context holds.
 */
#include "methods/prediction/development_continuous/development_continuous.hpp"

#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/prediction/riley_references.hpp"
#include "methods/prediction/variance_margin.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::prediction {
namespace {

using development_continuous::Design;
using development_continuous::method_id;
using i18n::Arg;

std::string what() {
    return i18n::render("kernel.prediction-development-continuous.note.what",
                        "development sample for a prediction model");
}

// Both ends are excluded, and NaN fails because its comparisons are false.
bool inside_unit(double x) {
    return x > 0 && x < 1;
}

// The finite test is needed as well because infinity also passes x > 0.
bool positive_finite(double x) {
    return std::isfinite(x) && x > 0;
}

ComputeError refused(std::string_view id, std::string reason) {
    return inputs::refused(id, std::move(reason));
}

}  // namespace

// The formula needs n > p + 1: 1 − apparent equals (n − p − 1)(1 − r2)/(n − 1), which must be
// positive for the logarithm to be finite. Callers keep to that range, since nothing is checked
// here. With n = 101, p = 10 and r2 = 0.5, apparent is (90 × 0.5 + 10)/100 = 0.55, ln 0.45 is
// about −0.799, and the result is about 1 − 8/80.6 = 0.90. At p = 2 the correction vanishes and
// the factor is exactly 1.
double development_continuous::expected_shrinkage(double n, double p, double r2) {
    const double apparent = ((n - p - 1) * r2 + p) / (n - 1);
    return 1 + (p - 2) / (n * std::log(1 - apparent));
}

// Checks run one after another and stop at the first failure, so the order of the blocks decides
// which parameter a user with several bad inputs hears about.
std::expected<Design, ComputeError> development_continuous::design_from(const IdMap<double>& nums) {
    const auto p = inputs::required(nums, "predictor_parameters");
    if (!p) return std::unexpected(p.error());
    // Written as a negated comparison so that NaN is refused too; p < 1 would let it through.
    // Whole numbers are not demanded, so 2.5 passes.
    if (!(*p >= 1) || std::isinf(*p)) {
        return std::unexpected(refused(
            "predictor_parameters",
            i18n::render("kernel.prediction-development-continuous.refusal.predictor_parameters",
                         "at least one predictor parameter is needed")));
    }
    const auto r2 = inputs::required(nums, "r_squared");
    if (!r2) return std::unexpected(r2.error());
    if (!inside_unit(*r2)) {
        return std::unexpected(refused(
            "r_squared", i18n::render("kernel.prediction-development-continuous.refusal.r_squared",
                                      "the anticipated R² must lie strictly between 0 and 1")));
    }
    const auto s = inputs::required(nums, "shrinkage_target");
    if (!s) return std::unexpected(s.error());
    if (!inside_unit(*s)) {
        return std::unexpected(refused(
            "shrinkage_target",
            i18n::render("kernel.prediction-development-continuous.refusal.shrinkage_target",
                         "the shrinkage factor must lie strictly between 0 and 1")));
    }
    const auto delta = inputs::required(nums, "optimism_target");
    if (!delta) return std::unexpected(delta.error());
    if (!inside_unit(*delta)) {
        return std::unexpected(
            refused("optimism_target",
                    i18n::render("kernel.prediction-development-continuous.refusal.optimism_target",
                                 "the optimism allowed must lie strictly between 0 and 1")));
    }
    // Both margins are read before either is checked.
    const auto sd_mmoe = inputs::required(nums, "sd_mmoe");
    if (!sd_mmoe) return std::unexpected(sd_mmoe.error());
    const auto intercept_mmoe = inputs::required(nums, "intercept_mmoe");
    if (!intercept_mmoe) return std::unexpected(intercept_mmoe.error());
    // A missing intercept_mmoe is therefore reported ahead of an out-of-range sd_mmoe, while if
    // both are out of range sd_mmoe is named. Exactly 1 is refused, as it would leave a target of
    // zero once criteria subtracts one.
    for (const auto& [id, margin] : std::array<std::pair<std::string_view, double>, 2>{
             {{"sd_mmoe", *sd_mmoe}, {"intercept_mmoe", *intercept_mmoe}}}) {
        if (!(margin > 1) || std::isinf(margin)) {
            return std::unexpected(
                refused(id, i18n::render("kernel.prediction-development-continuous.refusal.mmoe",
                                         "a multiplicative margin of error is above 1")));
        }
    }
    const auto mean = inputs::required(nums, "mean_outcome");
    if (!mean) return std::unexpected(mean.error());
    if (!positive_finite(*mean)) {
        return std::unexpected(refused(
            "mean_outcome",
            i18n::render("kernel.prediction-development-continuous.refusal.mean_outcome",
                         "the mean outcome must be positive for a multiplicative margin to mean "
                         "something; shift the scale if it is not")));
    }
    const auto sd = inputs::required(nums, "sd_outcome");
    if (!sd) return std::unexpected(sd.error());
    if (!positive_finite(*sd)) {
        return std::unexpected(
            refused("sd_outcome",
                    i18n::render("kernel.prediction-development-continuous.refusal.sd_outcome",
                                 "the outcome's standard deviation must be positive")));
    }
    // Alpha is the one optional input: it is looked up directly, so its absence gives 0.05 instead
    // of a refusal.
    const auto alpha = nums.find("alpha");
    // Initialisation is positional and every member is a double, so a swapped pair would still
    // compile. The order must follow the declaration of Design, where intercept_mmoe comes after
    // the mean and SD, unlike the order of reading above.
    return Design{*p,
                  *r2,
                  *s,
                  *delta,
                  *sd_mmoe,
                  *mean,
                  *sd,
                  *intercept_mmoe,
                  alpha == nums.end() ? 0.05 : alpha->second};
}

Criteria Design::criteria() const {
    // The lambdas capture these local copies by value, not the Design, so the returned list stays
    // usable after the Design is gone.
    const double p = predictor_parameters;
    const double r2 = r_squared;
    const double a = alpha;
    const double mu = mean_outcome;
    const double sigma = sd_outcome;
    Criteria list;
    // Quantity and target are both expressed as the shortfall 1 − S: a shrinkage target of 0.9
    // becomes 0.1, and the last lambda turns 0.1 back into 0.9. The bound p + 2 keeps n − p − 1 at
    // 1 or more, as the logarithm requires.
    list.push_back(
        {"shrinkage",
         i18n::render("kernel.prediction-development-continuous.derived.shrinkage_at_size",
                      "Expected shrinkage factor at this size (Zedir)"),
         i18n::render("kernel.prediction-development-continuous.derived.n_shrinkage",
                      "Participants for a shrinkage factor of {shrinkage}",
                      {{"shrinkage", Arg::num(shrinkage_target)}}),
         [p, r2](double n) { return 1 - development_continuous::expected_shrinkage(n, p, r2); },
         1 - shrinkage_target, p + 2, "shrinkage_target", [](double q) { return 1 - q; }});
    // Only n − 1 appears in the divisor, so the bound is 2 whatever p is. With p = 10, r2 = 0.5
    // and a target of 0.05, 5/(n − 1) reaches the target at n = 101. The target is already in the
    // parameter's own units, so no conversion back is supplied.
    list.push_back(
        {"optimism",
         i18n::render("kernel.prediction-development-continuous.derived.optimism_at_size",
                      "Optimism in the apparent R² at this size"),
         i18n::render("kernel.prediction-development-continuous.derived.n_optimism",
                      "Participants for an optimism in R² of {optimism}",
                      {{"optimism", Arg::num(optimism_target)}}),
         [p, r2](double n) { return p * (1 - r2) / (n - 1); }, optimism_target, 2,
         "optimism_target"});
    // Works on the margin less one, so an sd_mmoe of 1.1 is a target of 0.1, and 1 + q restores
    // 1.1.
    list.push_back(
        {"residual_sd",
         i18n::render("kernel.prediction-development-continuous.derived.residual_sd_at_size",
                      "Margin of error of the residual SD at this size (the MMOE less one)"),
         i18n::render("kernel.prediction-development-continuous.derived.n_residual_sd",
                      "Participants for a residual SD within {mmoe}",
                      {{"mmoe", Arg::num(sd_mmoe)}}),
         [p, a](double n) { return variance_margin(n - p - 1, a) - 1; }, sd_mmoe - 1, p + 2,
         "sd_mmoe", [](double q) { return 1 + q; }});
    list.push_back(
        {"intercept",
         i18n::render("kernel.prediction-development-continuous.derived.intercept_at_size",
                      "Margin of error of the mean prediction at this size (the MMOE less one)"),
         i18n::render("kernel.prediction-development-continuous.derived.n_intercept",
                      "Participants for the mean prediction within {mmoe}",
                      {{"mmoe", Arg::num(intercept_mmoe)}}),
         [p, r2, a, mu, sigma](double n) {
             // The standard error divides by n, not by the degrees of freedom.
             const double se = std::sqrt((1 - r2) * sigma * sigma / n);
             // Algebraically this is t × se / mu, the relative half-width of a two-sided interval;
             // alpha is halved, so 0.05 puts 0.025 in each tail. The quantile uses n − p − 1
             // degrees of freedom although se divides by n. With n = 101, p = 10, r2 = 0.5, mean
             // 10 and SD 2, se is about 0.141, t about 1.987, and the result about 0.028.
             return (mu + dist::t_upper_quantile(a / 2, n - p - 1) * se) / mu - 1;
         },
         intercept_mmoe - 1, p + 2, "intercept_mmoe", [](double q) { return 1 + q; }});
    return list;
}

std::string_view DevelopmentContinuous::id() const {
    return method_id;
}

// The 10% and 0.05 in the description are fixed text and do not follow the targets a user enters.
MethodMeta DevelopmentContinuous::metadata() const {
    return MethodMeta{
        std::string(method_id),
        "M9",
        "Developing a prediction model — continuous outcome (Riley et al.)",
        "Sizes the dataset for developing a linear-regression prediction model to Riley et al.'s "
        "four criteria — an expected shrinkage of predictor effects of at most 10%, an optimism "
        "in the apparent R² of at most 0.05, the residual standard deviation and the mean "
        "prediction each within 10% — and reports which one binds. pmsampsize's `type(c)`.",
        {"prediction model", "prognostic model", "clinical prediction rule", "pmsampsize", "Riley",
         "shrinkage", "overfitting", "subjects per predictor", "linear regression", "TRIPOD"},
        {"prediction", "continuous", "precision", "development"},
        Maturity::validated,
    };
}

std::span<const std::string_view> DevelopmentContinuous::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Must match the key that design_from reads for the anticipated R².
std::string_view DevelopmentContinuous::effect_param() const {
    return "r_squared";
}

std::expected<double, ComputeError> DevelopmentContinuous::power(const PowerContext&) const {
    return std::unexpected(criteria::no_power(method_id, what()));
}

// Hands design_from over as a function, leaving validation and evaluation at the context's size to
// the shared helper.
std::expected<double, ComputeError> DevelopmentContinuous::half_width(
    const PowerContext& ctx) const {
    return criteria::index_at(ctx, development_continuous::design_from);
}

std::optional<IdValue> DevelopmentContinuous::missed_allowance(const PowerContext& ctx) const {
    return criteria::missed_at(ctx, development_continuous::design_from);
}

// Invalid inputs give an empty list here, and the refusal itself is dropped. The criterion rows
// come first, with the rows below appended after them.
std::vector<DerivedExtra> DevelopmentContinuous::derived_extras(const Values& values,
                                                                const IdMap<double>& sizes) const {
    const auto d = development_continuous::design_from(values.nums);
    if (!d) return {};
    // The size may be absent; the flag passed next to it tells that case apart, and the 0 is just
    // a filler.
    const std::optional<double> n = criteria::size_given(sizes);
    std::vector<DerivedExtra> rows = criteria::rows(d->criteria(), n.has_value(), n.value_or(0),
                                                    criteria::index_target(values.nums));
    const double p = d->predictor_parameters;
    if (n && *n >= 1) {
        rows.push_back(
            {"subjects_per_parameter",
             i18n::render("kernel.prediction-development-continuous.derived.subjects_per_parameter",
                          "Participants per candidate predictor parameter"),
             *n / p});
        // Below p + 2 the shrinkage formula breaks down, so the row is left out. With p = 10 and n
        // = 11 the logarithm would be of zero and the factor would come out as a misleading 1;
        // smaller sizes can give NaN.
        if (*n >= p + 2) {
            rows.push_back(
                {"shrinkage_factor",
                 i18n::render("kernel.prediction-development-continuous.derived.shrinkage_factor",
                              "Expected shrinkage factor S at this size"),
                 development_continuous::expected_shrinkage(*n, p, d->r_squared)});
        }
    }
    // Independent of n, so this row appears even without a size. An SD of 10 with an R² of 0.36
    // gives 10 × √0.64 = 8.
    rows.push_back({"residual_sd",
                    i18n::render("kernel.prediction-development-continuous.derived.residual_sd",
                                 "Anticipated residual standard deviation, SD √(1 − R²)"),
                    d->sd_outcome * std::sqrt(1 - d->r_squared)});
    return rows;
}

std::vector<Reference> DevelopmentContinuous::references() const {
    return {
        {"riley2019a",
         "Riley RD, Snell KIE, Ensor J, et al. Minimum sample size for developing a multivariable "
         "prediction model: Part I - Continuous outcomes. Stat Med. 2019;38(7):1262-1275."},
        references::riley_bmj(),
    };
}

}  // namespace sorvelt::prediction
