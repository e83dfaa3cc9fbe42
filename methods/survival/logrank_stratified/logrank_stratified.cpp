/*
 * Computes the power of a two-arm survival trial analysed by strata, and converts and reports the
 * quantities around it. For a power request, read checks the inputs and packs them into a Design,
 * whose power method sums information over the strata and hands the standard errors to the shared
 * normal approximation. The derived rows build their own Design from the stored values, but go
 * through the same strata conversion, so both paths weight strata alike. Nothing is kept between
 * calls.
 */
#include "methods/survival/logrank_stratified/logrank_stratified.hpp"

#include <algorithm>
#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/exponential_model.hpp"
#include "methods/survival/hazard_reduction.hpp"
#include "methods/survival/two_arm_size.hpp"

namespace sorvelt::survival {

namespace logrank_stratified {
namespace {

using i18n::Arg;
using inputs::refused;

// The probability that a participant with hazard λ has the event by R + F:
// uniform entry, no losses.
double observed(double lambda, double accrual, std::optional<double> follow_up) {
    // An absent follow-up stands for unlimited observation, where every participant's event is
    // seen; the power ceiling rests on this.
    if (!follow_up) return 1.0;
    // The last argument is the whole study length R + F, not the follow-up alone: accrual 2 and
    // follow-up 3 pass 2 and 5.
    return logrank_exponential::event_probability(lambda, 0, 0, accrual, accrual + *follow_up);
}

}  // namespace

std::expected<Strata, ComputeError> strata(std::span<const double> shares,
                                           std::span<const double> survivals, double tau) {
    // Checked first because the conversion below indexes both lists with one counter. An empty
    // pair is refused too, as its shares would sum to zero and leave nothing to weight.
    if (shares.size() != survivals.size() || shares.empty()) {
        return std::unexpected(refused(
            "stratum_survival_control",
            i18n::render(
                "kernel.survival-logrank-stratified.refusal.stratum_survival_control.length",
                "{shares} share{shares||s} but {survivals} survival probabilities; there must be "
                "one of each per stratum",
                {{"shares", Arg::integer(static_cast<std::int64_t>(shares.size()))},
                 {"survivals", Arg::integer(static_cast<std::int64_t>(survivals.size()))}})));
    }
    for (const double share : shares) {
        // NaN fails the comparison and infinity fails isfinite, so both are refused along with
        // zero and negative shares.
        if (std::isfinite(share) && share > 0) continue;
        return std::unexpected(refused(
            "stratum_share",
            i18n::render("kernel.survival-logrank-stratified.refusal.stratum_share",
                         "every stratum's share must be positive; got {bad}",
                         {{"bad", Arg::real(share)}})));
    }
    for (const double s : survivals) {
        // Stated as the condition to pass, so NaN is refused. The end points would give a hazard
        // of zero (S = 1) or infinity (S = 0).
        if (s > 0 && s < 1) continue;
        return std::unexpected(refused(
            "stratum_survival_control",
            i18n::render("kernel.survival-logrank-stratified.refusal.stratum_survival_control.range",
                         "a proportion event-free must lie strictly between 0 and 1; got {bad}",
                         {{"bad", Arg::real(s)}})));
    }
    if (!(std::isfinite(tau) && tau > 0)) {
        return std::unexpected(
            refused("survival_time",
                    i18n::render("kernel.survival-logrank-stratified.refusal.survival_time",
                                 "the time the survival probabilities are stated at must be "
                                 "positive")));
    }
    double total = 0.0;
    for (const double share : shares)
        total += share;
    Strata out;
    // Shares need not sum to one: 2, 3 and 5 become 0.2, 0.3 and 0.5. Survival 0.5 at τ = 2
    // becomes the hazard 0.6931/2 ≈ 0.347 per unit of time, so accrual and follow-up must be in
    // the same time unit as τ.
    for (std::size_t s = 0; s < shares.size(); ++s) {
        out.weights.push_back(shares[s] / total);
        out.hazards.push_back(-std::log(survivals[s]) / tau);
    }
    return out;
}

// The order of the checks decides which refusal is reported when several inputs are wrong: the
// strata come first, then the effect, the durations, the size, the allocation and the choices.
std::expected<Read, ComputeError> read(const PowerContext& ctx) {
    using inputs::required;
    const auto shares = ctx.vector("stratum_share");
    if (!shares) return std::unexpected(shares.error());
    const auto survivals = ctx.vector("stratum_survival_control");
    if (!survivals) return std::unexpected(survivals.error());
    const auto tau = required(ctx.nums, "survival_time");
    if (!tau) return std::unexpected(tau.error());
    auto by_stratum = strata(*shares, *survivals, *tau);
    if (!by_stratum) return std::unexpected(std::move(by_stratum.error()));
    const auto theta = required(ctx.nums, "log_hazard_reduction");
    if (!theta) return std::unexpected(theta.error());
    // Zero and negative reductions pass: zero is a hazard ratio of 1, and a negative value means a
    // higher hazard on treatment.
    if (!std::isfinite(*theta)) {
        return std::unexpected(
            refused("log_hazard_reduction",
                    i18n::render("kernel.survival-logrank-stratified.refusal.log_hazard_reduction",
                                 "the log hazard reduction must be a finite number")));
    }
    const auto accrual = required(ctx.nums, "accrual_duration");
    if (!accrual) return std::unexpected(accrual.error());
    if (!(std::isfinite(*accrual) && *accrual > 0)) {
        return std::unexpected(
            refused("accrual_duration",
                    i18n::render("kernel.survival-logrank-stratified.refusal.accrual_duration",
                                 "the accrual period must be positive")));
    }
    // Follow-up is looked up among the sizes, not the numeric inputs, because it is one of the
    // quantities the method can solve for.
    const auto follow_up = required(ctx.sizes, "follow_up_duration");
    if (!follow_up) return std::unexpected(follow_up.error());
    // Zero is allowed and means the study ends when accrual does; NaN fails the comparison and is
    // refused.
    if (!(*follow_up >= 0)) {
        return std::unexpected(
            refused("follow_up_duration",
                    i18n::render("kernel.survival-logrank-stratified.refusal.follow_up_duration",
                                 "the follow-up cannot be negative")));
    }
    const auto n =
        two_arm::participants_total_under("kernel.survival-logrank-stratified", ctx.sizes);
    if (!n) return std::unexpected(n.error());
    const auto ratio = ctx.nums.find("allocation_ratio");
    // A missing ratio means equal arms.
    const double r = ratio == ctx.nums.end() ? 1.0 : ratio->second;
    if (!(std::isfinite(r) && r > 0)) {
        return std::unexpected(
            refused("allocation_ratio",
                    i18n::render("kernel.survival-logrank-stratified.refusal.allocation_ratio",
                                 "the allocation ratio must be positive")));
    }
    // An unknown name has to be refused here, because further on only "exponential" is compared
    // and anything else would run as the log-rank test.
    const std::string_view test = ctx.choice("test", "logrank");
    if (test != "logrank" && test != "exponential") {
        return std::unexpected(
            refused("test", i18n::render("kernel.survival-logrank-stratified.refusal.test",
                                         "`{other}` is not one of the test statistics",
                                         {{"other", Arg::from(test)}})));
    }
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // Positional, so the values must follow the order of Design's fields. The ratio r counts
    // treatment participants per control participant: r = 2 puts 2/3 of every stratum on
    // treatment, r = 1 puts 1/2.
    Design d{std::move(by_stratum->weights),
             std::move(by_stratum->hazards),
             *theta,
             r / (r + 1),
             *accrual,
             *one_sided,
             test == "exponential"};
    return Read{std::move(d), *n, *follow_up};
}

// Each test reduces to a standard error of the log hazard ratio under the null and one under the
// alternative. The log-rank test uses one value for both; the exponential test has two, since the
// treatment arm's expected events differ between the hypotheses.
double Design::power(double participants, std::optional<double> follow_up,
                     const Analysis& analysis) const {
    const double hr = std::exp(-theta);
    const double pi = treatment_fraction;
    // A Design can be filled by hand with lists of unequal length; the surplus entries are ignored
    // rather than read out of range.
    const std::size_t k = std::min(weights.size(), hazards.size());
    double se_null = 0.0;
    double se_alt = 0.0;
    if (!is_exponential) {
        double m = 0.0;
        for (std::size_t s = 0; s < k; ++s) {
            // The stratum's event probability averaged over arms by allocation. One stratum with π
            // = 0.5, P_C = 0.6 and P_T = 0.4 gives V = 0.5 and m = 0.25 × 0.5 = 0.125; 200
            // participants then give a standard error of 1/√25 = 0.2.
            const double v = (1 - pi) * observed(hazards[s], accrual, follow_up) +
                             pi * observed(hr * hazards[s], accrual, follow_up);
            m += weights[s] * pi * (1 - pi) * v;
        }
        se_null = se_alt = 1 / std::sqrt(participants * m);
    } else {
        double info_alt = 0.0;
        double info_null = 0.0;
        for (std::size_t s = 0; s < k; ++s) {
            const double n_s = weights[s] * participants;
            const double p_c = observed(hazards[s], accrual, follow_up);
            const double p_t = observed(hr * hazards[s], accrual, follow_up);
            // The variance of an arm's log hazard is taken as one over its expected events. With
            // 200 participants, equal arms, P_C = 0.6 and P_T = 0.4, the arms expect 60 and 40
            // events, so the alternative's information is 1/(1/60 + 1/40) = 24. The null puts 60
            // in both arms and gives 30.
            const double control = 1 / (n_s * (1 - pi) * p_c);
            info_alt += 1 / (control + 1 / (n_s * pi * p_t));
            // Under the null the treatment arm has the control's events.
            info_null += 1 / (control + 1 / (n_s * pi * p_c));
        }
        // Under inverse-variance weighting the strata's information adds, so the root is taken
        // only after the sum. Information of 24 and 30 gives standard errors of about 0.204 and
        // 0.183.
        se_alt = std::sqrt(1 / info_alt);
        se_null = std::sqrt(1 / info_null);
    }
    // The null standard error is passed as a function but ignores its argument, so it is the same
    // constant at every call.
    return z_approx::two_se_frame_power([se_null](double) { return se_null; }, is_one_sided,
                                        analysis, theta, se_alt, 0.0);
}

// Applies the same per-stratum average as the log-rank branch of power, without the π(1 − π)
// factor. With weights that sum to one the result is itself a probability, and multiplying it by
// the participants gives the expected events.
double Design::pooled_event_probability(double follow_up) const {
    const double hr = std::exp(-theta);
    const double pi = treatment_fraction;
    double pooled = 0.0;
    for (std::size_t s = 0; s < std::min(weights.size(), hazards.size()); ++s) {
        pooled += weights[s] * (pi * observed(hr * hazards[s], accrual, follow_up) +
                                (1 - pi) * observed(hazards[s], accrual, follow_up));
    }
    return pooled;
}

}  // namespace logrank_stratified

std::string_view LogrankStratified::id() const {
    return "survival-logrank-stratified";
}

MethodMeta LogrankStratified::metadata() const {
    return MethodMeta{
        "survival-logrank-stratified",
        "M5",
        "Stratified log-rank test",
        "Sizes a two-arm time-to-event trial whose analysis stratifies by centre or risk group, "
        "from each stratum's share of the participants and its control-arm survival, under "
        "exponential survival with uniform accrual and a follow-up period — Schoenfeld's formula "
        "generalised to strata (Palta and Amini), with the stratified exponential test of "
        "Bernstein and Lagakos beside it.",
        {"stratified", "stratified log rank", "multicentre survival", "multicenter survival",
         "risk groups", "centre effect", "Palta", "Bernstein", "Lagakos"},
        {"survival", "time-to-event", "log-rank", "stratified", "parallel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> LogrankStratified::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

// The canonical form of the effect: to_canonical yields it, from_canonical starts from it, and
// read requires it.
std::string_view LogrankStratified::effect_param() const {
    return "log_hazard_reduction";
}

// A refusal from read is passed on unchanged. Alpha and the frame are not part of the Design; they
// travel separately in the context's analysis.
std::expected<double, ComputeError> LogrankStratified::power(const PowerContext& ctx) const {
    const auto read = logrank_stratified::read(ctx);
    if (!read) return std::unexpected(read.error());
    return read->design.power(read->participants, read->follow_up, ctx.analysis);
}

// An unknown group or variant is an error, whereas missing or out-of-range values for the stratum
// 1 variant give an empty result.
std::expected<std::optional<double>, ComputeError> LogrankStratified::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (hazard_reduction::is_plain(variant)) return hazard_reduction::to_canonical(variant, values);
    if (variant == "survival_treatment_stratum_1") {
        const auto s_t = values.num("survival_treatment_stratum_1");
        const auto survivals = values.vector("stratum_survival_control");
        if (!s_t || !survivals || survivals->empty()) return std::nullopt;
        const double s_c = survivals->front();
        // Strictly inside (0, 1) both logarithms are negative, so their ratio is positive and its
        // own logarithm exists.
        if (!(s_c > 0 && s_c < 1) || !(*s_t > 0 && *s_t < 1)) return std::nullopt;
        // Both survivals are stated at the same time, so τ cancels and the hazard ratio is ln S_T
        // / ln S_C. Control 0.5 and treatment 0.7071 give 0.3466/0.6931 = 0.5, hence θ = 0.6931.
        // One stratum is enough to fix θ because the hazard ratio is common to all.
        return -std::log(std::log(*s_t) / std::log(s_c));
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

// Answers empty for an unknown group or a missing effect, where to_canonical would report an
// unknown group as an error.
std::optional<std::vector<IdValue>> LogrankStratified::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto theta = values.num("log_hazard_reduction");
    if (group != "effect" || !theta) return std::nullopt;
    if (variant != "survival_treatment_stratum_1")
        return hazard_reduction::from_canonical(variant, *theta);
    const auto survivals = values.vector("stratum_survival_control");
    if (!survivals || survivals->empty()) return std::nullopt;
    // Undoes the conversion in to_canonical through S_T = S_C^HR: with θ = 0.6931 the ratio is
    // 0.5, and control survival 0.5 gives 0.5^0.5 = 0.7071.
    return std::vector<IdValue>{
        {"survival_treatment_stratum_1", std::pow(survivals->front(), std::exp(-*theta))}};
}

// Rows appear only as far as their inputs allow. Missing values or strata that fail their checks
// give no rows instead of a refusal, the two event rows need a follow-up, and the expected events
// need the participants as well.
std::vector<DerivedExtra> LogrankStratified::derived_extras(const Values& values,
                                                            const IdMap<double>& sizes) const {
    const auto shares = values.vector("stratum_share");
    const auto survivals = values.vector("stratum_survival_control");
    const auto tau = values.num("survival_time");
    const auto theta = values.num("log_hazard_reduction");
    const auto accrual = values.num("accrual_duration");
    if (!shares || !survivals || !tau || !theta || !accrual || !(*accrual > 0)) return {};
    auto by_stratum = logrank_stratified::strata(*shares, *survivals, *tau);
    if (!by_stratum) return {};
    const double r = values.num("allocation_ratio").value_or(1.0);
    const logrank_stratified::Design design{std::move(by_stratum->weights),
                                            std::move(by_stratum->hazards),
                                            *theta,
                                            r / (r + 1),
                                            *accrual,
                                            values.choice("tails", "two_sided") != "two_sided",
                                            values.choice("test", "logrank") == "exponential"};
    std::vector<DerivedExtra> rows;
    const auto follow_up = sizes.find("follow_up_duration");
    const auto n = sizes.find("participants_total");
    if (follow_up != sizes.end() && follow_up->second >= 0) {
        const double pooled = design.pooled_event_probability(follow_up->second);
        rows.push_back(
            {"event_probability_pooled",
             i18n::render("kernel.survival-logrank-stratified.derived.event_probability_pooled",
                          "Probability that a participant's event is observed by the end of the "
                          "study, pooled over strata and arms (Σ g_s V_s)"),
             pooled});
        if (n != sizes.end()) {
            // The total is rounded up to whole participants, with a small allowance for rounding
            // noise from a solved size: 200.0000000001 counts as 200, but 200.2 counts as 201.
            rows.push_back(
                {"expected_events",
                 i18n::render("kernel.survival-logrank-stratified.derived.expected_events",
                              "Events expected at this size, both arms and all strata"),
                 pooled * std::ceil(n->second - 1e-9)});
        }
    }
    // The ceiling depends on the participants alone, so it is reported even when no follow-up is
    // known. It is computed for the plain equality test with no margin, at alpha 0.05 if none is
    // given.
    if (n != sizes.end() && n->second >= 2) {
        const Analysis equality{Frame::equality(), values.num("alpha").value_or(0.05),
                                Direction::higher_better};
        // Passing no follow-up sets every event probability to 1. With 200 participants in equal
        // arms, the log-rank standard error then reaches its floor of 1/√(200 × 0.25) ≈ 0.141, and
        // longer observation cannot lower it; only more participants can.
        rows.push_back({"power_ceiling",
                        i18n::render("kernel.survival-logrank-stratified.derived.power_ceiling",
                                     "Highest power these participants can reach, however long "
                                     "the follow-up"),
                        design.power(n->second, std::nullopt, equality)});
    }
    return rows;
}

std::vector<Reference> LogrankStratified::references() const {
    return {
        {"palta1985",
         "Palta M, Amini SB. Consideration of covariates and stratification in sample size "
         "determination for survival time studies. J Chronic Dis. 1985;38(9):801-809. Equations "
         "1-4, the example on p. 803 and Table 1."},
        {"bernstein1978",
         "Bernstein D, Lagakos SW. Sample size and power determination for stratified clinical "
         "trials. J Stat Comput Simul. 1978;8(1):65-73. Section 2 and the example of Section 3."},
        {"schoenfeld1983",
         "Schoenfeld DA. Sample-size formula for the proportional-hazards regression model. "
         "Biometrics. 1983;39(2):499-503."},
    };
}

}  // namespace sorvelt::survival
