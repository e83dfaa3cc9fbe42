#pragma once
// "regression-multiple-r2-increase": a hierarchical multiple regression on m
// fixed predictors in all, testing whether a set B of q of them adds
// explained variance to a set A already in the model, by the partial F test
// on q and N − m − 1 degrees of freedom with noncentrality f²·N. In Vuvez's
// case 1 the model holds A and B only and f² = (R²_AB − R²_A)/(1 − R²_AB); in
// case 2 a further set C of covariates, counted in m but not tested, lowers
// the error variance and f² = (R²_AB − R²_A)/(1 − R²_ABC). The effect is
// entered through the R² values or as f² itself (Vuvez 1988 chapter 9;
// G*Power §14).
//
// Accuracy: that of multiple_r2::f_test_power, about 1e-13 in a power;
// powers and sizes agree with R's pf and qf
// (tests/reference/multiple_r2_increase_reference.inc).

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::regression {

namespace multiple_r2_increase {

inline constexpr std::string_view size_axis = "participants";

}  // namespace multiple_r2_increase

class MultipleR2Increase final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in multiple_r2_increase_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads and checks f² (finite, not below 0), q and m (1 ≤ q ≤ m) and the
    // size (at least m + 2, not necessarily whole), in that order.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // f² from the full and reduced models' R² (and the R² with the further
    // covariates in case 2), refusing a full model below the reduced one and
    // an error R² below the full model's or at one.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    // The full model's R² that the reduced model's and f² imply, in the case
    // the canonical values hold.
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The noncentrality, the critical F and the squared partial correlation at
    // ⌈size − 1e-9⌉ observations, only at valid inputs with at least m + 2 of
    // them; a row beyond the doubles is left out.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (multiple_r2_increase_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in multiple_r2_increase_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::regression
