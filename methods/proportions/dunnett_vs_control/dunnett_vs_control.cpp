/*
 * Computes the power of comparing several treatment proportions with one control under a shared
 * critical value, and the rows reported beside it. A power call first turns the inputs into a
 * checked design of arcsine shifts, then checks the control size, scales the shifts by that size
 * and reads the power from an equicorrelated normal orthant probability. The critical value
 * depends on the number of arms, their correlation and alpha but not on the size, so it is kept in
 * a memo per thread. The derived rows go through the same function and memo.
 */
#include "methods/proportions/dunnett_vs_control/dunnett_vs_control.hpp"

#include <array>
#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/normal_orthant.hpp"
#include "core/numeric/dist/quantile_memo.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions::dunnett_vs_control {

namespace {

// The critical values this thread found last, by the bit patterns of k, ρ and
// α: a size search asks for the same one at every size, and each is 100
// halvings over the orthant probability.
dist::QuantileMemo<3>& critical_memo() {
    // Being thread-local, the memo needs no lock, and a pointer found in it cannot be overwritten
    // by another thread.
    thread_local dist::QuantileMemo<3> memo;
    return memo;
}

}  // namespace

// Bisects for the point below which the largest of k correlated statistics falls with probability
// 1 − alpha when no treatment differs. With k = 1 this is the plain normal quantile, about 1.96 at
// alpha 0.025.
double critical_value(std::size_t k, double rho, double alpha) {
    // All three inputs must be in the key, since a change in any of them moves the root.
    const dist::QuantileMemo<3>::Key key{static_cast<double>(k), rho, alpha};
    if (const double* c = critical_memo().find(key)) return *c;
    const std::vector<double> zeros(k, 0.0);
    // P(max Z_i < m), by the symmetry of the zero-mean law.
    const auto below = [&](double m) { return dist::equicorrelated_upper_orthant(zeros, -m, rho); };
    double lo = 0.0;
    double hi = 12.0;
    // Chooses the half-line holding the root. For k = 2 and rho 0.5 the probability below 0 is
    // 1/3: alpha 0.025 asks for 0.975 and keeps [0, 12], while alpha 0.7 asks for 0.3 and moves to
    // [−12, 0].
    if (below(0.0) >= 1 - alpha) {
        lo = -12.0;
        hi = 0.0;
    }
    // A fixed count needs no convergence test: 12 halved 100 times is far below the spacing of
    // doubles near the root, so the bracket has long stopped shrinking by the end.
    for (int i = 0; i < 100; ++i) {
        const double mid = 0.5 * (lo + hi);
        // The probability rises with the point, so too small a value means the root lies above.
        // For k = 1 and alpha 0.025 the midpoints 6 and 3 lower the upper end, then 1.5, with
        // 0.933 below it, raises the lower one.
        if (below(mid) < 1 - alpha) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    const double c = 0.5 * (lo + hi);
    critical_memo().store(key, c);
    return c;
}

std::expected<double, ComputeError> control_participants(const IdMap<double>& sizes) {
    const auto n = inputs::required(sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Written as a negation so that NaN, which fails every comparison, is refused too. A
    // fractional size such as 20.5 passes and is returned unrounded.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(size_axis),
            i18n::render("kernel.proportions-dunnett-vs-control.refusal.participants_control",
                         "at least one participant in the control arm is required")));
    }
    return *n;
}

// The stored shifts are free of the sample size; the caller supplies it through the scale, and the
// design itself is left unchanged.
std::vector<double> Design::shifts(double scale) const {
    std::vector<double> out;
    out.reserve(arcsine_shifts.size());
    for (const double s : arcsine_shifts)
        out.push_back(s * scale);
    return out;
}

}  // namespace sorvelt::proportions::dunnett_vs_control

