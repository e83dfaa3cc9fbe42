/*
 * Turns the entered values into a checked Design and derives from it the sample-size criteria and
 * the reported rows. design_from() is the single gate: half_width(), missed_allowance() and
 * derived_extras() all go through it, so they see the same refusals in the same order. A
 * Nagelkerke R² is first turned into the canonical Cox–Snell R² by to_canonical(), with the
 * ceiling from max_r2(), and from_canonical() goes back. The risk criterion and the reported risk
 * limits share interval_at(), which keeps them consistent.
 */
#include "methods/prediction/development_survival/development_survival.hpp"

#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/prediction/riley_references.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::prediction {
namespace {

using development_survival::Design;
using development_survival::max_r2;
using development_survival::method_id;
using i18n::Arg;

// The same phrase is passed to criteria::targets in schema(), so a change of wording belongs in
// both places.
std::string what() {
    return i18n::render("kernel.prediction-development-survival.note.what",
                        "development sample for a prediction model");
}

// Shared by the optimism and the margin targets; the id is what tells the user which of the two
// was refused.
ComputeError not_an_allowance(std::string_view id) {
    return inputs::refused(id,
                           i18n::render("kernel.prediction-development-survival.refusal.allowance",
                                        "an allowance must lie strictly between 0 and 1"));
}

// Two-sided: half of alpha goes in each tail, so alpha 0.05 gives z ≈ 1.96.
double z_of(double alpha) {
    return dist::norm_upper_quantile(alpha / 2);
}

// The risk interval at n with z given.
development_survival::RiskInterval interval_at(double rate, double follow_up, double time, double z,
                                               double n) {
    // The rate's variance is taken as the rate over the total person-time n·F. With rate 0.065,
    // follow-up 2.07 and n = 4286, that is 0.065 / 8872, so h ≈ 1.96 × 0.002707 ≈ 0.0053.
    const double h = z * std::sqrt(rate / (n * follow_up));
    // The risk rises with the rate, so rate − h gives the lower limit. At two years the example
    // gives 0.1125 and 0.1312 around a risk of 0.1219. The lower limit is not cut at 0: when h
    // exceeds the rate it turns negative, which lets the margin keep growing as n shrinks.
    return {-std::expm1(-(rate - h) * time), -std::expm1(-(rate + h) * time)};
}

}  // namespace

// Needs a positive rate and follow-up: at e = 0 the product 0 × −∞ is not a number, and callers
// have to test for that. For rate 0.065 and follow-up 2.07, e = 0.13455, the exponent is 0.2691 ×
// (−2.0058 − 1) ≈ −0.809 and the ceiling is 1 − 0.4454 ≈ 0.555.
double development_survival::max_r2(double rate, double follow_up) {
    const double e = rate * follow_up;
    // expm1 keeps the ceiling's digits when few events are expected, where
    // 1 − exp would leave a rounding residue of 1e-16.
    return -std::expm1(2 * e * (std::log(e) - 1));
}

// Works out z from alpha on each call, whereas criteria() does so once and keeps it for repeated
// evaluation.
development_survival::RiskInterval development_survival::risk_interval(const Design& d, double n) {
    return interval_at(d.event_rate, d.mean_follow_up, d.time_point, z_of(d.alpha), n);
}

