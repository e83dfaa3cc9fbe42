/*
 * Computes the power of a linear trend test across ordered groups and describes the method's
 * parameters, targets, derived figures and references. Entered lists pass through inputs() first,
 * and terms() then reduces them to quantities per participant of group 1. power() divides those
 * variances by the size of group 1 and hands the result to the shared normal-approximation
 * routine. derived_extras() repeats the same checks but drops rows where power() would return a
 * refusal. The string ids for parameters, options and the size axis tie the schema to the code
 * that reads them.
 */
#include "methods/proportions/cochran_armitage/cochran_armitage.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {

namespace cochran_armitage {

using i18n::Arg;

std::expected<Inputs, ComputeError> inputs(std::span<const double> scores,
                                           std::span<const double> rates,
                                           std::span<const double> shares) {
    // Everything downstream indexes on the strength of this test: terms() reads shares[0],
    // scores[0] and scores[1], and derived_extras() takes the front of the group sizes. Both other
    // lists are compared with rates, so a minimum of two rates gives a minimum of two for them as
    // well.
    if (rates.size() < 2 || scores.size() != rates.size() || shares.size() != rates.size()) {
        return std::unexpected(ComputeError::invalid_parameter(
            "response_rate",
            i18n::render("kernel.proportions-cochran-armitage-trend.refusal.response_rate.lengths",
                         "{scores} score{scores||s}, {rates} rate{rates||s} and {shares} relative "
                         "size{shares||s}; there must "
                         "be one of each per group, and at least two groups",
                         {{"scores", Arg::integer(static_cast<std::int64_t>(scores.size()))},
                          {"rates", Arg::integer(static_cast<std::int64_t>(rates.size()))},
                          {"shares", Arg::integer(static_cast<std::int64_t>(shares.size()))}})));
    }
    for (const double p : rates) {
        if (auto checked = z_approx::check_proportion("response_rate", p); !checked)
            return std::unexpected(checked.error());
    }
    for (const double s : shares) {
        // Written as a negated condition so that NaN, which fails s > 0, is refused along with
        // zero, negative and infinite sizes. shares[0] is a divisor later, so a zero there would
        // spoil every weight.
        if (!(s > 0 && std::isfinite(s))) {
            return std::unexpected(ComputeError::invalid_parameter(
                "group_share",
                i18n::render("kernel.proportions-cochran-armitage-trend.refusal.group_share",
                             "every group's relative size must be positive; got {bad}",
                             {{"bad", Arg::real(s)}})));
        }
    }
    // Inputs holds spans, not copies, so the caller's three lists must outlive the value returned
    // here.
    return Inputs{scores, rates, shares};
}

// Works in two passes, because the deviations in the second need the weighted mean score from the
// first. For scores 1, 2, 3, rates 0.05, 0.15, 0.25 and equal shares, the mean score is 2 and the
// mean response 0.15. The trend is then -0.05 + 0 + 0.25 = 0.2, the spread 2, the null variance
// 0.15 * 0.85 * 2 = 0.255 and the alternative variance 0.0475 + 0.1875 = 0.235. Expects lists that
// inputs() has accepted.
std::expected<Terms, ComputeError> terms(const Inputs& in) {
    const std::size_t k = in.rates.size();
    // Dividing by the first share makes group 1 weigh exactly 1, so the sums below are per
    // participant of that group, which is the unit power() multiplies up by n. Shares 2, 1, 1
    // become 1, 0.5, 0.5, and 4, 2, 2 give the same weights.
    const auto weight = [&](std::size_t i) { return in.shares[i] / in.shares[0]; };
    double total = 0, score_sum = 0, rate_sum = 0;
    for (std::size_t i = 0; i < k; ++i) {
        total += weight(i);
        score_sum += weight(i) * in.scores[i];
        rate_sum += weight(i) * in.rates[i];
    }
    const double mean_score = score_sum / total;
    const double mean_response = rate_sum / total;
    double trend = 0, spread = 0, alternative = 0, scale = 0;
    for (std::size_t i = 0; i < k; ++i) {
        const double d = in.scores[i] - mean_score;
        // The mean response need not be subtracted from the rate, because the weighted deviations
        // d sum to zero and a constant would cancel. The sign is kept: rates that fall as the
        // scores rise give a negative trend.
        trend += weight(i) * in.rates[i] * d;
        spread += weight(i) * d * d;
        // Uses each group's own p(1 - p), since the rates differ under the alternative; the null
        // variance instead puts the pooled mean response in place of all of them.
        alternative += weight(i) * in.rates[i] * (1 - in.rates[i]) * d * d;
        // Serves only as the yardstick for the no-trend test below. It grows with the scores
        // exactly as the trend does, so changing the dose unit does not change the verdict.
        scale += weight(i) * std::fabs(d);
    }
    // Must come before the trend test, since equal scores also make the trend zero and would
    // otherwise be blamed on the rates. The negated comparison also refuses a NaN or infinite
    // score, because either one turns spread into NaN.
    if (!(spread > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "dose_score",
            i18n::render("kernel.proportions-cochran-armitage-trend.refusal.dose_score",
                         "every group has the same dose score, so there is no trend to test "
                         "for; the scores must differ")));
    }
    // An exact comparison with zero would let rounding residue through as a tiny trend and lead to
    // an enormous sample size. Rates 0.1, 0.5, 0.1 on scores 1, 2, 3 give -0.1 + 0 + 0.1, so they
    // are refused although the rates differ. The absolute value lets falling trends pass.
    if (std::fabs(trend) <= 1e-12 * scale) {
        return std::unexpected(ComputeError::invalid_parameter(
            "response_rate",
            i18n::render(
                "kernel.proportions-cochran-armitage-trend.refusal.response_rate.no_trend",
                "this response profile has no linear trend over the dose scores (Nam's A is "
                "zero), so no number of participants detects one; a trend test needs rates that "
                "rise or fall with the dose")));
    }
    // The first gap is the reference for the others and keeps its sign, so scores 3, 2, 1 have
    // spacing -1 and still count as equally spaced. Scores 0, 2, 5 have gaps 2 and 3; their
    // difference of 1 is far beyond the tolerance of 2e-9, so they do not. With two groups the
    // loop never runs and the single gap is enough.
    const double spacing = in.scores[1] - in.scores[0];
    bool equal = spacing != 0;
    for (std::size_t i = 1; equal && i + 1 < k; ++i)
        equal = std::fabs((in.scores[i + 1] - in.scores[i]) - spacing) <= std::fabs(spacing) * 1e-9;
    // Filled by position, and five of the six members are doubles, so swapping two of them here or
    // in the struct would still compile and silently mix up the variances.
    return Terms{equal,
                 spacing,
                 trend,
                 mean_response * (1 - mean_response) * spread,
                 alternative,
                 mean_response};
}

