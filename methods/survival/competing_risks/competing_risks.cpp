/*
 * Computes the power of a two-arm trial on one cause of failure from constant hazards. design_from
 * turns the request into a checked Design, psi gives each arm's probability of an observed event
 * of interest at a given follow-up, and power_at_events turns the expected events into power.
 * CompetingRisks::power runs them in that order and returns the first refusal it meets. The chosen
 * approach changes only the treatment arm: one scales its hazard of interest, the other transforms
 * the control arm's cumulative incidence. psi_unlimited gives the same probabilities when
 * follow-up has no end.
 */
#include "methods/survival/competing_risks/competing_risks.hpp"

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/two_arm_size.hpp"

namespace sorvelt::survival {
namespace competing_risks {
namespace {

// The probability that the event of interest (hazard h) is observed among
// all events (total hazard H), followed from F to F + R with entry uniform
// over R: the cumulative incidence averaged over the follow-up times. The
// difference of exponentials is written e^(−HF)·(−expm1(−HR)) so that a
// small H·R keeps its digits; an H·R below the normal doubles (where the
// quotient would lose its digits or be 0/0) counts as no accrual.
double observed_incidence(double h, double total, double accrual, double follow_up) {
    // Written as a negation so that NaN also ends here. Without it a zero total would make the
    // share below 0/0.
    if (!(total > 0)) return 0;
    const double share = h / total;
    // This is the product H·R, not a hazard ratio.
    const double hr = total * accrual;
    // Without accrual everyone is followed for the same time F, which leaves the plain cumulative
    // incidence at F. Callers pass an accrual of 0 on purpose to get this branch.
    if (!(hr >= std::numeric_limits<double>::min())) return share * -std::expm1(-total * follow_up);
    // With h = 0.1, H = 0.2, R = 2 and F = 3, H·R is 0.4 and the averaged survival is 0.5488 ×
    // 0.3297 / 0.4 = 0.4523, so the result is 0.5 × 0.5477 ≈ 0.274.
    return share * (1 - std::exp(-total * follow_up) * -std::expm1(-hr) / hr);
}

// 1 − (1 − F)^HR, the treatment's cumulative incidence under a
// subdistribution hazard ratio.
double subdistribution_incidence(double control_incidence, double hazard_ratio) {
    // Going through log1p and expm1 keeps the digits of small incidences. A control incidence of
    // 0.3 and a ratio of 0.5 give 1 − √0.7 ≈ 0.163.
    return -std::expm1(hazard_ratio * std::log1p(-control_incidence));
}

}  // namespace

// The probabilities are per participant, so multiplying the average by the number of participants
// gives the expected events.
Psi Design::psi(double follow_up) const {
    const double hazard_ratio = std::exp(-log_hazard_reduction);
    const double total_control = hazard_event + hazard_competing_control;
    Psi out;
    out.control = observed_incidence(hazard_event, total_control, accrual, follow_up);
    // In this branch the treatment arm is derived from the control incidence alone, and
    // hazard_competing_treatment is not used.
    if (subdistribution) {
        // The power transform is not linear, so it has to be applied at each follow-up time before
        // averaging; transforming the control arm's averaged incidence would give another number.
        // That is why accrual is passed as 0 here and the averaging is left to the rule below.
        // With F = 3 and R = 2 it evaluates times 5, 4 and 3 with weights 1, 4 and 1.
        const auto treated = [&](double t) {
            return subdistribution_incidence(observed_incidence(hazard_event, total_control, 0, t),
                                             hazard_ratio);
        };
        // Simpson's rule over the entry times, R = 0 included.
        out.treatment = (treated(follow_up + accrual) + 4 * treated(follow_up + accrual / 2) +
                         treated(follow_up)) /
                        6;
    } else {
        // The effect scales the hazard of interest only. The total for this arm then adds its own
        // competing hazard, so a lower hazard of interest also changes the share of failures that
        // come from the competing cause.
        const double lambda = hazard_event * hazard_ratio;
        out.treatment =
            observed_incidence(lambda, hazard_competing_treatment + lambda, accrual, follow_up);
    }
    // The average weights the arms by allocation, so it belongs to a participant drawn from the
    // whole trial.
    const double p = control_share();
    out.average = p * out.control + (1 - p) * out.treatment;
    return out;
}

Psi Design::psi_unlimited() const {
    const double hazard_ratio = std::exp(-log_hazard_reduction);
    const double total_control = hazard_event + hazard_competing_control;
    Psi out;
    out.control = total_control > 0 ? hazard_event / total_control : 0;
    if (subdistribution) {
        // Without a competing hazard the control incidence is exactly 1. log1p(−1) is then minus
        // infinity, and a positive ratio still gives a treated incidence of 1.
        out.treatment = subdistribution_incidence(out.control, hazard_ratio);
    } else {
        const double lambda = hazard_event * hazard_ratio;
        const double total = hazard_competing_treatment + lambda;
        out.treatment = total > 0 ? lambda / total : 0;
    }
    const double p = control_share();
    out.average = p * out.control + (1 - p) * out.treatment;
    return out;
}

double Design::power_at_events(double events, const Analysis& analysis) const {
    // Zero, negative or NaN events give no power, which also keeps the square root below from
    // dividing by zero.
    if (!(events > 0)) return 0;
    const double p = control_share();
    // The standard error of the log hazard ratio for a number of events split by allocation: 100
    // events at equal allocation give 1 / √25 = 0.2. The lambda passed on ignores its argument, so
    // the error does not vary with the effect.
    const double se = 1 / std::sqrt(p * events * (1 - p));
    return z_approx::two_se_frame_power([se](double) { return se; }, one_sided, analysis,
                                        log_hazard_reduction, se, 0);
}

std::expected<double, ComputeError> need(const IdMap<double>& values, std::string_view name) {
    return inputs::required(values, name);
}

// The first fault found is the one reported, so the order of the checks decides which refusal a
// request with several faults gets. Both control hazards must be present before either range is
// tested. The design is filled only after every check has passed.
std::expected<Design, ComputeError> design_from(const IdMap<double>& values,
                                                const IdMap<std::string>& choices) {
    Design d;
    const auto event = need(values, "hazard_event_control");
    if (!event) return std::unexpected(event.error());
    const auto competing = need(values, "hazard_competing_control");
    if (!competing) return std::unexpected(competing.error());
    // The test is a negated conjunction, so NaN and infinity are refused along with zero and
    // negative values. The competing hazard below may be zero, which leaves the event of interest
    // as the only cause.
    if (!(std::isfinite(*event) && *event > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "hazard_event_control",
            i18n::render("kernel.survival-competing-risks.refusal.hazard_event_control",
                         "the control hazard of the event of interest must be positive")));
    }
    if (!(std::isfinite(*competing) && *competing >= 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "hazard_competing_control",
            i18n::render("kernel.survival-competing-risks.refusal.hazard_competing_control",
                         "the competing hazard cannot be negative")));
    }
    // Left out, the treatment arm takes the control arm's competing hazard. That value has already
    // passed the same check, so the refusal below can only concern a value given explicitly.
    const double treated = reads::num_or(values, "hazard_competing_treatment", *competing);
    if (!(std::isfinite(treated) && treated >= 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "hazard_competing_treatment",
            i18n::render("kernel.survival-competing-risks.refusal.hazard_competing_treatment",
                         "the competing hazard cannot be negative")));
    }
    const auto theta = need(values, "log_hazard_reduction");
    if (!theta) return std::unexpected(theta.error());
    // Any finite sign is accepted: zero means no effect, and a negative value means a hazard ratio
    // above one.
    if (!std::isfinite(*theta)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "log_hazard_reduction",
            i18n::render("kernel.survival-competing-risks.refusal.log_hazard_reduction",
                         "the log hazard reduction must be a finite number")));
    }
    const auto accrual = need(values, "accrual_duration");
    if (!accrual) return std::unexpected(accrual.error());
    // Zero is allowed and means that everyone enters at the same time.
    if (!(std::isfinite(*accrual) && *accrual >= 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "accrual_duration",
            i18n::render("kernel.survival-competing-risks.refusal.accrual_duration",
                         "the accrual period cannot be negative")));
    }
    const double r = reads::allocation_ratio(values);
    if (!(std::isfinite(r) && r > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "allocation_ratio",
            i18n::render("kernel.survival-competing-risks.refusal.allocation_ratio",
                         "the allocation ratio must be positive")));
    }
    const auto approach = choices.find("approach");
    // The view points into the string held by the choices map, so it must not be kept beyond this
    // call; the design stores only the resulting boolean.
    const std::string_view option =
        approach == choices.end() ? std::string_view("cause_specific") : approach->second;
    if (option != "cause_specific" && option != "subdistribution") {
        return std::unexpected(ComputeError::invalid_parameter(
            "approach", i18n::render("kernel.survival-competing-risks.refusal.approach",
                                     "`{other}` is not one of the approaches",
                                     {{"other", i18n::Arg::from(option)}})));
    }
    const auto tails = choices.find("tails");
    const auto one_sided =
        z_approx::one_sided(tails == choices.end() ? "two_sided" : tails->second);
    if (!one_sided) return std::unexpected(one_sided.error());
    d.hazard_event = *event;
    d.hazard_competing_control = *competing;
    d.hazard_competing_treatment = treated;
    d.log_hazard_reduction = *theta;
    d.accrual = *accrual;
    d.allocation_ratio = r;
    d.subdistribution = option == "subdistribution";
    d.one_sided = *one_sided;
    return d;
}

}  // namespace competing_risks

