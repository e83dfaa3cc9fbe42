#pragma once
// "diagnostic-likelihood-ratio": Simel, Samsa and Matchar's design, which
// sizes a diagnostic accuracy study so that the two-sided confidence interval
// of the test's positive likelihood ratio, sensitivity/(1 − specificity), or
// of its negative one, (1 − sensitivity)/specificity, excludes a threshold
// LR₀ that would still be clinically useful: the positive ratio's lower limit
// stays above it, the negative ratio's upper limit below it. The interval is
// built on the log scale, ln LR ± z·s with s² = (1 − a)/(a·n₁) + (1 − b)/(b·k·n₁)
// for the diseased n₁ and the non-diseased k·n₁; the size axis is the
// diseased. Only the precision target is offered: the half-width to reach is
// |ln LR − ln LR₀| when the threshold is entered, or a log-scale half-width.
//
// Accuracy: closed forms of norm_quantile, sqrt and log (a few units in the
// last place); sizes agree with qnorm in R to the participant
// (tests/reference/likelihood_ratio_reference.inc).

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::diagnostic {

namespace likelihood_ratio {

// The size axis.
inline constexpr std::string_view axis = "diseased";

// The two probabilities of the sized ratio, LR = a / b: for the positive
// ratio a is the sensitivity and b one minus the specificity, for the
// negative a is one minus the sensitivity and b the specificity; k the
// non-diseased per diseased participant.
struct Design {
    double a;
    double b;
    double k;
    bool positive;

    double ratio() const { return a / b; }
    // The standard error of ln LR with n₁ diseased and k·n₁ non-diseased,
    // neither rounded.
    double log_standard_error(double n1) const;
};

// The ratio sized: negative only when the option is exactly "negative".
bool sized_positive(std::string_view option);

// The sensitivity and specificity strictly between 0 and 1, the ratio
// chosen, then k ("non_diseased_ratio", 1 when absent) finite and positive.
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums,
                                                std::string_view ratio_option);

}  // namespace likelihood_ratio

class LikelihoodRatio final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in likelihood_ratio_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Always refused: a confidence bound has no power.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // z·s at the diseased given, z at the run's level.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    // The group "precision": the threshold converted to |ln(LR / LR₀)|, or the
    // log-scale half-width as entered.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The two ratios, then at a size the non-diseased and the interval's
    // limits.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (likelihood_ratio_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in likelihood_ratio_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::diagnostic
