#pragma once
// "proportions-one-sample-exact": one group's response rate p against a fixed
// reference p₀ by the exact binomial test, its power the probability of the
// critical region (binomial::Region) under p, enumerated rather than
// approximated. The power is saw-toothed in n, so the engine scans whole
// sizes upward and answers the first that reaches the target; one-sided,
// that size with its upper critical count is A'Hern's single-stage phase II
// design. Under a margin frame the region is one-sided at p₀ shifted by the
// margin; an equivalence frame is refused. The precision target sizes the
// exact (Clopper–Pearson) interval. The enumeration stops at 50,000
// participants.
//
// Accuracy: that of binomial::Region and of the Clopper–Pearson half-width;
// the first sizes of R's binom.test critical values and pbinom powers are
// found exactly.

#include <cstdint>
#include <expected>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method.hpp"

namespace sorvelt::proportions {

namespace one_sample_exact {

// The largest number of participants the test enumerates.
inline constexpr std::uint64_t max_participants = 50000;

// The size "participants" as the whole number the enumeration uses: refused
// when absent (missing_parameter), below 1, or above 50,000 once taken to the
// nearest whole number (halves away from zero).
std::expected<std::uint64_t, ComputeError> size_of(const IdMap<double>& sizes);

}  // namespace one_sample_exact

class OneProportionExact final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in one_sample_exact_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // Whole numbers of participants in turn.
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    // Reads p_reference and difference, checks p₀ inside (0, 1) and p₀ + δ in
    // [0, 1], reads the size, then the region the frame calls for: refused
    // under equivalence, p₀ shifted by the margin under a margin frame, the
    // tails under equality.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Where the search may start: the region's power bound
    // (binomial::region_power_bound) first reaching the target; none for a
    // request the power refuses.
    std::optional<std::int64_t> scan_start(const PowerContext& ctx, std::string_view axis,
                                           double target_power) const override;
    // The same reads (p₀ not tested on its own); the Clopper–Pearson
    // half-width at the count p·n taken as a real number.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The critical counts of the region for the entered level, then its
    // realised size; nothing when an input is missing or out of range.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    // Defined in one_sample_exact_sentence.cpp.
    std::vector<Reference> references() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
    // Defined beside the published examples (one_sample_exact_examples.cpp).
    std::vector<Fixture> fixtures() const override;
};

}  // namespace sorvelt::proportions
