#pragma once
// "regression-poisson": a count of events per subject over an exposure t,
// analysed by a Poisson regression with the log link, rate exp(β₀ + β₁X),
// whose coefficient β₁ of one covariate X (standard normal, per standard
// deviation, or binary with a share π exposed) is tested by a Wald z test;
// other covariates enter through the R² of X on them, so the information
// about β₁ is that of n·t·(1 − R²) subject-exposures. Three variances of the
// estimate: Signorini's (the null variance at the critical value, the
// alternative one at the power quantile), Demidenko's (the alternative
// variance throughout) and Demidenko's with G*Power's correction (the null
// variance at the intercept that keeps the rate averaged over X), the
// default.
//
// Accuracy: closed forms, as accurate as the normal law (about 1e-15);
// powers and sizes agree with SciPy (tests/reference/poisson_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::regression {

namespace poisson {

inline constexpr std::string_view size_axis = "participants";

}  // namespace poisson

class Poisson final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in poisson_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads and checks the base rate, β₁, the exposure, the covariate, π, R²,
    // the method, the size and the sidedness in that order; the first
    // failure is answered. A log rate ratio whose exp(β₁) leaves the
    // doubles, or inputs at which a variance of the estimate leaves them,
    // are refused on the input concerned rather than answered as a power.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The rate one unit higher, the rate averaged over the covariate and the
    // events expected from ceil(N − 1e-9) subjects, when the base rate, β₁
    // and a size of at least two are at hand; a row that is not a finite
    // number is left out.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (poisson_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in poisson_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::regression