namespace sorvelt::proportions {
namespace {

using i18n::Arg;
namespace dvc = dunnett_vs_control;
using dvc::size_axis;
// Static storage matters here: the accessor returns a span over this array, which must outlive the
// call.
constexpr std::array<std::string_view, 3> admitted = {"allocation", "dropout", "frame"};

// Reports both the proportion as entered and the value the transformation would get. The arm
// number counts from 1, so callers add one to their index.
ComputeError invalid_treatment(std::size_t arm, double p, double q) {
    return ComputeError::invalid_parameter(
        "p_treatment",
        i18n::render("kernel.proportions-dunnett-vs-control.refusal.p_treatment.shifted",
                     "treatment {treatment}'s proportion {p}, moved by the margin, is {q}, which "
                     "is not a proportion the arcsine transformation can take",
                     {{"treatment", Arg::integer(static_cast<std::int64_t>(arm))},
                      {"p", Arg::real(p)},
                      {"q", Arg::real(q)}}));
}

ComputeError not_better(std::size_t arm, bool lower_better) {
    const std::string direction =
        lower_better ? i18n::render("kernel.proportions-dunnett-vs-control.clause.lower_is_better",
                                    "lower is better")
                     : i18n::render("kernel.proportions-dunnett-vs-control.clause.higher_is_better",
                                    "higher is better");
    return ComputeError::invalid_parameter(
        "p_treatment",
        i18n::render("kernel.proportions-dunnett-vs-control.refusal.p_treatment.not_better",
                     "treatment {treatment} is not better than the control in the tested "
                     "direction ({direction}) once the margin is applied; Dunnett's one-sided "
                     "procedure assumes every treatment is, so there is nothing for it to detect",
                     {{"treatment", Arg::integer(static_cast<std::int64_t>(arm))},
                      {"direction", Arg::from(direction)}}));
}

// Checks the inputs in the order of the power and gathers the design.
std::expected<dvc::Design, ComputeError> design_of(const PowerContext& ctx) {
    const auto p0 = inputs::required(ctx.nums, "p_control");
    if (!p0) return std::unexpected(p0.error());
    // Both ends are excluded, and the negated form catches NaN as well.
    if (!(*p0 > 0 && *p0 < 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "p_control",
            i18n::render("kernel.proportions-dunnett-vs-control.refusal.p_control",
                         "the control proportion must lie strictly between 0 and 1; got {p_0}",
                         {{"p_0", Arg::real(*p0)}})));
    }
    const auto p = ctx.vector("p_treatment");
    if (!p) return std::unexpected(p.error());
    for (const double pi : *p) {
        if (auto ok = z_approx::check_proportion("p_treatment", pi); !ok)
            return std::unexpected(ok.error());
    }
    const Analysis& analysis = ctx.analysis;
    // The margin is applied after proportions have been reflected, when higher is better in either
    // direction, so one sign per frame is enough. Taking the absolute value makes the sign of the
    // entered margin irrelevant.
    double m = 0.0;
    switch (analysis.frame.kind) {
        case FrameKind::equality:
            break;
        case FrameKind::superiority_margin:
            m = -std::fabs(analysis.frame.margin);
            break;
        case FrameKind::non_inferiority:
            m = std::fabs(analysis.frame.margin);
            break;
        // Returning here means that the code below has a one-sided frame to deal with and a margin
        // that is already settled.
        case FrameKind::equivalence:
            return std::unexpected(ComputeError::invalid_parameter(
                "frame",
                i18n::render(
                    "kernel.proportions-dunnett-vs-control.refusal.frame",
                    "an equivalence frame has no Dunnett form: two one-sided tests per "
                    "comparison, simultaneously across comparisons, is a different procedure "
                    "from the one Dunnett tabulated, and PASS's chapters give no such form for "
                    "proportions. Use a non-inferiority margin here, or size the comparisons "
                    "individually with the two-proportion method under an equivalence frame")));
    }
    const bool lower_better = analysis.direction == Direction::lower_better;
    // The control is reflected when lower is better but not moved by the margin, which is applied
    // to the treatments alone.
    const double a0 = std::asin(std::sqrt(lower_better ? 1 - *p0 : *p0));
    dvc::Design design;
    design.arcsine_shifts.reserve(p->size());
    for (std::size_t i = 0; i < p->size(); ++i) {
        const double pi = (*p)[i];
        // Reflect first, then add the margin. With lower better, a rate of 0.3 and a
        // non-inferiority margin of 0.1 give 0.7 + 0.1 = 0.8.
        const double q = (lower_better ? 1 - pi : pi) + m;
        // Must come before the square root and arcsine, which would give NaN outside [0, 1]. A
        // proportion of 0.95 with 0.1 added becomes 1.05 and is refused.
        if (!(q > 0 && q < 1)) return std::unexpected(invalid_treatment(i + 1, pi, q));
        // A control of 0.5 and a moved proportion of 0.75 give 2(π/3 − π/4) = 0.524.
        const double s = 2 * (std::asin(std::sqrt(q)) - a0);
        // Equality with the control is refused as well as being worse. With a control of 0.5, a
        // treatment of 0.55 less a superiority margin of 0.1 is 0.45 and stops here.
        if (!(s > 0)) return std::unexpected(not_better(i + 1, lower_better));
        design.arcsine_shifts.push_back(s);
    }
    design.allocation_ratio = reads::allocation_ratio(ctx.nums);
    // Finiteness is tested too, because an infinite ratio would make r / (1 + r) NaN in the power.
    if (!(std::isfinite(design.allocation_ratio) && design.allocation_ratio > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "allocation_ratio",
            i18n::render("kernel.proportions-dunnett-vs-control.refusal.allocation_ratio",
                         "the allocation ratio must be positive")));
    }
    design.definition = ctx.choice("power_definition", "any_pair");
    // Unknown names are refused here, which lets the power treat whatever is left after its two
    // named cases as any_pair.
    if (design.definition != "any_pair" && design.definition != "all_pairs" &&
        design.definition != "per_comparison") {
        return std::unexpected(ComputeError::invalid_parameter(
            "power_definition",
            i18n::render("kernel.proportions-dunnett-vs-control.refusal.power_definition",
                         "unknown definition of power `{definition}`",
                         {{"definition", Arg::from(design.definition)}})));
    }
    return design;
}

}  // namespace

