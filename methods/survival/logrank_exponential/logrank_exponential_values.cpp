// The values of "survival-logrank-exponential" besides its power: the
// conversions between the ways of entering the control arm and the effect
// and the canonical control hazard and hazard reduction, and the rows the
// assumption table derives from them.

#include <cmath>
#include <numbers>

#include "core/i18n/render.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/survival/exponential_baseline.hpp"
#include "methods/survival/exponential_model.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential_power.hpp"

namespace sorvelt::survival {
namespace {

using arm_counts::whole_count;
using std::numbers::ln2;

using exponential_baseline::control_hazard;
using exponential_baseline::hazard_from_survival;

// A missing, zero, negative or NaN number all come back empty, because NaN fails the comparison
// too. It keeps a zero or negative median from being divided into ln 2.
std::optional<double> positive(std::optional<double> x) {
    return x && *x > 0 ? x : std::nullopt;
}

// Turns the treatment arm, in whichever form it was entered, into the canonical reduction λ_C −
// λ_T. It is positive when treatment lowers the hazard and negative when it raises it. An empty
// result means an input is still missing or unusable; it is not an error.
std::optional<double> hazard_reduction(std::string_view variant, const Values& values,
                                       std::optional<double> lambda_c) {
    // A difference already is the canonical value, so it is answered before the control hazard is
    // needed. The other variants are relative to λ_C and stay empty without it.
    if (variant == "difference") return values.num("hazard_difference");
    if (!lambda_c) return std::nullopt;
    if (variant == "hazard_ratio") {
        const auto ratio = values.num("hazard_ratio");
        if (!ratio) return std::nullopt;
        // λ_T is ratio · λ_C, so the reduction is λ_C · (1 − ratio): with λ_C = 0.3 and a ratio of
        // 0.7 it is 0.09. A ratio above 1 gives a negative reduction.
        return *lambda_c * (1 - *ratio);
    }
    if (variant == "hazard") {
        const auto lambda_t = values.num("hazard_treatment");
        if (!lambda_t) return std::nullopt;
        return *lambda_c - *lambda_t;
    }
    if (variant == "median") {
        const auto median = positive(values.num("median_treatment"));
        if (!median) return std::nullopt;
        // An exponential median m has hazard ln 2 / m. A treatment median of 3 gives about 0.231,
        // so against λ_C = 0.3 the reduction is about 0.069.
        return *lambda_c - ln2 / *median;
    }
    // "survival": λ_C + ln(S_T)/τ = λ_C − λ_T.
    const auto lambda_t =
        hazard_from_survival(values.num("survival_treatment"), values.num("survival_time"));
    if (!lambda_t) return std::nullopt;
    return *lambda_c - *lambda_t;
}

// Must list the same names that hazard_reduction handles. That function treats whatever it does
// not recognise as "survival", so to_canonical calls this check first; a new variant has to be
// added in both places.
bool is_effect_variant(std::string_view v) {
    return v == "hazard_ratio" || v == "difference" || v == "hazard" || v == "median" ||
           v == "survival";
}

// The analysis the power ceiling is stated under, rebuilt from the choices:
// the frame's kind, its margin in absolute value, the level, the direction.
Analysis ceiling_analysis(const Values& values) {
    const std::string_view kind = values.choice("frame", "equality_two_sided");
    const double margin = std::fabs(values.num("margin").value_or(0.0));
    // Equality is the starting point and stays in force for a kind that none of the three tests
    // below matches. The margin then plays no part.
    Frame frame = Frame::equality();
    if (kind == "superiority_margin") frame = Frame::superiority(margin);
    if (kind == "non_inferiority") frame = Frame::non_inferiority(margin);
    if (kind == "equivalence") frame = Frame::equivalence(margin);
    // A direction that cannot be read falls back to higher_better, the same value that stands in
    // when no choice was made. A missing level likewise becomes 0.05.
    const auto direction = direction_from_choice(values.choice("direction", "higher_better"));
    return Analysis{frame, values.num("alpha").value_or(0.05),
                    direction.value_or(Direction::higher_better)};
}

std::optional<double> size_on(const IdMap<double>& sizes, std::string_view axis) {
    const auto it = sizes.find(axis);
    if (it == sizes.end()) return std::nullopt;
    return it->second;
}

// The study duration, then, when the hazards, shape and losses allow, the
// power ceiling (with a size), the two event probabilities and the expected
// events (with a size).
void add_duration_rows(std::vector<DerivedExtra>& rows, const Values& values, double accrual,
                       double follow_up, std::optional<double> n, double r) {
    // This row needs nothing but the two durations, so it is pushed before the checks below and
    // appears even while the hazards are incomplete.
    rows.push_back({"study_duration",
                    i18n::render("kernel.survival-logrank-exponential.derived.study_duration",
                                 "Total study duration, accrual plus follow-up (T)"),
                    accrual + follow_up});
    const auto lambda_c = values.num("hazard_control");
    const auto delta = values.num("hazard_difference");
    const auto shape = values.num("accrual_shape");
    const auto eta_c = values.num("loss_hazard_control");
    const auto eta_t = values.num("loss_hazard_treatment");
    // The negated comparisons also turn away NaN, which `<= 0` would let through. The last one
    // keeps the treatment hazard positive: λ_C = 0.3 with a reduction of 0.3 leaves 0, and the
    // table then stops after the study duration.
    if (!lambda_c || !delta || !shape || !eta_c || !eta_t || !(accrual > 0) ||
        !(*lambda_c > 0) || !(*lambda_c - *delta > 0))
        return;
    if (n) {
        // The trial is filled by position, and its members are all plain numbers. Swapping two of
        // them would still compile, so keep the order: control hazard, reduction, accrual,
        // follow-up, shape, control loss, treatment loss, ratio, size.
        const logrank_exponential::Trial trial{*lambda_c, *delta, accrual, follow_up, *shape,
                                               *eta_c,    *eta_t, r,       *n};
        // With no choice made, the form is the conditional one with each arm's own losses. A name
        // that null_variance does not know falls back to the unconditional form, so the row is
        // still shown.
        const auto form =
            logrank_exponential::null_variance(values.choice("variance", "conditional_own_losses"))
                .value_or(logrank_exponential::NullVariance::unconditional);
        const bool one_sided = values.choice("tails", "two_sided") != "two_sided";
        // The ceiling uses the same power function with standard errors taken for unlimited
        // follow-up. The follow-up stored in the trial is therefore not what limits this figure.
        rows.push_back({"power_ceiling",
                        i18n::render("kernel.survival-logrank-exponential.derived.power_ceiling",
                                     "Highest power these participants can reach, however long "
                                     "the follow-up"),
                        logrank_exponential::frame_power(
                            logrank_exponential::unbounded_standard_errors(trial, form), *delta,
                            one_sided, ceiling_analysis(values))});
    }
    const double total = accrual + follow_up;
    // Both probabilities are taken at total time T, each with its own arm's hazard and loss
    // hazard. The treatment hazard is rebuilt as λ_C − δ, which the check above has shown to be
    // positive.
    const double p_c =
        logrank_exponential::event_probability(*lambda_c, *eta_c, *shape, accrual, total);
    const double p_t =
        logrank_exponential::event_probability(*lambda_c - *delta, *eta_t, *shape, accrual, total);
    rows.push_back(
        {"event_probability_control",
         i18n::render("kernel.survival-logrank-exponential.derived.event_probability_control",
                      "Probability a control subject's event is observed by T"),
         p_c});
    rows.push_back(
        {"event_probability_treatment",
         i18n::render("kernel.survival-logrank-exponential.derived.event_probability_treatment",
                      "Probability a treatment subject's event is observed by T"),
         p_t});
    if (n) {
        // Each arm is made a whole count before it is weighted by its event probability. For
        // hazards 0.3 and 0.2, uniform accrual over 3, follow-up 2, no losses and 189 per arm,
        // that is 189 · 0.638 + 189 · 0.496, about 214.3 events.
        rows.push_back({"expected_events",
                        i18n::render("kernel.survival-logrank-exponential.derived.expected_events",
                                     "Expected number of events observed, both arms"),
                        p_c * whole_count(*n) + p_t * whole_count(r * *n)});
    }
}

}  // namespace

// Two kinds of failure are kept apart: an unknown group or variant is an error, while a known
// variant whose inputs are incomplete gives a successful but empty answer.
std::expected<std::optional<double>, ComputeError> LogrankExponential::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "baseline") {
        if (!exponential_baseline::is_variant(variant))
            return std::unexpected(ComputeError::unknown_variant("baseline", std::string(variant)));
        return control_hazard(variant, values);
    }
    if (group == "effect") {
        if (!is_effect_variant(variant))
            return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
        // The effect is measured against the control arm, so the control hazard is first worked
        // out from whichever baseline variant is selected, "hazard" if none is. An empty λ_C still
        // lets the "difference" variant through.
        const auto lambda_c = control_hazard(values.variant("baseline", "hazard"), values);
        return hazard_reduction(variant, values, lambda_c);
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

// The inverse of to_canonical: it starts from hazard_control and hazard_difference and restates
// them in the asked variant. With 0.3 and 0.1, the effect reads as a treatment hazard of 0.2, a
// median of about 3.47 or a hazard ratio of about 0.667. Unknown names give an empty answer here,
// not an error.
std::optional<std::vector<IdValue>> LogrankExponential::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto lambda_c = values.num("hazard_control");
    if (!lambda_c) return std::nullopt;
    const auto tau = values.num("survival_time");
    // The time a survival proportion is stated at goes with the proportion of
    // the arm it is entered for.
    const auto at_time = [&](std::string_view id, double lambda) {
        std::vector<IdValue> shown{{std::string(id), std::exp(-*tau * lambda)}};
        if (values.variant(group, "") == "survival") shown.push_back({"survival_time", *tau});
        return shown;
    };
    if (group == "baseline") {
        if (variant == "hazard") return std::vector<IdValue>{{"hazard_control", *lambda_c}};
        if (variant == "median") return std::vector<IdValue>{{"median_control", ln2 / *lambda_c}};
        if (variant == "survival" && tau) return at_time("survival_control", *lambda_c);
        return std::nullopt;
    }
    if (group != "effect") return std::nullopt;
    const auto delta = values.num("hazard_difference");
    if (!delta) return std::nullopt;
    const double lambda_t = *lambda_c - *delta;
    if (variant == "hazard") return std::vector<IdValue>{{"hazard_treatment", lambda_t}};
    // A treatment hazard of zero or less has no finite positive median, so this variant is then
    // left empty. The hazard and the ratio can still be shown.
    if (variant == "median" && lambda_t > 0)
        return std::vector<IdValue>{{"median_treatment", ln2 / lambda_t}};
    if (variant == "survival" && tau) return at_time("survival_treatment", lambda_t);
    if (variant == "difference") return std::vector<IdValue>{{"hazard_difference", *delta}};
    if (variant == "hazard_ratio")
        return std::vector<IdValue>{{"hazard_ratio", lambda_t / *lambda_c}};
    return std::nullopt;
}

