/*
 * Gives the power of a two-arm trial that compares response rates as a ratio, along with the input
 * form, unit conversions and summary rows around that calculation. The logarithm of the ratio is
 * the hub: to_canonical turns each way of entering the effect into it, power works from it and the
 * control rate, and from_canonical turns it back into any entry form. The pieces meet only through
 * string ids, so an id in the schema has to match the lookups in the other methods. Apart from a
 * schema built once and never changed, no state is kept between calls.
 */
#include "methods/proportions/two_sample_risk_ratio/two_sample_risk_ratio.hpp"

#include <cmath>

#include "core/i18n/carried_digits.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/proportions/schema_parts.hpp"
#include "methods/proportions/score.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/ratio_frame.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;

// Each id given here is the key by which power, the two conversions and derived_extras later look
// the value up, so renaming one means renaming it there too.
ParameterSchema build_schema() {
    using probability_params::rate;
    ParameterSchema s;
    s.params.push_back(rate("p_control", "Control-group proportion (p_C)",
                            "The anticipated response rate in the control (or reference) group. "
                            "The risk ratio is stated relative to it.")
                           .with_default(ParamValue::real(0.3)));
    // The range starts at 0 and has no upper end, as a ratio may exceed 1 freely. With the default
    // control rate of 0.3, the default of 0.7 implies a treatment rate of 0.21.
    s.params.push_back(
        ParamSpec::real("risk_ratio", "Risk ratio (treatment : control)",
                        "The anticipated ratio of the treatment response rate to the control's. "
                        "1 is no effect; 0.7 is a 30% relative reduction. Under a margin frame "
                        "this is the assumed true ratio, which is often 1 — and 1 is why this "
                        "field has no effect to detect until you change it or state a margin. "
                        "Whether a ratio below 1 is the better outcome is the direction choice's "
                        "to say.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(0.7))
            .in_variant("effect", "risk_ratio"));
    // No bounds, because a logarithm may be any real number: ln 0.7 is about -0.357 and ln(1/0.7)
    // about +0.357.
    s.params.push_back(
        ParamSpec::real("log_risk_ratio", "Log risk ratio",
                        "The natural logarithm of the risk ratio — the scale on which a margin "
                        "and its reciprocal are one number. Enter the risk ratio itself unless "
                        "your source publishes on the log scale.",
                        Dimension::dimensionless, Bounds{})
            .in_variant("effect", "log_risk_ratio"));
    // This form needs the control rate as well: 0.21 against 0.3 gives a ratio of 0.7, which
    // to_canonical stores as about -0.357.
    s.params.push_back(rate("p_treatment", "Treatment-group proportion (p_T)",
                            "The anticipated response rate in the treatment group; the risk "
                            "ratio follows from it and the control rate.")
                           .in_variant("effect", "proportion"));
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = "The effect as a risk ratio, its logarithm, or the treatment rate it implies given "
             "the control rate.";
    // The form shown first and the form computed with differ on purpose: a ratio is what is
    // entered by default, while its logarithm is what every variant converts to.
    g.default_variant = "risk_ratio";
    g.canonical_variant = "log_risk_ratio";
    g.is_outcome_scale = true;
    // The list that ends each variant names the parameters belonging to it and has to agree with
    // the in_variant tags above. The control rate is absent from the proportion variant because it
    // stands outside the group and is asked for under every variant.
    g.variants = {
        ParameterisationVariant::make("risk_ratio", "Risk ratio",
                                      "The clinical quantity; a margin is entered on this scale "
                                      "too.",
                                      {"risk_ratio"})
            .with_margin("Margin, as a risk ratio (1.333 for a third more events; the lower "
                         "limit is its reciprocal, 0.75, and either spelling names the pair)"),
        ParameterisationVariant::make("log_risk_ratio", "Log risk ratio",
                                      "The canonical scale, on which the two equivalence limits "
                                      "are one number either side of zero.",
                                      {"log_risk_ratio"}),
        ParameterisationVariant::make("proportion", "Treatment-group proportion",
                                      "Enter the treatment rate; the risk ratio is derived.",
                                      {"p_treatment"}),
    };
    s.groups.push_back(std::move(g));
    s.size_axes.push_back(SizeAxis::participants(
        "participants_per_arm", "Participants per arm (control arm when allocation is unequal)"));
    s.targets = schema_parts::targets(
        true,
        "PASS's confidence-interval chapter for the ratio of two proportions offers eleven "
        "interval methods, and the score interval this test inverts is one of them; sizing to "
        "its width is a separate calculation from sizing to this test and is not built.");
    return s;
}

}  // namespace

// The same string is embedded in the message keys passed to i18n::render, so a change here has to
// be carried through to those keys.
std::string_view TwoProportionsRiskRatio::id() const {
    return "proportions-two-sample-risk-ratio";
}