// The order of the checks decides which refusal the user sees, and later steps rely on earlier
// ones: the ceiling needs a checked rate and follow-up, the R² check needs the ceiling, and the
// shrinkage check needs a valid R². Moving a check changes the reported error even when the
// accepted inputs stay the same.
std::expected<Design, ComputeError> development_survival::design_from(const IdMap<double>& nums) {
    const auto p = inputs::required(nums, "predictor_parameters");
    if (!p) return std::unexpected(p.error());
    // Written as a negated comparison so that NaN is refused too; infinity passes "at least 1" and
    // needs its own test.
    if (!(*p >= 1) || std::isinf(*p)) {
        return std::unexpected(inputs::refused(
            "predictor_parameters",
            i18n::render("kernel.prediction-development-survival.refusal.predictor_parameters",
                         "at least one predictor parameter is needed")));
    }
    constexpr std::array<std::string_view, 3> positives = {"event_rate", "mean_follow_up",
                                                           "time_point"};
    // All three are read before any is checked, so a failed read of time_point is reported ahead
    // of an event_rate of 0.
    std::array<double, 3> positive{};
    for (std::size_t i = 0; i < positives.size(); ++i) {
        const auto x = inputs::required(nums, positives[i]);
        if (!x) return std::unexpected(x.error());
        positive[i] = *x;
    }
    for (std::size_t i = 0; i < positives.size(); ++i) {
        if (!(std::isfinite(positive[i]) && positive[i] > 0)) {
            return std::unexpected(inputs::refused(
                positives[i],
                i18n::render("kernel.prediction-development-survival.refusal.positive",
                             "must be positive")));
        }
    }
    // The names unpack by position and must keep the order of the positives array.
    const auto [rate, follow_up, time] = positive;
    // Two finite factors can still overflow, as 1e200 × 1e200 does. Testing the product here keeps
    // infinity out of max_r2() and out of the messages below, which print it.
    if (!std::isfinite(rate * follow_up)) {
        return std::unexpected(inputs::refused(
            "event_rate",
            i18n::render("kernel.prediction-development-survival.refusal.events-overflow",
                         "the expected events per participant (the rate times the mean "
                         "follow-up) overflow; the Cox–Snell R² has a positive ceiling only "
                         "below 2.718282 of them")));
    }
    const auto r2 = inputs::required(nums, "r_squared");
    if (!r2) return std::unexpected(r2.error());
    const double ceiling = max_r2(rate, follow_up);
    // So many events per participant that exp overflows: the ceiling is −∞,
    // which a message cannot show.
    if (!std::isfinite(ceiling)) {
        // At 100 expected events the exponent is 200 × (4.605 − 1) ≈ 721, beyond the roughly 709.8
        // that exp can take in a double. Between 2.718 and that region the ceiling is finite but
        // not positive, and the next check deals with it.
        return std::unexpected(inputs::refused(
            "r_squared",
            i18n::render(
                "kernel.prediction-development-survival.refusal.r_squared.no-ceiling",
                "the Cox–Snell R² has no positive ceiling at {events} expected event{events||s} "
                "per participant (the rate times the mean follow-up); it has one only "
                "below 2.718282",
                {{"events", Arg::num(rate * follow_up)}})));
    }
    // A ceiling of 0 or less leaves no admissible R², so every value is refused here. With a
    // ceiling of 0.555, 0.051 passes and 0.6 does not.
    if (!(*r2 > 0 && *r2 < ceiling)) {
        return std::unexpected(inputs::refused(
            "r_squared",
            i18n::render(
                "kernel.prediction-development-survival.refusal.r_squared",
                "the anticipated Cox–Snell R² must lie strictly between 0 and its "
                "ceiling of {ceiling} at {events} expected event{events||s} per participant",
                {{"ceiling", Arg::num(ceiling)}, {"events", Arg::num(rate * follow_up)}})));
    }
    const auto s = inputs::required(nums, "shrinkage_target");
    if (!s) return std::unexpected(s.error());
    // Riley's shrinkage size takes the logarithm of 1 − R²/S, which needs S above R². With R²
    // 0.051 and S 0.9 the argument is 0.943; at S = 0.051 it would be 0.
    if (!(*s > *r2 && *s < 1)) {
        return std::unexpected(inputs::refused(
            "shrinkage_target",
            i18n::render("kernel.prediction-development-survival.refusal.shrinkage_target",
                         "the shrinkage factor must lie strictly between the anticipated R² "
                         "and 1")));
    }
    // Both allowances are read before either is checked.
    const auto delta = inputs::required(nums, "optimism_target");
    if (!delta) return std::unexpected(delta.error());
    const auto m = inputs::required(nums, "margin_target");
    if (!m) return std::unexpected(m.error());
    if (!(*delta > 0 && *delta < 1)) return std::unexpected(not_an_allowance("optimism_target"));
    if (!(*m > 0 && *m < 1)) return std::unexpected(not_an_allowance("margin_target"));
    // The only optional input: when absent, 0.05 is used instead of a refusal.
    const auto alpha = nums.find("alpha");
    // Filled by position with nine doubles, so the order must follow the fields of Design; two
    // swapped values would still compile.
    return Design{
        *p, *r2, rate, follow_up, time, *s, *delta, *m, alpha == nums.end() ? 0.05 : alpha->second};
}

