#pragma once
// The method wrapped for many features tested under a false-discovery rate:
// its power is the average power π over the features with an effect, the
// fixed point of Vare's relation π = power(α = f·π).
//
// The fixed point is found on the log scale of π. With P(α) the wrapped
// method's power at level α:
//   1. P(f) ≥ 1 gives 1, P(f) ≤ 0 gives 0;
//   2. P(f·π₀) below π₀ gives 0 (only the trivial fixed point: the
//      procedure is expected to discover nothing), equal to it gives π₀;
//   3. otherwise Brent solves ln P(f·eˣ) − x = 0 on [ln π₀, 0], which
//      changes sign there by steps 1 and 2; a power of 0 counts as −1.
// π₀ is 10⁻⁹, or more when f is so small that a level f·π below 2⁻⁵⁰ would
// be asked for: there 1 − α/2 rounds to 1 and no critical value can be
// computed. With such a π₀ step 2 cannot tell "discovers nothing" from an
// average power below π₀, and refuses with the settings instead (so does a
// level f itself below 2⁻⁵⁰).
// A power that is not a finite number is no_solution, never an average power
// of 0. Brent stops within 1e-9 in x or 1e-12 in the objective, so π is found
// to about 1e-9 relative; each π costs two evaluations of the wrapped power
// and one per Brent iteration.

#include <memory>

#include "core/contract/analysis.hpp"
#include "modifiers/decorator.hpp"

namespace sorvelt::modifiers {

// The works behind sizing for a false-discovery rate: Benjamini & Hochberg's
// procedure, Vare's formulas, Ruda's presentation of them and PASS.
std::vector<Reference> fdr_references();

class Discoveries final : public Decorator {
public:
    struct Settings {
        // The run's analysis when the method was wrapped.
        Analysis analysis;
        double q;
        double features;
        double with_effect;
        double factor;
        // The modifiers' effect scale, for the evaluations made outside the
        // engine's power gate.
        double effect_scale;
    };

    Discoveries(Settings settings, std::unique_ptr<Method> inner)
        : Decorator(std::move(inner)), settings_(settings) {}

    // The average power π in [0, 1]: the wrapped method's power evaluated at
    // levels f·π with every other input of ctx; `cancelled` is polled before
    // each evaluation, and an error of the wrapped method is returned as it is.
    std::expected<double, ComputeError> fixed_point(const PowerContext& ctx) const;

    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The wrapped method's ceiling with its value replaced by the fixed point
    // of the ceiling function; none when the wrapped method has none or that
    // fixed point cannot be found.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    // The wrapped method's warnings, then "fdr_few_discoveries" when fewer
    // than three true discoveries are expected (π > 0).
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    // The wrapped method's rows, then the level per test, the expected true
    // and false discoveries and the probability that every feature with an
    // effect is found, when π can be computed.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // The wrapped method's sentence, quoting f·π as its level.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

private:
    // no_solution for an average power below `least` that the levels per test
    // needed to find it are too small to compute, naming the settings.
    ComputeError unreachable_average(double least) const;

    // The fixed point over a context whose numbers hold the effect as
    // entered: the effect is diluted by the stored scale first, as the
    // engine's power gate does.
    std::expected<double, ComputeError> fixed_point_as_entered(const PowerContext& ctx) const;

    Settings settings_;
};

}  // namespace sorvelt::modifiers
