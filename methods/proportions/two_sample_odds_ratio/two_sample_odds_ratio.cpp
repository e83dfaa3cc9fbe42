/*
 * Computes the power of a z-test on the log odds ratio of two parallel groups and describes its
 * inputs to the catalogue. The effect may be entered as an odds ratio, its logarithm or a
 * treatment rate; to_canonical brings each to the logarithm, which is what power() reads, and
 * from_canonical goes back. Power, conversions and derived rows share treatment_rate() and, where
 * pooling applies, pooled(), so the figures shown beside a result are those it was computed from.
 * The object holds no state, and the parameter and option names in the schema must match the
 * strings the other methods look up.
 */
#include "methods/proportions/two_sample_odds_ratio/two_sample_odds_ratio.hpp"

#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/proportions/schema_parts.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {

namespace two_sample_odds_ratio {

// The logarithm of the odds of a over the odds of b, so the order of the arguments sets the sign.
// Both must lie strictly between 0 and 1: at either end a division by zero or the logarithm of
// zero makes the result infinite or undefined. For 0.4 against 0.25 it is log(0.6667/0.3333) = log
// 2.
double log_odds_ratio(double a, double b) {
    return std::log(a / (1 - a)) - std::log(b / (1 - b));
}

// The inverse of log_odds_ratio in its first argument: the rate whose odds are exp(log_ratio)
// times those of p_c. Multiplying the odds through by 1 - p_c avoids dividing by it. With p_c =
// 0.25 and a ratio of 2 this is 0.5/(0.75 + 0.5) = 0.4.
double treatment_rate(double p_c, double log_ratio) {
    const double psi = std::exp(log_ratio);
    return psi * p_c / (1 - p_c + psi * p_c);
}

}  // namespace two_sample_odds_ratio