// The first field repeats id() and has to stay equal to it.
MethodMeta TwoProportionsRiskRatio::metadata() const {
    return MethodMeta{
        "proportions-two-sample-risk-ratio",
        "M2",
        "Two proportions, risk ratio (Farrington & Manning's score test)",
        "Compares the response rates of two parallel groups as a risk ratio, by Farrington and "
        "Manning's likelihood score test — the standard error taken at the rates constrained to "
        "satisfy the ratio under test. A margin is entered as a risk ratio, and its reciprocal "
        "is the other limit.",
        {"risk ratio", "relative risk", "rate ratio", "ratio of two proportions",
         "Farrington-Manning", "score test", "binary outcome"},
        {"proportions", "binary", "parallel", "two-sample", "risk-ratio"},
        Maturity::validated,
    };
}

// A function-local static is initialised exactly once even when several threads make the first
// call together, and it is const, so later calls only read it.
ParameterSchema TwoProportionsRiskRatio::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

// A span owns nothing: the shared list it views has to outlive every use of the result.
std::span<const std::string_view> TwoProportionsRiskRatio::admitted_modifiers() const {
    return admitted::all_but_nonadherence;
}

// Has to name the canonical variant's parameter, the same one that power reads.
std::string_view TwoProportionsRiskRatio::effect_param() const {
    return "log_risk_ratio";
}

// Checks run in a fixed order and the first failure is the one reported: missing inputs, then the
// control rate, then the implied treatment rate, then the size. What is left is handed to the
// frame code as a pair of one-sided tests.
std::expected<double, ComputeError> TwoProportionsRiskRatio::power(const PowerContext& ctx) const {
    using inputs::required;
    const auto p_c = required(ctx.nums, "p_control");
    if (!p_c) return std::unexpected(p_c.error());
    const auto log_ratio = required(ctx.nums, "log_risk_ratio");
    if (!log_ratio) return std::unexpected(log_ratio.error());
    const auto n = required(ctx.sizes, "participants_per_arm");
    if (!n) return std::unexpected(n.error());
    // Comes before the treatment rate is formed, so that a bad control rate is reported under its
    // own name and not blamed on the ratio.
    if (auto checked = z_approx::check_proportion("p_control", *p_c); !checked)
        return std::unexpected(checked.error());
    const double ratio = std::exp(*log_ratio);
    const double p_t = ratio * *p_c;
    // Both ends are excluded, and the negated form also catches a product that is not a number. A
    // control rate of 0.3 at a ratio of 4 gives 1.2 and is refused; at 0.7 it gives 0.21 and
    // passes.
    if (!(p_t > 0 && p_t < 1)) {
        // The ratio is read back from its logarithm, whose rounding grows
        // with its size: an entered 1e300 is quoted as 1e300.
        const double carried = (1 + std::fabs(*log_ratio)) * i18n::conversion_rounding;
        // An error in a logarithm becomes a relative error in its exponential, so the allowance
        // scales with the logarithm's size: for 1e300 it is about 692 times the basic rounding.
        // The treatment rate gets twice the allowance of the ratio. The message blames the risk
        // ratio whichever variant was entered.
        return std::unexpected(ComputeError::invalid_parameter(
            "risk_ratio",
            i18n::render("kernel.proportions-two-sample-risk-ratio.refusal.risk_ratio",
                         "a control rate of {p_c} at a risk ratio of {rr} puts the treatment rate "
                         "at {p_t}, which is not a proportion",
                         {{"p_c", Arg::entered(*p_c)},
                          {"rr", Arg::carried(ratio, carried)},
                          {"p_t", Arg::carried(p_t, 2 * carried)}})));
    }
    // Written so that a size that is not a number is refused too.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "participants_per_arm",
            i18n::render("kernel.proportions-two-sample-risk-ratio.refusal.participants_per_arm",
                         "at least one participant per arm is required")));
    }
    const double n_c = *n;
    // The product may be fractional, as 1.5 times 33 gives 49.5, and is used that way in both
    // standard errors.
    const double n_t = reads::allocation_ratio(ctx.nums) * *n;
    const double p_c_value = *p_c;
    // The one-sided test of the null ratio r0 at level a: upper in favour of
    // ratios above r0, lower in favour of ratios below it.
    const auto tail = [&](bool upper, double r0,
                          double a) -> std::expected<double, ComputeError> {
        // The standard error under the null ratio, which sets where the test rejects. It depends
        // on r0, so it is worked out again for each limit, and a failure is passed up unchanged.
        const auto se0 = score::score_se_ratio(p_t, p_c_value, n_t, n_c, r0);
        if (!se0) return std::unexpected(se0.error());
        // The standard error at the anticipated rates, which sets how widely the statistic really
        // spreads. The control rate is multiplied by the constant r0, so its variance is
        // multiplied by r0 squared.
        const double se1 =
            std::sqrt(p_t * (1 - p_t) / n_t + r0 * r0 * p_c_value * (1 - p_c_value) / n_c);
        // How far the anticipated rates lie on the alternative's side of the null. For rates 0.21
        // and 0.3 with r0 of 1 the lower test has a shift of 0.09 and the upper test -0.09.
        const double shift = upper ? p_t - r0 * p_c_value : r0 * p_c_value - p_t;
        // The test rejects once the difference passes the quantile times se0, while the difference
        // itself varies around the shift with spread se1. A shift exactly at that threshold
        // therefore gives a power of 0.5.
        return dist::norm_cdf((shift - dist::norm_upper_quantile(a) * *se0) / se1);
    };
    // The frame code decides which null ratios and levels to ask for, and these callbacks only fix
    // the side. They refer to locals of this call, so they must not be kept after it returns.
    return ratio::ratio_frame_power(
        ctx.analysis, false, [&](double r0, double a) { return tail(true, r0, a); },
        [&](double r0, double a) { return tail(false, r0, a); }, *log_ratio);
}

