/*
 * Computes the power of a two-arm trial from the difference, or log ratio, of the areas under the
 * two survival curves up to a horizon. design_from checks the canonical values and builds a
 * Design, whose effect_and_se turns the period model's areas and variances into a contrast and its
 * standard error. Both power and derived_extras start from design_from, so the rows shown beside a
 * result rest on the same model, horizon and scale as the power. Nothing is kept between calls.
 * The hazard-ratio conversions and the rows common to period-based designs are delegated to nph.
 */
#include "methods/survival/rmst/rmst.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/nph/scenario.hpp"
#include "methods/survival/two_arm_size.hpp"

namespace sorvelt::survival {

namespace rmst {
namespace {

using i18n::Arg;

}  // namespace

std::expected<Design, ComputeError> design_from(const IdMap<double>& nums,
                                                const IdMap<std::vector<double>>& vectors,
                                                const IdMap<std::string>& choices) {
    // The model has to come first: both upper limits on the horizon, the period count and the
    // longest follow-up, are read from it.
    auto model = nph::model_from(nums, vectors, choices, reads::allocation_ratio(nums));
    if (!model) return std::unexpected(std::move(model.error()));
    const auto tau = inputs::required(nums, "horizon");
    if (!tau) return std::unexpected(tau.error());
    const double k = model->period_count;
    // Written as a negated conjunction so that NaN, which fails each comparison, is refused too.
    // With four periods a horizon of 4 passes and 4.000001 does not.
    if (!(std::isfinite(*tau) && *tau > 0 && *tau <= k)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "horizon", i18n::render("kernel.survival-rmst.refusal.horizon",
                                    "the horizon must lie in (0, {duration}], the study's length "
                                    "in periods",
                                    {{"duration", Arg::real(k)}})));
    }
    // Beyond the longest follow-up nobody is at risk: the variance would
    // leave those times out and overstate the power.
    const double longest = model->longest_follow_up();
    // This limit is tighter than the last only when entry starts late. With four periods and an
    // accrual pattern of {0, 1}, the first entries come after one period, so the longest follow-up
    // is 3 and a horizon of 4 is refused here. Equality is allowed.
    if (*tau > longest) {
        return std::unexpected(ComputeError::invalid_parameter(
            "horizon",
            i18n::render(
                "kernel.survival-rmst.refusal.horizon_follow_up",
                "the horizon cannot pass the longest follow-up, {follow_up} period{follow_up||s}"
                ": nobody enters early enough to be followed beyond it",
                {{"follow_up", Arg::real(longest)}})));
    }
    // A scale left out counts as the difference, the default that the schema and the sentence also
    // use.
    const std::string_view scale = nph::choice(choices, "scale", "difference");
    if (scale != "difference" && scale != "ratio") {
        return std::unexpected(ComputeError::invalid_parameter(
            "scale", i18n::render("kernel.survival-rmst.refusal.scale",
                                  "`{other}` is not one of the scales",
                                  {{"other", Arg::from(scale)}})));
    }
    const auto one_sided = z_approx::one_sided(nph::choice(choices, "tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // Any scale other than "ratio" must be "difference" by now, since other texts were refused
    // above; a third scale needs that check and this conditional changed together.
    return Design{std::move(*model), *tau, scale == "ratio" ? Scale::ratio : Scale::difference,
                  *one_sided};
}

// Index 0 is the control arm and 1 the treatment. An arm holds n times its share of the
// participants, so its mean has variance v / (n p); at equal shares the sum is 2 (v_c + v_t) / n,
// and four times the participants halve the standard error. Only the standard error depends on n,
// which must be positive.
std::pair<double, double> Design::effect_and_se(double n) const {
    const double mu_c = model.survival_area(0, 0, horizon);
    const double mu_t = model.survival_area(1, 0, horizon);
    const double v_c = model.rmst_variance(0, horizon);
    const double v_t = model.rmst_variance(1, horizon);
    const double p0 = model.share[0];
    const double p1 = model.share[1];
    // Delta method: the variance of ln μ is the variance of μ divided by μ squared. The log makes
    // the contrast symmetric and puts no effect at 0, as for the difference: means of 2 and 2.5
    // give ln 1.25 = 0.223, and swapped they give -0.223.
    if (scale == Scale::ratio) {
        return {std::log(mu_t / mu_c),
                std::sqrt((v_c / (p0 * mu_c * mu_c) + v_t / (p1 * mu_t * mu_t)) / n)};
    }
    return {mu_t - mu_c, std::sqrt((v_c / p0 + v_t / p1) / n)};
}

}  // namespace rmst

// The same text is repeated in the metadata and forms the end of the "kernel.survival-rmst"
// message keys, so a change here has to be carried through to those.
std::string_view Rmst::id() const {
    return "survival-rmst";
}

MethodMeta Rmst::metadata() const {
    return MethodMeta{
        "survival-rmst",
        "M5",
        "Restricted mean survival time difference (Royston & Parmar)",
        "Sizes a two-arm time-to-event trial on the difference — or ratio — of restricted mean "
        "survival times to a horizon: the area between the survival curves, an effect that keeps "
        "its meaning when the hazards are not proportional. Piecewise hazards, a delayed or "
        "changing effect, staggered entry and losses, with the Kaplan–Meier estimate's "
        "large-sample variance (Yung & Zov 2020) in place of Royston & Parmar's simulated "
        "inflation.",
        {"RMST", "restricted mean", "restricted mean survival time", "area between survival curves",
         "life expectancy", "Royston", "Parmar", "Uno", "non-proportional hazards"},
        {"survival", "time-to-event", "non-proportional", "parallel"},
        Maturity::validated,
    };
}

// The allocation ratio takes effect in design_from, which passes it to the model, where it sets
// the arms' shares.
std::span<const std::string_view> Rmst::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

// The effect is held as minus the log of the hazard ratio: a hazard ratio of 0.6 is 0.511, 1 is 0,
// and a positive value favours the treatment.
std::string_view Rmst::effect_param() const {
    return "log_hazard_reduction";
}

std::expected<double, ComputeError> Rmst::power(const PowerContext& ctx) const {
    const auto design = rmst::design_from(ctx.nums, ctx.vectors, ctx.choices);
    if (!design) return std::unexpected(design.error());
    // Read after the design, so a faulty design is reported even when the total is missing as
    // well.
    const auto n = two_arm::participants_total_under("kernel.survival-rmst", ctx.sizes);
    if (!n) return std::unexpected(n.error());
    const auto [effect, se] = design->effect_and_se(*n);
    // No hazard before the horizon: both arms survive to it, so the
    // restricted means are the horizon itself and have no variance.
    if (!(se > 0)) {
        // The effect is then zero as well on either scale, so going on would divide 0 by 0.
        return std::unexpected(ComputeError::invalid_parameter(
            "horizon",
            i18n::render("kernel.survival-rmst.refusal.horizon_no_events",
                         "no event can happen by the horizon, {horizon} period{horizon||s}: the "
                         "control hazard is zero up to it, so both restricted means "
                         "equal the horizon and no test can tell them apart; move the "
                         "horizon past the first period with a hazard",
                         {{"horizon", i18n::Arg::real(design->horizon)}})));
    }
    // The lambda ignores its argument: the standard error worked out under the design's own
    // hazards is used throughout and is not recomputed for equal arms. No effect is 0 on both
    // scales, so one call serves both.
    return z_approx::two_se_frame_power([se](double) { return se; }, design->one_sided,
                                        ctx.analysis, effect, se, 0.0);
}

std::expected<std::optional<double>, ComputeError> Rmst::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return nph::group_to_canonical(group, variant, values);
}

