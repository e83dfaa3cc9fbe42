#pragma once
// "diagnostic-mrmc": a multi-reader multi-case study comparing two tests'
// mean accuracy (an AUC, a partial area or a sensitivity at a specificity),
// every reader scoring every case under both tests. The test is the
// Obuchowski–Rockette F test on 1 and ddf degrees of freedom, Hillis's ddf by
// default; the pilot's error variance and covariances are scaled from its
// case count c* to the planned c. The size solved is the number of cases for
// the readers entered; the test-by-reader variance caps the power that any
// number of cases can reach.
//
// Accuracy: that of f_quantile and ncf_cdf (about 1e-13); above 1e7
// denominator degrees of freedom, and when they are unbounded, the power is
// the χ²₁ limit, within 1e-7 of the F power there. Powers and case counts
// agree with R's qf and pf(ncp =) on Hillis's formulas
// (tests/reference/mrmc_reference.inc).

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::diagnostic {

namespace mrmc {

inline constexpr std::string_view axis = "cases";

// The checked inputs.
struct Design {
    double readers;
    double accuracy_difference;
    double variance_test_reader;
    double variance_error;
    double pilot_cases;
    double covariance_1;
    double covariance_2;
    double covariance_3;
};

// The test at c cases: its noncentrality and denominator degrees of
// freedom (+∞ when Hillis's are unbounded).
struct Test {
    double noncentrality;
    double df_denominator;
};

// The inputs read and checked in their order; the first refusal.
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums);

// The value under name, or missing_parameter naming it.
std::expected<double, ComputeError> need(const IdMap<double>& nums, std::string_view name);
// The value when finite and not below 0, else invalid_parameter naming it.
std::expected<double, ComputeError> non_negative(std::string_view name, double value);

// The test at c cases, Hillis's ddf unless `hillis` is false.
Test test_at(const Design& d, double c, bool hillis);
// The power of the two-sided F test at level α: 1 − F'(q; 1, ddf, λ), the
// χ²₁ limit Φ(√λ − z) + Φ(−√λ − z) above 1e7 degrees of freedom.
double power_of(const Test& test, double alpha);
// The power's limit as the cases grow without bound (1 without a
// test-by-reader variance).
double power_ceiling(const Design& d, double alpha);

}  // namespace mrmc

// The method's own published examples in their published order.
std::vector<Fixture> mrmc_examples();

class Mrmc final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in mrmc_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The Obuchowski–Rockette test's power at the cases.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // A power target above what the readers allow.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    // The correlations and the ceiling, then at a size the test and the
    // readings.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (mrmc_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in mrmc_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::diagnostic
