// The values of the single-arm entries by Wu besides their power: the
// conversions between the ways of entering the historical control and the
// effect and the canonical control scale and log hazard reduction, and the
// rows the assumption table derives from the moments.

#include <cmath>
#include <numbers>

#include "core/i18n/render.hpp"
#include "methods/survival/wu_one_sample/wu_one_sample.hpp"
#include "methods/survival/wu_one_sample/wu_one_sample_model.hpp"

namespace sorvelt::survival {
namespace {

using std::numbers::ln2;

// The ends are excluded because ln 0 is infinite and ln 1 is 0, which would make a ratio of
// logarithms infinite, zero or undefined. A missing value and NaN fail as well.
bool proportion(std::optional<double> s) {
    return s && *s > 0 && *s < 1;
}

// Returns η = −ln HR for one way of entering the effect, or nothing when an input is absent or out
// of range. The variant must have been checked beforehand: an id not matched by the first three
// tests is treated as "survival_treatment".
std::optional<double> treatment_reduction(std::string_view variant, const Values& values) {
    if (variant == "hazard_ratio") {
        const auto hr = values.num("hazard_ratio");
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // ratios; the same form guards the other inputs below.
        if (!hr || !(*hr > 0)) return std::nullopt;
        return -std::log(*hr);
    }
    if (variant == "log_reduction") return values.num("log_hazard_reduction");
    if (variant == "median_treatment") {
        const auto m1 = values.num("median_treatment");
        const auto shape = values.num("weibull_shape");
        // The scale is taken through control_scale because the baseline may have been entered as a
        // median or a proportion; reading hazard_control directly would miss those cases.
        const auto scale = wu_one_sample::control_scale(values.nums, values.selection);
        if (!m1 || !scale || !shape || !(*shape > 0) || !(*m1 > 0)) return std::nullopt;
        // Recovers the control median from λ₀, then uses HR = (M₀ / M₁)^κ. Medians 2 and 3.333
        // give η = ln 1.667 ≈ 0.5108 at shape 1, and twice that at shape 2.
        const double m0 = std::pow(ln2 / *scale, 1 / *shape);
        return *shape * std::log(*m1 / m0);
    }
    // "survival_treatment": at t₀, beside the control's proportion surviving
    // there, entered or read off the control's Weibull, −ln S₀(t₀) = λ₀ t₀^κ.
    const auto s1 = values.num("survival_treatment");
    if (!proportion(s1)) return std::nullopt;
    // With both proportions stated at the same t₀ the factor t₀^κ cancels, so neither the time nor
    // the shape is needed: ln 0.8123 / ln 0.7071 ≈ 0.6, hence η ≈ 0.5108.
    if (values.variant("baseline", "hazard") == "survival") {
        const auto s0 = values.num("survival_control");
        if (!proportion(s0)) return std::nullopt;
        return -std::log(std::log(*s1) / std::log(*s0));
    }
    const auto t0 = values.num("survival_time");
    const auto shape = values.num("weibull_shape");
    const auto scale = wu_one_sample::control_scale(values.nums, values.selection);
    if (!t0 || !(*t0 > 0) || !shape || !scale || !(*scale > 0)) return std::nullopt;
    // Divides the treatment's cumulative hazard at t₀ by the control's. With λ₀ = 0.3466, κ = 1
    // and S₁ = 0.8123, t₀ = 1 gives a ratio of 0.6, while t₀ = 2 gives 0.3, since the same
    // survival at a later time means a stronger effect.
    return -std::log(-std::log(*s1) / (*scale * std::pow(*t0, *shape)));
}

}  // namespace

// Two outcomes are kept apart: an unknown group or variant is an error, while an absent or
// out-of-range entry is a successful result holding nothing.
std::expected<std::optional<double>, ComputeError> OneSampleWu::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "baseline") {
        // The id is checked here because scale_of_variant takes an unfamiliar one for the entered
        // scale, so a misspelt variant would otherwise yield a number. The effect branch needs its
        // check for the like reason.
        if (variant != "hazard" && variant != "median" && variant != "survival")
            return std::unexpected(ComputeError::unknown_variant("baseline", std::string(variant)));
        return wu_one_sample::scale_of_variant(variant, values.nums);
    }
    if (group == "effect") {
        if (variant != "hazard_ratio" && variant != "log_reduction" &&
            variant != "median_treatment" && variant != "survival_treatment")
            return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
        return treatment_reduction(variant, values);
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

// The inverse of to_canonical: it rebuilds the entries of one variant from λ₀, η and κ. Shape and
// scale are required up front, even for variants that do not use them.
std::optional<std::vector<IdValue>> OneSampleWu::from_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values) const {
    const auto shape = values.num("weibull_shape");
    const auto scale = values.num("hazard_control");
    if (!shape || !scale) return std::nullopt;
    const auto t0 = values.num("survival_time");
    if (group == "baseline") {
        if (variant == "hazard") return std::vector<IdValue>{{"hazard_control", *scale}};
        if (variant == "median")
            return std::vector<IdValue>{{"median_control", std::pow(ln2 / *scale, 1 / *shape)}};
        // Returns t₀ alongside the proportion, unchanged, because λ₀ alone does not say at which
        // time the survival is stated. Without a t₀ the variant cannot be filled and nothing is
        // returned.
        if (variant == "survival" && t0) {
            return std::vector<IdValue>{
                {"survival_control", std::exp(-*scale * std::pow(*t0, *shape))},
                {"survival_time", *t0}};
        }
        return std::nullopt;
    }
    // Read after the baseline branch, so the control can be converted while no effect is available
    // yet.
    const auto eta = values.num("log_hazard_reduction");
    if (group != "effect" || !eta) return std::nullopt;
    const double hr = std::exp(-*eta);
    if (variant == "hazard_ratio") return std::vector<IdValue>{{"hazard_ratio", hr}};
    if (variant == "log_reduction") return std::vector<IdValue>{{"log_hazard_reduction", *eta}};
    if (variant == "median_treatment") {
        return std::vector<IdValue>{
            {"median_treatment", std::pow(ln2 / (*scale * hr), 1 / *shape)}};
    }
    // The treatment's cumulative hazard is the control's times HR: e^(−0.6·0.3466) ≈ 0.8123 at t₀
    // = 1 and shape 1.
    if (variant == "survival_treatment" && t0) {
        return std::vector<IdValue>{
            {"survival_treatment", std::exp(-hr * *scale * std::pow(*t0, *shape))}};
    }
    return std::nullopt;
}

