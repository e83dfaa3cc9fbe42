/*
 * Computes power, input conversions and reported quantities for a study of whether exposure rises
 * in proportion to dose. Entered limits and spreads are first reduced to canonical values on the
 * log scale: the log ratio limit, the within-participant SD and the between-participant variance.
 * The power calculation reads those, builds a plan from the design and the doses, and passes both
 * to the shared power function. The ceiling answers the case where a larger study can't help, and
 * the derived rows rebuild the same plan to show what the design implies. The log of the highest
 * dose over the lowest links the ratio limit to the slope limits throughout.
 */
#include "methods/pharma/dose_proportionality/dose_proportionality.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/values/design_size.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma {

namespace {

namespace dp = dose_proportionality;

// ln r from the checked doses, or nothing when they are absent or refused.
std::optional<double> log_dose_ratio(const Values& values) {
    const auto doses = values.vector("doses");
    if (!doses) return std::nullopt;
    const auto range = dp::checked_doses(*doses);
    if (!range) return std::nullopt;
    // The pair holds the lowest dose first and the highest second, so the logarithm is positive
    // for a range wider than one dose.
    return std::log(range->second / range->first);
}

}  // namespace

std::string_view DoseProportionality::id() const {
    return "pharma-dose-proportionality";
}

// The id repeats the literal in id(), and the message keys further down carry it too, so a change
// of one has to reach the others.
MethodMeta DoseProportionality::metadata() const {
    return MethodMeta{
        "pharma-dose-proportionality",
        "M18",
        "Dose proportionality — power model",
        "Sizes a study to show that exposure (AUC or Cmax) is proportional to dose by the power "
        "model, ln(exposure) = a + b·ln(dose): the 90% confidence interval for the slope b must "
        "lie inside 1 ± ln(θ)/ln(r), the dose-normalised exposure ratio between the highest and "
        "the lowest dose held within θ⁻¹ to θ over the r-fold range (Smith et al.). A crossover "
        "in which every participant receives every dose, an incomplete-block crossover, or one "
        "parallel group per dose (Sethuraman et al.; Hummel et al.), by two one-sided t tests or "
        "the normal approximation.",
        {"dose proportionality", "dose-proportionality", "power model", "dose linearity",
         "pharmacokinetic linearity", "dose-normalised", "dose-normalized", "Rdnm", "slope", "AUC",
         "Cmax", "first-in-human", "dose escalation", "incomplete block", "Smith", "Sethuraman",
         "Hummel", "TOST"},
        {"pharma", "pharmacokinetics", "dose", "regression", "equivalence", "log-scale"},
        Maturity::validated,
    };
}

std::span<const std::string_view> DoseProportionality::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Names the canonical form of the limit, which power reads and to_canonical produces from a log, a
// ratio or a slope entry.
std::string_view DoseProportionality::effect_param() const {
    return "log_ratio_limit";
}

// The inputs are checked in a fixed order, doses, plan, size, limit, slope, then SD, and the first
// failure is the error returned. Nothing is computed until they have all been found.
std::expected<double, ComputeError> DoseProportionality::power(const PowerContext& ctx) const {
    const auto doses = ctx.vector("doses");
    if (!doses) return std::unexpected(doses.error());
    const std::string_view design = ctx.choice("design", "crossover");
    // These two values may be absent; they are passed on as optionals and the plan decides whether
    // the design can do without them.
    const auto plan = dp::plan(design, *doses, reads::find_num(ctx.nums, "doses_per_participant"),
                               reads::find_num(ctx.nums, "sequences_per_set"));
    if (!plan) return std::unexpected(plan.error());
    const auto n = inputs::required(ctx.sizes, dp::axis);
    if (!n) return std::unexpected(n.error());
    // Written as a negation so that a size that is not a number is refused along with those below
    // one.
    if (!(*n >= 1))
        return std::unexpected(inputs::refused(
            dp::axis, i18n::render("kernel.pharma-dose-proportionality.refusal.participants.one",
                                   "at least one participant is needed")));
    const std::string_view route = ctx.choice("power_computed_by", "exact_t");
    const auto a = inputs::required(ctx.nums, "log_ratio_limit");
    if (!a) return std::unexpected(a.error());
    const auto b = inputs::required(ctx.nums, "slope");
    if (!b) return std::unexpected(b.error());
    const auto sd = inputs::required(ctx.nums, "sd_log");
    if (!sd) return std::unexpected(sd.error());
    // Unlike the SD, the between-participant variance may be left out, and then counts as zero.
    const double between = reads::num_or(ctx.nums, "between_variance_log", 0);
    return dp::power_at(*plan, route, *a, *b, *sd, between, *n, ctx.analysis.alpha);
}

