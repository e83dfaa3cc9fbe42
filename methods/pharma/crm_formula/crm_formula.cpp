/*
 * Computes the accuracy of a continual reassessment design in closed form, without simulating. Raw
 * inputs first pass through configuration() and patients(), which refuse bad values or return
 * rounded ones; the arithmetic relies on those checks and repeats none of them. From the target
 * and the odds ratio come the toxicities of the doses on either side of the MTD, from these a
 * benchmark accuracy, and from that, through a fitted logistic equation, the accuracy reported as
 * power. The ceiling, the warnings and the derived rows start from the same configuration and stay
 * silent when it is refused, leaving the error to power(). Nothing is kept between calls.
 */
#include "methods/pharma/crm_formula/crm_formula.hpp"

#include <algorithm>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/pharma/dose_finding_scenario.hpp"
#include "methods/shared/admitted_modifiers.hpp"

namespace sorvelt::pharma {

namespace crm_formula {

using i18n::Arg;

namespace {

// The benchmark's accuracy and its complement at n patients; the complement
// from the two upper tails, which keeps it exact where B is close to 1.
struct Benchmark {
    // Not clamped: with many doses and few patients the correction can turn z_above negative and
    // take this slightly below 0.
    double b;
    double complement;
};

// Combines the chances of preferring the MTD to each neighbour. For target 0.25, odds ratio 2,
// five doses and 20 patients with the correction, the neighbours are 0.143 and 0.4, z is 0.816 and
// 0.655, and b is (0.793 + 0.744 - 1) * 0.8 + 0.2 = 0.629.
Benchmark benchmark_of(const Configuration& c, double n) {
    const double t = c.target;
    const double below = c.toxicity_below();
    const double above = c.toxicity_above();
    // 0.025 at 20 patients. It is added on the lower side and subtracted on the upper one, so it
    // favours the MTD over the dose below and counts against it over the dose above.
    const double cc = c.corrected ? 1 / (2 * n) : 0;
    const double root = std::sqrt(n);
    // The MTD is nearer the target than the dose below when their two observed rates sum to less
    // than twice the target, so the variance is that of a sum. Both rates come from the same
    // patients, which gives a covariance of below * (1 - t) and the plus sign before the last
    // term.
    const double z_below = root * (t - below + cc) /
                           std::sqrt(t * (1 - t) + below * (1 - below) + 2 * below * (1 - t));
    const double z_above = root * (above - t - cc) /
                           std::sqrt(t * (1 - t) + above * (1 - above) + 2 * t * (1 - above));
    const double k = c.doses;
    // The 1/k term is the chance of picking the right dose blindly: if the two probabilities sum
    // to 1, b is exactly 1/k.
    const double b = (dist::norm_cdf(z_below) + dist::norm_cdf(z_above) - 1) * (k - 1) / k + 1 / k;
    // Algebraically 1 - b, but that subtraction would lose its digits, and finally reach 0, as b
    // nears 1.
    const double complement = (dist::norm_cdf(-z_below) + dist::norm_cdf(-z_above)) * (k - 1) / k;
    return {b, complement};
}

}  // namespace

// Divides the target's odds by the ratio and turns them back into a probability: 0.25 has odds
// 1/3, halved to 1/6, which is 1/7 or 0.143.
double Configuration::toxicity_below() const {
    return target / (target + odds_ratio - target * odds_ratio);
}

// The same step upwards: odds 1/3 doubled to 2/3 give 0.4.
double Configuration::toxicity_above() const {
    return target * odds_ratio / (1 - target + target * odds_ratio);
}

// For display as a probability, hence the clamp; accuracy() works from the raw pair instead.
double Configuration::benchmark(double n) const {
    return std::clamp(benchmark_of(*this, n).b, 0.0, 1.0);
}

double Configuration::accuracy(double n) const {
    const auto [b, complement] = benchmark_of(*this, n);
    // These two exits keep the logarithm finite: it needs a positive b and a complement that has
    // not underflowed to 0. Written as negations, they would also catch a NaN.
    if (!(b > 0)) return 0;
    if (!(complement > 0)) return 1;
    // Continuing the example, b / complement is 1.698 with logarithm 0.529, so eta = 2.26 + 0.452
    // - 0.059 - 1.4 - 0.952 = 0.302 and the accuracy returned is 0.575.
    const double eta = 2.26 + 0.854 * std::log(b / complement) - 0.00235 * doses * doses -
                       0.7 * odds_ratio - 1.903 / odds_ratio;
    return 1 / (1 + std::exp(-eta));
}

// Checks in a fixed order, target, doses, odds ratio, and returns the first refusal, so a caller
// sees one error at a time.
std::expected<Configuration, ComputeError> configuration(const IdMap<double>& nums,
                                                         const IdMap<std::string>& choices) {
    const auto t = dose_finding::need(nums, "target_toxicity");
    if (!t) return std::unexpected(t.error());
    // Stated as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(*t > 0 && *t < 1)) {
        return std::unexpected(dose_finding::invalid(
            "target_toxicity",
            i18n::render("kernel.pharma-dose-escalation-crm-formula.refusal.target_toxicity",
                         "the target DLT probability must lie strictly between 0 and 1; got {t}",
                         {{"t", Arg::real(*t)}})));
    }
    const auto k = dose_finding::need(nums, "doses");
    if (!k) return std::unexpected(k.error());
    // Tested before rounding: 1.6 is refused although it would round to 2, and 2.4 is accepted and
    // becomes 2.
    if (!(*k >= 2 && std::isfinite(*k))) {
        return std::unexpected(dose_finding::invalid(
            "doses", i18n::render("kernel.pharma-dose-escalation-crm-formula.refusal.doses",
                                  "at least two doses are needed to select among")));
    }
    const auto ratio = dose_finding::need(nums, "odds_ratio");
    if (!ratio) return std::unexpected(ratio.error());
    // At a ratio of 1 both neighbours would have the target's own toxicity and no dose could be
    // told from the next.
    if (!(*ratio > 1 && std::isfinite(*ratio))) {
        return std::unexpected(dose_finding::invalid(
            "odds_ratio",
            i18n::render("kernel.pharma-dose-escalation-crm-formula.refusal.odds_ratio",
                         "the odds ratio of toxicity between adjacent doses must exceed 1 — the "
                         "doses must differ — and be finite; got {r}",
                         {{"r", Arg::real(*ratio)}})));
    }
    // The correction is on unless the choice says "without"; an absent choice leaves it on.
    const auto correction = choices.find("continuity_correction");
    const bool corrected = correction == choices.end() || correction->second != "without";
    return Configuration{*t, std::round(*k), *ratio, corrected};
}

std::expected<double, ComputeError> patients(const IdMap<double>& sizes) {
    const auto n = dose_finding::need(sizes, "participants");
    if (!n) return std::unexpected(n.error());
    // The bounds apply to the size as entered, so 0.6 is refused and not rounded up to 1. NaN
    // fails both comparisons and falls through to the refusal.
    if (*n >= 1 && *n <= max_patients) return std::round(*n);
    return std::unexpected(dose_finding::invalid(
        "participants",
        i18n::render(
            "kernel.pharma-dose-escalation-crm-formula.refusal.participants",
            "the formula is evaluated up to {cap} patient{cap||s}, far beyond the 9 to 60 at "
            "which its author validated it; a target accuracy it does not reach by then "
            "is out of its reach (asked at {n})",
            {{"cap", Arg::num(max_patients)}, {"n", Arg::real(*n)}})));
}

}  // namespace crm_formula

