#pragma once
// "regression-logistic": a logistic regression of a binary event on one
// covariate X, standard normal (per standard deviation) or binary (a share B
// at X = 1), whose coefficient β₁, the log odds ratio per unit, is tested by
// a Wald z test; other covariates enter through the R² of X on them, which
// leaves n(1 − R²) subjects' worth of information. Power by Demidenko's
// large-sample Wald formula on the Fisher information (with G*Power's
// variance correction, the default, or without it) or by Hsieh, Bloch and
// Larsen's closed formulas.
//
// Accuracy: Hsieh's formulas are closed forms, as accurate as the normal law
// (about 1e-15). Demidenko's powers carry the error of the information:
// closed form for a binary covariate; for a normal one the information
// agrees with SciPy's adaptive quadrature within 1e-15 relative up to
// |β₁| = 8 (logistic_information.hpp). Powers agree with SciPy within 5e-16
// and sizes to the subject over the reference grid
// (tests/reference/logistic_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::regression {

namespace logistic {

inline constexpr std::string_view size_axis = "participants";

}  // namespace logistic

class Logistic final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in logistic_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads and checks p₁, β₁, the covariate, B, R², the method, the size and
    // the sidedness in that order; the first failure is answered. A log odds
    // ratio whose exp(β₁) leaves the doubles, or inputs that leave the
    // information matrix singular in double precision, are refused on the
    // input concerned rather than answered as a power.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // p₂, the average event probability and the slope's standard error at
    // the size (ceil(n − 1e-9) subjects), when p₁, β₁ and a size of at least
    // two are at hand; a row that is not a finite number is left out.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (logistic_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in logistic_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::regression
