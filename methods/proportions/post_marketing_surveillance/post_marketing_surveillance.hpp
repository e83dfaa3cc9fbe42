#pragma once
// "proportions-post-marketing-surveillance": a single phase IV cohort, every
// patient on a marketed drug, in which an adverse reaction is counted over a
// monitoring period and tested against a known background incidence λ for an
// excess ε. The count is Poisson and the test its normal approximation, the
// standard error √(λ/N) under the null and √((λ + ε)/N) under the
// alternative (Machin's Equation 6.8); one-sided by default. Several
// reactions monitored at once are the multiplicity modifier's, which hands
// each test its share of the level.
//
// Accuracy: closed forms over the normal law; the sizes agree to the patient
// with the same normal approximation computed in R. Against the exact
// one-sided Poisson test (R's qpois and ppois) the formula is optimistic:
// at its sizes the exact test's power falls short of the target by 0.01 to
// 0.11, and the exact test needs 1.1 to 1.42 times as many patients
// (tests/reference/surveillance_reference.inc).

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::proportions {

namespace post_marketing_surveillance {

// A cohort read for computation.
struct Design {
    double background;
    double excess;
    // Patients monitored, not necessarily whole.
    double n;
    bool one_sided;
};

// background_incidence inside (0, 1), additional_incidence positive and
// finite with background + excess below 1, the size participants at least
// 1, then the tails option; each missing one refused as missing, in that
// order.
std::expected<Design, ComputeError> read(const PowerContext& ctx);

}  // namespace post_marketing_surveillance

class PostMarketingSurveillance final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The reactions expected in the cohort without the drug and at the excess.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (post_marketing_surveillance_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::proportions