// Returns a note when the true slope lies on or outside the acceptance limits, where two one-sided
// tests reject no more often than the significance level at any size. An absent or refused input
// gives no note, leaving the error to power.
std::optional<SizeNote> DoseProportionality::power_ceiling(const PowerContext& ctx,
                                                           std::string_view axis) const {
    if (axis != dp::axis) return std::nullopt;
    const auto doses = ctx.vector("doses");
    if (!doses) return std::nullopt;
    const auto range = dp::checked_doses(*doses);
    if (!range) return std::nullopt;
    const auto a = reads::find_num(ctx.nums, "log_ratio_limit");
    const auto b = reads::find_num(ctx.nums, "slope");
    if (!a || !b) return std::nullopt;
    // The ratio limit becomes a half-width for the slope. A limit of ln 1.25 = 0.2231 over an
    // eightfold range gives 0.2231 / 2.0794 = 0.1073, so the slope must lie between 0.8927 and
    // 1.1073.
    const double margin = *a / std::log(range->second / range->first);
    // A slope exactly on a limit counts as outside, since power there is already held to the
    // significance level. With the half-width 0.1073, a slope of 1.15 gets the note and one of
    // 1.05 doesn't.
    if (!(std::abs(*b - 1) >= margin)) return std::nullopt;
    using i18n::Arg;
    return SizeNote{
        i18n::render("kernel.pharma-dose-proportionality.ceiling.participants",
                     "the true slope, {slope}, is not inside the acceptance interval {lower} to "
                     "{upper}: the exposure is then not proportional by the criterion, and no "
                     "number of participants shows it so more often than the significance "
                     "level. A slope nearer 1, wider limits or a narrower dose range would be "
                     "needed",
                     {{"slope", Arg::num(*b)},
                      {"lower", Arg::num(1 - margin)},
                      {"upper", Arg::num(1 + margin)}}),
        ctx.analysis.alpha};
}

