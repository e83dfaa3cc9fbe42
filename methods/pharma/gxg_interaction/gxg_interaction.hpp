#pragma once
// "pharma-gxg-interaction": a study of the interaction between the
// susceptibility genotypes of two unlinked loci on the odds of disease, in
// matched case-control pairs, case-sibling pairs, case-parent trios or cases
// alone. The gene-interaction model gives Gauderman's expected
// likelihood-ratio statistic per sampling unit, Λ, and n units have the
// power of the normal approximation to √(nΛ).
//
// Accuracy: that of the model's Λ, about 1e-10 relative; the published
// sizes reproduce within their tolerances, and Λ and the sizes agree with an
// independent maximisation by SciPy (tests/reference/gxg_interaction_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"
#include "methods/pharma/genetic_interaction/genetic_interaction.hpp"

namespace sorvelt::pharma {

namespace gxg_interaction {

inline constexpr std::string_view size_axis = "sampling_units";
inline constexpr std::array<std::string_view, 4> designs = {"case_control", "case_sibling",
                                                            "case_parent", "case_only"};

// The canonical number under id, positive and finite.
std::expected<double, ComputeError> odds_ratio(const IdMap<double>& nums, std::string_view id);
// The canonical number under id, strictly between 0 and 1.
std::expected<double, ComputeError> probability(const IdMap<double>& nums, std::string_view id);
// q_A, q_B, R_g, R_h, R_gh and K_p, in that order, as the model's record with
// a second locus.
std::expected<genetic_interaction::Model, ComputeError> model(const IdMap<double>& nums,
                                                              bool first_dominant,
                                                              bool second_dominant);

// The entries of one published cell, both loci entered as proportions
// susceptible, at a prevalence of 1 in 10,000.
struct Cell {
    std::string_view design;
    bool first_dominant;
    bool second_dominant;
    double first_odds_ratio;
    double second_odds_ratio;
    double interaction_odds_ratio;
    double first_susceptible;
    double second_susceptible;
};
RawValues cell(const Cell& entries);

}  // namespace gxg_interaction

// The method's own published examples in their published order.
std::vector<Fixture> gxg_interaction_examples();

class GxgInteraction final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in gxg_interaction_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    // The modes, the design, the units, the model, Λ, then the sidedness.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The log-linear warning of a trio or of cases alone.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // Λ per unit, and the people genotyped at the size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (gxg_interaction_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in gxg_interaction_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