// Reads the log hazard reduction back into the entered form, and answers nullopt when the values
// do not hold one.
std::optional<std::vector<IdValue>> Rmst::from_canonical(std::string_view group,
                                                         std::string_view variant,
                                                         const Values& values) const {
    return nph::group_from_canonical(group, variant, values);
}

std::vector<DerivedExtra> Rmst::derived_extras(const Values& values,
                                               const IdMap<double>& sizes) const {
    const auto design = rmst::design_from(values.nums, values.vectors, values.selection.choices);
    // There is no way to return an error here, so a refused design simply has no rows; power
    // reports the reason.
    if (!design) return {};
    const double mu_c = design->model.survival_area(0, 0, design->horizon);
    const double mu_t = design->model.survival_area(1, 0, design->horizon);
    std::vector<DerivedExtra> rows;
    rows.push_back({"rmst_control",
                    i18n::render("kernel.survival-rmst.derived.rmst_control",
                                 "Restricted mean survival time, control"),
                    mu_c});
    rows.push_back({"rmst_treatment",
                    i18n::render("kernel.survival-rmst.derived.rmst_treatment",
                                 "Restricted mean survival time, treatment"),
                    mu_t});
    // The effect does not depend on the number of participants, so 1 merely stands in for a
    // positive n and the standard error is dropped.
    const double effect = design->effect_and_se(1).first;
    if (design->scale == rmst::Scale::ratio) {
        // The contrast is a log ratio here, hence the exponential below. The justification
        // sentence looks up this id and "rmst_difference" by name.
        rows.push_back({"rmst_ratio",
                        i18n::render("kernel.survival-rmst.derived.rmst_ratio",
                                     "Ratio of restricted means (treatment / control)"),
                        std::exp(effect)});
    } else {
        rows.push_back({"rmst_difference",
                        i18n::render("kernel.survival-rmst.derived.rmst_difference",
                                     "Difference in restricted means (treatment − control)"),
                        effect});
    }
    // Without a total the shared rows are just the two event probabilities; with one they also
    // give the participants per arm and the expected events.
    const auto n = sizes.find("participants_total");
    const auto shared = nph::shared_rows(
        design->model, n == sizes.end() ? std::nullopt : std::optional<double>(n->second));
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}

std::vector<Reference> Rmst::references() const {
    return {
        {"royston2013",
         "Royston P, Parmar MKB. Restricted mean survival time: an alternative to the hazard "
         "ratio for the design and analysis of randomized trials with a time-to-event outcome. "
         "BMC Med Res Methodol. 2013;13:152."},
        {"yung2020",
         "Yung G, Zov Y. Sample size and power for the weighted log-rank test and Kaplan-Meier "
         "based tests with allowance for nonproportional hazards. Biometrics. "
         "2020;76(3):939-950."},
        {"uno2014",
         "Uno H, Claggett B, Tian L, et al. Moving beyond the hazard ratio in quantifying the "
         "between-group difference in survival analysis. J Clin Oncol. 2014;32(22):2380-2385."},
        {"zhao2025",
         "Zhao Y, Vodir Y, Leon L, Anderson K. Group sequential design for non-proportional "
         "hazards: logrank, weighted logrank, and MaxCombo methods. arXiv:2312.01723v2; 2025."},
    };
}

}  // namespace sorvelt::survival