std::vector<DerivedExtra> LogrankExponential::derived_extras(const Values& values,
                                                             const IdMap<double>& sizes) const {
    // An allocation ratio that was not entered counts as 1, that is, equal arms. The ratio
    // multiplies the size per arm to give the treatment arm.
    const double r = values.num("allocation_ratio").value_or(1.0);
    const auto n = size_on(sizes, "participants_per_arm");
    const auto follow_up = size_on(sizes, "follow_up_duration");
    const auto accrual = values.num("accrual_duration");
    std::vector<DerivedExtra> rows;
    // Follow-up is read from the sizes and accrual from the entered values, and both are needed
    // for the duration rows. These rows go first; the participant rows follow only when a size is
    // known.
    if (accrual && follow_up) add_duration_rows(rows, values, *accrual, *follow_up, n, r);
    if (!n) return rows;
    // The returned vector lives until the loop ends, so its rows can be taken by reference and
    // their texts moved out instead of copied.
    for (DerivedExtra& row : arm_counts::rows(
             *n, r, "participants_treatment",
             [] { return i18n::render("kernel.survival-logrank-exponential.derived.participants_treatment",
                          "Treatment-arm participants (implied by the allocation ratio)"); },
             i18n::render("kernel.survival-logrank-exponential.derived.participants_total",
                          "Total participants")))
        rows.push_back(std::move(row));
    return rows;
}

}  // namespace sorvelt::survival
