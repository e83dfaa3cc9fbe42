#pragma once
// "anova-factorial": a balanced design of two or three crossed factors,
// participants divided equally among the treatment combinations (cells),
// sized for the F test of one nominated term — a main effect, a two- or
// three-way interaction, or any term given by its numerator degrees of
// freedom. With n participants per cell, c cells, a model of m degrees of
// freedom (c − 1 when saturated; fewer for a Latin square or a fractional
// design) and a term of d degrees of freedom, the test is F on d and
// n·c − 1 − m degrees of freedom with noncentrality n·c·f², f being Vuvez's
// f of the term (the spread of its effects over the within-cell SD).
// Degrees of freedom stay real during the continuous size search.
//
// Accuracy: that of f_test::power, about 1e-13 absolute in power; powers
// agree with R's pf(…, ncp =) and sizes with a scan of whole n
// (methods/means/tests/reference/multi_arm_means_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::means::factorial_anova {

inline constexpr std::string_view size_axis = "participants_per_cell";

// The design's arithmetic at n participants per cell.
struct FactorialLayout {
    double cells;
    // model_df as entered, else cells − 1.
    double model_df;
    double term_df;
    // n × cells.
    double total;
    // total − 1 − model_df.
    double df_residual;
};

// From the canonical numbers, checked in this order: cells present and at
// least 4; model_df (when present) between 1 and cells − 1; term_df present
// and between 1 and model_df; at least one residual degree of freedom.
std::expected<FactorialLayout, ComputeError> layout(const IdMap<double>& nums, double n);

}  // namespace sorvelt::means::factorial_anova

namespace sorvelt::means {

// The method's own published examples in their published order.
std::vector<Fixture> factorial_anova_examples();

class FactorialAnovaF final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in factorial_anova_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // A margin frame is refused before anything else; then the size, the
    // layout and effect_f.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // At ⌈x − 1e-9⌉ per cell: total, numerator and residual degrees of
    // freedom, noncentrality; none without effect_f, a size or a valid layout.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (factorial_anova_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in factorial_anova_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
