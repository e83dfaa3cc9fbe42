/*
 * Connects the formulas of Design to the engine's method interface. Raw inputs are checked and
 * turned into a Design, which then computes either the probability that the achieved coverage
 * stays at or below P + δ or the rows reported beside a result. power() answers bad input with a
 * refusal, in a fixed order, while derived_extras() has no error to return and leaves rows out
 * instead. The two take α from different places, the analysis and the values, and have to keep the
 * same defaults for the choices so that they describe the same design.
 */
#include "methods/variances/tolerance_interval_normal/tolerance_interval_normal.hpp"

#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/variances/tolerance_criterion.hpp"
#include "methods/variances/tolerance_interval_normal/tolerance_factors.hpp"

namespace sorvelt::variances {
namespace {

using tolerance_interval_normal::size_axis;
using tolerance_normal::Design;

// P, δ and α checked in that order, the interval's side, the two-sided
// computation (read for a one-sided limit too).
std::expected<Design, ComputeError> design_of(const IdMap<double>& nums, std::string_view interval,
                                              std::string_view computation, double alpha) {
    // Has to come first: Design does not check its inputs again, and its normal quantiles need
    // tails such as (1 − P − δ)/2 to be positive. P = 0.9 and δ = 0.025 give 0.0375; P + δ = 1
    // would give 0.
    const auto read = tolerance::read_coverage(
        "kernel.tolerance-interval-normal",
        "the margin must be positive and leave P + δ below one: no interval covers more than the "
        "whole population",
        nums, alpha);
    if (!read) return std::unexpected(read.error());
    const auto exact = tolerance_normal::exact_choice(computation);
    if (!exact) return std::unexpected(exact.error());
    // Only the exact text "one_sided" selects the limit; any other spelling gives the two-sided
    // interval without a refusal.
    return Design{read->p, read->delta, alpha, interval != "one_sided", *exact};
}

}  // namespace

std::string_view ToleranceIntervalNormal::id() const {
    // The same string opens the metadata and, after "kernel.", the keys of the translated texts,
    // so a change has to be made in all of them.
    return "tolerance-interval-normal";
}

MethodMeta ToleranceIntervalNormal::metadata() const {
    return MethodMeta{
        "tolerance-interval-normal",
        "M16",
        "Tolerance interval for normal data (Guenther)",
        "Sizes a sample for a normal tolerance interval x̄ ± ks that covers a proportion P of the "
        "population with confidence 1 − α, so that the coverage it achieves exceeds P + δ with "
        "probability at most α′ — Guenther's criterion, two-sided by Howe's factor or one-sided "
        "by the noncentral t.",
        {"tolerance interval", "tolerance limit", "tolerance factor", "beta-content", "coverage",
         "Guenther", "Howe"},
        {"variances", "interval", "normal", "one-sample"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ToleranceIntervalNormal::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view ToleranceIntervalNormal::effect_param() const {
    // The margin δ acts as the effect size: the narrower it is, the larger the sample. For the
    // exact interval at P = 0.9, α = 0.05 and α′ = 0.05, a margin of 0.025 needs 865 observations
    // and 0.01 needs 5910.
    return tolerance::coverage_margin;
}

// The "power" here is 1 − α′, the probability that the coverage does not exceed P + δ, so a target
// of 0.95 asks for α′ of at most 0.05. Coverage, margin, α and computation are checked before the
// size, and the tests rely on that order.
std::expected<double, ComputeError> ToleranceIntervalNormal::power(const PowerContext& ctx) const {
    const auto design = design_of(ctx.nums, ctx.choice("interval", "two_sided"),
                                  ctx.choice("two_sided_computation", "exact"), ctx.analysis.alpha);
    if (!design) return std::unexpected(design.error());
    // The one-sided factor is a noncentral t quantile, whose tails are known
    // only to an absolute error.
    if (!design->two_sided) {
        // Concerns α alone, so a level too small for the noncentral t is refused before the size
        // is looked at.
        if (auto refused = engine::level_within_reach(design->alpha, dist::nct_smallest_level))
            return std::unexpected(std::move(*refused));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Written as a negated comparison so that NaN is refused too. Fractional sizes from two
    // upwards pass, because the continuous search asks for them; 1.999 does not. From here on ν =
    // n − 1 is at least 1.
    if (!(*n >= 2)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.tolerance-interval-normal.refusal.participants",
                                    "a tolerance interval needs two observations to estimate σ")));
    }
    return design->below_margin(*n);
}

TargetStatement ToleranceIntervalNormal::target_statement() const {
    return TargetStatement::none;
}

std::expected<std::optional<double>, ComputeError> ToleranceIntervalNormal::to_canonical(
    std::string_view group, std::string_view, const Values&) const {
    // The design has one sample and no groups, so only the group's name is passed on; the other
    // two arguments are not used.
    return tolerance::no_groups(group);
}

std::vector<DerivedExtra> ToleranceIntervalNormal::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const auto p = values.num("population_coverage");
    const auto delta = values.num(tolerance::coverage_margin);
    const auto alpha = values.num("alpha");
    const auto size = sizes.find(size_axis);
    if (!p || !delta || !alpha || size == sizes.end()) return {};
    const double n = size->second;
    // The same limits as in power(), put as one positive condition so that a NaN in any value also
    // ends with no rows. They have to hold before a Design is built, since the quantiles below
    // rely on them.
    if (!(n >= 2 && *p > 0 && *delta > 0 && *alpha < 1 && *p + *delta < 1 && *alpha > 0)) {
        return {};
    }
    // The default has to stay equal to the one in power(), or the rows would describe another
    // computation than the result they accompany.
    const auto exact =
        tolerance_normal::exact_choice(values.choice("two_sided_computation", "exact"));
    if (!exact) return {};
    const Design design{*p, *delta, *alpha, values.choice("interval", "two_sided") != "one_sided",
                        *exact};
    // Each path has its own factor. None of them depends on δ, which enters only through the
    // probability further down.
    const auto factor = !design.two_sided ? design.one_sided_factor(n)
                        : design.exact    ? design.exact_factor(n)
                                          : Design::howe_factor(*p, *alpha, n);
    std::vector<DerivedExtra> rows;
    // Howe's factor can be refused at an extreme α and the other two can fail to solve. Only this
    // row is then left out; the bound and the probability may still be reported.
    if (factor) {
        rows.push_back({"tolerance_factor",
                        i18n::render("kernel.tolerance-interval-normal.derived.tolerance_factor",
                                     "Tolerance factor k (the interval is x̄ ± k s)"),
                        *factor});
    }
    rows.push_back({"coverage_upper",
                    i18n::render("kernel.tolerance-interval-normal.derived.coverage_upper",
                                 "Upper bound on the coverage, P + δ"),
                    *p + *delta});
    // On the exact path this needs the factor again, and the thread's memo supplies the one just
    // found for the same n, P and α instead of solving for it twice.
    const auto below = design.below_margin(n);
    if (below) {
        // Turned back into the exceedance α′, the quantity the criterion limits: 0.455 at or below
        // P + δ is shown as 0.545.
        rows.push_back({"coverage_exceedance",
                        i18n::render("kernel.tolerance-interval-normal.derived.coverage_exceedance",
                                     "Probability the coverage exceeds P + δ, α′"),
                        1 - *below});
    }
    return rows;
}

// Each computation that can be chosen has its source here: the factor of Howe's mode, the
// one-sided limit and the exact two-sided interval. Works known only through PASS 830 say so in
// their text.
std::vector<Reference> ToleranceIntervalNormal::references() const {
    return {
        {"pass830",
         "PASS Sample Size Software, chapter 830: Tolerance Intervals for Normal Data. NCSS."},
        {"guenther1977",
         "Guenther, W.C. (1977). Sampling Inspection in Statistical Quality Control. Griffin's "
         "Statistical Monographs 37. London (through PASS 830)."},
        {"howe1969",
         "Howe, W.G. (1969). Two-sided tolerance limits for normal populations — some "
         "improvements. JASA 64, 610–620 (the factor, through PASS 830)."},
        {"meeker2017",
         "Meeker, W.Q., Hahn, G.J. & Escobar, L.A. (2017). Statistical Intervals: A Guide for "
         "Practitioners and Researchers, 2nd ed. Wiley, Hoboken. §9.1–9.2 and Table J.20 (the "
         "one-sided limit)."},
        {"krishnamoorthy2009",
         "Krishnamoorthy, K. & Mathew, T. (2009). Statistical Tolerance Regions: Theory, "
         "Applications, and Computation. Wiley, Hoboken. §2.2, Table 2.2 and §12.4.1 (the exact "
         "two-sided factor and size)."},
        {"odeh1980",
         "Odeh, R.E. & Owen, D.B. (1980). Tables for Normal Tolerance Limits, Sampling Plans, "
         "and Screening. Marcel Dekker, New York."},
    };
}

}  // namespace sorvelt::variances
