// The values of "survival-competing-risks" besides its power: the control
// risks entered as hazards, as cumulative incidences at T₀ (converted as a
// pair by Pintilie's inversion) or as proportions free of each cause at T₀,
// the effect as a hazard ratio or its log, and the derived rows of the event
// probabilities, arm sizes, events and the power ceiling.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/survival/competing_risks/competing_risks.hpp"
#include "methods/survival/hazard_reduction.hpp"

namespace sorvelt::survival {
namespace {

struct Hazards {
    double event = 0;
    double competing = 0;
};

// Pintilie's inversion: the two constant hazards whose cumulative
// incidences at T₀ are F_ev and F_cr, h = F · [−ln(1 − F_ev − F_cr) /
// (T₀ (F_ev + F_cr))]. Nothing unless both incidences and T₀ are present,
// T₀ > 0 and 0 < F_ev + F_cr < 1.
std::optional<Hazards> pintilie_inversion(const Values& values) {
    const auto t0 = values.num("incidence_time");
    const auto f_ev = values.num("incidence_event_control");
    const auto f_cr = values.num("incidence_competing_control");
    if (!t0 || !f_ev || !f_cr || !(*t0 > 0) || !(*f_ev >= 0) || !(*f_cr >= 0)) return std::nullopt;
    const double total = *f_ev + *f_cr;
    if (!(total > 0 && total < 1)) return std::nullopt;
    const double h = -std::log1p(-total) / (*t0 * total);
    return Hazards{h * *f_ev, h * *f_cr};
}

// −ln S / T₀ from a proportion free of a cause at T₀, S in (0, 1].
std::optional<double> from_survival(const Values& values, std::string_view param) {
    const auto t0 = values.num("incidence_time");
    const auto s = values.num(param);
    if (!t0 || !s || !(*s > 0 && *s <= 1) || !(*t0 > 0)) return std::nullopt;
    return -std::log(*s) / *t0;
}

// The incidences of the two causes convert only together: a group spelt as
// an incidence beside a partner spelt otherwise would be paired with the
// partner's stored default, which nobody entered.
std::expected<std::optional<double>, ComputeError> from_incidence(const Values& values,
                                                                  std::string_view partner,
                                                                  std::string_view param,
                                                                  bool event) {
    if (values.selection.variant(partner, "hazard") != "incidence") {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(param),
            i18n::render("kernel.survival-competing-risks.refusal.incidence_pair",
                         "both risks must be entered as cumulative incidences at T₀ to convert "
                         "to hazards together")));
    }
    const auto pair = pintilie_inversion(values);
    if (!pair) return std::optional<double>();
    return std::optional<double>(event ? pair->event : pair->competing);
}

bool is_risk_variant(std::string_view variant) {
    return variant == "hazard" || variant == "incidence" || variant == "survival";
}

// (h / H) · (1 − e^(−H·T₀)), the cumulative incidence at T₀ of a cause of
// hazard h among all causes of total hazard H; 0 when H ≤ 0.
double incidence_at(double h, double total, double t0) {
    return total > 0 ? h / total * -std::expm1(-total * t0) : 0;
}

}  // namespace

std::expected<std::optional<double>, ComputeError> CompetingRisks::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") return hazard_reduction::effect_to_canonical(variant, values);
    const bool event = group == "event_control";
    if (!event && group != "competing_control")
        return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (!is_risk_variant(variant))
        return std::unexpected(
            ComputeError::unknown_variant(std::string(group), std::string(variant)));
    if (variant == "hazard")
        return values.num(event ? "hazard_event_control" : "hazard_competing_control");
    if (variant == "incidence") {
        return event
                   ? from_incidence(values, "competing_control", "incidence_event_control", true)
                   : from_incidence(values, "event_control", "incidence_competing_control", false);
    }
    const auto h =
        from_survival(values, event ? "survival_event_control" : "survival_competing_control");
    // A proportion of 1 free of the event leaves nothing to detect.
    if (event && h && !(*h > 0)) return std::optional<double>();
    return h;
}