std::string_view CompetingRisks::id() const {
    return "survival-competing-risks";
}

MethodMeta CompetingRisks::metadata() const {
    return MethodMeta{
        "survival-competing-risks",
        "M5",
        "Competing risks — cause-specific or subdistribution hazard",
        "Sizes a two-arm time-to-event trial on one cause of failure when others compete with "
        "it: the log-rank test on the cause-specific hazard ratio (Pintilie), or Gray's test on "
        "the cumulative incidence through the subdistribution hazard ratio (Latouche & Porcher), "
        "with constant hazards, uniform accrual and a follow-up period. Hazards, cumulative "
        "incidences or survival proportions may be entered.",
        {"competing risks", "cumulative incidence", "Fine-Gray", "Fine–Gray", "Gray's test",
         "subdistribution", "cause-specific", "Pintilie", "Latouche", "relapse",
         "non-relapse mortality"},
        {"survival", "time-to-event", "competing risks", "parallel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> CompetingRisks::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

// Follow-up is a duration and the power formula takes fractional events, so a size need not be a
// whole number.
SizeSearch CompetingRisks::size_search(const IdMap<std::string>&) const {
    return SizeSearch::continuous;
}

std::string_view CompetingRisks::effect_param() const {
    return "log_hazard_reduction";
}

std::expected<double, ComputeError> CompetingRisks::power(const PowerContext& ctx) const {
    const auto design = competing_risks::design_from(ctx.nums, ctx.choices);
    if (!design) return std::unexpected(design.error());
    const auto follow_up = inputs::required(ctx.sizes, "follow_up_duration");
    if (!follow_up) return std::unexpected(follow_up.error());
    // Zero passes: events can still be observed during accrual.
    if (*follow_up < 0) {
        return std::unexpected(ComputeError::invalid_parameter(
            "follow_up_duration",
            i18n::render("kernel.survival-competing-risks.refusal.follow_up_duration",
                         "the follow-up cannot be negative")));
    }
    const auto n = two_arm::participants_total_under("kernel.survival-competing-risks", ctx.sizes);
    if (!n) return std::unexpected(n.error());
    // Longer follow-up raises the power only through the event probability, while participants
    // multiply it directly: 400 participants at an average of 0.27 give 108 expected events.
    return design->power_at_events(*n * design->psi(*follow_up).average, ctx.analysis);
}

std::vector<Reference> CompetingRisks::references() const {
    return {
        {"pintilie2002",
         "Pintilie M. Dealing with competing risks: testing covariates and calculating sample "
         "size. Stat Med. 2002;21(22):3317-3324."},
        {"latouche2007",
         "Latouche A, Porcher R. Sample size calculations in the presence of competing risks. "
         "Stat Med. 2007;26(30):5370-5380."},
        {"pass716", "NCSS. PASS 2026 chapter 716, Logrank Tests Accounting for Competing Risks."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §7.3."},
        {"schoenfeld1983",
         "Schoenfeld DA. Sample-size formula for the proportional-hazards regression model. "
         "Biometrics. 1983;39(2):499-503."},
    };
}

}  // namespace sorvelt::survival
