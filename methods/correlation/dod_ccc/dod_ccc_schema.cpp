// The parameter schema of "agreement-lin-ccc": the one-sided level, the least
// acceptable and the anticipated correlation (or their difference), and the
// location and scale shifts under each hypothesis; the pairs axis and the
// targets.

#include "core/engine/shared_params.hpp"
#include "methods/correlation/correlation_schema.hpp"
#include "methods/correlation/dod_ccc/dod_ccc.hpp"
#include "methods/shared/dimensionless_param.hpp"

namespace sorvelt::correlation {
namespace {

using dimensionless::real_param;

// Has to agree with the check of the same name in the power calculation, which refuses 0 and 1
// themselves.
constexpr Bounds inside_unit{0.0, 1.0, true, true};
// Zero is a valid location shift, meaning no bias, and there is no upper limit; read_shifts
// applies the same rule.
constexpr Bounds at_least_zero{0.0, std::nullopt, false, false};

ParameterSchema build_schema() {
    // Starts from the shared level parameter and replaces only its label and help text, so the
    // rest stays as the engine defines it.
    ParamSpec alpha = engine::alpha_param();
    alpha.label = "Significance level (alpha, one-sided)";
    alpha.help =
        "The type I error of Dod's one-sided test that the concordance exceeds its least "
        "acceptable value; the test is one-sided by construction — a lower confidence bound is "
        "cleared or not — so 0.05 is a one-sided 5% level, as PASS chapter 812 prints it, not a "
        "two-sided level to be halved.";
    // Two correlations strictly between 0 and 1 differ by less than 1 either way, hence these
    // bounds. The tighter limit depends on ρ₀: at 0.9 the difference must stay between -0.9 and
    // 0.1, which power checks. Negative values are admitted because better shifts can offset a
    // lower correlation.
    ParamSpec difference =
        ParamSpec::real("difference", "Difference in correlation (ρ₁ − ρ₀)",
                        "The canonical effect, which the detectable-effect target solves.",
                        Dimension::dimensionless, Bounds{-1.0, 1.0, true, true})
            .in_variant("effect", "difference");
    difference.advanced = true;
    ParameterSchema s;
    // The values given below describe a case with something to detect: CCC₀ is 1.8 / 2.0421 ≈
    // 0.881 and CCC₁ is 1.9 / 2.0049 ≈ 0.948. The scale shifts are given no bounds here;
    // read_shifts refuses those that are not positive.
    s.params = {
        std::move(alpha),
        real_param("correlation_null", "Least acceptable correlation (ρ₀)",
                   "The Pearson correlation between the new method and the gold standard below "
                   "which the new method would not be accepted; with the tolerable shifts it "
                   "fixes the least acceptable concordance CCC₀.",
                   0.9, inside_unit),
        real_param("correlation", "Anticipated correlation (ρ₁)",
                   "The Pearson correlation the new method is expected to achieve; with the "
                   "anticipated shifts it fixes CCC₁.",
                   0.95, inside_unit)
            .in_variant("effect", "correlation"),
        std::move(difference),
        real_param("location_shift_null", "Largest tolerable location shift (υ₀)",
                   "|μ_Y − μ_X|/√(σ_Y σ_X) under the null: the relative bias the new method may "
                   "show and still be acceptable.",
                   0.15, at_least_zero),
        real_param("location_shift", "Anticipated location shift (υ₁)",
                   "The relative bias the new method is expected to show.", 0.05, at_least_zero),
        real_param("scale_shift_null", "Largest tolerable scale shift (ω₀)",
                   "σ_Y/σ_X under the null: the ratio of the new method's spread to the gold "
                   "standard's that is still acceptable.",
                   1.15),
        real_param("scale_shift", "Anticipated scale shift (ω₁)",
                   "The ratio of spreads the new method is expected to show.", 1.05),
    };
    // The variant ids must match the in_variant calls above and the variant the published examples
    // select, so renaming one means changing it in each place.
    s.groups.push_back(schema_parts::effect_group(
        "The anticipated correlation, or its distance from the least acceptable one.",
        ParameterisationVariant::make("correlation", "Anticipated correlation",
                                      "The clinical quantity.", {"correlation"}),
        ParameterisationVariant::make("difference", "Difference", "ρ₁ − ρ₀, the canonical effect.",
                                      {"difference"})));
    // Dod's variance: more than two pairs.
    s.size_axes.push_back(
        SizeAxis::participants(dod_ccc::size_axis, "Measurement pairs").at_least(3));
    s.targets = schema_parts::targets(
        "Dod's test is a lower confidence bound cleared or not; PASS offers no width target for "
        "the concordance coefficient, and none is built.");
    return s;
}

}  // namespace

// The local static is initialised once even if the first calls arrive concurrently. Returning by
// value lets a caller alter its copy without affecting later calls.
ParameterSchema DodCcc::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

}  // namespace sorvelt::correlation
