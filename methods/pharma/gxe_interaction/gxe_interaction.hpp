#pragma once
// "pharma-gxe-interaction": a study of the interaction between a
// susceptibility genotype and a binary exposure on the odds of disease, in
// matched case-control pairs, case-sibling pairs or case-parent trios
// analysed by conditional logistic regression. The gene-interaction model
// gives Gauderman's expected likelihood-ratio statistic per matched set, Λ,
// and n sets have the power of the normal approximation to √(nΛ).
//
// Accuracy: that of the model's Λ, about 1e-10 relative; the published
// sizes reproduce to the set, and Λ and the sizes agree with an independent
// maximisation by SciPy (tests/reference/gxe_interaction_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"
#include "methods/pharma/genetic_interaction/genetic_interaction.hpp"

namespace sorvelt::pharma {

namespace gxe_interaction {

inline constexpr std::string_view size_axis = "matched_sets";
inline constexpr std::array<std::string_view, 3> designs = {"case_control", "case_sibling",
                                                            "case_parent"};

// The canonical number under id, strictly between 0 and 1.
std::expected<double, ComputeError> probability(const IdMap<double>& nums, std::string_view id);
// The canonical number under id, positive and finite.
std::expected<double, ComputeError> odds_ratio(const IdMap<double>& nums, std::string_view id);
// q, p_E, ψ, R_g, R_e, R_ge and K_p, in that order, as the model's record.
std::expected<genetic_interaction::Model, ComputeError> model(const IdMap<double>& nums,
                                                              bool dominant);

struct Reading {
    genetic_interaction::Model model;
    double n = 0;
    bool one_sided = false;
    genetic_interaction::Design design;
};

// The mode, the design, the number of sets, the model and the sidedness, in
// that order.
std::expected<Reading, ComputeError> read(const PowerContext& ctx);

// The entries of one published cell.
struct Cell {
    std::string_view design;
    bool dominant;
    // Entered as the allele frequency, or as the proportion susceptible.
    bool as_allele;
    double frequency;
    double exposure_prevalence;
    double genetic_odds_ratio;
    double exposure_odds_ratio;
    double interaction_odds_ratio;
    double sibling_odds_ratio;
    double disease_prevalence;
};
RawValues cell(const Cell& entries);

}  // namespace gxe_interaction

// The method's own published examples in their published order.
std::vector<Fixture> gxe_interaction_examples();

class GxeInteraction final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in gxe_interaction_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The log-linear warning of a trio, then the caution on siblings'
    // shared exposures away from a prevalence of one half.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // Λ per set, and the people genotyped at the size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (gxe_interaction_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in gxe_interaction_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::pharma
