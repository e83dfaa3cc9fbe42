#pragma once
// "diagnostic-sensitivity-and-specificity": one diagnostic test's
// sensitivity and specificity sized together in a prospective study. One
// total N is screened; the diseased stratum, ⌊prevalence × N⌋, carries the
// sensitivity's test against its null value and the non-diseased stratum,
// ⌊(1 − prevalence) × N⌋, the specificity's. The design's power is the
// smaller of the two strata's, its half-width under the precision target the
// larger of their interval half-widths. Both strata are floored from one N
// and the exact test's power is saw-toothed in its count, so a larger N can
// give a lower joint power: the engine scans whole totals in turn.
//
// Accuracy: that of stratum_power (exact powers within 5e-11 of pbinom) and
// of the stratum's interval half-widths; sizes agree to the participant with
// a full scan in R (tests/reference/simultaneous_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/diagnostic/stratum.hpp"

namespace sorvelt::diagnostic {

namespace simultaneous {

// The total's size axis.
inline constexpr std::string_view axis = "participants";

// The two strata: the sensitivity on the diseased, the specificity on the
// non-diseased.
enum class Stratum : std::uint8_t { diseased = 0, non_diseased = 1 };

// The two strata's whole counts from one total: each share of N floored
// (1e-9 keeps a product that lands just below a whole number at it).
struct Strata {
    double diseased;
    double non_diseased;
};
Strata strata_of(double prevalence, double total);

struct Design {
    double prevalence;
    double sensitivity_null;
    double sensitivity;
    double specificity_null;
    double specificity;

    // The power of one stratum of n participants: 0 when it is empty (before
    // the test is looked at), the exact binomial test at its whole count or
    // the normal approximation; another test is refused on "test".
    std::expected<double, ComputeError> power_of(Stratum stratum, std::string_view test,
                                                 bool two_sided, double n, double alpha) const;
    // At least that power on every stratum from n_lo to n_hi participants
    // (whole counts, n_lo ≤ n_hi), not falling as n_hi grows: 0 for an empty
    // stratum, the exact test's bound (stratum_power::exact_power_bound) or
    // the normal power at n_hi, which itself grows with the stratum; absent
    // for another test.
    std::optional<double> power_bound_of(Stratum stratum, std::string_view test, bool two_sided,
                                         double n_lo, double n_hi, double alpha) const;
    // The interval half-width of one stratum at its anticipated value: a
    // value of 0 or 1 has no width to size (refused), an empty stratum has
    // the whole unit interval (1.0), otherwise the formula chosen.
    std::expected<double, ComputeError> half_width_of(Stratum stratum, std::string_view interval,
                                                      double n, double alpha) const;
};

// The prevalence and the two null values strictly between 0 and 1, then the
// two anticipated values as proportions (0 and 1 included), in that order.
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums);

}  // namespace simultaneous

class Simultaneous final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in simultaneous_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // Whole totals in turn.
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::string_view effect_param() const override;
    // The smaller of the two strata's powers; not a number when either is.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Where the search may start: the smaller of the two strata's bounds,
    // which rise with the total, first reaching the target; none for a
    // request the power refuses.
    std::optional<std::int64_t> scan_start(const PowerContext& ctx, std::string_view axis,
                                           double target_power) const override;
    // The larger of the two strata's half-widths; not a number when either
    // is.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    // The two strata, then each pair of powers and of half-widths that both
    // strata answer.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (simultaneous_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in simultaneous_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::diagnostic
