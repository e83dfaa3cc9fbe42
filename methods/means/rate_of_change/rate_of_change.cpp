/*
 * Computes the power of a trial that compares two mean slopes, and converts the visit schedule to
 * and from the one number the power depends on, the spread of the visit times. A schedule entered
 * as a spread, as an even spacing or as a list of times passes through to_canonical first, so
 * power() reads just "time_spread". It then forms the standard error of the slope difference and
 * hands it to the shared normal approximation. After sizing, derived_extras splits the total into
 * arms and counts the measurements. Range checks are phrased positively and negated, so that
 * values that are not numbers are refused.
 */
#include "methods/means/rate_of_change/rate_of_change.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::means::rate_of_change {

// Takes two passes, the mean first and then the squared distances from it. Times 0, 2 and 5 have
// mean 7/3 and spread (49 + 1 + 64) / 9 ≈ 12.67.
std::optional<double> time_spread_of(std::span<const double> times) {
    if (times.size() < 2) return std::nullopt;
    double sum = 0;
    for (const double t : times)
        sum += t;
    const double mean = sum / static_cast<double>(times.size());
    double spread = 0;
    for (const double t : times)
        spread += (t - mean) * (t - mean);
    // Written so that a spread that is not a number gives nothing too.
    if (!(spread > 0)) return std::nullopt;
    return spread;
}

}  // namespace sorvelt::means::rate_of_change

namespace sorvelt::means {
namespace {

using i18n::Arg;

using rate_of_change::size_axis;

// (w² − 1)·w/12: the spread of w visits one unit apart.
double unit_spread(double visits) {
    // Six visits give 35 · 6 / 12 = 17.5. A single visit gives 0, which from_canonical must rule
    // out before dividing by it.
    return (visits * visits - 1) * visits / 12;
}

// Visits at one moment, refused on the entry that puts them there.
ComputeError unspread(std::string id) {
    // The id is a parameter because the same refusal is raised on "time_spread" by power() and on
    // "visit_time" by to_canonical, so the message lands on the field that caused it.
    return ComputeError::invalid_parameter(
        std::move(id), i18n::render("kernel.means-rate-of-change.refusal.time_spread",
                                    "the visits must be spread over time for a slope to be "
                                    "estimable; all of them at the same moment give nothing"));
}

}  // namespace

std::string_view RateOfChange::id() const {
    return "means-rate-of-change";
}

MethodMeta RateOfChange::metadata() const {
    return MethodMeta{
        "means-rate-of-change",
        "M1",
        "Rate of change — two slopes compared",
        "Sizes a trial whose endpoint is how fast the outcome changes rather than where it stands "
        "at any one visit: a rate of decline, a progression slope. What the design turns on is "
        "when the visits are, not how many there are.",
        {"rate of change", "slope", "linear trend over time", "progression", "rate of decline",
         "random slopes", "growth curve", "visit schedule", "Diggle"},
        {"means", "continuous", "parallel", "longitudinal"},
        Maturity::validated,
    };
}

// The allocation ratio admitted here is the one power() and derived_extras read.
std::span<const std::string_view> RateOfChange::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

// This must stay the same name that power() reads as its difference.
std::string_view RateOfChange::effect_param() const {
    return "slope_difference";
}

// Required inputs are read first, in a fixed order, and the first one missing decides the error.
// Ranges are checked only once all five are present, and the standard error is formed after that,
// so its divisions and square root have valid operands.
std::expected<double, ComputeError> RateOfChange::power(const PowerContext& ctx) const {
    const auto spread = inputs::required(ctx.nums, "time_spread");
    if (!spread) return std::unexpected(spread.error());
    const auto delta = inputs::required(ctx.nums, "slope_difference");
    if (!delta) return std::unexpected(delta.error());
    const auto sd = inputs::required(ctx.nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    const auto rho = inputs::required(ctx.nums, "correlation");
    if (!rho) return std::unexpected(rho.error());
    const auto total = inputs::required(ctx.sizes, size_axis);
    if (!total) return std::unexpected(total.error());
    // Each test is written so that a value that is not a number fails it.
    if (!(*spread > 0)) return std::unexpected(unspread("time_spread"));
    if (!(*sd > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "sd", i18n::render("kernel.means-rate-of-change.refusal.sd",
                               "the standard deviation must be positive")));
    }
    // A correlation of 1 is excluded because the factor 1 − ρ would make the standard error 0.
    if (!(*rho >= 0 && *rho < 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "correlation", i18n::render("kernel.means-rate-of-change.refusal.correlation",
                                        "a compound-symmetric correlation must lie in [0, 1); got "
                                        "{rho}",
                                        {{"rho", Arg::real(*rho)}})));
    }
    // The total is a double and need not be whole; only the lower bound is enforced.
    if (!(*total >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(size_axis),
            i18n::render("kernel.means-rate-of-change.refusal.participants_total",
                         "a two-arm trial needs at least two participants")));
    }
    // The ratio divides in the standard error below, so zero must be refused along with negative
    // values.
    const double a = reads::allocation_ratio(ctx.nums);
    if (!(a > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "allocation_ratio", i18n::render("kernel.means-rate-of-change.refusal.allocation_ratio",
                                             "the allocation ratio must be positive")));
    }
    // The variance of one slope, sd²(1 − ρ)/spread, is multiplied by 1/n₁ + 1/n₂, which for a
    // total N split a to 1 is (a + 1)²/(N·a). Equal arms give 4/N, a 2 to 1 split 4.5/N, and a and
    // 1/a give the same. With sd 10, ρ 0.5, spread 12.67 and N = 496 the result is about 0.178; a
    // difference of 0.5 is then 2.80 standard errors, for a power near 0.80 at two-sided 0.05.
    const double se = *sd * std::sqrt(((1 - *rho) / *spread) * (a + 1) * (a + 1) / (*total * a));
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // The function ignores its argument because this standard error does not depend on the size of
    // the difference, so the same value also serves as the fixed one.
    return z_approx::two_se_frame_power([se](double) { return se; }, *one_sided, ctx.analysis,
                                        *delta, se, 0);
}

