#pragma once
// "proportions-paired-mcnemar-exact": the paired binary design of
// "proportions-paired-mcnemar-z" analysed by McNemar's exact conditional
// test, its power enumerated over the number of discordant pairs
// (mcnemar_exact::unconditional) and its size the first whole number of
// pairs whose power reaches the target, found by the engine's upward scan:
// the power is saw-toothed in n, and for many discordant pairs and few
// pairs it is not even monotone. The enumeration is bounded at 5,000 pairs,
// which the method declares as the size limit of its axis, so that a search
// meets every size up to it.
//
// Accuracy: that of mcnemar_exact::unconditional, within 1e-11 absolute;
// the first sizes of a full enumeration in R are found exactly.

#include <expected>

#include "core/contract/method.hpp"

namespace sorvelt::proportions {

class PairedMcNemarExact final : public Method {
public:
    // The largest number of pairs the power enumerates.
    static constexpr double max_pairs = 5000;

    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // Whole numbers of pairs in turn.
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    // Reads p_discordant and difference, checks the cells, reads the size
    // "pairs", refuses fewer than one, rounds it half away from zero, refuses
    // more than 5,000, then reads "tails".
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Where the search may start: mcnemar_exact::scan_start on the same
    // arguments; none for another axis or a design the power refuses.
    std::optional<std::int64_t> scan_start(const PowerContext& ctx, std::string_view axis,
                                           double target_power) const override;
    // 5,000 on "pairs", with the refusal's text as the reason.
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The two discordant cells, then "actual_alpha", the realised size of the
    // test at the number of pairs, when it can be computed.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (paired_mcnemar_exact_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::proportions