std::string_view DunnettProportions::id() const {
    return "proportions-dunnett-vs-control";
}

std::span<const std::string_view> DunnettProportions::admitted_modifiers() const {
    return admitted;
}

std::string_view DunnettProportions::effect_param() const {
    // No schema parameter bears it: the detectable-effect target is refused.
    return "p_treatment_common";
}

// Design errors are returned before size errors, so a bad proportion is reported even when the
// size is missing. The size enters as a real number and is not rounded.
std::expected<double, ComputeError> DunnettProportions::power(const PowerContext& ctx) const {
    const auto design = design_of(ctx);
    if (!design) return std::unexpected(design.error());
    const auto n0 = dvc::control_participants(ctx.sizes);
    if (!n0) return std::unexpected(n0.error());

    const double r = design->allocation_ratio;
    // Comparisons are correlated through the control they share: equal arms give 0.5, and
    // treatment arms twice the control's size give 2/3.
    const double rho = r / (1 + r);
    const std::size_t k = design->arcsine_shifts.size();
    const double c = dvc::critical_value(k, rho, ctx.analysis.alpha);
    // The control size times rho equals n0·nt / (n0 + nt), the inverse variance of an arcsine
    // difference. With 100 per arm the scale is √50 = 7.07, so a shift of 0.524 becomes about
    // 3.70.
    const std::vector<double> d = design->shifts(std::sqrt(*n0 * rho));
    // Looks at the first arm alone, yet its critical value still accounts for all k comparisons.
    // With k = 1 and alpha 0.025, a shift of 3.70 gives Φ(1.74), about 0.96.
    if (design->definition == "per_comparison") return dist::norm_cdf(d.front() - c);
    // The probability that the statistics of all the arms exceed the critical value together.
    if (design->definition == "all_pairs") return dist::equicorrelated_upper_orthant(d, c, rho);
    // At least one success is the complement of none. The chance that all statistics stay below c
    // is an upper orthant once signs are turned, which is why both the shifts and the critical
    // value are negated.
    std::vector<double> below(k);
    for (std::size_t i = 0; i < k; ++i)
        below[i] = -d[i];
    return 1 - dist::equicorrelated_upper_orthant(below, -c, rho);
}

// The control proportion is its own canonical value, so it passes through unchanged and unchecked;
// its range is tested when the design is built.
std::expected<std::optional<double>, ComputeError> DunnettProportions::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "control") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant != "proportion")
        return std::unexpected(ComputeError::unknown_variant("control", std::string(variant)));
    return values.num("p_control");
}

std::optional<std::vector<IdValue>> DunnettProportions::from_canonical(std::string_view group,
                                                                       std::string_view variant,
                                                                       const Values& values) const {
    const auto p0 = values.num("p_control");
    // An unknown name or a missing control proportion gives an empty result here, where the
    // conversion above refuses unknown names with an error.
    if (group != "control" || variant != "proportion" || !p0) return std::nullopt;
    return std::vector<IdValue>{{"p_control", *p0}};
}