std::expected<bool, ComputeError> corrected(std::string_view option) {
    // The match is exact, and these strings must stay the same as the option ids in
    // build_schema().
    if (option == "nam") return true;
    if (option == "none") return false;
    return std::unexpected(ComputeError::invalid_parameter(
        "continuity_correction",
        i18n::render("kernel.proportions-cochran-armitage-trend.refusal.continuity_correction",
                     "`{other}` is not one of the continuity-correction options",
                     {{"other", Arg::from(option)}})));
}

// Rounds for reporting only: power() works with the unrounded weights. Shares 2, 1, 1 with n = 120
// give 120, 60, 60; with n = 85 the two smaller groups come to 42.5 and become 43 each, 171 in
// total. The cast saturates, so a huge product is held at the integer limit instead of
// overflowing.
std::vector<std::int64_t> group_sizes(std::span<const double> shares, double n) {
    const double reference = arm_counts::whole_count(n);
    std::vector<std::int64_t> sizes;
    sizes.reserve(shares.size());
    for (const double s : shares)
        sizes.push_back(saturate_cast<std::int64_t>(std::round(s * reference / shares[0])));
    return sizes;
}

}  // namespace cochran_armitage

namespace {

using i18n::Arg;

// The three vector parameters name "groups" as their length, so changing that count changes how
// many scores, rates and shares are expected. inputs() still checks the lengths itself.
ParameterSchema build_schema() {
    ParameterSchema s;
    s.params.push_back(
        ParamSpec::integer("groups", "Number of dose groups",
                           "How many ordered groups the trial has, counting the control or "
                           "lowest-dose group. Group 1 is the reference: the other groups' sizes "
                           "are stated relative to it.",
                           Dimension::count, Bounds{2.0, 64.0, false, false})
            .with_default(ParamValue::integer(4))
            .with_typical("dose-finding trials usually have three to six groups", 3, 6));
    ParamSpec scores = ParamSpec::vector(
        "dose_score", "Dose score of each group",
        "The score the test assigns each group, in dose order. Only the relative spacing matters "
        "— 1, 2, 3, 4 and 0, 10, 20, 30 give the same answer — so enter the actual doses when "
        "they are unequally spaced. Equally spaced scores are the most powerful choice when the "
        "response is linear in the dose; when it is not, scores that follow the anticipated "
        "shape are.",
        Dimension::dimensionless, Bounds{}, "groups", "Group {i}", std::nullopt);
    // A fill rule stands in for a fixed default list, because the length of the list depends on
    // the number of groups. The rates below do the same, while the shares can use the one value
    // 1.0 for any group.
    scores.param_type.if_vector()->fill = VectorFill::spaced(1, 1);
    s.params.push_back(std::move(scores));
    ParamSpec rates = ParamSpec::vector(
        "response_rate", "Anticipated response rate in each group",
        "The probability of the outcome in each group, in the same order as the scores. The test "
        "is sized on the linear component of this profile over the scores: a profile that rises "
        "and then falls is sized on the net trend, and a flat one has no trend to detect and is "
        "refused.",
        Dimension::probability, probability_params::open_unit, "groups", "Group {i}", std::nullopt);
    rates.param_type.if_vector()->fill = VectorFill::linear(0.1, 0.7);
    s.params.push_back(std::move(rates));
    s.params.push_back(ParamSpec::vector(
        "group_share", "Relative size of each group",
        "How the participants divide between the groups, as relative weights taken against "
        "group 1: 1, 1, 1, 1 is four equal groups and 2, 1, 1, 1 puts twice as many in the "
        "reference group. Doubling every weight changes nothing.",
        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false}, "groups", "Group {i}",
        1.0));
    s.params.push_back(z_approx::tails_spec(
        "Ruda states the one-sided test of a rising trend; his Table 11.11 is one-sided at 0.05. "
        "The two-sided test rejects on a falling trend as well and spends alpha on both sides."));
    // "none" appears as the default here and again as the fallback in power() and justification();
    // the three have to agree, or the sentence could describe a different calculation from the one
    // run.
    s.params.push_back(params::choice(
        "continuity_correction", "Continuity correction",
        "Nam's correction takes half the common score spacing off the observed trend before it "
        "is referred to the critical value, and asks for more participants; it exists only for "
        "equally spaced scores. Ruda's Table 11.11 is computed without it.",
        {ChoiceOption::make("none", "None", "Nam's uncorrected formula."),
         ChoiceOption::make("nam", "Nam's correction (Δ/2)",
                            "Half the score spacing, for equally spaced scores only.")},
        "none"));
    // This axis counts group 1 alone, not the whole trial. power(), derived_extras(),
    // justification() and the fixtures look it up by this id.
    s.size_axes.push_back(SizeAxis::participants(
        "participants_reference",
        "Participants in group 1, the reference (the other groups follow from their relative "
        "sizes; with equal sizes this is the number per group)"));
    // Only sample size and power are admitted. The other targets are listed with false and a
    // reason, so that a user can be told why they do not apply.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         "The effect here is a response rate per group, not one number: a single detectable "
         "value would have to assume the shape of the profile, and that assumption would be the "
         "answer rather than an input. Enter the profile and read the achieved power instead."},
        {InferenceTarget::precision, false,
         "A confidence interval for a trend is an interval for the slope of a logistic "
         "regression on the dose, which is a regression design (module M7) rather than this "
         "test."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: the response is assessed at a fixed follow-up, so "
         "calendar time does not enter the power function."},
    };
    return s;
}

