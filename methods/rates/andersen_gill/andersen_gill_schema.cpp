// The parameter schema of "rates-andersen-gill": the event-rate ratio in
// its two variants, the control arm's Weibull rate, the accrual, follow-up
// and loss to follow-up, the two arms' dispersions and the sidedness; the
// control arm's size axis and the targets.

#include <cmath>
#include <string>

#include "methods/rates/andersen_gill/andersen_gill.hpp"
#include "methods/rates/rate_targets.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/two_groups.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::rates {
namespace {

// Inclusive floor of zero with no ceiling, for inputs where zero is a meaningful case: no loss,
// simultaneous recruitment, or a Poisson process. The shape, scale and follow-up time are declared
// without it, because the power calculation refuses zero for them.
constexpr Bounds at_least_zero{0.0, std::nullopt, false, false};

// Declares one effect that can be entered in two ways. The group id and both variant ids are plain
// string keys: params() repeats them in in_variant(), and the conversions to and from the
// canonical scale are asked for by the same names, so a renamed id has to change everywhere at
// once.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = "The event-rate ratio or its logarithm.";
    // The default is the scale first offered to the user, the canonical one is what the
    // calculation and the sentence read. An entered ratio of 0.6 therefore reaches them as ln 0.6
    // ≈ −0.511.
    g.default_variant = "rate_ratio";
    g.canonical_variant = "log_rate_ratio";
    g.is_outcome_scale = true;
    // Only the ratio variant carries a margin label. On the log scale a margin of 1.25 is ln 1.25
    // ≈ 0.223 and its reciprocal 0.8 is −0.223, the same distance on the other side of zero, which
    // is why either spelling names the same pair.
    g.variants = {
        ParameterisationVariant::make("rate_ratio", "Event-rate ratio",
                                      "The clinical quantity; a margin is entered on this scale "
                                      "too.",
                                      {"rate_ratio"})
            .with_margin("Margin, as an event-rate ratio (1.25 for a quarter more events; the "
                         "other limit is its reciprocal, 0.8, and either spelling names the "
                         "pair)"),
        ParameterisationVariant::make("log_rate_ratio", "Log event-rate ratio",
                                      "The canonical scale.", {"log_rate_ratio"}),
    };
    return g;
}

// The frailty variance of one arm; both arms share the wording and range.
ParamSpec dispersion_param(std::string_view id, std::string_view arm) {
    // A string_view cannot be joined to a string literal with +, so the arm's name is copied into
    // a string first.
    const std::string word(arm);
    return dimensionless::real_param(
               id, "Dispersion φ, " + word + " arm",
               "The between-subject variability of the " + word +
                   " arm's event rate — the variance of a subject-level frailty "
                   "multiplying the rate. Zero is the Poisson process; Tang & "
                   "Fitzpatrick's examples use 0.4 to 0.83.",
               0.5, at_least_zero)
        .with_typical("0 is the Poisson process", 0, 1.5);
}

// The ids are the keys under which the power calculation and the sentence look the values up.
// Together the defaults make a simple design: shape 1, scale 1, no loss, no accrual and one unit
// of follow-up give 1 · 1^1 = 1 expected event per control subject, and 0.7 per treatment subject.
std::vector<ParamSpec> params() {
    // The log ratio's default is computed from the same 0.7 as the ratio's, so both variants start
    // from one effect. It passes its own Bounds{} because a treatment that lowers the rate has a
    // negative logarithm, here about −0.357.
    return {
        dimensionless::real_param(
            "rate_ratio", "Event-rate ratio θ (treatment / control)",
            "The ratio of the treatment arm's recurrent-event rate to the control arm's "
            "— exp(β) in the Andersen–Gill model. Below 1 the treatment has fewer events.",
            0.7)
            .with_typical("a halving to a tenth fewer", 0.5, 0.9)
            .in_variant("effect", "rate_ratio"),
        dimensionless::real_param("log_rate_ratio", "Log event-rate ratio β",
                                  "The regression coefficient of the treatment indicator.",
                                  std::log(0.7), Bounds{})
            .in_variant("effect", "log_rate_ratio"),
        dimensionless::real_param(
            "weibull_shape", "Weibull shape k of the control rate",
            "The control arm's event rate is ψ k t^(k−1): 1 is a constant rate, below 1 a "
            "rate falling over time, above 1 a rate rising.",
            1)
            .with_typical("1 is a constant rate", 0.7, 1.5),
        dimensionless::real_param(
            "weibull_scale", "Weibull scale ψ of the control rate",
            "The control arm's expected events per subject over one unit of time, ψ t^k "
            "at t = 1.",
            1)
            .with_typical("events per unit time", 0.2, 3),
        dimensionless::real_param(
            "loss_rate", "Loss-to-follow-up rate δ",
            "The exponential rate at which subjects leave the study; a subject is still "
            "followed at time t with probability exp(−δt). Zero is no loss.",
            0, at_least_zero),
        dimensionless::real_param(
            "accrual_time", "Accrual time τ_a",
            "How long subjects are recruited, uniformly; each is followed to the end of "
            "the study, so the earliest recruits are observed for the accrual time plus "
            "the follow-up. Zero is everyone recruited at once.",
            0, at_least_zero)
            .in_own_time_unit(),
        dimensionless::real_param(
            "follow_up_time", "Follow-up time τ_f",
            "The time from the last recruitment to the end of the study — the shortest "
            "follow-up any subject can have.",
            1)
            .in_own_time_unit(),
        dispersion_param("dispersion_control", "control"),
        dispersion_param("dispersion_treatment", "treatment"),
        z_approx::tails_spec(
            "Two-sided is PASS's default; a one-sided test spends alpha on the anticipated "
            "direction."),
    };
}

}  // namespace

ParameterSchema AndersenGill::schema() const {
    ParameterSchema s;
    s.params = params();
    s.groups.push_back(effect_group());
    // The axis counts the control arm, not the whole trial: with an allocation ratio of 2, 63
    // controls imply 126 treatment subjects and 189 in all.
    s.size_axes.push_back(SizeAxis::participants(
        two_groups::group_axis,
        "Subjects in the control arm; the treatment arm follows the allocation"));
    // The two texts tell the user why an interval width and a study duration are not offered as
    // things to solve for. The modifiers come from admitted_modifiers() so that the schema does
    // not keep a second list of them.
    s.targets = targets(
        "A confidence-interval width for the Andersen–Gill rate ratio is not sized here: PASS "
        "chapter 660 gives the test only.",
        admitted_modifiers(),
        "The accrual and follow-up times are inputs here rather than a quantity to solve for; "
        "lengthen the follow-up and read the size.");
    return s;
}

}  // namespace sorvelt::rates