namespace {

using i18n::Arg;
using two_sample_odds_ratio::treatment_rate;

// (p_C + φ p_T)/(1 + φ): the one proportion the pooled variance is taken at.
double pooled(double p_c, double p_t, double phi) {
    // The weights follow the arm sizes, 1 for control and φ for treatment. Rates of 0.25 and 0.4
    // pool to 0.325 with equal arms and to 0.45/1.5 = 0.3 when φ is 0.5.
    return (p_c + phi * p_t) / (1 + phi);
}

// The option ids are the strings power() compares against, and the last argument is the default it
// also assumes when no choice is present. A new form needs a branch there, or it is refused as
// unknown.
ParamSpec variance_param() {
    return params::choice(
        "variance", "Variance of the log odds ratio",
        "The delta-method variance 1/(n_T p_T q_T) + 1/(n_C p_C q_C), evaluated at the "
        "anticipated proportions (Ruda's Equation 4.20, the Wald test logistic regression runs) "
        "or at the pooled proportion p̄ = (p_C + φ p_T)/(1 + φ) for both arms (Machin's Equation "
        "3.4, after Vezazez & Campbell). The pooled form gives slightly fewer participants when "
        "the odds ratio is far from one, and has no meaning under a margin.",
        {ChoiceOption::make("anticipated", "At the anticipated proportions (Ruda)",
                            "The Wald test's own variance; required under a margin."),
         ChoiceOption::make("pooled", "At the pooled proportion (Machin)",
                            "Vezazez & Campbell's approximation, which Machin's Table 3.2 "
                            "tabulates.")},
        "anticipated");
}

// Lists the parameters first and then the group that ties three of them together as alternative
// ways to state one effect. The in_variant calls and the lists in g.variants describe the same
// membership from both sides and have to agree.
ParameterSchema build_schema() {
    using probability_params::rate;
    ParameterSchema s;
    // The control rate belongs to no variant, because it is needed with each of them. Its default
    // of 0.25 with the default odds ratio of 2 implies a treatment rate of 0.4.
    s.params.push_back(rate("p_control", "Control-group proportion (p_C)",
                            "The anticipated response rate in the control (or reference, or "
                            "unexposed) group. The odds ratio is stated relative to it.")
                           .with_default(ParamValue::real(0.25)));
    // The lower bound is 0, where the logarithm does not exist; to_canonical likewise gives no
    // number for a ratio that is not above 0. There is no upper bound, since a larger ratio still
    // leaves the treatment rate below 1.
    s.params.push_back(
        ParamSpec::real("odds_ratio", "Odds ratio (treatment : control)",
                        "The anticipated ratio of the odds of response on treatment to the odds "
                        "on control. 1 is no effect; 2 doubles the odds. Under a margin frame this "
                        "is the assumed true ratio, which is often 1.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(2.0))
            .in_variant("effect", "odds_ratio"));
    // No bounds are set: a negative logarithm is an odds ratio below 1 and is as valid as a
    // positive one.
    s.params.push_back(
        ParamSpec::real("log_odds_ratio", "Log odds ratio",
                        "The natural logarithm of the odds ratio — the scale the test and any "
                        "margin are computed on. Enter the odds ratio itself unless your source "
                        "publishes on the log scale, as Ruda's margins do.",
                        Dimension::dimensionless, Bounds{})
            .in_variant("effect", "log_odds_ratio"));
    s.params.push_back(rate("p_treatment", "Treatment-group proportion (p_T)",
                            "The anticipated response rate in the treatment group; the odds "
                            "ratio follows from it and the control rate.")
                           .in_variant("effect", "proportion"));
    s.params.push_back(variance_param());
    // One variant is entered and the others follow from it by way of the canonical logarithm.
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = "The effect as an odds ratio, its logarithm, or the treatment rate it implies given "
             "the control rate.";
    // The default is the form offered first, the canonical one the form that is computed with. The
    // canonical name has to agree with effect_param() and with the key power() reads.
    g.default_variant = "odds_ratio";
    g.canonical_variant = "log_odds_ratio";
    g.is_outcome_scale = true;
    g.variants = {
        ParameterisationVariant::make("odds_ratio", "Odds ratio",
                                      "The clinical quantity; a margin is entered on this scale "
                                      "too.",
                                      {"odds_ratio"})
            .with_margin("Margin, as an odds ratio (1.25 for a 25% increase in the odds; the "
                         "lower limit is its reciprocal)"),
        ParameterisationVariant::make("log_odds_ratio", "Log odds ratio",
                                      "The canonical scale; Ruda states his margins on it.",
                                      {"log_odds_ratio"}),
        ParameterisationVariant::make("proportion", "Treatment-group proportion",
                                      "Enter the treatment rate; the odds ratio is derived.",
                                      {"p_treatment"}),
    };
    s.groups.push_back(std::move(g));
    s.size_axes.push_back(SizeAxis::participants(
        "participants_per_arm", "Participants per arm (control arm when allocation is unequal)"));
    s.targets = schema_parts::targets(
        true,
        "Sizing to a confidence-interval width is defined for this method, but no source on disk "
        "works an example of it, so it is not offered rather than offered unchecked.");
    return s;
}

}  // namespace

std::string_view TwoProportionsOddsRatio::id() const {
    return "proportions-two-sample-odds-ratio";
}

MethodMeta TwoProportionsOddsRatio::metadata() const {
    return MethodMeta{
        "proportions-two-sample-odds-ratio",
        "M2",
        "Two proportions, odds ratio (z-test on the log odds ratio)",
        "Compares the response rates of two parallel groups as an odds ratio, by the normal "
        "approximation to the log odds ratio — the Wald test a logistic regression runs. The "
        "variance is taken at the anticipated proportions (Ruda) or at the pooled proportion "
        "(Machin); a margin is entered as an odds ratio.",
        {"odds ratio", "log odds ratio", "logistic regression", "case-control", "relative odds",
         "binary outcome", "2x2 table"},
        {"proportions", "binary", "parallel", "two-sample", "odds-ratio"},
        Maturity::validated,
    };
}

// Returned by value, so a caller may alter its copy without touching the shared one. The static is
// initialised once even when several threads make the first call together.
ParameterSchema TwoProportionsOddsRatio::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

std::span<const std::string_view> TwoProportionsOddsRatio::admitted_modifiers() const {
    return admitted::all_but_nonadherence;
}

// Names the canonical parameter rather than the default one, since "odds_ratio" is not read by
// power().
std::string_view TwoProportionsOddsRatio::effect_param() const {
    return "log_odds_ratio";
}

// Finds the treatment rate from the log ratio, takes the standard error by the chosen variance and
// leaves frame, level and direction to the engine. Refusals come in a fixed order that the tests
// rely on: missing inputs, control rate, size, then variance.
std::expected<double, ComputeError> TwoProportionsOddsRatio::power(const PowerContext& ctx) const {
    using inputs::required;
    const auto p_c = required(ctx.nums, "p_control");
    if (!p_c) return std::unexpected(p_c.error());
    const auto log_ratio = required(ctx.nums, "log_odds_ratio");
    if (!log_ratio) return std::unexpected(log_ratio.error());
    const auto n = required(ctx.sizes, "participants_per_arm");
    if (!n) return std::unexpected(n.error());
    // Has to precede the arithmetic below: a control rate of 0 or 1 would make p_C(1 - p_C) zero
    // and the standard error infinite.
    if (auto checked = z_approx::check_proportion("p_control", *p_c); !checked)
        return std::unexpected(checked.error());
    // Written so that a size that is not a number is refused too.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "participants_per_arm",
            i18n::render("kernel.proportions-two-sample-odds-ratio.refusal.participants_per_arm",
                         "at least one participant per arm is required")));
    }
    const double phi = reads::allocation_ratio(ctx.nums);
    const double n_c = *n;
    // The treatment arm is not rounded here, so 1816 controls at φ = 0.4286 count as 778.34
    // participants, while derived_extras reports 779. Power therefore changes smoothly with n.
    const double n_t = phi * *n;
    const double p_t = treatment_rate(*p_c, *log_ratio);
    // The default must be the one variance_param() declares, and derived_extras repeats it when it
    // decides whether to show the pooled proportion.
    const std::string_view variance = ctx.choice("variance", "anticipated");
    double se = 0;
    if (variance == "anticipated") {
        // Each arm contributes the inverse of n·p·(1 - p). For 156 per arm at 0.25 and 0.4 this is
        // √(0.03419 + 0.02671) = 0.2468; log 2 = 0.6931 is then 2.81 standard errors, which at a
        // two-sided 0.05 gives a power of about 0.802.
        se = std::sqrt(1 / (n_c * *p_c * (1 - *p_c)) + 1 / (n_t * p_t * (1 - p_t)));
    } else if (variance == "pooled") {
        // Pooling presumes that both arms share one proportion, which holds under the hypothesis
        // of equality alone. The frame is checked before the value is formed, so no margin design
        // gets a pooled result.
        if (ctx.analysis.frame.kind != FrameKind::equality) {
            return std::unexpected(ComputeError::invalid_parameter(
                "variance",
                i18n::render(
                    "kernel.proportions-two-sample-odds-ratio.refusal.variance.pooled_margin",
                    "the pooled variance has no common proportion to pool at under a margin; "
                    "choose the variance at the anticipated proportions (Ruda's Equation "
                    "4.21)")));
        }
        // One p̄ serves both arms, so it factors out of the sum. For 156 per arm at 0.25 and 0.4,
        // p̄ = 0.325 and the standard error is √(0.01282/0.21938) = 0.2417, a little below the
        // 0.2468 of the other form.
        const double p_bar = pooled(*p_c, p_t, phi);
        se = std::sqrt((1 / n_c + 1 / n_t) / (p_bar * (1 - p_bar)));
    } else {
        return std::unexpected(ComputeError::invalid_parameter(
            "variance", i18n::render("kernel.proportions-two-sample-odds-ratio.refusal.variance",
                                     "`{other}` is not one of the variance forms",
                                     {{"other", Arg::from(variance)}})));
    }
    // The log ratio goes in with its sign, and margins in the analysis are on the same log scale,
    // so a margin of 1.25 has to arrive as log 1.25.
    return engine::normal_frame_power(ctx.analysis, *log_ratio, se);
}