// The three lists read from the canonical values and checked, or nothing.
std::optional<cochran_armitage::Inputs> entered(const Values& values) {
    const auto scores = values.vector("dose_score");
    const auto rates = values.vector("response_rate");
    const auto shares = values.vector("group_share");
    if (!scores || !rates || !shares) return std::nullopt;
    const auto in = cochran_armitage::inputs(*scores, *rates, *shares);
    if (!in) return std::nullopt;
    return *in;
}

}  // namespace

// The same string opens metadata() and is embedded in the message keys of this method, so renaming
// it means changing them together.
std::string_view CochranArmitageTrend::id() const {
    return "proportions-cochran-armitage-trend";
}

MethodMeta CochranArmitageTrend::metadata() const {
    return MethodMeta{
        "proportions-cochran-armitage-trend",
        "M2",
        "Cochran–Armitage test for trend in proportions",
        "Sizes a dose–response trial with a binary outcome for the test that the response rate "
        "rises (or falls) linearly across ordered dose groups, from the anticipated rate in each "
        "group and the dose scores, by Nam's formula. More powerful than the chi-square test of "
        "homogeneity whenever the response is monotone.",
        {"Cochran-Armitage", "trend test", "test for trend", "dose-response", "dose–response",
         "linear trend in proportions", "ordered groups", "Armitage", "Nam"},
        {"proportions", "binary", "dose-response", "trend", "multi-arm"},
        Maturity::validated,
    };
}

