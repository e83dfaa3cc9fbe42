#pragma once
// "agreement-deming-regression": N specimens spread uniformly over a
// measuring range are measured in duplicate by a new and an existing method,
// and Deming regression of the one on the other tests that the slope B is one
// and that the intercept A is zero. Each test's power is Linnet's shifted-t
// approximation: the central t law on N − 2 degrees of freedom at the
// standardised departure minus the two-sided critical value. The size may
// rest on either test or on both, the smaller power counting.
//
// Accuracy: that of dist::t_cdf and dist::t_quantile. Against R's pt and qt
// the powers agree within 5e-14 from 4 to 5000 specimens
// (tests/reference/deming_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::correlation {

namespace deming {

inline constexpr std::string_view size_axis = "participants";

// Which test's power counts.
enum class BasedOn { both, slope, intercept };

// What the power reads, checked in this order.
struct Inputs {
    double intercept;         // A
    double slope_difference;  // B − 1
    double x_min;
    double x_max;
    double cv;  // the measurement coefficient of variation
    BasedOn based_on;
    double n;  // real during a search
};

// "intercept", "slope_difference", "x_min", "x_max" (above x_min, their sum
// positive), "measurement_cv" (above 0), the choice "based_on" ("both" when
// absent; the counting tests' null values refused) and the specimens (at
// least 4).
std::expected<Inputs, ComputeError> read(const PowerContext& ctx);

// The two tests' powers at level α (two-sided) and n specimens.
struct Powers {
    double intercept;
    double slope;
};
Powers powers(double intercept, double slope_difference, double x_min, double x_max, double cv,
              double n, double alpha);

}  // namespace deming

// The method's published examples in their published order.
std::vector<Fixture> deming_examples();

class Deming final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in deming_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The chosen test's power, or the smaller of the two.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The measurement SD, the systematic difference at the midpoint and both
    // tests' powers at the whole size, whichever decided it.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (deming_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in deming_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::correlation