std::string_view CrmFormula::id() const {
    // The same id opens the metadata and prefixes the translation keys throughout, so they have to
    // change together.
    return "pharma-dose-escalation-crm-formula";
}

MethodMeta CrmFormula::metadata() const {
    return MethodMeta{
        "pharma-dose-escalation-crm-formula",
        "M18",
        "Dose escalation by the CRM: Cheung's accuracy formula",
        "Sizes a phase I trial run by a calibrated Bayesian continual reassessment method from "
        "Cheung's (2013) closed-form approximation of its accuracy — the probability of "
        "selecting the maximum tolerated dose — given the target toxicity, the number of doses "
        "and the odds ratio of toxicity between adjacent doses, as PASS computes it.",
        {"CRM", "continual reassessment method", "Cheung 2013", "accuracy", "dose finding",
         "dose escalation", "phase I", "maximum tolerated dose"},
        {"phase I", "dose finding", "closed form", "pharma"},
        Maturity::beta,
    };
}

std::span<const std::string_view> CrmFormula::admitted_modifiers() const {
    return admitted::dropout_only;
}

SizeSearch CrmFormula::size_search(const IdMap<std::string>&) const {
    return SizeSearch::exhaustive;
}

std::string_view CrmFormula::effect_param() const {
    return "odds_ratio";
}

std::expected<double, ComputeError> CrmFormula::power(const PowerContext& ctx) const {
    // The design is checked before the size, so with both at fault the design's error is the one
    // returned.
    const auto c = crm_formula::configuration(ctx.nums, ctx.choices);
    if (!c) return std::unexpected(c.error());
    const auto n = crm_formula::patients(ctx.sizes);
    if (!n) return std::unexpected(n.error());
    return c->accuracy(*n);
}