ParameterSchema CochranArmitageTrend::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

std::span<const std::string_view> CochranArmitageTrend::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Names a derived quantity, not a schema parameter: it matches the id of the row in which
// derived_extras() reports the signed trend.
std::string_view CochranArmitageTrend::effect_param() const {
    return "trend_a";
}

// Returns the first refusal met, in the order lists, group 1 size, degenerate scores or profile,
// tails, correction. With scores 1, 2, 3, rates 0.05, 0.15, 0.25, equal shares, the correction on
// and n = 85, the null standard error is sqrt(0.255 / 85) = 0.0548 and the alternative one
// sqrt(0.235 / 85) = 0.0526.
std::expected<double, ComputeError> CochranArmitageTrend::power(const PowerContext& ctx) const {
    using inputs::required;
    const auto scores = ctx.vector("dose_score");
    if (!scores) return std::unexpected(scores.error());
    const auto rates = ctx.vector("response_rate");
    if (!rates) return std::unexpected(rates.error());
    const auto shares = ctx.vector("group_share");
    if (!shares) return std::unexpected(shares.error());
    const auto in = cochran_armitage::inputs(*scores, *rates, *shares);
    if (!in) return std::unexpected(in.error());
    const auto n = required(ctx.sizes, "participants_reference");
    if (!n) return std::unexpected(n.error());
    // Written so that a size that is not a number is refused too.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "participants_reference",
            i18n::render(
                "kernel.proportions-cochran-armitage-trend.refusal.participants_reference_group",
                "at least one participant in the reference group is required")));
    }
    const auto t = cochran_armitage::terms(*in);
    if (!t) return std::unexpected(t.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    const auto correct = cochran_armitage::corrected(ctx.choice("continuity_correction", "none"));
    if (!correct) return std::unexpected(correct.error());
    double shift = 0;
    if (*correct) {
        // Checked only when the correction is requested, so unequally spaced doses are still
        // accepted without it.
        if (!t->equally_spaced) {
            return std::unexpected(ComputeError::invalid_parameter(
                "continuity_correction",
                i18n::render("kernel.proportions-cochran-armitage-trend.refusal."
                             "continuity_correction.unequal_spacing",
                             "Nam's continuity correction is defined only for equally spaced "
                             "dose scores, and these are not (Ruda §11.5: there is no constant Δ "
                             "for unequally spaced doses); enter equally spaced scores or leave "
                             "the correction off")));
        }
        // The absolute value matters for scores entered in descending order, whose spacing is
        // negative; the correction is a magnitude.
        shift = std::fabs(t->spacing) / 2;
    }
    // The null variance does not depend on the effect, so the callback below ignores its argument
    // and returns this one value. The shift is divided by n because half the spacing applies to
    // the whole statistic, while the trend is per participant of group 1: spacing 1 at n = 85
    // gives 0.5 / 85 = 0.0059 against a trend of 0.2.
    const double se_null = std::sqrt(t->null_variance / *n);
    return z_approx::two_se_frame_power([se_null](double) { return se_null; }, *one_sided,
                                        ctx.analysis, t->trend,
                                        std::sqrt(t->alternative_variance / *n), shift / *n);
}