// There are three outcomes: an unknown group or variant is an error, an input that is absent or
// has no logarithm gives a success without a number, and anything else gives the log odds ratio.
std::expected<std::optional<double>, ComputeError> TwoProportionsOddsRatio::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "odds_ratio") {
        const auto ratio = values.num("odds_ratio");
        // Written as a negated comparison so that a ratio that is not a number is turned away
        // along with zero and negative ones.
        if (!ratio || !(*ratio > 0)) return std::nullopt;
        return std::log(*ratio);
    }
    if (variant == "proportion") {
        const auto p_t = values.num("p_treatment");
        const auto p_c = values.num("p_control");
        // Both rates need this test, as log_odds_ratio() divides by 1 - p and takes a logarithm of
        // the odds. It is false for a missing rate too, so the dereferences below are reached only
        // with values present.
        const auto inside = [](std::optional<double> p) { return p && *p > 0 && *p < 1; };
        if (!inside(p_t) || !inside(p_c)) return std::nullopt;
        return two_sample_odds_ratio::log_odds_ratio(*p_t, *p_c);
    }
    if (variant == "log_odds_ratio") return values.num("log_odds_ratio");
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

// Returns the single parameter the variant is entered by. An unknown group or variant and a
// missing input all give an empty result, unlike to_canonical, which reports the first two as
// errors.
std::optional<std::vector<IdValue>> TwoProportionsOddsRatio::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto log_ratio = values.num("log_odds_ratio");
    if (group != "effect" || !log_ratio) return std::nullopt;
    if (variant == "odds_ratio") return std::vector<IdValue>{{"odds_ratio", std::exp(*log_ratio)}};
    if (variant == "log_odds_ratio") return std::vector<IdValue>{{"log_odds_ratio", *log_ratio}};
    // Only the treatment rate depends on the control rate; the other two variants are answered
    // above without it.
    const auto p_c = values.num("p_control");
    if (variant == "proportion" && p_c)
        return std::vector<IdValue>{{"p_treatment", treatment_rate(*p_c, *log_ratio)}};
    return std::nullopt;
}

