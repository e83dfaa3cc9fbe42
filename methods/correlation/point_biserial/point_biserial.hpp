#pragma once
// "correlation-point-biserial": one group in which a continuous variable Y
// and a binary variable X are measured on every subject, testing whether
// their point-biserial correlation ρ₁ differs from a reference ρ₀, one- or
// two-sided. When X is observed (the random design) the count coded 1 is
// binomial and the t statistic follows Tate's binomial mixture of noncentral
// t laws (tate_mixture.hpp); when the split is set (the fixed design) it is
// a single noncentral t. A reference other than zero is tested against its
// own law. The precision target sizes Tate's large-sample interval, for the
// random design only.
//
// Accuracy: the random power is that of the mixture (tate_mixture.hpp);
// against a full binomial sum in R the random powers agree within 1e-12, and
// the fixed powers with pwr::pwr.t.test within 1e-12; the tests hold them to
// 1e-9 and 1e-6 (tests/reference/point_biserial_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::correlation {

namespace point_biserial {

inline constexpr std::string_view size_axis = "participants";

// What the power and the half-width read, checked in this order.
struct Inputs {
    double reference;    // ρ₀
    double anticipated;  // ρ₁ = ρ₀ + difference
    double probability;  // P, that X = 1
    double subjects;     // real during a search
    bool random;         // X observed, else the split fixed by design
    bool one_sided;
};

// "correlation_null" (a correlation), "difference" (ρ₀ + d a correlation),
// "probability_x" (inside (0, 1)), the subjects (at least 4), the choices
// "design" ("random" when absent) and "tails" ("two_sided" when absent).
std::expected<Inputs, ComputeError> read(const PowerContext& ctx);

// "random" -> true, "fixed" -> false, any other text refused on "design".
std::expected<bool, ComputeError> random_of(std::string_view option);

// Half the width of Tate's large-sample two-sided interval at level α around
// ρ from n subjects with P coded 1:
// z·(1 − ρ²)·√((1 − 1.5ρ² + ρ²/(4P(1 − P)))/n).
double half_width(double rho, double probability, double n, double alpha);

}  // namespace point_biserial

// The method's published examples in their published order.
std::vector<Fixture> point_biserial_examples();

class PointBiserial final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in point_biserial_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Random design: the mixture's power at the whole sizes around n, linear
    // between them; fixed design: the noncentral t at n as passed. Not
    // clamped; not a number where a critical value cannot be found.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // α, under either design, when the anticipated correlation is the
    // reference itself: the test then rejects at its level whatever the
    // size, and a search for a higher power is refused at once.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    // The random design's mixture is computed up to random_design_limit
    // subjects; the fixed design has no limit.
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    // Tate's half-width at the frame's level, two-sided whatever the tails;
    // the fixed design is refused before any other input is read.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The standardised mean difference, the largest attainable correlation
    // and, for the random design, the half-width at the whole size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (point_biserial_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in point_biserial_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::correlation
