/*
 * Checks the inputs of a validation study and turns them into four functions of the number of
 * participants, one per precision criterion, each paired with the target it must come down to. The
 * shared criteria machinery does the rest: half_width and missed_allowance hand it design_from as
 * a function, while derived_extras calls design_from itself and passes on the finished list. All
 * three therefore work on inputs that went through the same checks in the same order. Nothing is
 * kept between calls, and power is refused because this method is sized for precision alone.
 */
#include "methods/prediction/validation_continuous/validation_continuous.hpp"

#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/prediction/variance_margin.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::prediction {
namespace {

using i18n::Arg;
using validation_continuous::Design;
using validation_continuous::method_id;

// Names the design in the refusal that power returns. The schema passes the same English phrase to
// criteria::targets, so a change of wording belongs in both places.
std::string what() {
    return i18n::render("kernel.prediction-validation-continuous.note.what",
                        "validation sample for a prediction model");
}

}  // namespace

// Works through the inputs in a fixed order, R² values first, then the five positive inputs, then
// the margin, and returns at the first failure. That order decides which input the user is told
// about when several are wrong. A blank calibration R² takes the value of r_squared here, so the
// criteria never have to deal with a missing one.
std::expected<Design, ComputeError> validation_continuous::design_from(const IdMap<double>& nums) {
    const auto r2 = inputs::required(nums, "r_squared");
    if (!r2) return std::unexpected(r2.error());
    const double citl = reads::find_num(nums, "r_squared_citl").value_or(*r2);
    const double calibration = reads::find_num(nums, "r_squared_calibration").value_or(*r2);
    for (const auto& [id, x] : std::array<std::pair<std::string_view, double>, 3>{
             {{"r_squared", *r2},
              {"r_squared_citl", citl},
              {"r_squared_calibration", calibration}}}) {
        // Both ends are excluded: an R² of 0 would divide by zero in the slope criterion, and an
        // R² of 1 would make the standard errors zero at any size. The negated comparison also
        // refuses NaN. As r_squared is tested first, a bad value copied into a blank input is
        // reported under r_squared.
        if (!(x > 0 && x < 1)) {
            return std::unexpected(inputs::refused(
                id, i18n::render("kernel.prediction-validation-continuous.refusal.r_squared",
                                 "an R² must lie strictly between 0 and 1")));
        }
    }
    // Every positive input is looked up before any is checked.
    constexpr std::array<std::string_view, 5> positives = {"sd_outcome", "calibration_slope",
                                                           "r_squared_se_target", "citl_se_target",
                                                           "slope_se_target"};
    std::array<double, 5> positive{};
    // With two passes, a missing slope_se_target is reported ahead of a negative sd_outcome,
    // although sd_outcome comes first in the list.
    for (std::size_t i = 0; i < positives.size(); ++i) {
        const auto x = inputs::required(nums, positives[i]);
        if (!x) return std::unexpected(x.error());
        positive[i] = *x;
    }
    for (std::size_t i = 0; i < positives.size(); ++i) {
        if (!(std::isfinite(positive[i]) && positive[i] > 0)) {
            return std::unexpected(inputs::refused(
                positives[i],
                i18n::render("kernel.prediction-validation-continuous.refusal.positive",
                             "must be positive")));
        }
    }
    const auto mmoe = inputs::required(nums, "variance_mmoe");
    if (!mmoe) return std::unexpected(mmoe.error());
    // The variance criterion aims at the margin less one, so a margin of exactly 1 would ask for a
    // target of zero. The negated test catches NaN as well; infinity passes it and needs its own
    // check.
    if (!(*mmoe > 1) || std::isinf(*mmoe)) {
        return std::unexpected(inputs::refused(
            "variance_mmoe",
            i18n::render("kernel.prediction-validation-continuous.refusal.variance_mmoe",
                         "a multiplicative margin of error is above 1")));
    }
    // Unpacked by position, so these names must follow the order of the positives array. All are
    // doubles, and the compiler would not notice a swap.
    const auto [sd, slope, r2_se, citl_se, slope_se] = positive;
    // Filled in the field order of Design, again without help from the types. A missing alpha
    // becomes 0.05.
    return Design{*r2,   sd,      citl,     calibration, slope,
                  r2_se, citl_se, slope_se, *mmoe,       reads::find_num(nums, "alpha").value_or(0.05)};
}

