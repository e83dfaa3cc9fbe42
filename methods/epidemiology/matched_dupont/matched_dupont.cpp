/*
 * Computes the power of a matched case-control study and the extra rows reported beside it. Both
 * paths check the inputs, solve for the cases' exposure by bisection, test that the pair's four
 * cells are possible, and then get the distribution of exposed members in a set. The power goes on
 * to reduce that distribution to two means and two variances for a normal approximation, while the
 * derived rows sum it. Bad input makes the power return a refusal but makes the derived rows come
 * back empty. The steps are pure functions of their arguments, so the checks must come before the
 * formulas that rely on them.
 */
#include "methods/epidemiology/matched_dupont/matched_dupont.hpp"

#include <cmath>
#include <cstdint>

#include "core/base/exact_count.hpp"
#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/binomial.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::epidemiology {
namespace matched_dupont {
namespace {

// A case-control pair of the design: the exposures and their covariance.
struct Pair {
    // The suffix 0 marks the control and 1 the case, and each q is 1 − p. Adding c to the two
    // concordant products and taking it from the two discordant ones gives the joint cells, which
    // still sum to 1.
    double p0, q0, p1, q1, c;
};

// Expects p0, phi and psi already checked. The result may still describe an impossible pair, so
// callers must put it through cells_possible before using it further.
Pair pair_of(double p0, double phi, double psi) {
    const double p1 = case_exposure(p0, phi, psi);
    return {p0, 1 - p0, p1, 1 - p1, phi * std::sqrt(p1 * (1 - p1) * p0 * (1 - p0))};
}

// Every one of the pair's four cells above zero, in the order neither,
// control only, case only, both.
bool cells_possible(const Pair& p) {
    // Valid margins and a valid correlation do not guarantee possible cells. With p₀ = 0.3, ψ = 1
    // and φ = −1, p₁ is also 0.3 and c is −0.21, so the cell for both exposed would be 0.09 − 0.21
    // = −0.12 and the pair is rejected.
    return p.q0 * p.q1 + p.c > 0 && p.q1 * p.p0 > p.c && p.q0 * p.p1 > p.c && p.p0 * p.p1 + p.c > 0;
}

// Both ends are excluded because the marginal odds ratio divides by p₀/q₀, which is zero at 0 and
// has a zero divisor at 1. A value that is not a number fails the comparisons too.
bool exposure_valid(double p0) {
    return p0 > 0 && p0 < 1;
}
// The lower end is admitted here and the upper is not; whether the correlation suits the exposures
// is left to cells_possible.
bool correlation_valid(double phi) {
    return phi >= -1 && phi < 1;
}
bool controls_valid(double m) {
    return m >= 1 && m <= max_controls;
}

// The moments of the exposed cases in one informative set, under the null
// and under the alternative.
struct Moments {
    double e0 = 0, v0 = 0, e1 = 0, v1 = 0;
};

// Takes t₁ … t_M with t_m at index m − 1. Given m exposed members, the case is the exposed one
// with chance m/(M + 1) under the null and mψ/(mψ + M + 1 − m) under the alternative; each
// variance adds the Bernoulli variance of that chance, weighted by t_m. For M = 1, ψ = 2 and t₁ =
// 0.4846, e0 is 0.2423, v0 0.1212, e1 0.3231 and v1 0.1077.
Moments moments(const std::vector<double>& t, double psi) {
    const double size = static_cast<double>(t.size()) + 1;  // M + 1 members
    Moments out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double m = static_cast<double>(i + 1);
        out.e0 += t[i] * m / size;
        out.v0 += t[i] * m * (size - m) / (size * size);
    }
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double m = static_cast<double>(i + 1);
        // The odds ratio weights the m exposed members against the unexposed ones. At ψ = 1 this
        // is the set's size again, and both alternative moments equal the null ones.
        const double share = m * psi + size - m;
        out.e1 += t[i] * m * psi / share;
        out.v1 += t[i] * m * psi * (size - m) / (share * share);
    }
    return out;
}

}  // namespace

