#pragma once
// "fdr": many features (the genes of an array, the metabolites of a panel)
// are each tested by the method's own test, and Benjamini and Hochberg's
// step-up procedure holds the false-discovery rate q. No level is fixed in
// advance: by Vare's relation (Vare 2005; Ruda et al. 2017, §12.2) the level
// each test is expected to run at is
//
//   α = f·π,   f = q·m₁ / ((m − m₁)(1 − q)),
//
// for m features of which m₁ carry the effect, π being the average power over
// those m₁. The modifier replaces the significance level by q and the two
// counts, writes f × the target average power as the level the analysis
// starts from, refuses the frames that do not declare discoveries, and wraps
// the method in Discoveries, whose power is the fixed point π = power(f·π).
// It conflicts with every other modifier that owns the per-test level.

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/contract/modifier.hpp"

namespace sorvelt::fdr {

// The level factor f for the rate q, m features tested and m₁ with the
// effect. Refused on "false_discovery_rate" when q is not strictly inside
// (0, 1); on "features_with_effect" when m₁ is below 1 or not a number, when
// m₁ is not below m, or when f ≥ 1 (m₁ ≥ (1 − q)·m: declaring every feature
// a discovery already holds the rate), in this order.
std::expected<double, ComputeError> level_factor(double q, double m, double m1);

struct Rate {
    double q;
    double features;
    double with_effect;
    double factor;
};

// "false_discovery_rate", "features_tested" and "features_with_effect", the
// first absent one missing, then their level factor.
std::expected<Rate, ComputeError> read(const CanonicalSet& values);

}  // namespace sorvelt::fdr

namespace sorvelt::modifiers {

class FdrModifier final : public Modifier {
public:
    std::string_view id() const override;
    // "false_discovery_rate" (0.05), "features_tested" (1000) and
    // "features_with_effect" (10), all required.
    ModifierFragment fragment() const override;
    // Reads the rate and writes "alpha" = f × "power_target" (0.8 when there
    // is none): the level each test runs at when the target is met. No
    // warnings.
    std::expected<std::vector<Warning>, ComputeError> transform(
        CanonicalSet& values, std::string_view effect_param,
        std::span<const SizeAxis> axes) const override;
    // Refuses non-inferiority and equivalence, which declare no discoveries;
    // otherwise the analysis is left alone.
    std::expected<void, ComputeError> analysis(const CanonicalSet& values,
                                               Analysis& analysis) const override;
    // Discoveries around inner, unless the rate is refused or the route the
    // request's choices select is not a continuous search (an exact test, a
    // simulation, a design search), whose power is no smooth function of the
    // level.
    std::expected<std::unique_ptr<Method>, ComputeError> wrap(
        std::unique_ptr<Method> inner, const WrapContext& context) const override;
    // The reason when the method's default route is not a continuous search.
    std::optional<std::string> admission_problem(const Method& method) const override;
    // "alpha".
    std::span<const std::string_view> supersedes() const override;
    // "power_target" becomes the target average power.
    std::optional<Relabel> relabels(std::string_view param_id) const override;
    // multiplicity, posterior_error, group_sequential and assurance.
    std::span<const DeclaredConflict> conflicts() const override;
    // The features, the rate and the level each test is expected to run at,
    // with a sentence when the study is expected to discover none; none when
    // the rate cannot be read.
    std::optional<std::string> justification_clause(const CanonicalSet& values,
                                                    const Reported& reported) const override;
    // The works its sentence cites.
    std::vector<Reference> references() const override;
};

}  // namespace sorvelt::modifiers