// Builds the list afresh on each call. The functions capture plain copies of the fields, not the
// Design, so the list stays valid after the Design is gone. Each entry ends with its target, the
// smallest size at which its function is evaluated and the input that set the target.
Criteria Design::criteria() const {
    const double r2 = r_squared;
    const double variance = sd_outcome * sd_outcome;
    const double citl = r_squared_citl;
    const double slope = calibration_slope;
    const double calibration = r_squared_calibration;
    const double a = alpha;
    Criteria list;
    // For an R² of 0.5 and a target of 0.0255, n must reach 4 · 0.5 · 0.25 / 0.0255² = 768.9, so
    // 769. The numerator peaks at an R² of 1/3, so a lower R² does not always need more
    // participants.
    list.push_back(
        {"r_squared",
         i18n::render("kernel.prediction-validation-continuous.derived.r_squared_at_size",
                      "Standard error of R² at this size"),
         i18n::render("kernel.prediction-validation-continuous.derived.n_r_squared",
                      "Participants for a standard error of R² of {se}",
                      {{"se", Arg::num(r_squared_se_target)}}),
         [r2](double n) { return std::sqrt(4 * r2 * (1 - r2) * (1 - r2) / n); },
         r_squared_se_target, 1, "r_squared_se_target"});
    // In the outcome's units, since it scales with the SD: with SD 20, R² 0.5 and a target of
    // 2.55, n must reach 400 · 0.5 / 2.55² = 30.8, so 31.
    list.push_back(
        {"citl",
         i18n::render("kernel.prediction-validation-continuous.derived.citl_at_size",
                      "Standard error of the calibration-in-the-large at this size"),
         i18n::render("kernel.prediction-validation-continuous.derived.n_citl",
                      "Participants for a standard error of the calibration-in-the-large of {se}",
                      {{"se", Arg::num(citl_se_target)}}),
         [variance, citl](double n) { return std::sqrt(variance * (1 - citl) / n); },
         citl_se_target, 1, "citl_se_target"});
    list.push_back(
        {"slope",
         i18n::render("kernel.prediction-validation-continuous.derived.slope_at_size",
                      "Standard error of the calibration slope at this size"),
         i18n::render("kernel.prediction-validation-continuous.derived.n_slope",
                      "Participants for a standard error of the calibration slope of {se}",
                      {{"se", Arg::num(slope_se_target)}}),
         [slope, calibration](double n) {
             // The n − 1 is why this criterion starts at 2 participants. With slope 1, R² 0.5 and
             // a target of 0.051, n − 1 must reach 384.5, giving 386. The slope enters squared, so
             // 0.9 in place of 1 lowers that to 313.
             return std::sqrt(slope * slope * (1 - calibration) / ((n - 1) * calibration));
         },
         slope_se_target, 2, "slope_se_target"});
    // The margin is a factor that shrinks towards 1 as n grows, while the standard errors shrink
    // towards 0. Taking one off both the function and its target puts it on the same footing: 1.1
    // becomes 0.1, and the last function adds the one back. Starting at 3 participants keeps the n
    // − 2 degrees of freedom at 1 or more.
    list.push_back(
        {"variance",
         i18n::render("kernel.prediction-validation-continuous.derived.variance_at_size",
                      "Margin of error of the residual variance at this size (the MMOE less one)"),
         i18n::render("kernel.prediction-validation-continuous.derived.n_variance",
                      "Participants for the residual variances within {mmoe}",
                      {{"mmoe", Arg::num(variance_mmoe)}}),
         [a](double n) { return variance_margin(n - 2, a) - 1; }, variance_mmoe - 1, 3,
         "variance_mmoe", [](double q) { return 1 + q; }});
    return list;
}

std::string_view ValidationContinuous::id() const {
    return method_id;
}

MethodMeta ValidationContinuous::metadata() const {
    return MethodMeta{
        std::string(method_id),
        "M9",
        "Externally validating a prediction model — continuous outcome (Archer et al.)",
        "Sizes an external validation study of a prediction model for a continuous outcome to "
        "Archer et al.'s four criteria — the R², the calibration-in-the-large and the "
        "calibration slope each estimated to a target standard error, and the residual "
        "variances within 10% (235 participants, the floor) — and reports which one binds.",
        {"external validation", "prediction model", "calibration slope", "calibration-in-the-large",
         "R-squared", "Archer", "Riley", "TRIPOD"},
        {"prediction", "continuous", "precision", "validation"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ValidationContinuous::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view ValidationContinuous::effect_param() const {
    return "r_squared";
}

std::expected<double, ComputeError> ValidationContinuous::power(const PowerContext&) const {
    return std::unexpected(criteria::no_power(method_id, what()));
}

std::expected<double, ComputeError> ValidationContinuous::half_width(
    const PowerContext& ctx) const {
    return criteria::index_at(ctx, validation_continuous::design_from);
}

std::optional<IdValue> ValidationContinuous::missed_allowance(const PowerContext& ctx) const {
    return criteria::missed_at(ctx, validation_continuous::design_from);
}

// Inputs that design_from refuses give no rows rather than an error. Without a given size the 0
// merely fills the argument, and the flag before it tells the two cases apart.
std::vector<DerivedExtra> ValidationContinuous::derived_extras(const Values& values,
                                                               const IdMap<double>& sizes) const {
    const auto d = validation_continuous::design_from(values.nums);
    if (!d) return {};
    const std::optional<double> n = criteria::size_given(sizes);
    return criteria::rows(d->criteria(), n.has_value(), n.value_or(0),
                          criteria::index_target(values.nums));
}

std::vector<Reference> ValidationContinuous::references() const {
    return {
        {"archer2021",
         "Archer L, Snell KIE, Ensor J, Hudda MT, Collins GS, Riley RD. Minimum sample size for "
         "external validation of a clinical prediction model with a continuous outcome. Stat "
         "Med. 2021;40(1):133-146."},
        {"riley2024",
         "Riley RD, Snell KIE, Archer L, Ensor J, Debray TPA, Van Calster B, van Smeden M, "
         "Collins GS. Evaluation of clinical prediction models (part 3): calculating the sample "
         "size required for an external validation study. BMJ. 2024;384:e074821."},
    };
}

}  // namespace sorvelt::prediction
