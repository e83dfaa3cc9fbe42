/*
 * Turns named inputs into a period-by-period two-arm survival design, runs the Markov model on it,
 * and converts the results into a power or into expected event counts. design_from is the common
 * entry: it reads and checks the inputs, derives the treatment hazards, and returns a Design or
 * the first refusal. Design::power and derived_extras both start from that Design, run the model
 * through markov() and scale its event probabilities by the arm sizes. The Design is rebuilt on
 * each call, so no state is kept between them.
 */
#include "methods/survival/logrank_piecewise/logrank_piecewise.hpp"

#include <cmath>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/hazard_reduction.hpp"
#include "methods/survival/two_arm_size.hpp"

namespace sorvelt::survival {

namespace logrank_piecewise {
namespace {

using i18n::Arg;
using inputs::refused;

// The view returned points into the map's string or into the fallback, so whichever it came from
// must outlive the result.
std::string_view choice_of(const IdMap<std::string>& choices, std::string_view id,
                           std::string_view fallback) {
    const auto it = choices.find(id);
    return it == choices.end() ? fallback : std::string_view(it->second);
}

// A count read from a number: truncated, negative and NaN giving 0.
std::expected<unsigned, ComputeError> count(const IdMap<double>& nums, std::string_view id) {
    const auto value = inputs::required(nums, id);
    if (!value) return std::unexpected(value.error());
    return saturate_cast<unsigned>(*value);
}

// Answers a copy, so callers may move from the result without touching the input map. A missing id
// is an error, but a list stored empty is returned as it is; its length is for the caller or the
// model to judge.
std::expected<std::vector<double>, ComputeError> list(const IdMap<std::vector<double>>& vectors,
                                                      std::string_view id) {
    const auto it = vectors.find(id);
    if (it == vectors.end()) return std::unexpected(ComputeError::missing_parameter(std::string(id)));
    return it->second;
}

// Fills the lists that need no cross-check in design_from. It stops at the first missing one, with
// the earlier lists already moved into `d`, so `d` must be dropped on failure, as design_from
// does.
std::expected<void, ComputeError> read_rest(Design& d, const IdMap<std::vector<double>>& vectors) {
    const std::pair<std::string_view, std::vector<double>*> lists[] = {
        {"loss_control", &d.loss_control},     {"loss_treatment", &d.loss_treatment},
        {"dropin", &d.dropin},                 {"noncompliance", &d.noncompliance},
        {"period_weights", &d.period_weights},
    };
    for (const auto& [id, into] : lists) {
        auto read = list(vectors, id);
        if (!read) return std::unexpected(std::move(read.error()));
        *into = std::move(*read);
    }
    return {};
}

}  // namespace

// An onset of 0 leaves the control hazard unchanged and 1 applies the full effect. With a control
// hazard of 1 and theta = ln 2, an onset of 0.5 gives exp(−0.347) = 0.707. `effect_onset` is
// indexed by the length of `hazard_control` and must be at least as long.
std::vector<double> treatment_hazards(std::span<const double> hazard_control,
                                      std::span<const double> effect_onset, double theta) {
    std::vector<double> out(hazard_control.size());
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k] = hazard_control[k] * std::exp(-theta * effect_onset[k]);
    return out;
}

std::expected<Design, ComputeError> design_from(const IdMap<double>& nums,
                                                const IdMap<std::vector<double>>& vectors,
                                                const IdMap<std::string>& choices) {
    const auto periods = count(nums, "periods");
    if (!periods) return std::unexpected(periods.error());
    // An absent entry pattern counts as staggered, so accrual inputs are then needed.
    const std::string_view entry = choice_of(choices, "entry", "staggered");
    if (entry != "staggered" && entry != "simultaneous") {
        return std::unexpected(
            refused("entry", i18n::render("kernel.survival-logrank-piecewise.refusal.entry",
                                          "`{other}` is not one of the entry patterns",
                                          {{"other", Arg::from(entry)}})));
    }
    const bool staggered = entry == "staggered";
    // Required under both entry patterns, though the comparison with the study length applies only
    // to staggered entry. Equality is allowed: accrual may last for the whole study.
    const auto accrual_periods = count(nums, "accrual_periods");
    if (!accrual_periods) return std::unexpected(accrual_periods.error());
    if (staggered && *accrual_periods > *periods) {
        return std::unexpected(
            refused("accrual_periods",
                    i18n::render("kernel.survival-logrank-piecewise.refusal.accrual_periods",
                                 "accrual over {accrual_periods} period{accrual_periods||s} cannot "
                                 "exceed the study's {k}",
                                 {{"accrual_periods", Arg::integer(*accrual_periods)},
                                  {"k", Arg::integer(*periods)}})));
    }
    Design d;
    auto hazards = list(vectors, "hazard_control");
    if (!hazards) return std::unexpected(std::move(hazards.error()));
    d.hazard_control = std::move(*hazards);
    const auto onset = list(vectors, "effect_onset");
    if (!onset) return std::unexpected(onset.error());
    // Both lengths must be settled here, because treatment_hazards indexes the two lists together
    // before the model sees either of them.
    if (onset->size() != *periods || d.hazard_control.size() != *periods) {
        return std::unexpected(refused(
            "effect_onset",
            i18n::render("kernel.survival-logrank-piecewise.refusal.effect_onset.length",
                         "one value per period is needed, {k} in all",
                         {{"k", Arg::integer(*periods)}})));
    }
    // Only finiteness is demanded. A fraction below 0 or above 1 passes this check, and a NaN or
    // infinity is stopped before it can spread into the treatment hazards.
    for (const double fraction : *onset) {
        if (std::isfinite(fraction)) continue;
        return std::unexpected(refused(
            "effect_onset",
            i18n::render("kernel.survival-logrank-piecewise.refusal.effect_onset.finite",
                         "an onset fraction must be a finite number; got {bad}",
                         {{"bad", Arg::real(fraction)}})));
    }
    const auto theta = inputs::required(nums, "log_hazard_reduction");
    if (!theta) return std::unexpected(theta.error());
    // Theta is −ln(HR), so a hazard ratio of 0.5 arrives as 0.693. Zero and negative values are
    // finite and pass: they stand for no effect and for a hazard ratio above 1.
    if (!std::isfinite(*theta)) {
        return std::unexpected(
            refused("log_hazard_reduction",
                    i18n::render("kernel.survival-logrank-piecewise.refusal.log_hazard_reduction",
                                 "the log hazard reduction must be a finite number")));
    }
    const auto intervals = count(nums, "intervals_per_period");
    if (!intervals) return std::unexpected(intervals.error());
    // count() has already truncated the number, so 0.9, a negative value and NaN all arrive as 0
    // and are refused by the lower bound.
    if (*intervals < 1 || *intervals > piecewise::max_intervals_per_period) {
        return std::unexpected(refused(
            "intervals_per_period",
            i18n::render("kernel.survival-logrank-piecewise.refusal.intervals_per_period",
                         "the sub-intervals per period must lie between 1 and {max}",
                         {{"max", Arg::integer(piecewise::max_intervals_per_period)}})));
    }
    d.intervals_per_period = *intervals;
    const auto ratio = nums.find("allocation_ratio");
    // Equal arms are assumed when no ratio is given. The check that follows must hold before
    // Design::power and derived_extras divide by 1 + ratio.
    d.allocation_ratio = ratio == nums.end() ? 1.0 : ratio->second;
    if (!(std::isfinite(d.allocation_ratio) && d.allocation_ratio > 0)) {
        return std::unexpected(
            refused("allocation_ratio",
                    i18n::render("kernel.survival-logrank-piecewise.refusal.allocation_ratio",
                                 "the allocation ratio must be positive")));
    }
    // Under simultaneous entry a supplied pattern is ignored and `accrual` stays empty, which is
    // how the Design records that everyone enters at once.
    if (staggered) {
        auto pattern = list(vectors, "accrual_pattern");
        if (!pattern) return std::unexpected(std::move(pattern.error()));
        d.accrual = std::move(*pattern);
    }
    // Must come after the length and finiteness checks above, since treatment_hazards makes none
    // of its own.
    d.hazard_treatment = treatment_hazards(d.hazard_control, *onset, *theta);
    if (auto rest = read_rest(d, vectors); !rest) return std::unexpected(std::move(rest.error()));
    // Two-sided is the default when no choice of tails is present; an error from the helper is
    // passed on.
    const auto one_sided = z_approx::one_sided(choice_of(choices, "tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    d.one_sided = *one_sided;
    return d;
}

// The order of this list is the order of MarkovDesign's fields. Several neighbours share a type,
// so swapping two would still compile and would silently change the model. The lists are borrowed,
// so the Design has to stay alive while the result is used.
piecewise::MarkovDesign Design::markov() const {
    return {hazard_control, hazard_treatment, loss_control, loss_treatment, dropin,
            noncompliance,  accrual,          period_weights, intervals_per_period};
}

std::expected<double, ComputeError> Design::power(double participants,
                                                  const Analysis& analysis) const {
    // The arms are passed as relative sizes, 1 control to `allocation_ratio` treatment. The
    // participant total is not given to the model; it enters below, through the number of events.
    const auto outcome = markov().run(1.0, allocation_ratio);
    if (!outcome) return std::unexpected(outcome.error());
    // The negated comparison catches NaN as well as zero and negative variance, any of which would
    // spoil the division and square root below.
    if (!(outcome->variance_per_event > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "period_weights",
            i18n::render("kernel.survival-logrank-piecewise.refusal.period_weights",
                         "the period weights leave no event in the test statistic; give a "
                         "positive weight to some period in which events occur")));
    }
    // With 300 participants and a ratio of 2, the control arm gets 300 / 3 = 100 and the treatment
    // arm the other 200. Event probabilities of 0.6 and 0.4 would then give 60 + 80 = 140 events.
    // Arms may be fractional, so power changes smoothly with the total.
    const double n_control = participants / (1 + allocation_ratio);
    const double events = outcome->events_control * n_control +
                          outcome->events_treatment * (participants - n_control);
    // The drift grows with the square root of the events: four times the participants gives twice
    // the drift.
    const double drift =
        outcome->drift_per_event * std::sqrt(events / outcome->variance_per_event);
    // The drift is already in standard-error units, so the standard-error function returns 1
    // whatever it is given.
    return z_approx::two_se_frame_power([](double) { return 1.0; }, one_sided, analysis, drift, 1.0,
                                        0.0);
}

}  // namespace logrank_piecewise

std::string_view LogrankPiecewise::id() const {
    return "survival-logrank-piecewise";
}

MethodMeta LogrankPiecewise::metadata() const {
    return MethodMeta{
        "survival-logrank-piecewise",
        "M5",
        "Log-rank test, non-proportional hazards (Lakatos)",
        "Sizes a two-arm time-to-event trial by Lakatos's Markov model: the control hazard, the "
        "treatment effect's onset, losses, drop-in, non-compliance and the accrual pattern all "
        "set period by period, with period weights for the weighted log-rank statistic. Delayed "
        "and time-varying effects, switching and staggered entry, as Wu (2018) and PASS present "
        "them.",
        {"Lakatos", "Markov", "non-proportional hazards", "nonproportional", "piecewise",
         "delayed effect", "drop-in", "noncompliance", "weighted log-rank",
         "time-dependent hazard"},
        {"survival", "time-to-event", "log-rank", "non-proportional", "parallel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> LogrankPiecewise::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

// This id must stay the one that design_from and from_canonical read as theta; renaming it in one
// place would break the link.
std::string_view LogrankPiecewise::effect_param() const {
    return "log_hazard_reduction";
}

// Input refusals come before any complaint about the participant total, because the design is
// built first. The total may be unrounded, and `power` splits it between the arms without
// rounding.
std::expected<double, ComputeError> LogrankPiecewise::power(const PowerContext& ctx) const {
    const auto design = logrank_piecewise::design_from(ctx.nums, ctx.vectors, ctx.choices);
    if (!design) return std::unexpected(design.error());
    const auto n =
        two_arm::participants_total_under("kernel.survival-logrank-piecewise", ctx.sizes);
    if (!n) return std::unexpected(n.error());
    return design->power(*n, ctx.analysis);
}

std::expected<std::optional<double>, ComputeError> LogrankPiecewise::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    // Variants the shared helper does not class as plain are refused here, before any conversion
    // is tried.
    if (!hazard_reduction::is_plain(variant))
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    return hazard_reduction::to_canonical(variant, values);
}

std::optional<std::vector<IdValue>> LogrankPiecewise::from_canonical(std::string_view group,
                                                                     std::string_view variant,
                                                                     const Values& values) const {
    // Without a stored theta, or for another group, there is nothing to convert and the answer is
    // empty rather than an error. The choice of variant is left to the helper.
    const auto theta = values.num("log_hazard_reduction");
    if (group != "effect" || !theta) return std::nullopt;
    return hazard_reduction::from_canonical(variant, *theta);
}

// These rows are supplementary, so a refused design or model run yields an empty list and the
// error is dropped. Otherwise the two event probabilities are reported, and five size-dependent
// rows follow when a usable participant total exists.
std::vector<DerivedExtra> LogrankPiecewise::derived_extras(const Values& values,
                                                           const IdMap<double>& sizes) const {
    const auto design =
        logrank_piecewise::design_from(values.nums, values.vectors, values.selection.choices);
    if (!design) return {};
    const auto outcome = design->markov().run(1.0, design->allocation_ratio);
    if (!outcome) return {};
    std::vector<DerivedExtra> rows;
    rows.push_back(
        {"event_probability_control",
         i18n::render("kernel.survival-logrank-piecewise.derived.event_probability_control",
                      "Probability that a control participant's event is observed by the end of "
                      "the study"),
         outcome->events_control});
    rows.push_back(
        {"event_probability_treatment",
         i18n::render("kernel.survival-logrank-piecewise.derived.event_probability_treatment",
                      "Probability that a treatment participant's event is observed by the end "
                      "of the study"),
         outcome->events_treatment});
    const auto n = sizes.find("participants_total");
    // A total that is absent, below 2 or NaN stops here with just the two probabilities, which do
    // not depend on the size.
    if (n == sizes.end() || !(n->second >= 2)) return rows;
    // The same unrounded split as in Design::power, so the counts shown agree with the power
    // computed. A total of 139 with equal arms shows 69.5 in each.
    const double n_control = n->second / (design->allocation_ratio + 1);
    const double n_treatment = n->second - n_control;
    const double events_control = outcome->events_control * n_control;
    const double events_treatment = outcome->events_treatment * n_treatment;
    rows.push_back({"participants_control",
                    i18n::render("kernel.survival-logrank-piecewise.derived.participants_control",
                                 "Participants in the control arm"),
                    n_control});
    rows.push_back(
        {"participants_treatment",
         i18n::render("kernel.survival-logrank-piecewise.derived.participants_treatment",
                      "Participants in the treatment arm"),
         n_treatment});
    rows.push_back(
        {"expected_events_control",
         i18n::render("kernel.survival-logrank-piecewise.derived.expected_events_control",
                      "Events expected in the control arm"),
         events_control});
    rows.push_back(
        {"expected_events_treatment",
         i18n::render("kernel.survival-logrank-piecewise.derived.expected_events_treatment",
                      "Events expected in the treatment arm"),
         events_treatment});
    // For the same total this equals the number of events that Design::power puts into the drift.
    rows.push_back({"expected_events",
                    i18n::render("kernel.survival-logrank-piecewise.derived.expected_events",
                                 "Events expected in all"),
                    events_control + events_treatment});
    return rows;
}

std::vector<Reference> LogrankPiecewise::references() const {
    return {
        {"lakatos1988",
         "Lakatos E. Sample sizes based on the log-rank statistic in complex clinical trials. "
         "Biometrics. 1988;44(1):229-241."},
        {"wu2018",
         "Wu J. Statistical Methods for Survival Trial Design: With Applications to Cancer "
         "Clinical Trials Using R. Boca Raton: CRC Press; 2018. Chapter 7 and Appendix D.3."},
        {"pass902",
         "NCSS. PASS 2026 chapter 902, Logrank Tests with Non-Proportional Hazards (Lakatos and "
         "Wu); chapter 879, Weighted Logrank Tests with Non-Proportional Hazards (Lakatos and "
         "Wu)."},
        {"ruda2017",
         "Ruda SC, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §7.4."},
    };
}

}  // namespace sorvelt::survival
