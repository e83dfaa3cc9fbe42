/*
 * Computes the power of the F test that equally sized arms share one mean, and translates the
 * effect size between the forms in which a user may enter it. An entered effect goes through
 * to_canonical, which turns it into effect_f; power reads effect_f, groups and the size per arm,
 * and derived_extras reports figures from the same values. from_canonical goes the other way where
 * that is possible. The methods are const and keep no state, so everything travels in the
 * arguments under string keys that must match the ids in the schema. Missing or invalid input
 * comes back as an error value or an empty result.
 */
#include "methods/means/one_way_anova/one_way_anova.hpp"

#include <cmath>
#include <string>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/f_test_power.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means {
namespace {

using one_way_anova::size_axis;

// The population standard deviation of the means (divisor m); absent for an
// empty list.
std::optional<double> spread_of(std::span<const double> means) {
    // Without this return the division by the count below would be 0/0 and give a NaN spread.
    if (means.empty()) return std::nullopt;
    double sum = 0;
    for (const double mu : means)
        sum += mu;
    const double m = static_cast<double>(means.size());
    const double mean = sum / m;
    double squares = 0;
    for (const double mu : means)
        squares += (mu - mean) * (mu - mean);
    // The divisor is m and not m − 1 because the arm means are the assumed truth, not a sample.
    // Two means 0 and 0.5 lie 0.25 from their average, so the spread is 0.25, half their
    // difference.
    return std::sqrt(squares / m);
}

}  // namespace

std::string_view OneWayAnovaF::id() const {
    return "anova-one-way-f";
}

MethodMeta OneWayAnovaF::metadata() const {
    return MethodMeta{
        "anova-one-way-f",
        "M1",
        "One-way ANOVA, omnibus F test",
        "Sizes a parallel trial of three or more arms for the single question 'do the group "
        "means differ at all?', using the exact noncentral F. Equal allocation across arms.",
        {"analysis of variance", "one-way ANOVA", "omnibus F test", "multiple arms",
         "dose-response", "Vuvez's f", "simultaneous comparison"},
        {"means", "parallel", "continuous", "multi-arm", "anova"},
        Maturity::validated,
    };
}

std::span<const std::string_view> OneWayAnovaF::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The same key is read by power and produced by to_canonical, so a rename has to reach all three
// and the schema.
std::string_view OneWayAnovaF::effect_param() const {
    return "effect_f";
}

std::expected<double, ComputeError> OneWayAnovaF::power(const PowerContext& ctx) const {
    if (ctx.analysis.frame.kind != FrameKind::equality) {
        return std::unexpected(ComputeError::invalid_parameter(
            "frame", i18n::render("kernel.anova-one-way-f.refusal.frame",
                                  "the omnibus F tests only whether the arm means differ; a "
                                  "margin frame has no meaning for it")));
    }
    // Only the presence of effect_f is tested. It enters the result squared, so its sign has no
    // influence.
    const auto f = inputs::required(ctx.nums, "effect_f");
    if (!f) return std::unexpected(f.error());
    const auto k = inputs::required(ctx.nums, "groups");
    if (!k) return std::unexpected(k.error());
    // The negated comparison also refuses NaN, which a plain *k < 2 would let through.
    if (!(*k >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "groups",
            i18n::render("kernel.anova-one-way-f.refusal.groups", "at least two arms are required")));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // The size stays real here and is not rounded, so power can be evaluated between whole sizes.
    // The limit below applies to the error degrees of freedom, not to n: two arms pass from n =
    // 1.5, three from about 1.334.
    const double df_error = *k * (*n - 1);
    // Written so that a size that is not a number is refused too.
    if (!(df_error >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(size_axis),
            i18n::render("kernel.anova-one-way-f.refusal.participants_per_arm",
                         "at least two participants per arm are required, so that the arms "
                         "leave a within-group variance to estimate")));
    }
    // With k = 2, n = 64 and f = 0.25 the noncentrality is 64·2·0.0625 = 8 on 1 and 126 degrees of
    // freedom, the square of the two-sample t noncentrality 0.5·√32.
    return f_test::power(ctx.analysis.alpha, *k - 1, df_error, *n * *k * *f * *f);
}

std::expected<std::optional<double>, ComputeError> OneWayAnovaF::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // An unknown group or variant is an error, whereas a known variant whose inputs are incomplete
    // gives a successful but empty result. Callers have to tell the two apart.
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "standardised") return values.num("effect_f");
    if (variant == "sd_of_means" || variant == "means") {
        const auto sd = values.num("sd");
        std::optional<double> spread;
        if (variant == "sd_of_means") {
            spread = values.num("sd_of_means");
        } else if (const auto means = values.vector("arm_means")) {
            spread = spread_of(*means);
        }
        // Both spellings meet here. A missing spread, a missing sd or one that is not positive
        // leaves f undefined, and the test keeps the division from yielding infinity or NaN. A
        // spread of 1.75 over an sd of 3.5 gives 0.5.
        if (!spread || !sd || !(*sd > 0)) return std::nullopt;
        return *spread / *sd;
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> OneWayAnovaF::from_canonical(std::string_view group,
                                                                 std::string_view variant,
                                                                 const Values& values) const {
    const auto f = values.num("effect_f");
    // Unlike to_canonical, an unknown name is not an error here: it gives the same empty result as
    // a missing value.
    if (group != "effect" || !f) return std::nullopt;
    if (variant == "standardised") return std::vector<IdValue>{{"effect_f", *f}};
    const auto sd = values.num("sd");
    // A list of means cannot be rebuilt from their spread.
    if (variant == "sd_of_means" && sd) return std::vector<IdValue>{{"sd_of_means", *f * *sd}};
    return std::nullopt;
}

std::vector<DerivedExtra> OneWayAnovaF::derived_extras(const Values& values,
                                                       const IdMap<double>& sizes) const {
    const auto k = values.num("groups");
    const auto f = values.num("effect_f");
    const auto size = sizes.find(size_axis);
    if (!k || !f || size == sizes.end()) return {};
    const double n = size->second;
    // The total counts people, so it uses the rounded size, while the noncentrality keeps the real
    // n and so matches the value that power passes on.
    return {
        {"participants_total",
         i18n::render("kernel.anova-one-way-f.derived.participants_total",
                      "Total participants analysed (all arms)"),
         counts::total(static_cast<double>(whole_size(n)) * *k)},
        {"noncentrality",
         i18n::render("kernel.anova-one-way-f.derived.noncentrality",
                      "Noncentrality of the F test at this size"),
         *k * n * *f * *f},
    };
}

std::vector<Reference> OneWayAnovaF::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §3.4 (multiple-sample one-way ANOVA), "
         "Table 3.3."},
        {"vezazez2004",
         "Vezazez SA. Sample sizes for clinical trials with Normal data. Stat Med. "
         "2004;23(12):1921-1986. Table I."},
        {"vuvez1988",
         "Vuvez J. Statistical Power Analysis for the Behavioral Sciences. 2nd ed. Hillsdale: "
         "Lawrence Erlbaum; 1988. Ch. 8 (the f effect-size convention)."},
    };
}

}  // namespace sorvelt::means