// Converts one entered form to the canonical value of its group. There are three outcomes: a
// number, an empty value when an input is missing or out of range, and an error when the doses are
// refused or the group or variant is unknown.
std::expected<std::optional<double>, ComputeError> DoseProportionality::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // False for a missing value, zero, a negative or a value that is not a number, so the
    // logarithm and the CV formula below see positive input.
    const auto positive = [](std::optional<double> x) { return x && *x > 0; };
    if (group == "limits") {
        if (variant == "log") return values.num("log_ratio_limit");
        if (variant == "ratio") {
            const auto ratio = values.num("ratio_limit");
            if (!positive(ratio)) return std::nullopt;
            // An entered ratio of 1.25 becomes 0.2231. The lower limit needs no entry of its own,
            // being the reciprocal, or the same number negated on the log scale.
            return std::log(*ratio);
        }
        if (variant == "slope") {
            const auto limit = values.num("slope_limit");
            const auto doses = values.vector("doses");
            if (!limit || !doses) return std::nullopt;
            const auto range = dp::checked_doses(*doses);
            if (!range) return std::unexpected(range.error());
            // The entry is the upper slope limit. With 1.1073 and an eightfold range this is
            // 0.1073 × 2.0794 = 0.2231, the log of 1.25, so the result depends on the doses and
            // changes with them.
            return (*limit - 1) * std::log(range->second / range->first);
        }
    } else if (group == "spread") {
        if (variant == "sd_log") return values.num("sd_log");
        if (variant == "cv") {
            const auto cv = values.num("cv");
            if (!positive(cv)) return std::nullopt;
            // The log-normal relation between a CV and the SD of the logs: a CV of 0.3 gives
            // √ln(1.09) = 0.2936. log1p keeps precision when the squared CV is tiny.
            return std::sqrt(std::log1p(*cv * *cv));
        }
    } else if (group == "between") {
        if (variant == "variance") return values.num("between_variance_log");
        if (variant == "cv") {
            const auto cv = values.num("cv_between");
            // Zero is accepted here, unlike the within-participant CV, because no variation
            // between participants is a legitimate case.
            if (!cv || !(*cv >= 0)) return std::nullopt;
            // This group is held as a variance, so there is no square root: a CV of 0.3 gives
            // 0.0862, where the spread group would give 0.2936.
            return std::log1p(*cv * *cv);
        }
    }
    // Reached for an unknown group and also for a known group whose variant matched none of the
    // branches above.
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// The inverse of to_canonical, used to show a canonical value in another form. It has no error
// channel, so an unknown variant, a missing value and refused doses all give an empty result.
std::optional<std::vector<IdValue>> DoseProportionality::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto one = [](std::string_view id, double value) {
        return std::vector<IdValue>{{std::string(id), value}};
    };
    if (group == "limits") {
        const auto a = values.num("log_ratio_limit");
        if (!a) return std::nullopt;
        if (variant == "log") return one("log_ratio_limit", *a);
        if (variant == "ratio") return one("ratio_limit", std::exp(*a));
        if (variant == "slope") {
            // Here a refused dose list is treated like an absent one, where the opposite
            // conversion reports the error.
            const auto log_r = log_dose_ratio(values);
            if (!log_r) return std::nullopt;
            return one("slope_limit", *a / *log_r + 1);
        }
    } else if (group == "spread") {
        const auto sd = values.num("sd_log");
        if (!sd) return std::nullopt;
        if (variant == "sd_log") return one("sd_log", *sd);
        // Undoes the CV formula: an SD of 0.2936 squares to 0.0862, and √(e^0.0862 − 1) is 0.3
        // again.
        if (variant == "cv") return one("cv", std::sqrt(std::expm1(*sd * *sd)));
    } else if (group == "between") {
        const auto omega2 = values.num("between_variance_log");
        if (!omega2) return std::nullopt;
        if (variant == "variance") return one("between_variance_log", *omega2);
        // The canonical value is already a variance, so it goes into expm1 without being squared.
        if (variant == "cv") return one("cv_between", std::sqrt(std::expm1(*omega2)));
    }
    return std::nullopt;
}