// Builds the rows in display order: risk difference, pooled proportion, then the arms. Each part
// appears only when its inputs are present, so a call without sizes still gives the effect rows.
std::vector<DerivedExtra> TwoProportionsOddsRatio::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const double phi = reads::allocation_ratio(values.nums);
    std::vector<DerivedExtra> rows;
    const auto p_c = values.num("p_control");
    const auto log_ratio = values.num("log_odds_ratio");
    if (p_c && log_ratio) {
        const double p_t = treatment_rate(*p_c, *log_ratio);
        rows.push_back(
            {"risk_difference",
             i18n::render("kernel.proportions-two-sample-odds-ratio.derived.risk_difference",
                          "Risk difference the odds ratio implies, p_T − p_C"),
             p_t - *p_c});
        // Shown only when the pooled variance is in use, and computed by the same function as in
        // power(). For rates of 0.25 and 0.4 with equal arms it reads 0.325.
        if (values.choice("variance", "anticipated") == "pooled") {
            rows.push_back(
                {"pooled_proportion",
                 i18n::render("kernel.proportions-two-sample-odds-ratio.derived.pooled_proportion",
                              "Pooled proportion the variance is taken at, (p_C + φ p_T)/(1 + φ)"),
                 pooled(*p_c, p_t, phi)});
        }
    }
    // The size counts the control arm. The treatment row is added under unequal allocation alone,
    // and the total follows it: 156 per arm gives just the total of 312, while 1816 at φ = 0.4286
    // gives 779 and 2595.
    if (const auto size = sizes.find("participants_per_arm"); size != sizes.end()) {
        auto arms = arm_counts::rows(
            size->second, phi, "participants_treatment",
            [] { return i18n::render("kernel.proportions-two-sample-odds-ratio.derived.participants_treatment",
                         "Treatment-arm participants (implied by the allocation ratio)"); },
            i18n::render("kernel.proportions-two-sample-odds-ratio.derived.participants_total",
                         "Total participants analysed"));
        rows.insert(rows.end(), arms.begin(), arms.end());
    }
    return rows;
}

// The equation numbers here are the ones that the schema's help and the refusal under a margin
// cite, so a change of edition would touch those texts as well.
std::vector<Reference> TwoProportionsOddsRatio::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §4.6, Equations 4.20-4.22."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §3.2, Equations 3.1 and "
         "3.4, Table 3.2."},
        {"vezazez1996",
         "Vezazez SA, Campbell MJ. Sample size calculations for ordered categorical data "
         "(letter). Stat Med. 1996;15(10):1065-1066."},
    };
}

}  // namespace sorvelt::proportions
