/*
 * Computes the power of a two-arm comparison of survival at one time point and supplies what the
 * method contract asks around it. Raw inputs pass through design_from, which builds the period
 * model, checks the milestone against it and settles scale and sidedness; power and derived_extras
 * both start there, so they accept the same designs. Power then transforms the two survivals,
 * carries their variances to that scale by the squared slope and hands effect and standard error
 * to the shared normal approximation. Nothing is cached between calls: the survivals are read
 * again from the model when needed.
 */
#include "methods/survival/milestone/milestone.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/nph/scenario.hpp"
#include "methods/survival/two_arm_size.hpp"

namespace sorvelt::survival {

namespace milestone {
namespace {

using i18n::Arg;
using inputs::refused;

}  // namespace

// Ids match exactly, case included, so "Difference" is refused. The same strings are the option
// ids in the schema and the cases of the justification's scale clause; a new scale has to be added
// in those places, in the enum and in both switches below.
std::expected<Scale, ComputeError> scale_from_id(std::string_view id) {
    if (id == "difference") return Scale::difference;
    if (id == "log") return Scale::log;
    if (id == "cloglog") return Scale::cloglog;
    if (id == "arcsine") return Scale::arcsine;
    if (id == "logit") return Scale::logit;
    return std::unexpected(refused(
        "transformation", i18n::render("kernel.survival-milestone.refusal.transformation",
                                       "`{other}` is not one of the transformations",
                                       {{"other", Arg::from(id)}})));
}

// Needs 0 < s < 1 for a finite result on every scale, which design_from ensures before power calls
// it.
double transformed(Scale scale, double s) {
    switch (scale) {
        case Scale::log: return std::log(s);
        // The outer minus makes this increase with survival: s = 0.3 gives -ln(1.204) = -0.186,
        // and s = 0.31 gives a larger value. Without it a better treatment would show a negative
        // effect on this scale alone.
        case Scale::cloglog: return -std::log(-std::log(s));
        case Scale::arcsine: return std::asin(std::sqrt(s));
        case Scale::logit: return std::log(s / (1 - s));
        // The identity scale leaves the switch and is answered by the return below, here and in
        // slope_squared.
        case Scale::difference: break;
    }
    return s;
}

// The delta method's factor: the variance of g(S) is about g′(S)² times the variance of S. At s =
// 0.3 it is 1 on the difference scale, 1 / 0.09 = 11.1 on the log and 1 / 0.84 = 1.19 on the
// arcsine.
double slope_squared(Scale scale, double s) {
    switch (scale) {
        case Scale::log: return 1 / (s * s);
        case Scale::cloglog: {
            const double l = std::log(s);
            // Squaring removes the sign of ln(s), so the orientation chosen in transformed does
            // not matter here.
            return 1 / (s * s * l * l);
        }
        case Scale::arcsine: return 1 / (4 * s * (1 - s));
        case Scale::logit: return 1 / (s * s * (1 - s) * (1 - s));
        case Scale::difference: break;
    }
    return 1;
}

// Each step relies on the ones before it: the range needs the model's period count, and the curves
// are read only at a time already known to lie inside the study. Reordering the checks changes
// which refusal a user sees when several inputs are wrong.
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums,
                                                const IdMap<std::vector<double>>& vectors,
                                                const IdMap<std::string>& choices) {
    auto model = nph::model_from(nums, vectors, choices, reads::allocation_ratio(nums));
    if (!model) return std::unexpected(std::move(model.error()));
    const auto t = inputs::required(nums, "milestone");
    if (!t) return std::unexpected(t.error());
    const double k = model->period_count;
    // The end of the study is allowed, so t = K passes this test and may still fail the next one.
    if (!(std::isfinite(*t) && *t > 0 && *t <= k)) {
        return std::unexpected(refused(
            "milestone", i18n::render("kernel.survival-milestone.refusal.milestone.range",
                                      "the milestone must lie in (0, {duration}], the study's "
                                      "length in periods",
                                      {{"duration", Arg::real(k)}})));
    }
    // A time within the study can be beyond everyone's follow-up: with staggered entry no one
    // reaches t = K, while with simultaneous entry the same t is accepted. Written as !(x > 0),
    // the test also refuses NaN.
    if (!(model->at_risk(0, *t) > 0) || !(model->at_risk(1, *t) > 0)) {
        return std::unexpected(refused(
            "milestone",
            i18n::render("kernel.survival-milestone.refusal.milestone.no_one_at_risk",
                         "no one is under observation at the milestone: bring it forward or "
                         "lengthen the study")));
    }
    const double s_c = model->survival(0, *t);
    const double s_t = model->survival(1, *t);
    // At 0 or 1 the logs and the slopes' denominators break down. The scale has not been read yet,
    // so the rule holds on the difference scale too.
    if (!(s_c > 0 && s_c < 1 && s_t > 0 && s_t < 1)) {
        return std::unexpected(refused(
            "milestone", i18n::render("kernel.survival-milestone.refusal.milestone.survival",
                                      "both survival curves must lie strictly between 0 and 1 at "
                                      "the milestone")));
    }
    // An absent choice means the difference, the same default the schema declares and the
    // justification falls back on.
    const auto scale = scale_from_id(nph::choice(choices, "transformation", "difference"));
    if (!scale) return std::unexpected(scale.error());
    const auto one_sided = z_approx::one_sided(nph::choice(choices, "tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // The model is moved out only here, after the last read of it above.
    return Design{std::move(*model), *t, *one_sided, *scale};
}

}  // namespace milestone

// This id is also the first field of the metadata and part of the text keys,
// "kernel.survival-milestone...", so a change to it reaches all of them.
std::string_view Milestone::id() const {
    return "survival-milestone";
}

MethodMeta Milestone::metadata() const {
    return MethodMeta{
        "survival-milestone",
        "M5",
        "Survival at a milestone (Klein et al.)",
        "Sizes a two-arm time-to-event trial on the difference in survival at a fixed time — "
        "two-year survival, say — by the Wald test on the Kaplan–Meier estimates: on their "
        "difference, as the published designs do, or on the complementary log-log scale Klein, "
        "Logan, Harhoff & Andersen recommend, or the log, arcsine or logit scale. Piecewise "
        "hazards, any effect pattern, staggered entry and losses, with Greenwood's variance in "
        "its large-sample form.",
        {"milestone", "landmark", "landmark survival", "survival at a fixed time",
         "two-year survival", "five-year survival", "Kaplan-Meier", "Klein", "cloglog",
         "non-proportional hazards"},
        {"survival", "time-to-event", "non-proportional", "parallel"},
        Maturity::beta,
    };
}

std::span<const std::string_view> Milestone::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

// The log hazard ratio with its sign turned: 0.4 means a ratio of exp(-0.4) = 0.67, and a negative
// value is a harmful treatment.
std::string_view Milestone::effect_param() const {
    return "log_hazard_reduction";
}

// The design is checked before the sample size, so a bad milestone is reported even when the
// participants are missing too.
std::expected<double, ComputeError> Milestone::power(const PowerContext& ctx) const {
    const auto design = milestone::design_from(ctx.nums, ctx.vectors, ctx.choices);
    if (!design) return std::unexpected(design.error());
    const auto n = two_arm::participants_total_under("kernel.survival-milestone", ctx.sizes);
    if (!n) return std::unexpected(n.error());
    const nph::Model& m = design->model;
    const double t = design->milestone;
    const double s_c = m.survival(0, t);
    const double s_t = m.survival(1, t);
    const milestone::Scale scale = design->scale;
    // Treatment minus control on an increasing scale, so a positive effect means better survival
    // under treatment.
    const double effect = milestone::transformed(scale, s_t) - milestone::transformed(scale, s_c);
    // Arm j holds n * share[j] participants, so its variance is divided by the share inside the
    // sum and by n once outside. Four times the participants halve the standard error.
    const double se = std::sqrt((milestone::slope_squared(scale, s_c) * m.milestone_variance(0, t) /
                                     m.share[0] +
                                 milestone::slope_squared(scale, s_t) * m.milestone_variance(1, t) /
                                     m.share[1]) /
                                *n);
    // The Wald test uses one standard error throughout, so the lambda ignores its argument and
    // returns the very se passed later in the call.
    return z_approx::two_se_frame_power([se](double) { return se; }, design->one_sided,
                                        ctx.analysis, effect, se, 0.0);
}

std::expected<std::optional<double>, ComputeError> Milestone::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return nph::group_to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> Milestone::from_canonical(std::string_view group,
                                                              std::string_view variant,
                                                              const Values& values) const {
    return nph::group_from_canonical(group, variant, values);
}

// A design that is refused yields no rows instead of an error. The survivals are reported as
// proportions whatever the scale of the test, so changing the transformation leaves the first
// three rows alone.
std::vector<DerivedExtra> Milestone::derived_extras(const Values& values,
                                                    const IdMap<double>& sizes) const {
    const auto design =
        milestone::design_from(values.nums, values.vectors, values.selection.choices);
    if (!design) return {};
    const double s_c = design->model.survival(0, design->milestone);
    const double s_t = design->model.survival(1, design->milestone);
    std::vector<DerivedExtra> rows;
    rows.push_back({"survival_control_at_milestone",
                    i18n::render("kernel.survival-milestone.derived.survival_control_at_milestone",
                                 "Control survival at the milestone"),
                    s_c});
    rows.push_back(
        {"survival_treatment_at_milestone",
         i18n::render("kernel.survival-milestone.derived.survival_treatment_at_milestone",
                      "Treatment survival at the milestone"),
         s_t});
    rows.push_back({"survival_difference",
                    i18n::render("kernel.survival-milestone.derived.survival_difference",
                                 "Difference in survival at the milestone (treatment − control)"),
                    s_t - s_c});
    const auto n = sizes.find("participants_total");
    // Without a total the shared rows are still requested, with an empty optional in its place.
    const auto shared = nph::shared_rows(
        design->model, n == sizes.end() ? std::nullopt : std::optional<double>(n->second));
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}

std::vector<Reference> Milestone::references() const {
    return {
        {"klein2007",
         "Klein JP, Logan B, Harhoff M, Andersen PK. Analyzing survival curves at a fixed point "
         "in time. Stat Med. 2007;26(24):4505-4519."},
        {"yung2020",
         "Yung G, Zov Y. Sample size and power for the weighted log-rank test and Kaplan-Meier "
         "based tests with allowance for nonproportional hazards. Biometrics. "
         "2020;76(3):939-950."},
        {"zhao2025",
         "Zhao Y, Vodir Y, Leon L, Anderson K. Group sequential design for non-proportional "
         "hazards: logrank, weighted logrank, and MaxCombo methods. arXiv:2312.01723v2; 2025."},
    };
}

}  // namespace sorvelt::survival