// The shared shrinkage and optimism criteria come first, then the risk margin, the one that
// depends on the time point and alpha.
Criteria Design::criteria() const {
    Criteria list = criteria::shrinkage_and_optimism(predictor_parameters, r_squared,
                                                     max_r2(event_rate, mean_follow_up),
                                                     shrinkage_target, optimism_target);
    // Copied into locals so that the lambda below holds values and not a pointer to this Design;
    // the list stays usable after the Design is gone.
    const double rate = event_rate;
    const double follow_up = mean_follow_up;
    const double time = time_point;
    const double z = z_of(alpha);
    list.push_back(
        {"risk",
         i18n::render("kernel.prediction-development-survival.derived.risk_at_size",
                      "Margin of error of the outcome risk at the time point, at this size"),
         i18n::render("kernel.prediction-development-survival.derived.n_risk",
                      "Participants for the outcome risk at the time point within {margin}",
                      {{"margin", Arg::num(margin_target)}}),
         [rate, follow_up, time, z](double n) {
             // The risk curve flattens as the rate rises, so the lower limit lies farther out
             // whenever h is positive. In the example above the distances are 0.0094 below and
             // 0.0093 above, and the first is what the margin is compared with.
             const double risk = -std::expm1(-rate * time);
             const development_survival::RiskInterval ci = interval_at(rate, follow_up, time, z, n);
             // The farther limit; fmax takes the other when one is not a number.
             return std::fmax(ci.upper - risk, risk - ci.lower);
         },
         margin_target, 1, "margin_target"});
    return list;
}

std::string_view DevelopmentSurvival::id() const {
    return method_id;
}

// The 10%, 0.05 and 0.05 in the description mirror the schema defaults for shrinkage (0.9),
// optimism and margin; keep them in step.
MethodMeta DevelopmentSurvival::metadata() const {
    return MethodMeta{
        std::string(method_id),
        "M9",
        "Developing a prediction model — time-to-event outcome (Riley et al.)",
        "Sizes the dataset for developing a survival prediction model to Riley et al.'s "
        "criteria — an expected shrinkage of predictor effects of at most 10%, an optimism in "
        "the apparent Nagelkerke R² of at most 0.05, and the outcome risk at a key time point "
        "estimated within 0.05 — from the event rate and the mean follow-up, and reports which "
        "one binds, with the events and events per parameter. pmsampsize's `type(s)`.",
        {"prediction model", "prognostic model", "survival prediction", "events per variable",
         "EPP", "pmsampsize", "Riley", "shrinkage", "Cox model", "TRIPOD"},
        {"prediction", "survival", "precision", "development"},
        Maturity::validated,
    };
}

std::span<const std::string_view> DevelopmentSurvival::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Names the canonical R², the value to_canonical() yields for either variant.
std::string_view DevelopmentSurvival::effect_param() const {
    return "r_squared";
}

std::expected<double, ComputeError> DevelopmentSurvival::power(const PowerContext&) const {
    return std::unexpected(criteria::no_power(method_id, what()));
}

// Passes design_from as a function, so the inputs meet the same checks here as in
// derived_extras().
std::expected<double, ComputeError> DevelopmentSurvival::half_width(const PowerContext& ctx) const {
    return criteria::index_at(ctx, development_survival::design_from);
}

std::optional<IdValue> DevelopmentSurvival::missed_allowance(const PowerContext& ctx) const {
    return criteria::missed_at(ctx, development_survival::design_from);
}

// An unknown group or variant is an error, while a value not yet entered gives an empty optional
// inside a successful result.
std::expected<std::optional<double>, ComputeError> DevelopmentSurvival::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "fit") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "cox_snell") return values.num("r_squared");
    if (variant == "nagelkerke") {
        const auto r2n = values.num("r_squared_nagelkerke");
        const auto rate = values.num("event_rate");
        const auto follow_up = values.num("mean_follow_up");
        // The conversion needs the logarithm of rate × follow-up, so a value that is missing or
        // not positive yields no result instead of NaN.
        if (!r2n || !rate || !follow_up || !(*rate > 0) || !(*follow_up > 0))
            return std::optional<double>{};
        // A Nagelkerke R² of 0.092 under a ceiling of 0.5546 becomes 0.051. The ceiling's sign is
        // not tested here: a product of 0 or less is refused by design_from() when it arrives as
        // r_squared.
        return std::optional(*r2n * max_r2(*rate, *follow_up));
    }
    return std::unexpected(ComputeError::unknown_variant("fit", std::string(variant)));
}

