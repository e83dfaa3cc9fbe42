#pragma once
// "proportions-two-sample-fisher": two parallel groups with a binary outcome
// analysed by Fisher's exact test, its power enumerated over every 2×2 table
// of responders (fisher::fisher_power), two-sided by the probability
// ordering or one-sided in the direction of the anticipated difference. The
// axis counts the control arm, taken to the nearest whole number; the
// treatment arm has ⌈φ·n − 1e-9⌉ participants, φ the allocation ratio. The
// power is saw-toothed in n, so the engine scans whole sizes upward and
// answers the first that reaches the target. Every table is enumerated at
// every size tried, so either arm is limited to 1,000 participants, which the
// method declares as the size limit of its axis.
//
// Accuracy: that of fisher::fisher_power, within 1e-12 absolute of a full
// enumeration in SciPy.

#include <expected>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::proportions {

class TwoProportionsFisher final : public Method {
public:
    // The largest arm the power enumerates.
    static constexpr double max_per_arm = 1000;

    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // Whole numbers of participants per arm in turn.
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    // Reads p_control and difference, checks p_C inside (0, 1) and p_C + δ
    // in [0, 1], reads the size and the allocation ratio, refuses fewer than
    // one participant per arm and either arm above 1,000, then reads "tails".
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Where the search may start: the bound of fisher::power_bound first
    // reaching the target; none for another axis or a design the power
    // refuses.
    std::optional<std::int64_t> scan_start(const PowerContext& ctx, std::string_view axis,
                                           double target_power) const override;
    // ⌊1000 / max(φ, 1) + 1e-9⌋ on "participants_per_arm", so that the
    // larger arm stays within 1,000, with the refusal's text as the reason.
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The treatment arm under unequal allocation, then the total.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (two_sample_fisher_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::proportions
