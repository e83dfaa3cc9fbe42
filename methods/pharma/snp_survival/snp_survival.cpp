/*
 * Answers a power request by checking the inputs in turn, the first bad one ending the call with
 * its own refusal, and then passing the score's moments to a normal formula. The moments depend on
 * the coding, allele frequency, hazard ratio and event rate but not on the size, so one remembered
 * set per thread serves a whole search over sizes. The warning and the expected event count are
 * worked out from the entered values alone and never touch the moments. The parameter names read
 * here have to match the ids that schema() declares.
 */
#include "methods/pharma/snp_survival/snp_survival.hpp"

#include <cmath>
#include <optional>

#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::pharma {

namespace sn = snp_survival;

namespace {

// The weights are exponents of the hazard ratio: at Δ = 1.5 the hazards for 0, 1 and 2 copies are
// 1, 1.5, 2.25 (additive), 1, 1.5, 1.5 (dominant) or 1, 1, 1.5 (recessive). An unknown name gives
// no coding, which power() turns into a refusal.
std::optional<sn::Coding> coding_of(std::string_view model) {
    if (model == "recessive") return sn::Coding{0, 0, 1};
    if (model == "additive") return sn::Coding{0, 1, 2};
    if (model == "dominant") return sn::Coding{0, 1, 1};
    return std::nullopt;
}

// Both ends are excluded, and NaN fails too because its comparisons are false.
bool strictly_inside_unit(double x) {
    return x > 0 && x < 1;
}

// The moments do not depend on n, and a size search asks for them at one
// set of inputs dozens of times: the last set of each thread is kept, so a
// search computes them once. The result is the same as recomputing them.
sn::ScoreMoments cached_moments(const sn::Coding& x, double q, double delta, double rho) {
    struct Last {
        std::array<double, 6> key;
        sn::ScoreMoments moments;
    };
    // One entry per thread needs no lock, and a call with different inputs overwrites it.
    thread_local std::optional<Last> last;
    // The key must hold whatever the moments depend on; an input added to the moments but left out
    // here would return stale results. The variance option is absent because both variances are
    // stored in one result.
    const std::array<double, 6> key{x[0], x[1], x[2], q, delta, rho};
    if (last && last->key == key) return last->moments;
    last = Last{key, sn::moments(x, q, delta, rho)};
    return last->moments;
}

}  // namespace

std::string_view SnpSurvival::id() const {
    return "pharma-snp-survival";
}

MethodMeta SnpSurvival::metadata() const {
    return MethodMeta{
        "pharma-snp-survival",
        "M18",
        "SNP association with a censored time-to-event outcome (Cox score test)",
        "Sizes a study of whether a single-nucleotide polymorphism is associated with survival, "
        "progression or time to toxicity — the Cox score test under an additive, dominant or "
        "recessive genetic risk model — by Owzar, Li, Cox and Vare's power, which takes the "
        "score's mean and variance under the alternative itself rather than under the "
        "contiguous approximation, with exponential event times and uniform censoring at the "
        "event rate entered.",
        {"SNP survival", "SNP association", "time-to-event GWAS", "GWAS", "pharmacogenomics",
         "pharmacogenetics", "genotype hazard ratio", "Cox score test", "survSNP",
         "genetic association"},
        {"pharma", "genetic", "survival"},
        Maturity::experimental,
    };
}

// Has to agree with the targets in schema(), where assurance is declined on the ground that its
// modifier is not admitted.
std::span<const std::string_view> SnpSurvival::admitted_modifiers() const {
    return admitted::level_and_dropout;
}

std::string_view SnpSurvival::effect_param() const {
    return "genotype_hazard_ratio";
}

std::optional<EffectNull> SnpSurvival::effect_null() const {
    // At a ratio of 1 the three genotype hazards are equal, so the score's mean is zero, its three
    // variances coincide and the power falls to alpha.
    return EffectNull{1.0};
}