// Inverse of to_canonical(), for display: whatever cannot be converted, an unknown group or
// variant included, gives nullopt and no error.
std::optional<std::vector<IdValue>> DevelopmentSurvival::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto r2 = values.num("r_squared");
    if (group != "fit" || !r2) return std::nullopt;
    if (variant == "cox_snell") return std::vector<IdValue>{{"r_squared", *r2}};
    if (variant == "nagelkerke") {
        const auto rate = values.num("event_rate");
        const auto follow_up = values.num("mean_follow_up");
        if (!rate || !follow_up) return std::nullopt;
        // From e = λF ≥ 2.718… the ceiling is not positive: no Nagelkerke R² to show.
        const double ceiling = max_r2(*rate, *follow_up);
        // The negated test also catches a NaN ceiling, which a rate of 0 produces.
        if (!(ceiling > 0)) return std::nullopt;
        return std::vector<IdValue>{{"r_squared_nagelkerke", *r2 / ceiling}};
    }
    return std::nullopt;
}

// Inputs that design_from() refuses give no rows at all. Without a size, the rows that depend on
// the design alone are still returned.
std::vector<DerivedExtra> DevelopmentSurvival::derived_extras(const Values& values,
                                                              const IdMap<double>& sizes) const {
    const auto d = development_survival::design_from(values.nums);
    if (!d) return {};
    const std::optional<double> n = criteria::size_given(sizes);
    std::vector<DerivedExtra> rows = criteria::rows(d->criteria(), n.has_value(), n.value_or(0),
                                                    criteria::index_target(values.nums));
    const double ceiling = max_r2(d->event_rate, d->mean_follow_up);
    rows.push_back(
        {"max_r_squared",
         i18n::render("kernel.prediction-development-survival.derived.max_r_squared",
                      "Ceiling of the Cox–Snell R² at these rates (pmsampsize's convention)"),
         ceiling});
    // design_from() has held R² strictly between 0 and the ceiling, so this ratio lies between 0
    // and 1; 0.051 / 0.5546 ≈ 0.092.
    rows.push_back(
        {"nagelkerke_r_squared",
         i18n::render("kernel.prediction-development-survival.derived.nagelkerke_r_squared",
                      "Anticipated Nagelkerke R²"),
         d->r_squared / ceiling});
    rows.push_back({"outcome_risk",
                    i18n::render("kernel.prediction-development-survival.derived.outcome_risk",
                                 "Anticipated outcome risk at the key time point"),
                    -std::expm1(-d->event_rate * d->time_point)});
    // The rows below divide by or scale with n, so they wait for a size of at least one
    // participant. At n = 4286 in the example the person-time is 8872 and the events 0.13455 ×
    // 4286 ≈ 577, which is 23.1 for each of 25 parameters.
    if (n && *n >= 1) {
        const double events = d->event_rate * d->mean_follow_up * *n;
        const development_survival::RiskInterval ci = development_survival::risk_interval(*d, *n);
        rows.push_back({"person_time",
                        i18n::render("kernel.prediction-development-survival.derived.person_time",
                                     "Total follow-up (person-time)"),
                        d->mean_follow_up * *n});
        rows.push_back(
            {"expected_events",
             i18n::render("kernel.prediction-development-survival.derived.expected_events",
                          "Outcome events expected"),
             events});
        rows.push_back(
            {"events_per_parameter",
             i18n::render("kernel.prediction-development-survival.derived.events_per_parameter",
                          "Events per candidate predictor parameter"),
             events / d->predictor_parameters});
        rows.push_back(
            {"shrinkage_factor",
             i18n::render("kernel.prediction-development-survival.derived.shrinkage_factor",
                          "Expected shrinkage factor S at this size"),
             criteria::expected_shrinkage(*n, d->predictor_parameters, d->r_squared)});
        rows.push_back(
            {"risk_lower",
             i18n::render("kernel.prediction-development-survival.derived.risk_lower",
                          "Lower limit of the interval for the outcome risk at this size"),
             ci.lower});
        rows.push_back(
            {"risk_upper",
             i18n::render("kernel.prediction-development-survival.derived.risk_upper",
                          "Upper limit of the interval for the outcome risk at this size"),
             ci.upper});
    }
    return rows;
}

std::vector<Reference> DevelopmentSurvival::references() const {
    return {
        references::riley_part_two(),
        references::riley_bmj(),
    };
}

}  // namespace sorvelt::prediction
