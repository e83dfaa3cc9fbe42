#pragma once
// "multiplicity": several tests share the significance level entered, which
// becomes the family-wise error rate, and each test runs at the smaller level
// a multiple-testing procedure fixes. The design is sized at one per-test
// level: Bonferroni α/k and Šidák 1 − (1 − α)^(1/k) exactly; Holm, Hochberg
// and Hommel at the Bonferroni level, the one each applies at its most
// demanding step, so the power reported is a lower bound of theirs; the fixed
// sequence at the full level, the power being the first hypothesis's.
//
// The modifier lowers the run's level before any power is computed, and wraps
// the method in Familywise, which reports the per-test level and the number
// of tests beside the method's own derived values.

#include <expected>
#include <string>
#include <string_view>

#include "core/contract/modifier.hpp"
#include "modifiers/decorator.hpp"

namespace sorvelt::multiplicity {

// The level each test runs at for the family-wise level alpha and k tests.
// k < 1 is refused on "tests", an id outside the six procedures on
// "procedure". One test runs at alpha exactly; Šidák's level for more is
// computed as written above, to about 1e-16 absolute.
std::expected<double, ComputeError> per_test_level(std::string_view procedure, double alpha,
                                                   double k);

// The procedure as a sentence names it ("Holm's step-down"), in the thread's
// language; Bonferroni's name for an unknown id.
std::string procedure_name(std::string_view procedure);

struct Family {
    std::string procedure;
    double tests;
};

// The choice "procedure" (bonferroni when absent) and the number "tests"
// (missing_parameter when absent), checked by per_test_level at 0.05.
std::expected<Family, ComputeError> read(const CanonicalSet& values);

}  // namespace sorvelt::multiplicity

namespace sorvelt::modifiers {

// The method wrapped for a family of tests: every operation forwarded (power
// included, since the lowered level reaches the method through the
// analysis), and two derived rows added after the method's own.
class Familywise final : public Decorator {
public:
    Familywise(multiplicity::Family family, std::unique_ptr<Method> inner)
        : Decorator(std::move(inner)), family_(std::move(family)) {}

    // The wrapped method's rows computed with "alpha" at the per-test level,
    // then "alpha_per_comparison" (that level for the values' "alpha") and
    // "multiplicity_tests" (k); only the method's rows, at the values' own
    // "alpha", when there is no "alpha" or no level for it.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;

private:
    multiplicity::Family family_;
};

class MultiplicityModifier final : public Modifier {
public:
    std::string_view id() const override;
    // "procedure" (the six procedures, bonferroni by default) and "tests"
    // (an integer from 1 to 100, 2 by default).
    ModifierFragment fragment() const override;
    // Replaces the analysis level by the per-test level; frame and direction
    // untouched.
    std::expected<void, ComputeError> analysis(const CanonicalSet& values,
                                               Analysis& analysis) const override;
    // Familywise around inner; on a refusal of read, inner is dropped.
    std::expected<std::unique_ptr<Method>, ComputeError> wrap(
        std::unique_ptr<Method> inner, const WrapContext& context) const override;
    // The sentence naming the family-wise level, the number of tests and the
    // procedure, with the per-test level as the result shows it; none when
    // anything it needs is missing.
    std::optional<std::string> justification_clause(const CanonicalSet& values,
                                                    const Reported& reported) const override;
};

}  // namespace sorvelt::modifiers
