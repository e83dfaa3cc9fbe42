/*
 * Computes the power of a log-rank test whose hazards vary by period, by reducing the whole design
 * to one averaged log hazard ratio and two information figures. Power and the derived rows take
 * the same path: the raw values become a model and a sidedness, and the model is then averaged
 * over runs of periods with equal rates. The information is per participant, so only power needs
 * the total size to turn it into standard errors. A refusal at any step ends the path; power
 * returns it, while the derived rows come back empty.
 */
#include "methods/survival/average_hazard_ratio/average_hazard_ratio.hpp"

#include <cmath>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/nph/scenario.hpp"
#include "methods/survival/two_arm_size.hpp"

namespace sorvelt::survival {

namespace average_hazard_ratio {
namespace {

using i18n::Arg;

// Whether period j belongs to the run that period f starts.
bool same_piece(const nph::Model& m, unsigned f, unsigned j) {
    // Losses count as well as hazards, although the hazard ratio does not depend on them: a change
    // in either arm's loss rate starts a new run, and the information is summed run by run.
    for (int arm = 0; arm < 2; ++arm) {
        // Compared with the run's first period, not the one before, so tiny steps cannot add up to
        // a long drift within one run. The negated form makes a NaN difference end the run.
        if (!(std::fabs(m.hazard[arm][j] - m.hazard[arm][f]) < 1e-12)) return false;
        if (!(std::fabs(m.loss[arm][j] - m.loss[arm][f]) < 1e-12)) return false;
    }
    return true;
}

}  // namespace

std::expected<Design, ComputeError> design_from(const IdMap<double>& nums,
                                                const IdMap<std::vector<double>>& vectors,
                                                const IdMap<std::string>& choices) {
    // The model is built before the sidedness is read, so when both are invalid the model's
    // refusal is the one returned.
    auto model = nph::model_from(nums, vectors, choices, reads::allocation_ratio(nums));
    if (!model) return std::unexpected(std::move(model.error()));
    const auto one_sided = z_approx::one_sided(nph::choice(choices, "tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    return Design{std::move(*model), *one_sided};
}

// Averages on the log scale with expected events as weights. A run with ratio 1 and 0.1 events and
// a run with ratio 0.6 and 0.3 events give 0.3 × (-0.511) / 0.4 = -0.383, an average ratio of
// about 0.68.
std::expected<Average, ComputeError> average(const nph::Model& m) {
    const std::vector<double> control = m.events_by_period(0);
    const std::vector<double> treatment = m.events_by_period(1);
    double weight = 0;
    double weighted_log = 0;
    double info = 0;
    // The loop has no increment: f moves to the end of the run at the bottom of the body, and
    // since a run holds at least its own first period, the loop always advances.
    for (unsigned f = 0; f < m.period_count;) {
        unsigned end = f + 1;
        while (end < m.period_count && same_piece(m, f, end))
            ++end;
        double e0 = 0;
        double e1 = 0;
        // Events are pooled over the run before the information is taken, and this changes the
        // result: arm events of 10 and 20, then 20 and 10, give 6.67 twice when kept apart but 15
        // when pooled.
        for (unsigned j = f; j < end; ++j) {
            e0 += control[j];
            e1 += treatment[j];
        }
        const double d0 = m.share[0] * e0;
        const double d1 = m.share[1] * e1;
        const double events = d0 + d1;
        // A run with practically no events is skipped before its hazards are looked at, so periods
        // where both hazards are 0 neither cause a refusal nor reach the logarithm.
        if (events > 1e-15) {
            // A zero hazard in either arm would make the logarithm infinite or undefined, and one
            // such run would spoil the whole average. The message counts periods from 1 and names
            // the first of the run.
            if (!(m.hazard[0][f] > 0) || !(m.hazard[1][f] > 0)) {
                return std::unexpected(ComputeError::invalid_parameter(
                    "hazard_control",
                    i18n::render("kernel.survival-average-hazard-ratio.refusal.hazard_control."
                                 "no_hazard",
                                 "period {period} has events in one arm and no hazard in the "
                                 "other, so its hazard ratio has no logarithm to average",
                                 {{"period", Arg::integer(f + 1)}})));
            }
            weight += events;
            weighted_log += std::log(m.hazard[1][f] / m.hazard[0][f]) * events;
            // An arm without events in the piece gives 1/0 = ∞ and no
            // information, as IEEE arithmetic has it.
            info += 1 / (1 / d0 + 1 / d1);
        }
        f = end;
    }
    // The weight is still 0 when every run was skipped; returning here avoids dividing 0 by 0
    // below.
    if (!(weight > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "hazard_control",
            i18n::render("kernel.survival-average-hazard-ratio.refusal.hazard_control.no_events",
                         "no events are expected in either arm")));
    }
    // The fields are filled by position, so this order must follow the declaration of Average.
    // With equal shares and events of 0.3 and 0.2 in a single run, the harmonic form gives 0.12
    // and the product of shares and events 0.125.
    return Average{weighted_log / weight, info, m.share[0] * m.share[1] * weight, weight};
}

RawValues mukhopadhyay_design(double participants, double accrual_months,
                              double follow_up_months) {
    // Periods are half months: 24 months of accrual and 12 of follow-up give 72 periods, 48 of
    // them accrual.
    const auto k = saturate_cast<std::size_t>(std::round(2 * (accrual_months + follow_up_months)));
    const auto a = saturate_cast<unsigned>(std::round(2 * accrual_months));
    std::vector<double> onset(k, 1.0);
    // The first four periods, two months, get onset 0 and the rest 1. The vector must hold at
    // least four entries, since fill_n does not check its length.
    std::fill_n(onset.begin(), 4, 0.0);
    RawValues v = nph::raw_form(std::vector<double>(k, std::log(2.0) / 14), onset, a, 0.0)
                      .set("hazard_ratio", 0.625)
                      .set("participants_total", participants)
                      .set("alpha", 0.05);
    v.values.insert_or_assign("tails", ParamValue::choice("two_sided"));
    return v;
}

}  // namespace average_hazard_ratio

// The message keys in this file repeat this id after "kernel.", so the id and the keys have to
// change together.
std::string_view AverageHazardRatio::id() const {
    return "survival-average-hazard-ratio";
}

MethodMeta AverageHazardRatio::metadata() const {
    return MethodMeta{
        "survival-average-hazard-ratio",
        "M5",
        "Log-rank test by the average hazard ratio (Mukhopadhyay; Zhao et al.)",
        "Sizes the log-rank test under piecewise proportional hazards — a delayed or changing "
        "effect — by the average hazard ratio: the event-weighted average of the period log "
        "hazard ratios, with the statistic's information under the null and the alternative in "
        "Lachin & Foulkes's form, as gsDesign2's AHR method. Staggered entry and losses.",
        {"average hazard ratio", "AHR", "gsDesign2", "Mukhopadhyay", "Anderson", "delayed effect",
         "piecewise proportional hazards", "non-proportional hazards"},
        {"survival", "time-to-event", "log-rank", "non-proportional", "parallel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> AverageHazardRatio::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

std::string_view AverageHazardRatio::effect_param() const {
    return "log_hazard_reduction";
}

std::expected<double, ComputeError> AverageHazardRatio::power(const PowerContext& ctx) const {
    const auto design = average_hazard_ratio::design_from(ctx.nums, ctx.vectors, ctx.choices);
    if (!design) return std::unexpected(design.error());
    const auto n =
        two_arm::participants_total_under("kernel.survival-average-hazard-ratio", ctx.sizes);
    if (!n) return std::unexpected(n.error());
    const auto avg = average_hazard_ratio::average(design->model);
    if (!avg) return std::unexpected(avg.error());
    // Information grows in proportion to participants: 400 of them at 0.125 each give 50, a
    // standard error of about 0.141.
    const double se_null = 1 / std::sqrt(*n * avg->info_null);
    const double se_alt = 1 / std::sqrt(*n * avg->info_alternative);
    // The null standard error ignores the effect it is asked about, so every frame and margin uses
    // the same one. The log ratio is negated to make a benefit positive: an average ratio of 0.7
    // enters as 0.357.
    return z_approx::two_se_frame_power([se_null](double) { return se_null; }, design->one_sided,
                                        ctx.analysis, -avg->log_ahr, se_alt, 0.0);
}

std::expected<std::optional<double>, ComputeError> AverageHazardRatio::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return nph::group_to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> AverageHazardRatio::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return nph::group_from_canonical(group, variant, values);
}

std::vector<DerivedExtra> AverageHazardRatio::derived_extras(const Values& values,
                                                             const IdMap<double>& sizes) const {
    const auto design =
        average_hazard_ratio::design_from(values.nums, values.vectors, values.selection.choices);
    // A design that cannot be built or averaged yields no rows at all, and its error is dropped
    // here.
    if (!design) return {};
    const auto avg = average_hazard_ratio::average(design->model);
    if (!avg) return {};
    std::vector<DerivedExtra> rows;
    rows.push_back({"average_hazard_ratio",
                    i18n::render("kernel.survival-average-hazard-ratio.derived.average_hazard_ratio",
                                 "Average hazard ratio, weighted by the expected events in each "
                                 "period"),
                    std::exp(avg->log_ahr)});
    // A missing total is passed on as no value, not as 0, and the average ratio row above does not
    // depend on it.
    const auto n = sizes.find("participants_total");
    const auto shared = nph::shared_rows(
        design->model, n == sizes.end() ? std::nullopt : std::optional<double>(n->second));
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}

std::vector<Reference> AverageHazardRatio::references() const {
    return {
        {"zhao2025",
         "Zhao Y, Vodir Y, Leon L, Anderson K. Group sequential design for non-proportional "
         "hazards: logrank, weighted logrank, and MaxCombo methods. arXiv:2312.01723v2; 2025."},
        {"mukhopadhyay2020",
         "Mukhopadhyay P, Huang W, Metcalfe P, Öhrn F, Jenner M, Stone A. Statistical and "
         "practical considerations in designing of immuno-oncology trials. J Biopharm Stat. "
         "2020;30(6):1130-1146."},
        {"dormuth2024",
         "Dormuth I, Pauly M, Rauch G, Herrmann C. Sample size calculation under nonproportional "
         "hazards using average hazard ratios. Biom J. 2024;66(6):e202300271."},
    };
}

}  // namespace sorvelt::survival
