// The values of "survival-cure-logrank" besides its power: the control
// latency entered as a hazard or as the median of the uncured, the effect as
// a hazard ratio or its log, and the derived rows of the cure log odds
// ratio, the control event probability, the arm sizes and the power ceiling.

#include <cmath>
#include <numbers>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/survival/cure_logrank/cure_logrank.hpp"
#include "methods/survival/hazard_reduction.hpp"

namespace sorvelt::survival {
namespace {

using std::numbers::ln2;

// λ₀ = ln 2 / M^κ, the Weibull scale whose uncured median is M.
std::optional<double> hazard_from_median(const Values& values) {
    const auto median = values.num("median_control");
    const auto kappa = values.num("weibull_shape");
    if (!median || !kappa || !(*median > 0) || !(*kappa > 0)) return std::nullopt;
    return ln2 / std::pow(*median, *kappa);
}

}  // namespace

std::expected<std::optional<double>, ComputeError> CureLogrank::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "baseline") {
        if (variant == "hazard") return values.num("hazard_control");
        if (variant == "median") return hazard_from_median(values);
        return std::unexpected(ComputeError::unknown_variant("baseline", std::string(variant)));
    }
    if (group == "effect") return hazard_reduction::effect_to_canonical(variant, values);
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

std::optional<std::vector<IdValue>> CureLogrank::from_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values) const {
    if (group == "effect") return hazard_reduction::effect_from_canonical(variant, values);
    const auto lambda = values.num("hazard_control");
    const auto kappa = values.num("weibull_shape");
    if (group != "baseline" || !lambda || !kappa) return std::nullopt;
    if (variant == "hazard") return std::vector<IdValue>{{"hazard_control", *lambda}};
    if (variant == "median")
        return std::vector<IdValue>{{"median_control", std::pow(ln2 / *lambda, 1 / *kappa)}};
    return std::nullopt;
}

std::vector<DerivedExtra> CureLogrank::derived_extras(const Values& values,
                                                      const IdMap<double>& sizes) const {
    const auto d = cure_logrank::design_from(values.nums, values.selection.choices);
    if (!d) return {};
    std::vector<DerivedExtra> rows;
    rows.push_back({"cure_log_odds_ratio",
                    i18n::render("kernel.survival-cure-logrank.derived.cure_log_odds_ratio",
                                 "Log odds ratio of cure (γ₀), treatment against control"),
                    d->log_odds_ratio_of_cure()});
    if (sizes.empty()) return rows;
    const auto participants = sizes.find("participants_total");
    const bool has_n = participants != sizes.end() && participants->second >= 2;
    const auto follow_up = sizes.find("follow_up_duration");
    if (follow_up != sizes.end() && follow_up->second >= 0) {
        const double i1 = d->integrals(cure_logrank::Mode::planned, follow_up->second).first;
        rows.push_back(
            {"event_probability_control",
             i18n::render("kernel.survival-cure-logrank.derived.event_probability_control",
                          "Probability that a control participant's event is observed by the end "
                          "of the study"),
             (1 - d->cure_control) * i1});
        if (has_n) {
            const double n = participants->second;
            const double treated = d->treatment_share * n;
            rows.push_back(
                {"participants_control",
                 i18n::render("kernel.survival-cure-logrank.derived.participants_control",
                              "Participants in the control arm"),
                 n - treated});
            rows.push_back(
                {"participants_treatment",
                 i18n::render("kernel.survival-cure-logrank.derived.participants_treatment",
                              "Participants in the treatment arm"),
                 treated});
        }
    }
    // Not the highest power over every follow-up: the cured leave the
    // control's late survivors, so the hazards cross and the power can peak
    // at a finite follow-up above the one it tends to.
    if (has_n) {
        Analysis analysis;
        analysis.alpha = reads::num_or(values.nums, "alpha", 0.05);
        rows.push_back(
            {"power_ceiling",
             i18n::render("kernel.survival-cure-logrank.derived.power_ceiling",
                          "Power these participants reach as the follow-up grows without limit"),
             cure_logrank::formula_power(*d, cure_logrank::Mode::unlimited, participants->second,
                                         0, analysis)});
    }
    return rows;
}

}  // namespace sorvelt::survival