// Expects 0 < p0 < 1 and a positive psi. The covariance vanishes at both ends of the interval,
// where ψ·p₀₁ − p₁₀ is ψp₀ > 0 and −q₀ < 0, so the root is bracketed from the start.
double case_exposure(double p0, double phi, double psi) {
    const double q0 = 1 - p0;
    double lo = 0;
    double hi = 1;
    // A fixed number of halvings needs no tolerance and cannot run on. It narrows the bracket to
    // 2⁻⁸⁰.
    for (int i = 0; i < 80; ++i) {
        const double e = (lo + hi) / 2;
        const double c = phi * std::sqrt(e * (1 - e) * p0 * q0);
        const double p10 = q0 * e - c;
        const double p01 = (1 - e) * p0 - c;
        // While ψ·p₀₁ is the larger side, the trial exposure is too small. With p₀ = 0.3, φ = 0
        // and ψ = 2, the first trial 0.5 compares 0.30 with 0.35 and lowers hi; 0.25 then compares
        // 0.45 with 0.175 and raises lo, closing in on 0.4615.
        if (psi * p01 > p10)
            lo = e;
        else
            hi = e;
    }
    return (lo + hi) / 2;
}

std::expected<double, ComputeError> need_size(const IdMap<double>& sizes) {
    const auto n = inputs::required(sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // The size stays fractional, so that 186.41 cases is a usable value; only results below one
    // case are turned away.
    if (*n < 1) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.epi-matched-case-control-dupont.refusal.cases",
                                    "at least one case is needed")));
    }
    return *n;
}

// Needs a pair that has passed cells_possible, which keeps both conditional probabilities strictly
// between 0 and 1 and the two divisors above zero. Sets with no member or every member exposed are
// left out, since exposure cannot tell the case from its controls there, so the result sums to
// less than 1.
std::vector<double> set_exposure_counts(double p0, double p1, double phi, int controls) {
    const double q0 = 1 - p0;
    const double q1 = 1 - p1;
    const double c = phi * std::sqrt(p1 * q1 * p0 * q0);
    // The chance that a control is exposed given an exposed case, and below it given an unexposed
    // one. Without correlation both reduce to p₀. The controls are then treated as independent of
    // each other once the case's exposure is known.
    const double p_plus = (p1 * p0 + c) / p1;
    const double p_minus = (p0 * q1 - c) / q1;
    const double q_plus = 1 - p_plus;
    const double q_minus = 1 - p_minus;
    const auto m_total = static_cast<std::uint64_t>(controls);
    std::vector<double> t;
    t.reserve(m_total);
    for (std::uint64_t m = 1; m <= m_total; ++m) {
        const double md = static_cast<double>(m);
        const double rest = static_cast<double>(m_total - m);
        // There are two ways to reach m exposed members: an unexposed case with m exposed
        // controls, or an exposed case with m − 1, which leaves rest + 1 controls unexposed. For
        // one control, p₀ = 0.3 and p₁ = 0.4615 without correlation, t₁ is 0.1615 + 0.3231 =
        // 0.4846.
        const double unexposed_case = q1 * std::exp(dist::ln_binom_coeff(m_total, m)) *
                                      std::pow(p_minus, md) * std::pow(q_minus, rest);
        const double exposed_case = p1 * std::exp(dist::ln_binom_coeff(m_total, m - 1)) *
                                    std::pow(p_plus, md - 1) * std::pow(q_plus, rest + 1);
        t.push_back(unexposed_case + exposed_case);
    }
    return t;
}

}  // namespace matched_dupont

using namespace matched_dupont;

// The same text is repeated as the first entry of the metadata and inside the message keys, so a
// change here has to be carried through to those.
std::string_view MatchedCaseControlDupont::id() const {
    return "epi-matched-case-control-dupont";
}