// Builds the rows in stages and returns what it has when the next input is missing. Without a
// valid plan there are none, without a positive SD the rows stop after the dose range, limits and
// sequences, and without a size they stop after the slope's variance.
std::vector<DerivedExtra> DoseProportionality::derived_extras(const Values& values,
                                                              const IdMap<double>& sizes) const {
    const auto doses = values.vector("doses");
    if (!doses) return {};
    const auto plan =
        dp::plan(values.choice("design", "crossover"), *doses, values.num("doses_per_participant"),
                 values.num("sequences_per_set"));
    if (!plan) return {};
    std::vector<DerivedExtra> rows;
    // Each row's label is rendered at its own call, so that its key stays
    // literal; a value that is not finite (r^(b − 1) for a wide range, say)
    // leaves its row out.
    const auto add = [&rows](std::string_view id, std::string label, double value) {
        if (std::isfinite(value)) rows.push_back({std::string(id), std::move(label), value});
    };
    const double r = plan->dose_ratio;
    const double log_r = std::log(r);
    add("dose_ratio",
        i18n::render("kernel.pharma-dose-proportionality.derived.dose_ratio",
                     "Highest dose over the lowest (r)"),
        r);
    add("log_dose_sum_of_squares",
        i18n::render("kernel.pharma-dose-proportionality.derived.log_dose_sum_of_squares",
                     "Spread of the log doses, Σ(x − x̄)² with x = ln(dose)"),
        plan->log_dose_spread);
    const auto a = values.num("log_ratio_limit");
    // Kept as a flag because the normal-approximation size at the end also needs a positive limit,
    // to divide by the half-width.
    const bool limits = a && *a > 0;
    if (limits) {
        add("slope_limit_lower",
            i18n::render("kernel.pharma-dose-proportionality.derived.slope_limit_lower",
                         "Lower acceptance limit for the slope, 1 + ln(θ_L)/ln(r)"),
            1 - *a / log_r);
        add("slope_limit_upper",
            i18n::render("kernel.pharma-dose-proportionality.derived.slope_limit_upper",
                         "Upper acceptance limit for the slope, 1 + ln(θ_H)/ln(r)"),
            1 + *a / log_r);
        add("ratio_limit_lower",
            i18n::render("kernel.pharma-dose-proportionality.derived.ratio_limit_lower",
                         "Lower limit for the dose-normalised exposure ratio (θ_L = 1/θ_H)"),
            std::exp(-*a));
        add("ratio_limit_upper",
            i18n::render("kernel.pharma-dose-proportionality.derived.ratio_limit_upper",
                         "Upper limit for the dose-normalised exposure ratio (θ_H)"),
            std::exp(*a));
    }
    const auto b = values.num("slope");
    // Exposure grows as dose to the power b, so after dividing by dose the ratio over the range is
    // r^(b − 1). With r = 8 and b = 1.1 it is 1.23, inside a limit of 1.25, just as 1.1 is inside
    // the slope limit of 1.1073.
    if (b)
        add("ratio_at_true_slope",
            i18n::render("kernel.pharma-dose-proportionality.derived.ratio_at_true_slope",
                         "Dose-normalised exposure ratio, highest to lowest dose, at the true "
                         "slope: r^(b − 1)"),
            std::pow(r, *b - 1));
    const bool block = plan->design.kind == dp::DesignKind::incomplete_block;
    if (block)
        add("sequences",
            i18n::render("kernel.pharma-dose-proportionality.derived.sequences",
                         "Sequences in the incomplete block, q × C(K, m)"),
            plan->sequences());
    const auto sd = values.num("sd_log");
    // The plan's information and the rows after it depend on the SD, so a missing or non-positive
    // one ends the list here.
    if (!sd || !(*sd > 0)) return rows;
    // An absent variance counts as zero and a negative one is raised to zero before it enters the
    // information.
    const double between = std::max(values.num("between_variance_log").value_or(0), 0.0);
    // The information is per unit of size, in units of 1/SD², so its reciprocal is the F for which
    // the slope's variance at size n is F × SD² / n.
    const double factor = 1 / plan->information(*sd, between);
    add("slope_variance_factor",
        i18n::render("kernel.pharma-dose-proportionality.derived.slope_variance_factor",
                     "Variance factor of the slope: Var(b̂) = F × SD² / size (Sethuraman et al.'s "
                     "D₂₂)"),
        factor);
    add("sd_slope_one",
        i18n::render("kernel.pharma-dose-proportionality.derived.sd_slope_one",
                     "SD of the slope estimate at a size of one, SD × √F (Sethuraman et al.'s "
                     "σ₁)"),
        *sd * std::sqrt(factor));
    const auto size = reads::find_num(sizes, dp::axis);
    if (!size) return rows;
    const double n = static_cast<double>(whole_size(*size));
    // The size counts different things by design: participants per dose for parallel groups, per
    // sequence for an incomplete block, and in all for a crossover. A size of 10 with four
    // parallel doses makes 40, and a size of 5 with six sequences makes 30.
    const double total = plan->design.kind == dp::DesignKind::parallel
                             ? static_cast<double>(plan->dose_count) * n
                         : block ? n * plan->sequences()
                                 : n;
    add("participants_total",
        i18n::render("kernel.pharma-dose-proportionality.derived.participants_total",
                     "Participants in all"),
        counts::total(total));
    // The error falls with the root of the size, so four times the size halves it. At a size of
    // one it equals the row above for the SD of the slope.
    add("se_slope",
        i18n::render("kernel.pharma-dose-proportionality.derived.se_slope",
                     "Standard error of the estimated slope at this size"),
        *sd * std::sqrt(factor / n));
    // The default must match the one in power, so that the row appears exactly when the t route is
    // used; the normal route has no degrees of freedom.
    if (values.choice("power_computed_by", "exact_t") == "exact_t")
        add("df",
            i18n::render("kernel.pharma-dose-proportionality.derived.df",
                         "Degrees of freedom of the t tests"),
            plan->df(n));
    // The normal-approximation size (at a true slope of 1) is shown for a
    // solved size only.
    const auto entered = values.num(dp::axis);
    // A size counts as solved when none was entered or when the entered one differs from the size
    // in hand; the tolerance absorbs rounding.
    const bool solved = !entered || std::abs(*entered - *size) > 1e-9;
    const auto alpha = values.num("alpha");
    const auto target = values.num("power_target");
    // The slope must be exactly 1 because the formula splits the type II error equally between the
    // two tests, which holds only midway between the limits. The bounds on alpha and the target
    // power keep both quantiles finite and the first one positive.
    if (solved && limits && b && *b == 1 && alpha && *alpha > 0 && *alpha < 0.5 && target &&
        *target > 0 && *target < 1) {
        const double margin = *a / log_r;
        // For alpha 0.05 and power 0.8 this is 1.645 + 1.282 = 2.926. Over a half-width of 0.1073
        // its square is about 744, which then multiplies SD² × F to give the size.
        const double z =
            dist::norm_upper_quantile(*alpha) + dist::norm_upper_quantile((1 - *target) / 2);
        add("normal_size_unrounded",
            i18n::render("kernel.pharma-dose-proportionality.derived.normal_size_unrounded",
                         "Size by the normal approximation before rounding, SD² F ((z₁₋α + "
                         "z₁₋β/₂)/Δ)² (Sethuraman et al.'s Equation 11; at a true slope of 1)"),
            *sd * *sd * factor * (z / margin) * (z / margin));
    }
    return rows;
}

