// The parameter schema of "pharma-qt-crossover": the parameters the QT designs
// share and the period variance ratio γ, the subjects per sequence, and the
// shared targets.

#include "methods/pharma/qt_crossover/qt_crossover.hpp"
#include "methods/pharma/qt_parallel/qt_parallel.hpp"

namespace sorvelt::pharma {

ParameterSchema QtCrossover::schema() const {
    // A local copy whose members are moved out below; neither params nor effect should be read
    // again after its move.
    qt_parallel::SharedParams shared = qt_parallel::shared_params();
    ParameterSchema s;
    s.params = std::move(shared.params);
    // Appended after the shared parameters, under the name that power() reads. The lower bound of
    // 0 agrees with the refusal there. For the limit quoted in the help text, δ 0.3, two-sided
    // alpha 0.05 and power 0.9 give 0.09/10.51, about 0.0086: γ 0.004 can be solved, γ 0.01
    // cannot.
    s.params.push_back(
        ParamSpec::real("period_variance_ratio",
                        "Period variance as a fraction of a recording's (γ)",
                        "The variance of the random period effect, σ_p², divided by the variance "
                        "of a single recording, σ². Each treatment is observed in only two "
                        "periods, so this share of the difference's variance does not shrink "
                        "with more subjects: it caps the power, and above about δ²/(z_α/2 + "
                        "z_β)² no size reaches the target. Zero means no period effect, and the "
                        "crossover then needs half the subjects of the parallel design.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, false, false})
            .with_default(ParamValue::real(0.001))
            .with_typical("Ruda's Table 20.3 runs from 0 to 0.004", 0, 0.004)
            .with_expert_label("γ = σ_p²/σ²"));
    s.groups.push_back(std::move(shared.effect));
    // Uses the constant that power() and power_ceiling() look up, so the axis a user sets is the
    // one they read.
    s.size_axes.push_back(SizeAxis::participants(
        qt_crossover::size_axis,
        "Subjects per sequence (Ruda's n; 2n subjects in all, each given both treatments)"));
    s.targets = qt_parallel::targets();
    return s;
}

}  // namespace sorvelt::pharma