MethodMeta MatchedCaseControlDupont::metadata() const {
    return MethodMeta{
        "epi-matched-case-control-dupont",
        "M11",
        "Matched case-control study with M controls a case (Dupont's method)",
        "Sizes a matched case-control study — each case with M matched controls — to detect the "
        "odds ratio of a binary exposure by the conditional test of two correlated proportions "
        "(McNemar's test generalised to M controls), from the exposure probability among sampled "
        "controls and the within-set correlation of exposure (Dupont 1988).",
        {"matched case-control", "case-control", "Dupont", "correlated proportions", "McNemar",
         "M:1 matching", "controls per case", "Breslow-Day conditional test", "retrospective study",
         "epidemiology", "odds ratio"},
        {"epidemiology", "case-control", "matched", "binary"},
        Maturity::validated,
    };
}

std::span<const std::string_view> MatchedCaseControlDupont::admitted_modifiers() const {
    return admitted::level_and_dropout;
}

std::string_view MatchedCaseControlDupont::effect_param() const {
    return "odds_ratio";
}

// At an odds ratio of 1 the two sets of moments coincide, and both the two-sided and the one-sided
// power come down to alpha.
std::optional<EffectNull> MatchedCaseControlDupont::effect_null() const {
    return EffectNull(1.0);
}

// Refusals come in a fixed order, so with several bad inputs only the first is reported. The check
// on the cells comes after the single inputs because it needs all of p₀, φ and ψ to be valid.
std::expected<double, ComputeError> MatchedCaseControlDupont::power(const PowerContext& ctx) const {
    const auto psi = inputs::required(ctx.nums, "odds_ratio");
    if (!psi) return std::unexpected(psi.error());
    if (!(std::isfinite(*psi) && *psi > 0)) {
        return std::unexpected(inputs::refused(
            "odds_ratio", i18n::render("kernel.epi-matched-case-control-dupont.refusal.odds_ratio",
                                       "an odds ratio must be positive")));
    }
    const auto p0 = inputs::required(ctx.nums, "exposure_control");
    if (!p0) return std::unexpected(p0.error());
    if (!exposure_valid(*p0)) {
        return std::unexpected(inputs::refused(
            "exposure_control",
            i18n::render("kernel.epi-matched-case-control-dupont.refusal.exposure_control",
                         "the controls' exposure probability must lie strictly between 0 and 1")));
    }
    const auto phi = inputs::required(ctx.nums, "correlation");
    if (!phi) return std::unexpected(phi.error());
    if (!correlation_valid(*phi)) {
        return std::unexpected(inputs::refused(
            "correlation",
            i18n::render("kernel.epi-matched-case-control-dupont.refusal.correlation",
                         "the within-set correlation of exposure must lie in [−1, 1)")));
    }
    const auto controls = inputs::required(ctx.nums, "controls_per_case");
    if (!controls) return std::unexpected(controls.error());
    if (!controls_valid(*controls)) {
        return std::unexpected(inputs::refused(
            "controls_per_case",
            i18n::render("kernel.epi-matched-case-control-dupont.refusal.controls_per_case",
                         "between one and {max} control{max||s} a case",
                         {{"max", i18n::Arg::real(max_controls)}})));
    }
    const auto n = need_size(ctx.sizes);
    if (!n) return std::unexpected(n.error());
    const Pair pair = pair_of(*p0, *phi, *psi);
    if (!cells_possible(pair)) {
        return std::unexpected(inputs::refused(
            "correlation",
            i18n::render("kernel.epi-matched-case-control-dupont.refusal.correlation.cells",
                         "at a control exposure of {exposure} and an odds ratio of {odds_ratio}, "
                         "a correlation of {correlation} leaves a pair's cell probabilities at or "
                         "below zero; the correlation must be small enough for every combination "
                         "of exposures to be possible",
                         {{"exposure", i18n::Arg::num(*p0)},
                          {"odds_ratio", i18n::Arg::num(*psi)},
                          {"correlation", i18n::Arg::num(*phi)}})));
    }
    // The range was checked on the number as entered; the formula needs a whole number of
    // controls, so 2.5 is computed as 3.
    const int m = saturate_cast<int>(std::round(*controls));
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    const Moments mo = moments(set_exposure_counts(*p0, pair.p1, *phi, m), *psi);
    // The shift is null less alternative, so it is negative for an odds ratio above 1. The tail
    // choices below depend on this sign.
    const double k = std::sqrt(*n) * (mo.e0 - mo.e1);
    const double s1 = std::sqrt(mo.v1);
    const double alpha = ctx.analysis.alpha;
    if (!*one_sided) {
        // The critical distance uses the null variance, while the spread s1 comes from the
        // alternative. With ψ = 2, p₀ = 0.3, φ = 0, one control and N = 186.41, k is −1.103, z
        // 0.682 and s1 0.328, so the last term gives 0.90 and the opposite tail adds next to
        // nothing.
        const double z = dist::norm_upper_quantile(alpha / 2) * std::sqrt(mo.v0);
        return dist::norm_cdf((k - z) / s1) + 1 - dist::norm_cdf((k + z) / s1);
    }
    const double z = dist::norm_upper_quantile(alpha) * std::sqrt(mo.v0);
    // A one-sided test looks only towards the entered odds ratio, and so needs the single tail on
    // that side.
    if (*psi >= 1) return 1 - dist::norm_cdf((k + z) / s1);
    return dist::norm_cdf((k - z) / s1);
}