std::expected<double, ComputeError> SnpSurvival::power(const PowerContext& ctx) const {
    // This fallback, like the "exact" one for the variance below, repeats the default in schema();
    // change them together.
    const std::string_view model = ctx.choice("genetic_model", "additive");
    const auto q = inputs::required(ctx.nums, "risk_allele_frequency");
    if (!q) return std::unexpected(q.error());
    if (!strictly_inside_unit(*q)) {
        return std::unexpected(inputs::refused(
            "risk_allele_frequency",
            i18n::render("kernel.pharma-snp-survival.refusal.risk_allele_frequency",
                         "the risk allele's frequency must lie strictly between 0 and 1")));
    }
    const auto delta = inputs::required(ctx.nums, "genotype_hazard_ratio");
    if (!delta) return std::unexpected(delta.error());
    // Written as a negated condition so that NaN is refused along with zero, negative and infinite
    // ratios; the logarithm taken later needs a positive value. Ratios below 1 are accepted.
    if (!(*delta > 0 && std::isfinite(*delta))) {
        return std::unexpected(
            inputs::refused("genotype_hazard_ratio",
                            i18n::render("kernel.pharma-snp-survival.refusal.genotype_hazard_ratio",
                                         "a hazard ratio must be positive and finite")));
    }
    const auto rho = inputs::required(ctx.nums, "event_rate");
    if (!rho) return std::unexpected(rho.error());
    if (!strictly_inside_unit(*rho)) {
        return std::unexpected(inputs::refused(
            "event_rate", i18n::render("kernel.pharma-snp-survival.refusal.event_rate",
                                       "the proportion of participants whose event is observed "
                                       "must lie strictly between 0 and 1")));
    }
    const auto coding = coding_of(model);
    if (!coding) {
        return std::unexpected(inputs::refused(
            "genetic_model", i18n::render("kernel.pharma-snp-survival.refusal.genetic_model",
                                          "`{other}` is not one of the genetic risk models",
                                          {{"other", i18n::Arg::from(model)}})));
    }
    const std::string_view variance_choice = ctx.choice("score_variance", "exact");
    if (variance_choice != "approximate" && variance_choice != "exact") {
        return std::unexpected(inputs::refused(
            "score_variance", i18n::render("kernel.pharma-snp-survival.refusal.score_variance",
                                           "`{other}` is not one of the variance options",
                                           {{"other", i18n::Arg::from(variance_choice)}})));
    }
    const auto variance =
        variance_choice == "approximate" ? sn::Variance::approximate : sn::Variance::exact;
    const auto n = inputs::required(ctx.sizes, sn::size_axis);
    if (!n) return std::unexpected(n.error());
    // The negation also refuses NaN. The size is not rounded here, so a fractional n gives a power
    // of its own.
    if (!(*n >= 2)) {
        return std::unexpected(inputs::refused(
            sn::size_axis, i18n::render("kernel.pharma-snp-survival.refusal.participants",
                                        "at least two participants are needed")));
    }
    // Two copies under the additive model carry Δ², which overflows above
    // about 1.34e154: there is no grid to integrate on.
    if (!std::isfinite(std::exp((*coding)[2] * std::log(*delta)))) {
        return std::unexpected(inputs::refused(
            "genotype_hazard_ratio",
            i18n::render("kernel.pharma-snp-survival.refusal.hazard_overflow",
                         "the hazard of two copies under the additive model, Δ², exceeds the "
                         "largest number the computation can hold; a genotype hazard ratio must "
                         "stay below 1.3e154 under this model")));
    }
    // Must stay after the overflow check: the integration grid's first step is 0.25 divided by the
    // largest hazard, so an infinite hazard would make the step zero and the grid loop would never
    // advance.
    const sn::ScoreMoments m = cached_moments(*coding, *q, *delta, *rho);
    // The horizon comes from a bisection confined to 1e-12 to 1e12, which returns a value even
    // when no horizon in that range gives the event rate. Putting it back into the closed-form
    // share shows whether the rate was met. For example, with the recessive coding, q = 0.3 and Δ
    // = 1e-20, the 9% with two copies have almost no events, so the share stops near 0.91 and a
    // rate of 0.95 is refused.
    const double reached = sn::event_share(*coding, *q, *delta, m.horizon);
    if (!(std::abs(reached - *rho) <= 1e-9)) {
        return std::unexpected(inputs::refused(
            "event_rate",
            i18n::render("kernel.pharma-snp-survival.refusal.event_rate_out_of_reach",
                         "no follow-up gives an event rate of {rho} at these genotype hazards: "
                         "the longest follow-up the model allows observes {reached} of the "
                         "participants' events",
                         {{"rho", i18n::Arg::num(*rho)}, {"reached", i18n::Arg::num(reached)}})));
    }
    const double chosen =
        variance == sn::Variance::approximate ? m.martingale_variance : m.variance;
    // The formula takes the square root of both variances and divides by the chosen one's root, so
    // each must be positive; the negated tests catch NaN as well. A mean of zero is allowed, being
    // the case of no association.
    if (!(chosen > 0) || !(m.null_variance > 0) || !std::isfinite(m.mean)) {
        return std::unexpected(ComputeError::no_solution(
            "power", i18n::render("kernel.pharma-snp-survival.refusal.moments",
                                  "the score's variance cannot be computed as a positive number at "
                                  "these values (an allele frequency or a hazard ratio too "
                                  "extreme for the asymptotics)")));
    }
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // The qualifier selects the free function that works on moments; a plain call to power would
    // find this member instead.
    return sn::power(m, variance, *one_sided, *n, ctx.analysis.alpha);
}