// Three kinds of answer: a number, an empty optional when an input is absent or has no logarithm,
// and an error when the group or variant name is unknown. The group is checked first.
std::expected<std::optional<double>, ComputeError> TwoProportionsRiskRatio::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "risk_ratio") {
        const auto ratio = values.num("risk_ratio");
        // The negated comparison turns away zero, negatives and not-a-number together, since none
        // of them has a usable logarithm.
        if (!ratio || !(*ratio > 0)) return std::nullopt;
        return std::log(*ratio);
    }
    if (variant == "proportion") {
        const auto p_t = values.num("p_treatment");
        const auto p_c = values.num("p_control");
        // Both rates must be positive, as a zero in either place would give an infinite logarithm.
        // A rate above 1 still converts here; power is where the range is enforced.
        if (!p_t || !p_c || !(*p_t > 0) || !(*p_c > 0)) return std::nullopt;
        return std::log(*p_t / *p_c);
    }
    if (variant == "log_risk_ratio") return values.num("log_risk_ratio");
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

// The reverse of to_canonical, except that an unknown group or variant gives an empty optional
// here and not an error. A logarithm of about -0.357 with a control rate of 0.3 comes back as a
// treatment rate of 0.21.
std::optional<std::vector<IdValue>> TwoProportionsRiskRatio::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto log_ratio = values.num("log_risk_ratio");
    if (group != "effect" || !log_ratio) return std::nullopt;
    if (variant == "risk_ratio") return std::vector<IdValue>{{"risk_ratio", std::exp(*log_ratio)}};
    if (variant == "log_risk_ratio") return std::vector<IdValue>{{"log_risk_ratio", *log_ratio}};
    // Read only after the first two variants have returned, because they need no control rate.
    const auto p_c = values.num("p_control");
    if (variant == "proportion" && p_c)
        return std::vector<IdValue>{{"p_treatment", *p_c * std::exp(*log_ratio)}};
    return std::nullopt;
}

std::vector<DerivedExtra> TwoProportionsRiskRatio::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const double phi = reads::allocation_ratio(values.nums);
    const auto p_c = values.num("p_control");
    // Without a control rate there are no rows at all, not even the total.
    if (!p_c) return {};
    std::vector<DerivedExtra> rows;
    if (const auto margin = values.num("margin")) {
        // The margin arrives here as a logarithm. Dropping its sign makes 1.333 and its reciprocal
        // give the same two rows, lower first: at a control rate of 0.65 they are about 0.488 and
        // 0.866.
        const double m = std::fabs(*margin);
        rows.push_back(
            {"rate_limit_lower",
             i18n::render("kernel.proportions-two-sample-risk-ratio.derived.rate_limit_lower",
                          "Treatment rate at the lower limit of the margin"),
             *p_c * std::exp(-m)});
        rows.push_back(
            {"rate_limit_upper",
             i18n::render("kernel.proportions-two-sample-risk-ratio.derived.rate_limit_upper",
                          "Treatment rate at the upper limit of the margin"),
             *p_c * std::exp(m)});
    }
    // Only the treatment arm goes through whole_count; the control arm's size is added as it
    // stands. Power, by contrast, uses the plain product for the treatment arm.
    if (const auto size = sizes.find("participants_per_arm"); size != sizes.end()) {
        rows.push_back(
            {"total_participants",
             i18n::render("kernel.proportions-two-sample-risk-ratio.derived.total_participants",
                          "Total participants"),
             size->second + arm_counts::whole_count(phi * size->second)});
    }
    return rows;
}

std::vector<Reference> TwoProportionsRiskRatio::references() const {
    return {
        {"pass214",
         "NCSS. PASS Sample Size Software, chapter 214: Equivalence Tests for the Ratio of Two "
         "Proportions. Kaysville, Utah: NCSS, LLC."},
        {"farrington1990",
         "Farrington CP, Manning G. Test statistics and sample size formulae for comparative "
         "binomial trials with null hypothesis of non-zero risk difference or non-unity relative "
         "risk. Statistics in Medicine. 1990;9(12):1447-1454."},
        {"miettinen1985",
         "Miettinen O, Nurminen M. Comparative analysis of two rates. Statistics in Medicine. "
         "1985;4(2):213-226."},
        {"blackwelder1993",
         "Blackwelder WC. Sample size and power for prospective analysis of relative risk. "
         "Statistics in Medicine. 1993;12(7):691-698."},
    };
}

}  // namespace sorvelt::proportions