std::vector<DerivedExtra> MatchedCaseControlDupont::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const auto p0 = values.num("exposure_control");
    const auto phi = values.num("correlation");
    const auto psi = values.num("odds_ratio");
    const auto controls = values.num("controls_per_case");
    // Rows are simply left out when an input is missing or out of range; the power is where the
    // reason is given.
    if (!p0 || !exposure_valid(*p0) || !phi || !correlation_valid(*phi) || !psi || !(*psi > 0) ||
        !controls || !controls_valid(*controls))
        return {};
    const Pair pair = pair_of(*p0, *phi, *psi);
    if (!cells_possible(pair)) return {};
    double informative = 0;
    for (const double t :
         set_exposure_counts(*p0, pair.p1, *phi, saturate_cast<int>(std::round(*controls))))
        informative += t;
    // With no correlation the marginal odds ratio equals ψ. A positive covariance pulls it towards
    // 1, because it becomes (p₁₀ + c)/(p₀₁ + c).
    std::vector<DerivedExtra> rows = {
        {"exposure_case",
         i18n::render("kernel.epi-matched-case-control-dupont.derived.exposure_case",
                      "Probability that a case was exposed (p₁), implied by the odds ratio"),
         pair.p1},
        {"marginal_odds_ratio",
         i18n::render("kernel.epi-matched-case-control-dupont.derived.marginal_odds_ratio",
                      "Marginal odds ratio of exposure, (p₁/q₁)/(p₀/q₀)"),
         (pair.p1 / pair.q1) / (pair.p0 / pair.q0)},
        {"informative_sets",
         i18n::render("kernel.epi-matched-case-control-dupont.derived.informative_sets",
                      "Probability that a set is informative — neither none nor all of its "
                      "members exposed"),
         informative},
    };
    // The total needs a number of cases, so it is added only when the sizes hold one. Cases are
    // rounded up before multiplying, giving 187 × 2 = 374 for 186.41 cases with one control; the
    // small subtraction keeps 187.0000000001 from becoming 188.
    if (const auto n = sizes.find(size_axis); n != sizes.end()) {
        rows.push_back(
            {"total_subjects",
             i18n::render("kernel.epi-matched-case-control-dupont.derived.total_subjects",
                          "Subjects in all, N (1 + M)"),
             counts::total((1 + *controls) * std::ceil(n->second - 1e-9))});
    }
    return rows;
}

std::vector<Reference> MatchedCaseControlDupont::references() const {
    return {
        {"dupont1988",
         "Dupont WD. Power calculations for matched case-control studies. Biometrics. "
         "1988;44(4):1157-1168."},
        {"breslow-day1980",
         "Breslow NE, Day NE. Statistical Methods in Cancer Research, Volume I: The Analysis of "
         "Case-Control Studies. IARC; 1980."},
        {"pass155",
         "NCSS PASS 2026, chapter 155, Tests for Two Correlated Proportions in a Matched "
         "Case-Control Design."},
    };
}

}  // namespace sorvelt::epidemiology