std::vector<Warning> SnpSurvival::warnings(const PowerContext& ctx) const {
    const auto q = ctx.nums.find("risk_allele_frequency");
    // The limits themselves give no warning, and neither does a missing frequency. The warning
    // does not stop the computation: at q = 0.05 power() still returns a value.
    if (q == ctx.nums.end() || (q->second >= 0.1 && q->second <= 0.9)) return {};
    return {Warning::about(
        "snp_rare_allele_asymptotics", "risk_allele_frequency",
        i18n::render("kernel.pharma-snp-survival.warning.snp_rare_allele_asymptotics",
                     "At a risk allele frequency of {q}, outside 0.1 to 0.9, Owzar and colleagues "
                     "found the score test's type I error not controlled by its normal "
                     "approximation, worse at low event rates; they advise checking it by "
                     "simulation, or a permutation test, before relying on this size.",
                     {{"q", i18n::Arg::num(q->second)}}))};
}

std::vector<DerivedExtra> SnpSurvival::derived_extras(const Values& values,
                                                      const IdMap<double>& sizes) const {
    const auto n = sizes.find(sn::size_axis);
    const auto rho = values.num("event_rate");
    if (n == sizes.end() || !rho) return {};
    // The size is rounded up to whole participants first, and the 1e-9 keeps rounding noise from
    // adding one: 200.0000000001 counts as 200, giving 150 events at a rate of 0.75. The product
    // itself is not rounded, so 133.2 becomes 134 and gives 100.5.
    return {{"expected_events",
             i18n::render("kernel.pharma-snp-survival.derived.expected_events",
                          "Expected number of events (participants × event rate)"),
             *rho * std::ceil(n->second - 1e-9)}};
}

std::vector<Reference> SnpSurvival::references() const {
    return {{"owzar2012",
             "Owzar K, Li Z, Cox N, Vare SH. Power and sample size calculations for SNP "
             "association studies with censored time-to-event outcomes. Genetic Epidemiology. "
             "2012;36(6):538-548."}};
}

std::vector<Fixture> SnpSurvival::fixtures() const {
    return {};
}

}  // namespace sorvelt::pharma
