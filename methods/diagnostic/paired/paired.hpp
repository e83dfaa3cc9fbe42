#pragma once
// "diagnostic-paired-sensitivities" and "diagnostic-paired-specificities":
// two diagnostic tests both given to every participant of the stratum (the
// diseased, or the non-diseased), compared by McNemar's test on the pairs on
// which they disagree. Of the stratum a share q is discordant: P(b) =
// (q + d)/2 positive on test 2 only, P(c) = (q − d)/2 on test 1 only, d the
// difference test 2 − test 1. The power is enumerated exactly (the
// conditional binomial test on the discordant count, averaged over it, up to
// 5,000 in the stratum) or taken from Connor's, Machin's or Miettinen's
// normal approximation; a prevalence turns the stratum into the total to
// screen. One type for the two ids, chosen by its Measure.
//
// Accuracy: that of mcnemar_exact::unconditional (1e-11 against a full
// enumeration in R) and closed forms of norm_cdf and norm_quantile
// (tests/reference/paired_reference.inc).

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/diagnostic/stratum.hpp"

namespace sorvelt::diagnostic {

namespace paired {

// The largest stratum the exact power enumerates.
inline constexpr std::uint64_t max_count = 5000;

// The stratum's size axis: "diseased" or "non_diseased".
std::string_view axis_of(Measure measure);

// Test 1's value, the difference and the proportion discordant.
struct Design {
    double p1;
    double d;
    double q;
};

// p₁ strictly between 0 and 1, p₁ + d likewise, q strictly between 0 and 1,
// at least |d| and at most the largest discordance two tests of these values
// can have, min(p₁, 1 − p₂) + min(p₂, 1 − p₁) (1e-12 allowed above it).
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums);

// The three normal approximations at the real stratum n, z at the level of
// the sidedness: each counts only the tail of the anticipated direction.
double connor_power(const Design& design, double n, double z);
double machin_power(const Design& design, double n, double z);
double miettinen_power(const Design& design, double n, double z);

}  // namespace paired

class Paired final : public Method {
public:
    explicit Paired(Measure measure) : measure_(measure) {}

    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in paired_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // Whole strata in turn for the exact power, the continuous search for
    // the normal approximations.
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The exact power's search starts where its bound may first reach the
    // target (mcnemar_exact::scan_start); none for another test or axis, or
    // a design the power refuses.
    std::optional<std::int64_t> scan_start(const PowerContext& ctx, std::string_view axis,
                                           double target_power) const override;
    // The exact power's 5,000 in the stratum, so that a search stops there.
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The discordant cells, then at a size the total to screen and the
    // discordant pairs expected.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (paired_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in paired_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

    Measure measure() const { return measure_; }

private:
    Measure measure_;
};

}  // namespace sorvelt::diagnostic
