// The conversions of the event-driven log-rank methods: each spelling of the
// effect to the log hazard reduction δ, each spelling of the events to the
// pooled event probability Ψ, and back, with the two readings across the
// groups (the hazard ratio the effect states, the control arm's proportion
// event-free the events state).

#include <cmath>
#include <numbers>

#include "core/i18n/render.hpp"
#include "methods/survival/events.hpp"
#include "methods/survival/exponential_model.hpp"
#include "methods/survival/hazard_reduction.hpp"

namespace sorvelt::survival::events {
namespace {

// A missing value stays missing, and zero, negatives and NaN become missing too, so callers can
// divide by the result or take its logarithm after one test.
std::optional<double> positive(std::optional<double> x) {
    return x && *x > 0 ? x : std::nullopt;
}

// Both ends are left out: ln 0 is infinite, and ln 1 = 0 would end up as a divisor.
bool in_open_unit(double x) {
    return x > 0 && x < 1;
}

// The control arm weighted 1 and the treatment arm r.
double pooled(double control, double treatment, double r) {
    // With 0.5 on control and 0.3844 on treatment this gives 0.442 at r = 1 and (0.5 + 0.7688) / 3
    // = 0.423 at r = 2.
    return (control + r * treatment) / (1 + r);
}

// The code after the "medians" branch takes whatever is left to be "survival_treatment", so the
// name must have passed is_effect_variant first, as to_canonical ensures.
std::optional<double> effect_delta(std::string_view variant, const Values& values) {
    if (hazard_reduction::is_plain(variant)) return hazard_reduction::to_canonical(variant, values);
    if (variant == "medians") {
        const auto m_c = positive(values.num("median_control"));
        const auto m_t = positive(values.num("median_treatment"));
        if (!m_c || !m_t) return std::nullopt;
        // The hazard ratio is M_C / M_T, so the minus sign of −ln HR turns the quotient over:
        // ln(17.14 / 12) = 0.357.
        return std::log(*m_t / *m_c);
    }
    const auto s_t = values.num("survival_treatment");
    const auto s_c = control_survival(values);
    if (!s_t || !s_c || !in_open_unit(*s_t)) return std::nullopt;
    // Both proportions lie strictly between 0 and 1, so both inner logarithms are negative and
    // their quotient, the hazard ratio, is positive, as the outer logarithm needs.
    return -std::log(std::log(*s_t) / std::log(*s_c));
}

// Two of the spellings, "survival" and "exponential", also need the effect and give nothing while
// it is incomplete. A name that matches no branch is handled as "exponential", which relies on the
// check in to_canonical.
std::optional<double> events_psi(std::string_view variant, const Values& values) {
    const double r = values.num("allocation_ratio").value_or(1.0);
    if (variant == "pooled") return values.num("event_probability");
    if (variant == "survival") {
        const auto s_c = control_survival(values);
        const auto hr = hazard_ratio_of(values);
        if (!s_c || !hr) return std::nullopt;
        // Proportional hazards give S_T = S_C^HR: 0.5 and 0.7 lead to 0.6156, so the arms'
        // probabilities are 0.5 and 0.3844.
        return pooled(1 - *s_c, 1 - std::pow(*s_c, *hr), r);
    }
    if (variant == "probabilities") {
        const auto p_c = values.num("event_probability_control");
        const auto p_t = values.num("event_probability_treatment");
        if (!p_c || !p_t) return std::nullopt;
        return pooled(*p_c, *p_t, r);
    }
    const auto lambda_c = values.num("hazard_control");
    const auto accrual = values.num("accrual_duration");
    const auto follow_up = values.num("follow_up_duration");
    const auto hr = hazard_ratio_of(values);
    // The comparisons are negated so that NaN is turned away along with values out of range.
    if (!lambda_c || !accrual || !follow_up || !hr || !(*follow_up >= 0) || !(*accrual > 0) ||
        !(*lambda_c > 0))
        return std::nullopt;
    // No loss to follow-up and uniform entry over the accrual period.
    const double total = *accrual + *follow_up;
    // The two arms differ in their hazard alone; accrual and total duration are shared. With λ_C =
    // 0.0578 and a hazard ratio of 0.7 the treatment hazard is 0.0404.
    const double p_c = logrank_exponential::event_probability(*lambda_c, 0, 0, *accrual, total);
    const double p_t =
        logrank_exponential::event_probability(*hr * *lambda_c, 0, 0, *accrual, total);
    return pooled(p_c, p_t, r);
}

// Keep this list in step with effect_delta: a name added here without a branch there would be read
// as "survival_treatment".
bool is_effect_variant(std::string_view v) {
    return hazard_reduction::is_plain(v) || v == "medians" || v == "survival_treatment";
}

// The same holds for events_psi, whose last branch is the exponential model.
bool is_events_variant(std::string_view v) {
    return v == "pooled" || v == "survival" || v == "probabilities" || v == "exponential";
}

// The entered values of the ids, in their order, when every one is present.
std::optional<std::vector<IdValue>> entered(const Values& values,
                                            std::initializer_list<std::string_view> ids) {
    std::vector<IdValue> out;
    for (std::string_view id : ids) {
        const auto value = values.num(id);
        // One missing entry voids the whole list, so a spelling is never returned half filled.
        if (!value) return std::nullopt;
        out.push_back({std::string(id), *value});
    }
    return out;
}

std::optional<std::vector<IdValue>> effect_back(std::string_view variant, const Values& values) {
    const auto delta = values.num("log_hazard_reduction");
    if (!delta) return std::nullopt;
    if (hazard_reduction::is_plain(variant)) return hazard_reduction::from_canonical(variant, *delta);
    const double hr = std::exp(-*delta);
    if (variant == "medians") {
        // δ fixes only the ratio of the medians, so one of them has to come from elsewhere: the
        // entered control median, or ln 2 / λ_C under the exponential events. A hazard of 0.0578
        // gives 12, and a ratio of 0.7 then gives 12 / 0.7 = 17.14 for the treatment. With neither
        // source there is no answer.
        std::optional<double> m_c;
        if (values.variant("effect", "hazard_ratio") == "medians") {
            m_c = values.num("median_control");
        } else if (values.variant("events", "survival") == "exponential") {
            const auto lambda_c = positive(values.num("hazard_control"));
            if (lambda_c) m_c = std::numbers::ln2 / *lambda_c;
        }
        if (!m_c) return std::nullopt;
        return std::vector<IdValue>{{"median_control", *m_c}, {"median_treatment", *m_c / hr}};
    }
    if (variant == "survival_treatment") {
        // The inverse of the conversion in effect_delta, S_T = S_C^HR, possible only while the
        // events are entered as the control proportion.
        const auto s_c = control_survival(values);
        if (!s_c) return std::nullopt;
        return std::vector<IdValue>{{"survival_treatment", std::pow(*s_c, hr)}};
    }
    return std::nullopt;
}

std::optional<std::vector<IdValue>> events_back(std::string_view variant, const Values& values) {
    const auto psi = values.num("event_probability");
    if (!psi) return std::nullopt;
    if (variant == "pooled") return std::vector<IdValue>{{"event_probability", *psi}};
    // Many pairs of arm probabilities, or hazards with periods, share one Ψ, so a spelling that is
    // not in use gets nothing instead of an invented set.
    if (variant != values.variant("events", "survival")) return std::nullopt;
    if (variant == "survival") return entered(values, {"survival_control"});
    if (variant == "exponential")
        return entered(values, {"hazard_control", "accrual_duration", "follow_up_duration"});
    if (variant == "probabilities")
        return entered(values, {"event_probability_control", "event_probability_treatment"});
    return std::nullopt;
}

}  // namespace

// Works from the entered effect and, for "survival_treatment", S_C, but never from Ψ. That lets
// events_psi call it while Ψ is still being computed, without a circle.
std::optional<double> hazard_ratio_of(const Values& values) {
    const std::string_view v = values.variant("effect", "hazard_ratio");
    if (v == "log_reduction") {
        const auto delta = values.num("log_hazard_reduction");
        if (!delta) return std::nullopt;
        return std::exp(-*delta);
    }
    if (v == "medians") {
        const auto m_c = positive(values.num("median_control"));
        const auto m_t = positive(values.num("median_treatment"));
        if (!m_c || !m_t) return std::nullopt;
        return *m_c / *m_t;
    }
    if (v == "survival_treatment") {
        const auto s_t = values.num("survival_treatment");
        const auto s_c = values.num("survival_control");
        // S_C counts only while the events are entered in that spelling, the same condition
        // control_survival applies.
        if (!s_t || values.variant("events", "survival") != "survival" || !s_c ||
            !in_open_unit(*s_c) || !in_open_unit(*s_t))
            return std::nullopt;
        return std::log(*s_t) / std::log(*s_c);
    }
    // Reached for "hazard_ratio" and for any name not handled above.
    return positive(values.num("hazard_ratio"));
}

std::optional<double> control_survival(const Values& values) {
    // A survival_control value that is present while another events spelling is chosen is ignored,
    // so it cannot slip into the effect.
    if (values.variant("events", "survival") != "survival") return std::nullopt;
    const auto s_c = values.num("survival_control");
    if (!s_c || !in_open_unit(*s_c)) return std::nullopt;
    return s_c;
}

std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values) {
    if (group == "effect") {
        // The name is checked first because effect_delta does not reject unknown ones.
        if (!is_effect_variant(variant))
            return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
        // S_T is read beside S_C, which only the events' proportion
        // event-free gives: the choice to change is named.
        if (variant == "survival_treatment" && values.variant("events", "survival") != "survival") {
            return std::unexpected(ComputeError::invalid_parameter(
                "effect",
                i18n::render("methods.survival.events.refusal.survival_treatment",
                             "the treatment arm's proportion event-free is compared with the "
                             "control arm's: choose “Control proportion event-free” for the "
                             "events, or give the effect as a hazard ratio")));
        }
        // An empty optional travels as a success: entries still missing are not an error, unlike
        // an unknown name.
        return effect_delta(variant, values);
    }
    if (group == "events") {
        if (!is_events_variant(variant))
            return std::unexpected(ComputeError::unknown_variant("events", std::string(variant)));
        return events_psi(variant, values);
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                   std::string_view variant,
                                                   const Values& values) {
    if (group == "effect") return effect_back(variant, values);
    if (group == "events") return events_back(variant, values);
    // An unknown group gives nothing here, whereas to_canonical reports it as an error.
    return std::nullopt;
}

}  // namespace sorvelt::survival::events
