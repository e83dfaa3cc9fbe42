#pragma once
// "diagnostic-sensitivity" and "diagnostic-specificity": one diagnostic
// test's sensitivity (or specificity) against a fixed value, one type for the
// two ids chosen by its Measure. Participants are counted in the stratum that
// carries the measure, the diseased (or the non-diseased); at a prevalence
// the derived rows turn the stratum into the total to screen. The test is the
// exact binomial test on the stratum, its rejection region shown with its
// realised size (whole strata scanned upward, the power being saw-toothed),
// or the normal approximation; the precision target sizes the stratum for
// one of five interval formulas instead.
//
// Accuracy: that of stratum_power (exact powers within 5e-11 of pbinom,
// sizes to the participant of a full scan in R) and of the stratum's
// interval half-widths (tests/reference/one_sample_reference.inc).

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/diagnostic/stratum.hpp"

namespace sorvelt::diagnostic {

namespace one_sample {

// The stratum's size axis: "diseased" or "non_diseased".
std::string_view axis_of(Measure measure);

// The null value p₀ and the anticipated value p₁ = p₀ + δ.
struct Accuracy {
    double p0;
    double delta;
    double p1;
};

// "null_value" (strictly between 0 and 1), then "difference" (p₁ a
// proportion, 0 and 1 included), each missing_parameter when absent.
std::expected<Accuracy, ComputeError> values(Measure measure, const IdMap<double>& nums);

}  // namespace one_sample

class OneSample final : public Method {
public:
    explicit OneSample(Measure measure) : measure_(measure) {}

    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in one_sample_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // Whole strata in turn unless the normal approximation is chosen.
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    // The accuracy, then the stratum, then the test chosen: the exact power
    // at the whole stratum, or the normal power at the stratum as given.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The exact test's search starts where the bound on its power
    // (stratum_power::exact_power_bound) may first reach the target; none
    // for another axis or a request the power refuses.
    std::optional<std::int64_t> scan_start(const PowerContext& ctx, std::string_view axis,
                                           double target_power) const override;
    // The chosen interval's half-width at p₁ on the stratum as given, at the
    // run's level.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The prevalence rows, then for the exact test the region's critical
    // counts and its realised size at the entered level.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (one_sample_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in one_sample_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

    Measure measure() const { return measure_; }

private:
    Measure measure_;
};

}  // namespace sorvelt::diagnostic
