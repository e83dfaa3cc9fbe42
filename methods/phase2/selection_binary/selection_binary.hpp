#pragma once
// "phase2-selection-binary": Simon, Wittes and Ellenberg's randomised phase
// II selection design (pick the winner) for a binary response: G treatments
// of n participants each, the one with the most responses selected, a tie
// for the most broken at random. Sized on the probability of a correct
// selection in the least favourable configuration (one treatment at p₁, the
// others at p₀), exact over the binomial outcomes of all arms, up to 20,000
// per treatment; no significance test.
//
// Accuracy: P_CS is an exact binomial sum, about 1e-13 absolute from the
// masses' log-factorials at a few hundred per treatment; it agrees with an
// enumeration over R's dbinom (tests/reference/selection_binary_reference.inc).

#include <cstdint>
#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::phase2::selection {

struct Inputs {
    double p0 = 0.0;
    // p₀ + D.
    double p1 = 0.0;
    std::uint64_t groups = 0;
};

// In this order: "p_worst" then "difference" present; 0 < p₀ < 1; D > 0 and
// p₀ + D < 1; "groups" present, finite and at least 2 (then rounded).
std::expected<Inputs, ComputeError> inputs(const IdMap<double>& nums);

struct CorrectSelection {
    // Ties for the most responses won with their random-draw probability.
    double with_ties = 0.0;
    // Outright wins only.
    double strict = 0.0;
};

// P_CS at n per treatment, each capped at 1; O(n·G), the binomial
// coefficients C(G − 1, i) formed once per call.
CorrectSelection correct_selection(std::uint64_t n, std::uint64_t groups, double p0, double p1);

// The method's published examples in their published order.
std::vector<Fixture> selection_examples();

class Selection final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in selection_binary_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    TargetStatement target_statement() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // 20,000 per treatment: the engine's doubling would otherwise jump past it.
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // P_strict, the share won out of a tie and G·n; none when the inputs or
    // the size fail their checks.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (selection_binary_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in selection_binary_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::phase2::selection
