/*
 * Finds the average power at which a design testing many features is consistent with itself: each
 * test runs at the level factor times the average power, and the wrapped method must return that
 * same power at that level. solve_average solves this equation for any function of the level, and
 * both the power and its ceiling go through it. The warnings and derived rows start from the
 * effect as entered and dilute it before solving, while power takes the context's numbers as they
 * are. The justification quotes the resulting level per test in place of alpha.
 */
#include "modifiers/discoveries.hpp"

#include <algorithm>
#include <cmath>

#include "core/engine/effect_scale.hpp"
#include "core/engine/evaluation.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/solver/brent.hpp"

namespace sorvelt::modifiers {
namespace {

using i18n::Arg;

// The least average power solved for, and its logarithm, the left end of the
// bracket in x = ln π.
constexpr double least_power = 1e-9;
// The natural logarithm of least_power; the two must change together, or the bracket's left end no
// longer matches the level evaluated there.
constexpr double least_log = -20.72326583694641;
// The least level per test asked of the method: below it 1 − α/2 rounds to 1.
constexpr double least_level = 0x1p-50;

// Fewer expected true discoveries than this are warned of.
constexpr double few_discoveries = 3;

// π = at(f·π), where at(level) is the wrapped quantity at a level per test
// (the power, or its ceiling): the three steps of the header; `unreachable`
// is the refusal when the levels needed are too small to compute.
template <class AtLevel, class Unreachable>
std::expected<double, ComputeError> solve_average(double f, AtLevel&& at,
                                                  Unreachable&& unreachable) {
    // An average power is at most 1, so f is the highest level a test can run at; if even that is
    // too small, nothing can be solved. The negated comparison also refuses a NaN factor.
    if (!(f >= least_level)) return std::unexpected(unreachable(1.0));
    const auto top = at(f);
    if (!top) return top;
    // At an average of 1 the level is f, so a power of 1 there already solves the equation.
    if (*top >= 1) return 1.0;
    if (*top <= 0) return 0.0;
    // The left end moves up when its level would be too small to compute. With f = 0.01 the level
    // 1e-11 is fine and the end stays at 1e-9; with f = 1e-8 the level 1e-17 is below 2^-50 (about
    // 8.9e-16), so the end becomes about 8.9e-8.
    const bool raised = f * least_power < least_level;
    const double least = raised ? least_level / f : least_power;
    const double ln_least = raised ? std::log(least) : least_log;
    // The raised case passes least_level itself, since f times the quotient could round to just
    // below it.
    const auto bottom = at(raised ? least_level : f * least_power);
    if (!bottom) return bottom;
    // The power at the left end falls short of the average assumed there. With the usual end the
    // answer is taken as 0; with a raised end a solution may lie below it, out of reach, so the
    // result is a refusal rather than 0.
    if (*bottom < least) {
        if (raised) return std::unexpected(unreachable(least));
        return 0.0;
    }
    if (*bottom == least) return least;

    // Brent asks for both ends first; their values are known already.
    const double g_left = std::log(*bottom) - ln_least;
    // At x = 0 the function is ln(top) - 0, negative because top lies strictly between 0 and 1.
    // The left value is positive because bottom exceeds least, so the ends bracket a root.
    const double g_right = std::log(*top);
    // The root of ln at(f·e^x) - x is the logarithm of the average power. For example, with f =
    // 0.05 and a power equal to the square root of the level, the root is ln 0.05: the level is
    // 0.0025 and its square root is 0.05 again.
    const auto g = [&](double x) -> std::expected<double, ComputeError> {
        if (x == ln_least) return g_left;
        if (x == 0) return g_right;
        const auto p = at(f * std::exp(x));
        if (!p) return p;
        // The logarithm of 0 would be infinite; any finite negative value tells the solver that
        // the power is below the average assumed.
        if (*p <= 0) return -1.0;
        return std::log(*p) - x;
    };
    const auto x = solver::brent(g, "power", ln_least, 0.0);
    if (!x) return std::unexpected(x.error());
    // The cap keeps the result a probability if the root carries a rounding error.
    return std::min(std::exp(*x), 1.0);
}

}  // namespace

std::expected<double, ComputeError> Discoveries::fixed_point(const PowerContext& ctx) const {
    const auto power_at = [&](double level) -> std::expected<double, ComputeError> {
        // Polled before each evaluation, as one solution takes many calls of the inner power.
        if (ctx.cancelled()) return std::unexpected(ComputeError::cancelled());
        // Only alpha changes, and on a copy, so the caller's context keeps its own level.
        PowerContext at = ctx;
        at.analysis.alpha = level;
        // The search may try a level too small for critical values: refused
        // as the gate refuses it.
        if (auto refused = engine::usable_alpha(at.analysis)) return std::unexpected(std::move(*refused));
        const auto p = inner().power(at);
        if (!p) return p;
        // Not an average power of 0: "expected to discover none" would read
        // as a result.
        if (!std::isfinite(*p)) return std::unexpected(engine::not_a_probability(inner(), *p));
        return p;
    };
    return solve_average(settings_.factor, power_at, [&](double least) {
        return unreachable_average(least);
    });
}

// least is the bound the message quotes: 1 when even the highest level is too small, otherwise the
// raised left end of the bracket.
ComputeError Discoveries::unreachable_average(double least) const {
    return ComputeError::no_solution(
        "power",
        i18n::render("modifier.fdr.refusal.level_too_small",
                     "the average power at a false-discovery rate of {q} with {features} "
                     "feature{features||s}"
                     " tested, {with_effect} of them with the effect, is below {least} "
                     "if it is not 0: each test would run at a level below {level}, where no "
                     "critical value can be computed. Test fewer features, or allow a larger "
                     "false-discovery rate",
                     {{"q", Arg::num(settings_.q)},
                      {"features", Arg::num(settings_.features)},
                      {"with_effect", Arg::num(settings_.with_effect)},
                      {"least", Arg::num(least)},
                      {"level", Arg::num(least_level)}}));
}

std::expected<double, ComputeError> Discoveries::fixed_point_as_entered(
    const PowerContext& ctx) const {
    // A scale of 1 leaves nothing to dilute. Below 1 the effect is scaled in a copy, so the
    // caller's numbers stay as entered.
    if (!(settings_.effect_scale < 1)) return fixed_point(ctx);
    IdMap<double> diluted = ctx.nums;
    engine::scale_effect(diluted, inner(), settings_.effect_scale);
    return fixed_point(ctx.with_nums(diluted));
}

// Does not apply the effect scale itself; a context already diluted would otherwise be diluted
// twice.
std::expected<double, ComputeError> Discoveries::power(const PowerContext& ctx) const {
    return fixed_point(ctx);
}

std::optional<SizeNote> Discoveries::power_ceiling(const PowerContext& ctx,
                                                   std::string_view axis) const {
    // Without a ceiling at the context's own level there is no message to pass on, so none is
    // reported.
    const std::optional<SizeNote> wrapped = inner().power_ceiling(ctx, axis);
    if (!wrapped) return std::nullopt;
    const auto ceiling_at = [&](double level) -> std::expected<double, ComputeError> {
        PowerContext at = ctx;
        at.analysis.alpha = level;
        const std::optional<SizeNote> ceiling = inner().power_ceiling(at, axis);
        // A level at which the wrapped method states no ceiling leaves the power unbounded, hence
        // 1.
        const double value = ceiling ? ceiling->value : 1.0;
        if (!std::isfinite(value)) return std::unexpected(engine::not_a_probability(inner(), value));
        return value;
    };
    // The ceiling depends on the level, which depends on the average, so it is solved like the
    // power. A wrapped ceiling of 0.8 at every level gives an average ceiling of 0.8.
    const auto average = solve_average(settings_.factor, ceiling_at,
                                       [&](double least) { return unreachable_average(least); });
    if (!average) return std::nullopt;
    return SizeNote{wrapped->message, *average};
}

std::vector<Warning> Discoveries::warnings(const PowerContext& ctx) const {
    std::vector<Warning> out = ForwardingMethod::warnings(ctx);
    // The engine lends its warnings the effect as entered.
    const auto pi = fixed_point_as_entered(ctx);
    // A failed solution or an average power of 0 adds no warning; the wrapped method's own are
    // still returned.
    if (!pi || !(*pi > 0)) return out;
    // An average power of 0.5 with 4 true effects expects 2 discoveries and is warned of; 0.8 with
    // 10 expects 8 and is not.
    const double expected = *pi * settings_.with_effect;
    if (!(expected < few_discoveries)) return out;
    out.push_back(Warning::general(
        "fdr_few_discoveries",
        i18n::render(
            "modifier.fdr.warning.fdr_few_discoveries",
            "Fewer than {few} true {few|discovery|discoveries} are expected ({expected}). Vare's "
            "relation describes Benjamini–Hochberg's procedure on average; with this "
            "few, the procedure's realised threshold is ruled by chance, simulation of "
            "it gives average powers up to 0.1 away from the one reported, and many "
            "studies of this design would discover nothing at all.",
            {{"few", Arg::num(few_discoveries)}, {"expected", Arg::num(expected)}})));
    return out;
}

std::vector<DerivedExtra> Discoveries::derived_extras(const Values& values,
                                                      const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows = ForwardingMethod::derived_extras(values, sizes);
    const PowerContext ctx{values.nums, values.selection.choices, values.vectors, sizes,
                           settings_.analysis};
    const auto pi = fixed_point_as_entered(ctx);
    // The four rows below all derive from the average power, so a failure omits them together and
    // keeps the inner rows.
    if (!pi) return rows;
    const double q = settings_.q;
    const double m1 = settings_.with_effect;
    rows.push_back({"fdr_level_per_test",
                    i18n::render("modifier.fdr.derived.fdr_level_per_test",
                                 "Level each test is expected to run at (Benjamini–Hochberg)"),
                    settings_.factor * *pi});
    rows.push_back({"fdr_expected_true_discoveries",
                    i18n::render("modifier.fdr.derived.fdr_expected_true_discoveries",
                                 "Expected true discoveries"),
                    *pi * m1});
    // If a share q of all discoveries is false, T true ones come with T·q / (1 - q) false ones: 9
    // true at q = 0.1 give 1 false, 1 in 10. This needs q below 1.
    rows.push_back({"fdr_expected_false_discoveries",
                    i18n::render("modifier.fdr.derived.fdr_expected_false_discoveries",
                                 "Expected false discoveries"),
                    *pi * m1 * q / (1 - q)});
    // Independent tests multiply, so the chance falls quickly: 0.9 over 10 features gives about
    // 0.35.
    rows.push_back({"fdr_probability_all_detected",
                    i18n::render("modifier.fdr.derived.fdr_probability_all_detected",
                                 "Probability every feature with an effect is discovered (if "
                                 "the tests were independent)"),
                    std::pow(*pi, m1)});
    return rows;
}

std::vector<Reference> fdr_references() {
    std::vector<Reference> refs;
    refs.push_back({"benjamini1995",
                    "Benjamini Y, Hochberg Y. Controlling the false discovery rate: a practical "
                    "and powerful approach to multiple testing. J R Stat Soc Series B Stat "
                    "Methodol. 1995;57(1):289-300."});
    refs.push_back({"vare2005",
                    "Vare S-H. Sample size for FDR-control in microarray data analysis. "
                    "Bioinformatics. 2005;21(14):3097-3104."});
    refs.push_back({"ruda2017",
                    "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical "
                    "Research. 3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §12.2 (FDR control: "
                    "Vare's formulas 12.4-12.10, Examples 12.1 and 12.3)."});
    refs.push_back({"pass615",
                    "NCSS. PASS 2026 Sample Size Software, chapters 610 and 615: Multiple Testing "
                    "for One Mean (One-Sample or Paired Data); Multiple Testing for Two Means. "
                    "Kaysville, UT: NCSS, LLC."});
    return refs;
}

std::vector<Reference> Discoveries::references() const {
    std::vector<Reference> refs = ForwardingMethod::references();
    // The loop keeps the returned list alive to its end, so its entries can be moved out.
    for (Reference& reference : fdr_references())
        refs.push_back(std::move(reference));
    return refs;
}

std::string Discoveries::justification(const CanonicalSet& values, const DesignSize& size,
                                       const Reported& reported, double achieved) const {
    CanonicalSet quoted = values;
    // The wrapped text is to quote the level each test runs at: a factor of 0.01 and an achieved
    // power of 0.8 give 0.008. The change is made in a copy, and alpha is added if it was absent.
    quoted.nums.insert_or_assign("alpha", settings_.factor * achieved);
    return ForwardingMethod::justification(quoted, size, reported, achieved);
}

}  // namespace sorvelt::modifiers
