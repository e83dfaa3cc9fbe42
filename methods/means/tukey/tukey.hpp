#pragma once
// "means-tukey-all-pairs": k parallel groups of n participants, a normal
// outcome with one standard deviation σ, and every pair of group means
// compared by Tukey's procedure: all k(k − 1)/2 two-sided t statistics on the
// variance pooled over the k groups, ν = k(n − 1) degrees of freedom, against
// one critical value q/√2, q the 1 − α quantile of the studentised range of k
// means, which holds the family-wise error rate at α exactly.
//
// Power has four meanings. Per comparison: one nominated pair differing by δ
// (the noncentral t at q/√2). Any pair and all pairs: one group δ from the
// other k − 1, which are equal, so that the k − 1 pairs involving it differ
// and share its mean (the many-to-one law of dist::Dunnett at Tukey's
// critical value, not Dunnett's). Coverage and narrowness (Hsu): every
// simultaneous interval covers and is narrower than δ, a bound valid for any
// configuration of the means and never above 1 − α, which the method states
// as its power ceiling so that a higher target is refused at once.
//
// Every power call prepares the laws afresh; nothing is kept.
//
// Accuracy: the studentised-range quantile to about 1e-13 relative for
// ν ≥ 5 and the joint probabilities to about 1e-14 (dist::StudentisedRange,
// dist::Dunnett); powers agree with R's ptukey, pt and mvtnorm's pmvt
// (methods/means/tests/reference/tukey_contrast_reference.inc). With two
// groups the one comparison is the pooled t test, its critical value
// Student's t from the level itself: at every level down to 2e-16 the sizes
// are mpmath's and the powers within 1e-9 of its
// (apps/desktop/tests/reference/two_group_tukey_powers.inc); more groups
// refuse a level below StudentisedRange::smallest_level.

#include <cstdint>
#include <expected>
#include <optional>

#include "core/contract/method.hpp"

namespace sorvelt::means::tukey {

// The design at n participants per group.
struct TukeyLayout {
    // n·k.
    double total;
    // k(n − 1), fractional while n is.
    double df;
    // k rounded to the nearest whole number, within [0, 2³² − 1].
    std::uint32_t groups;
};

// "groups" present and at least 2; at least one degree of freedom.
std::expected<TukeyLayout, ComputeError> layout(const IdMap<double>& nums, double n);

// Tukey's critical value q with P(Q > q) = α for the design, when it can be
// computed.
std::optional<double> critical_value(const TukeyLayout& design, double alpha);

// The level one unadjusted two-sided t test would need to reject at q/√2.
double alpha_per_comparison(double q, double df);

}  // namespace sorvelt::means::tukey

namespace sorvelt::means {

// The method's own published examples in their published order.
std::vector<Fixture> tukey_examples();

class TukeyAllPairs final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in tukey_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Refuses any frame but the two-sided equality test, and a number of
    // groups so large that the Bonferroni level α/(k(k − 1)) that brackets
    // the studentised-range quantile is lost against 1.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // 1 − α under Hsu's definition; none under the others.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    TargetStatement target_statement() const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The family's size, total and degrees of freedom, then (with alpha) the
    // critical values, Tukey's against Bonferroni's, and Hsu's ceiling.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (tukey_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in tukey_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