// Builds the table rows in stages, according to what is known: the event probability needs a
// follow-up, the expected counts need a follow-up and participants, and the ceiling needs
// participants but no follow-up. A design that design_from refuses gives no rows, and its error is
// not passed on from here.
std::vector<DerivedExtra> OneSampleWu::derived_extras(const Values& values,
                                                      const IdMap<double>& sizes) const {
    const auto design = wu_one_sample::design_from(flag_, values.nums, values.selection.choices);
    if (!design) return {};
    const auto follow_up = sizes.find("follow_up_duration");
    const auto participants = sizes.find("participants");
    // Rows that count participants need at least one.
    const bool sized = participants != sizes.end() && participants->second >= 1;
    const double n = sized ? participants->second : 0.0;
    std::vector<DerivedExtra> rows;
    if (follow_up != sizes.end() && follow_up->second >= 0) {
        // One integration serves the three rows that follow.
        const wu_one_sample::Moments m =
            wu_one_sample::integrals(*design, true, follow_up->second);
        rows.push_back({"probability_event",
                        i18n::render("methods.survival.wu_one_sample.derived.probability_event",
                                     "Probability that a participant's event is observed by the "
                                     "analysis"),
                        m.p1});
        if (sized) {
            rows.push_back({"expected_events",
                            i18n::render("methods.survival.wu_one_sample.derived.expected_events",
                                         "Events expected in the trial"),
                            m.p1 * n});
            // p₀ is a mean cumulative hazard and not a probability, so this count can exceed the
            // number of participants: with no cure, a ratio of 0.6 and very long follow-up, p₀
            // approaches 1/0.6 ≈ 1.67.
            rows.push_back(
                {"expected_events_null",
                 i18n::render("methods.survival.wu_one_sample.derived.expected_events_null",
                              "Events expected under the historical control's survival"),
                 m.p0 * n});
        }
    }
    // Stands outside the follow-up block because the ceiling is computed without censoring; the
    // false flag selects that, and the closing 0 is then no real follow-up. Alpha falls back to
    // 0.05 when absent.
    if (sized) {
        const Analysis equality{Frame::equality(), values.num("alpha").value_or(0.05)};
        rows.push_back({"power_ceiling",
                        i18n::render("methods.survival.wu_one_sample.derived.power_ceiling",
                                     "Highest power these participants can reach, however long "
                                     "the follow-up"),
                        wu_one_sample::power(*design, false, equality, n, 0)});
    }
    return rows;
}

}  // namespace sorvelt::survival