std::expected<std::optional<double>, ComputeError> RateOfChange::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "schedule")
        return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "spread") return values.num("time_spread");
    if (variant == "equally_spaced") {
        const auto visits = values.num("visits");
        const auto spacing = values.num("visit_spacing");
        // Too few visits or a spacing that is not positive counts as no value, not as a refusal.
        if (!visits || !spacing || !(*visits >= 2) || !(*spacing > 0)) return std::nullopt;
        // This is the squared spacing times unit_spread: six visits 0.2 apart give 35 · (0.04 · 6)
        // / 12 = 0.7.
        const double spread = (*visits * *visits - 1) * (*spacing * *spacing * *visits) / 12;
        // A positive but tiny spacing can underflow to 0 when squared; the result is then left
        // empty, since power() refuses a spread of 0.
        if (!(spread > 0)) return std::nullopt;
        return spread;
    }
    if (variant == "times") {
        const auto times = values.vector("visit_time");
        // Fewer than two times is an unfinished entry and gives no value. Once there are two or
        // more, an empty result from time_spread_of means they do not differ, and that is refused.
        if (!times || times->size() < 2) return std::nullopt;
        const auto spread = rate_of_change::time_spread_of(*times);
        if (!spread) return std::unexpected(unspread("visit_time"));
        return spread;
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> RateOfChange::from_canonical(std::string_view group,
                                                                 std::string_view variant,
                                                                 const Values& values) const {
    const auto spread = values.num("time_spread");
    if (group != "schedule" || !spread) return std::nullopt;
    if (variant == "spread") return std::vector<IdValue>{{"time_spread", *spread}};
    if (variant == "equally_spaced") {
        // A spread alone fits many schedules, so the number of visits is needed to recover a
        // spacing.
        const auto visits = values.num("visits");
        if (!visits) return std::nullopt;
        const double unit = unit_spread(*visits);
        if (!(unit > 0)) return std::nullopt;
        // Inverts the even-spacing formula: a spread of 0.7 over six visits gives √(0.7 / 17.5) =
        // 0.2.
        return std::vector<IdValue>{{"visit_spacing", std::sqrt(*spread / unit)}};
    }
    // The "times" variant also ends here, because individual visit times cannot be recovered from
    // their spread.
    return std::nullopt;
}

std::vector<DerivedExtra> RateOfChange::derived_extras(const Values& values,
                                                       const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows;
    const auto spread = values.num("time_spread");
    const auto rho = values.num("correlation");
    // The spread is the divisor of this row, hence the test on it; a row whose inputs are missing
    // is left out rather than failing the whole list.
    if (spread && rho && *spread > 0 && *rho < 1) {
        rows.push_back({"design_effect",
                        i18n::render("kernel.means-rate-of-change.derived.design_effect",
                                     "Machin's design effect for a slope, (1 − correlation) / "
                                     "spread"),
                        (1 - *rho) / *spread});
    }
    // Without a size the rows about participants make no sense, so the list ends with whatever was
    // added above.
    const auto size = sizes.find(size_axis);
    if (size == sizes.end()) return rows;
    const arm_counts::TotalSplit arms =
        arm_counts::split_total(size->second, reads::allocation_ratio(values.nums));
    rows.push_back({"participants_control",
                    i18n::render("kernel.means-rate-of-change.derived.participants_control",
                                 "Participants randomised to control"),
                    arms.control});
    rows.push_back({"participants_treatment",
                    i18n::render("kernel.means-rate-of-change.derived.participants_treatment",
                                 "Participants randomised to treatment"),
                    arms.treatment});
    if (const auto visits = values.num("visits")) {
        // Uses the sum of the two arm counts rather than the size itself, so the figure agrees
        // with the rows above. Arms of 248 and 248 with 3 visits make 1488 measurements.
        rows.push_back({"assessments_total",
                        i18n::render("kernel.means-rate-of-change.derived.assessments_total",
                                     "Measurements in total, participants times visits"),
                        counts::total((arms.control + arms.treatment) * *visits)});
    }
    return rows;
}

std::vector<Reference> RateOfChange::references() const {
    return {
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §10.2, Equations 10.7, "
         "10.10 and 10.11, Example 10.4."},
        {"diggle2002",
         "Diggle PJ, Heagerty P, Liang K-Y, Zeger SL. Analysis of Longitudinal Data. 2nd ed. "
         "Oxford: Oxford University Press; 2002, ch. 2."},
    };
}

}  // namespace sorvelt::means