std::vector<Reference> DoseProportionality::references() const {
    return {
        {"sethuraman2007",
         "Sethuraman VS, Leonov S, Squassante L, Mitchell TR, Hale MD. Sample size calculation "
         "for the power model for dose proportionality studies. Pharm Stat. 2007;6(1):35-41."},
        {"smith2000",
         "Smith BP, Vandenhende FR, DeSante KA, Farid NA, Welch PA, Callaghan JT, Forgue ST. "
         "Confidence interval criteria for assessment of dose proportionality. Pharm Res. "
         "2000;17(10):1278-1283."},
        {"hummel2009",
         "Hummel J, McKendrick S, Brindley C, French R. Exploratory assessment of dose "
         "proportionality: review of current approaches and proposal for a practical criterion. "
         "Pharm Stat. 2009;8(1):38-49."},
        {"pass744",
         "NCSS. PASS 2026 Sample Size Software, chapter 744: Equivalence Tests for Simple Linear "
         "Regression. Kaysville, UT: NCSS, LLC. Examples 1-2."},
        {"schuirmann1987",
         "Schuirmann DJ. A comparison of the two one-sided tests procedure and the power approach "
         "for assessing the equivalence of average bioavailability. J Pharmacokinet Biopharm. "
         "1987;15(6):657-680."},
    };
}

}  // namespace sorvelt::pharma
