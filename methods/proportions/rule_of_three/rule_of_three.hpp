#pragma once
// "proportions-rule-of-three": a single cohort watched for a rare event, two
// questions. Feasibility: the probability that n subjects, each showing the
// event with probability p, show at least a events — the power, whose size
// the engine solves by its continuous search. The bound: solving for
// precision, the smallest cohort in which seeing no more than a − 1 events
// lets the rate be declared below p₀ with confidence 1 − α — with a = 1 the
// rule of three's zero numerator, n ≥ 3/p₀ at 95%. The count is binomial
// (exact) or Poisson with mean n·p (the tables of Machin and PASS).
//
// Accuracy: closed forms over the incomplete beta and gamma functions and
// their quantiles; against R's pbinom, ppois, qbeta and qchisq
// (tests/reference/rule_of_three_reference.inc)
// probabilities agree within 5e-13 relative (the incomplete beta's, 2.4e-13
// at 50,000 subjects) and bounds within 1e-13 relative, sizes to the subject.

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::proportions {

namespace rule_of_three {

// A cohort read for computation.
struct Cohort {
    // The event's rate per subject.
    double p;
    // The events to be observed; a − 1 are allowed by the bound.
    double a;
    bool poisson;
    // Subjects observed, not necessarily whole.
    double n;
};

// event_rate inside (0, 1), events_required at least 1, the size
// participants at least 1, then the model "binomial" (the default) or
// "poisson"; each missing one refused as missing, in that order.
std::expected<Cohort, ComputeError> read(const PowerContext& ctx);

// The upper confidence bound on the rate, at level α, when no more than
// a − 1 events are seen among n subjects: the Clopper–Pearson upper limit
// (1 when n ≤ a − 1), or the Poisson limit χ²(1 − α; 2a)/(2n) capped at 1.
double upper_bound(double a, bool poisson, double n, double alpha);

// How many events are allowed, a − 1 taken to the nearest whole number:
// "none is seen", "no more than 1 event is seen", "no more than 3 events are
// seen", with the verb phrases given (rendered by the caller).
std::string allowed_phrase(std::string_view singular_verb, std::string_view plural_verb, double a);

// The rule's own bound, −ln(α)/n, capped at 1.
double rule_bound(double alpha, double n);

}  // namespace rule_of_three

class RuleOfThree final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // P(at least a events): I_p(a, n − a + 1) under the binomial (0 when
    // n − a + 1 ≤ 0), the lower incomplete gamma P(a, n·p) under Poisson;
    // smooth in n, so the search may evaluate between whole sizes.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The probability of at least a events is the target's quantity.
    TargetStatement target_statement() const override;
    // The upper bound at the frame's α.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    // The events expected, the bound and the rule's own −ln(α)/n.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (rule_of_three_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::proportions
