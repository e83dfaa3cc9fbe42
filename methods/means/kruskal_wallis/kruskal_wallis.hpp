#pragma once
// "anova-kruskal-wallis": a parallel trial of K groups of n participants
// each compared by the Kruskal–Wallis rank test, sized by Fan, Vodir and
// Vodir's large-sample law: the statistic is noncentral chi-square on K − 1
// degrees of freedom with noncentrality Λ·N, N = K·n, where Λ, the
// noncentrality per participant, depends only on the pairwise probabilities
// that an observation of one group exceeds one of another. The test has no
// sides: α is used whole. With K = 2 it is Noether's size for the
// Mann–Whitney test.
//
// Accuracy: that of dist::chi2_quantile and dist::ncchi2_cdf, about 1e-13
// absolute in power; powers and sizes agree with R's pchisq(…, ncp =)
// (methods/means/tests/reference/omnibus_reference.inc).

#include <expected>
#include <optional>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::means::kruskal_wallis {

inline constexpr std::string_view size_axis = "participants_per_group";

// K, the value of "groups" as it stands; refused when absent or below 2.
std::expected<double, ComputeError> groups_of(const IdMap<double>& nums);

// The exceedance probability of one group apart from K − 1 exchangeable
// others that gives Λ, the root above ½; absent unless K ≥ 2 and Λ ≥ 0, and
// when Λ is beyond the largest one group apart can give, 3(K − 1)/K², where
// the root would be a "probability" above 1.
std::optional<double> exceedance_of(double lambda, double k);

}  // namespace sorvelt::means::kruskal_wallis

namespace sorvelt::means {

// The method's own published examples in their published order.
std::vector<Fixture> kruskal_wallis_examples();

class KruskalWallis final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in kruskal_wallis_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // A margin frame is refused before anything else; then Λ (not negative),
    // K and the size (not negative).
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Λ = 12(K − 1)(p − ½)²/K² for one group apart at exceedance p, or Λ itself.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    // The exceedance ½ + √(ΛK²/(12(K − 1))) only while it is a probability.
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (kruskal_wallis_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in kruskal_wallis_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