// Never reports an error: unusable lists give no rows, and a missing size leaves just the rows
// that do not need one.
std::vector<DerivedExtra> CochranArmitageTrend::derived_extras(const Values& values,
                                                               const IdMap<double>& sizes) const {
    const auto in = entered(values);
    if (!in) return {};
    std::vector<DerivedExtra> rows;
    // When terms() refuses, both rows are left out, but the totals below can still be given
    // because they depend only on the shares and the size.
    if (const auto t = cochran_armitage::terms(*in)) {
        rows.push_back(
            {"mean_response",
             i18n::render("kernel.proportions-cochran-armitage-trend.derived.mean_response",
                          "Average response rate across the groups, weighted by their sizes"),
             t->mean_response});
        rows.push_back(
            {"trend_a",
             i18n::render("kernel.proportions-cochran-armitage-trend.derived.trend_a",
                          "Linear trend of the response over the dose scores, per participant in "
                          "group 1 (Nam's A)"),
             t->trend});
    }
    const auto size = sizes.find("participants_reference");
    if (size == sizes.end()) return rows;
    // The total adds up the rounded group sizes, so it agrees with the groups as they would be
    // recruited rather than with n times the sum of the weights.
    const std::vector<std::int64_t> groups = cochran_armitage::group_sizes(in->shares, size->second);
    std::int64_t total = 0;
    for (const std::int64_t g : groups)
        total = counts::sum(total, g);
    rows.push_back(
        {"participants_total",
         i18n::render("kernel.proportions-cochran-armitage-trend.derived.participants_total",
                      "Participants in total, across all groups"),
         static_cast<double>(total)});
    // Decides whether one number can describe all groups. justification() chooses its wording by
    // whether the participants_per_group row is present, so dropping or renaming that row changes
    // the sentence.
    bool equal = true;
    for (const double s : in->shares)
        equal = equal && std::fabs(s - in->shares[0]) <= 1e-12 * std::fabs(in->shares[0]);
    if (equal) {
        rows.push_back(
            {"participants_per_group",
             i18n::render("kernel.proportions-cochran-armitage-trend.derived.participants_per_group",
                          "Participants in each group"),
             static_cast<double>(groups.front())});
    }
    return rows;
}

std::vector<Reference> CochranArmitageTrend::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §11.5, Equations 11.14-11.15 and Table "
         "11.11."},
        {"pass255",
         "NCSS. PASS 2026 Sample Size Software, chapter 255: Cochran-Armitage Test for Trend in "
         "Proportions. Kaysville, UT: NCSS, LLC. Examples 1-5."},
        {"nam1987",
         "Nam J. A simple approximation for calculating the size of a study for detecting a "
         "linear trend in proportions. Biometrics. 1987;43(3):701-705."},
        {"cochran1954",
         "Cochran WG. Some methods for strengthening the common chi-squared tests. Biometrics. "
         "1954;10(4):417-451. Armitage P. Tests for linear trends in proportions and "
         "frequencies. Biometrics. 1955;11(3):375-386."},
    };
}

}  // namespace sorvelt::proportions