std::vector<DerivedExtra> DunnettProportions::derived_extras(const Values& values,
                                                             const IdMap<double>& sizes) const {
    const auto p = values.vector("p_treatment");
    // An absent vector counts as no arms and leads to the early return, so the later reads of p
    // and the division of alpha by k are reached with at least one arm.
    const double k = p ? static_cast<double>(p->size()) : 0.0;
    const double r = values.num("allocation_ratio").value_or(1.0);
    if (k == 0 || !(r > 0)) return {};
    std::vector<DerivedExtra> rows{
        {"groups_total",
         i18n::render("kernel.proportions-dunnett-vs-control.derived.groups_total",
                      "Groups, including the control"),
         k + 1}};
    // The size is optional: without it the counts of participants are left out, but the
    // correlation and critical values can still be shown.
    if (const auto size = sizes.find(size_axis); size != sizes.end()) {
        // The small allowance keeps rounding noise from adding a participant: 50.0000000001 stays
        // 50, while 50.2 becomes 51.
        const double n0 = std::ceil(size->second - 1e-9);
        // Works from the control size already rounded up. With 33 controls and a ratio of 1.5,
        // 49.5 becomes 50 per treatment arm, and three such arms make a total of 183.
        const double nt = std::ceil(r * n0 - 1e-9);
        rows.push_back(
            {"participants_total",
             i18n::render("kernel.proportions-dunnett-vs-control.derived.participants_total",
                          "Total participants analysed (all groups)"),
             counts::total(n0 + k * nt)});
        // With equal arms this row would repeat the control size, so it appears when the ratio
        // differs from 1 by more than rounding noise.
        if (std::fabs(r - 1) > 1e-12) {
            rows.push_back({"participants_per_treatment_arm",
                            i18n::render("kernel.proportions-dunnett-vs-control.derived."
                                         "participants_per_treatment_arm",
                                         "Participants in each treatment arm (allocation ratio "
                                         "times the control)"),
                            nt});
        }
    }
    // Must stay the same expression as in the power, or the critical value shown would not be the
    // one used there.
    const double rho = r / (1 + r);
    rows.push_back(
        {"correlation_between_comparisons",
         i18n::render(
             "kernel.proportions-dunnett-vs-control.derived.correlation_between_comparisons",
             "Correlation between any two comparisons, a/(1 + a) for a = N_T/N_0"),
         rho});
    const auto alpha = values.num("alpha");
    // A missing or unusable alpha drops the two critical values but keeps the rows gathered so
    // far.
    if (!alpha || !(*alpha > 0 && *alpha < 1)) return rows;
    rows.push_back(
        {"dunnett_critical_value",
         i18n::render("kernel.proportions-dunnett-vs-control.derived.dunnett_critical_value",
                      "Dunnett critical value, one-sided, at the family-wise error rate"),
         dvc::critical_value(p->size(), rho, *alpha)});
    // Splits alpha evenly and ignores the correlation, so it serves as a conservative comparison:
    // 0.025 over three arms is 0.00833 each, a value of about 2.39.
    rows.push_back(
        {"bonferroni_critical_value",
         i18n::render("kernel.proportions-dunnett-vs-control.derived.bonferroni_critical_value",
                      "Bonferroni critical value for comparison, z at 1 − α/K"),
         dist::norm_upper_quantile(*alpha / k)});
    return rows;
}

std::vector<Reference> DunnettProportions::references() const {
    return {
        {"pass911",
         "NCSS. PASS 2026 Sample Size Software, chapters 911, 917 and 919: Dunnett's Multiple "
         "Comparison Tests of Treatments vs. a Control (Proportions), and the Non-Inferiority and "
         "Superiority by a Margin companions. Kaysville, UT: NCSS, LLC."},
        {"kieser2020",
         "Kieser M. Methods and Applications of Sample Size Calculation and Recalculation in "
         "Clinical Trials. Cham: Springer; 2020. Chapter 7 (as given by PASS; not on disk)."},
        {"dunnett1955",
         "Dunnett CW. A multiple comparison procedure for comparing several treatments with a "
         "control. J Am Stat Assoc. 1955;50(272):1096-1121. Horn M, Vollandt R. A survey of "
         "sample size formulas for pairwise and many-one multiple comparisons in the parametric, "
         "nonparametric and binomial case. Biom J. 2000;42(1):27-44."},
        {"horn2001",
         "Horn M, Vollandt R. A manual for the determination of sample sizes for multiple "
         "comparisons - formulas and tables. Informatik, Biometrie und Epidemiologie in Medizin "
         "und Biologie. 2001;32(1):1-28."},
    };
}

}  // namespace sorvelt::proportions