std::optional<std::vector<IdValue>> CompetingRisks::from_canonical(std::string_view group,
                                                                   std::string_view variant,
                                                                   const Values& values) const {
    if (group == "effect") return hazard_reduction::effect_from_canonical(variant, values);
    const bool event = group == "event_control";
    if (!event && group != "competing_control") return std::nullopt;
    const auto h_ev = values.num("hazard_event_control");
    const auto h_cr = values.num("hazard_competing_control");
    const auto own = event ? h_ev : h_cr;
    if (!own) return std::nullopt;
    if (variant == "hazard") {
        return std::vector<IdValue>{
            {event ? "hazard_event_control" : "hazard_competing_control", *own}};
    }
    const auto t0 = values.num("incidence_time");
    if (!t0) return std::nullopt;
    if (variant == "survival") {
        return std::vector<IdValue>{
            {event ? "survival_event_control" : "survival_competing_control",
             std::exp(-*own * *t0)}};
    }
    if (variant != "incidence" || !h_ev || !h_cr) return std::nullopt;
    return std::vector<IdValue>{{event ? "incidence_event_control" : "incidence_competing_control",
                                 incidence_at(*own, *h_ev + *h_cr, *t0)}};
}

std::vector<DerivedExtra> CompetingRisks::derived_extras(const Values& values,
                                                         const IdMap<double>& sizes) const {
    const auto d = competing_risks::design_from(values.nums, values.selection.choices);
    if (!d) return {};
    std::vector<DerivedExtra> rows;
    const auto follow_up = sizes.find("follow_up_duration");
    const auto participants = sizes.find("participants_total");
    const bool has_n = participants != sizes.end() && participants->second >= 2;
    if (follow_up != sizes.end() && follow_up->second >= 0) {
        const competing_risks::Psi psi = d->psi(follow_up->second);
        rows.push_back(
            {"probability_event_control",
             i18n::render("kernel.survival-competing-risks.derived.probability_event_control",
                          "Probability that a control participant's event of interest is "
                          "observed by the end of the study"),
             psi.control});
        rows.push_back(
            {"probability_event_treatment",
             i18n::render("kernel.survival-competing-risks.derived.probability_event_treatment",
                          "Probability that a treatment participant's event of interest is "
                          "observed by the end of the study"),
             psi.treatment});
        if (has_n) {
            const double n = participants->second;
            const double control = n * d->control_share();
            rows.push_back(
                {"participants_control",
                 i18n::render("kernel.survival-competing-risks.derived.participants_control",
                              "Participants in the control arm"),
                 control});
            rows.push_back(
                {"participants_treatment",
                 i18n::render("kernel.survival-competing-risks.derived.participants_treatment",
                              "Participants in the treatment arm"),
                 n - control});
            rows.push_back({"expected_events",
                            i18n::render("kernel.survival-competing-risks.derived.expected_events",
                                         "Events of interest expected in all"),
                            psi.average * n});
        }
    }
    if (!d->subdistribution) {
        rows.push_back(
            {"hazard_event_treatment",
             i18n::render("kernel.survival-competing-risks.derived.hazard_event_treatment",
                          "Treatment hazard of the event of interest"),
             d->hazard_event * std::exp(-d->log_hazard_reduction)});
    }
    if (has_n) {
        Analysis analysis;
        analysis.alpha = reads::num_or(values.nums, "alpha", 0.05);
        rows.push_back(
            {"power_ceiling",
             i18n::render("kernel.survival-competing-risks.derived.power_ceiling",
                          "Highest power these participants can reach, however long the "
                          "follow-up"),
             d->power_at_events(participants->second * d->psi_unlimited().average, analysis)});
    }
    return rows;
}

}  // namespace sorvelt::survival