std::optional<SizeNote> CrmFormula::power_ceiling(const PowerContext& ctx,
                                                  std::string_view axis) const {
    if (axis != "participants") return std::nullopt;
    const auto c = crm_formula::configuration(ctx.nums, ctx.choices);
    if (!c) return std::nullopt;
    double highest = 0;
    // Takes the maximum over every whole size and not just the value at the cap, so nothing here
    // assumes that accuracy rises with each patient.
    for (double n = 1; n <= crm_formula::max_patients; ++n)
        highest = std::max(highest, c->accuracy(n));
    // Once some size reaches 1 there is no ceiling to report.
    if (!(highest < 1)) return std::nullopt;
    return SizeNote{
        i18n::render("kernel.pharma-dose-escalation-crm-formula.ceiling.participants",
                     "the formula is evaluated up to {cap} patient{cap||s}, far beyond the 9 to "
                     "60 at which its author validated it",
                     {{"cap", i18n::Arg::num(crm_formula::max_patients)}}),
        highest};
}

namespace {

std::optional<Warning> outside(std::string_view id, double value, double lo, double hi) {
    // Both ends are inside the range, and the slack absorbs rounding: 0.1 + 0.2 is stored a little
    // above 0.3 and must not raise a warning.
    if (value >= lo - 1e-12 && value <= hi + 1e-12) return std::nullopt;
    return Warning::about(
        "outside_calibration", id,
        i18n::render("kernel.pharma-dose-escalation-crm-formula.warning.outside_calibration",
                     "{value} is outside the range {lo} to {hi} over which Cheung fitted the "
                     "formula to simulated trials; the accuracy there is an extrapolation — "
                     "simulate the design (the simulated CRM method) before relying on it",
                     {{"value", i18n::Arg::num(value)},
                      {"lo", i18n::Arg::num(lo)},
                      {"hi", i18n::Arg::num(hi)}}));
}

}  // namespace

std::vector<Warning> CrmFormula::warnings(const PowerContext& ctx) const {
    const auto c = crm_formula::configuration(ctx.nums, ctx.choices);
    if (!c) return {};
    std::vector<Warning> out;
    // Moves the warning out of its optional when there is one and otherwise adds nothing.
    const auto add = [&](std::optional<Warning> w) {
        if (w) out.push_back(std::move(*w));
    };
    add(outside("target_toxicity", c->target, 0.1, 0.3));
    add(outside("doses", c->doses, 4, 8));
    add(outside("odds_ratio", c->odds_ratio, 1.25, 2.5));
    // A missing or refused size only skips its own warning; the three above are still given.
    if (const auto n = crm_formula::patients(ctx.sizes)) add(outside("participants", *n, 9, 60));
    return out;
}

TargetStatement CrmFormula::target_statement() const {
    return TargetStatement::probability;
}

std::vector<DerivedExtra> CrmFormula::derived_extras(const Values& values,
                                                     const IdMap<double>& sizes) const {
    const auto c = crm_formula::configuration(values.nums, values.selection.choices);
    if (!c) return {};
    // These two depend on the design alone and are given even when no size is known.
    std::vector<DerivedExtra> rows = {
        {"toxicity_below",
         i18n::render("kernel.pharma-dose-escalation-crm-formula.derived.toxicity_below",
                      "DLT probability one dose below the MTD, T/(T + OR − T·OR)"),
         c->toxicity_below()},
        {"toxicity_above",
         i18n::render("kernel.pharma-dose-escalation-crm-formula.derived.toxicity_above",
                      "DLT probability one dose above the MTD, T·OR/(1 − T + T·OR)"),
         c->toxicity_above()},
    };
    // Added only for a size that patients() accepts. This is the benchmark itself, 0.629 in the
    // example above, not the accuracy of 0.575 derived from it.
    if (const auto n = crm_formula::patients(sizes)) {
        rows.push_back(
            {"benchmark_accuracy",
             i18n::render("kernel.pharma-dose-escalation-crm-formula.derived.benchmark_accuracy",
                          "Accuracy of the nonparametric optimal benchmark at this size, B(N, T, "
                          "K, OR)"),
             c->benchmark(*n)});
    }
    return rows;
}

std::vector<Reference> CrmFormula::references() const {
    return {
        {"pass108",
         "PASS Sample Size Software, chapter 108: Dose-Finding using the Bayesian Continual "
         "Reassessment Method (CRM). NCSS."},
        {"cheung2013",
         "Cheung YK. Sample size formulae for the Bayesian continual reassessment method. "
         "Clinical Trials 2013;10:852–861."},
        {"oquigley1990",
         "O'Quigley J, Pepe M, Fisher L. Continual reassessment method: a practical design for "
         "phase 1 clinical trials in cancer. Biometrics 1990;46:33–48."},
    };
}

}  // namespace sorvelt::pharma
