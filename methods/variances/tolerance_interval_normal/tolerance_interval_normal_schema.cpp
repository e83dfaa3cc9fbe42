// The parameter schema of "tolerance-interval-normal": the proportion covered
// and the coverage margin, the interval's side and the two-sided computation;
// the size axis and the targets.

#include "methods/shared/choice_param.hpp"
#include "methods/variances/tolerance_criterion.hpp"
#include "methods/variances/tolerance_interval_normal/tolerance_interval_normal.hpp"

namespace sorvelt::variances {

// Builds the method's inputs from the coverage parameters shared by tolerance methods, then adds
// the interval's side, the two-sided computation, the size axis and the targets. The keys and
// option names written here are the strings that the justification sentence and the published
// examples use, so renaming one means changing it in all three places.
ParameterSchema ToleranceIntervalNormal::schema() const {
    // The condition names the key and option of the interval parameter added further down, and
    // both strings have to match it.
    ParamSpec computation = params::choice(
        "two_sided_computation", "Two-sided computation",
        "How a two-sided interval is computed. Exact: the factor and the distribution of the "
        "coverage computed exactly (Odeh and Owen's integral), which gives the sizes PASS 830 "
        "prints and Odeh, Chou and Owen's tables. Howe's relation: Howe's approximate factor and "
        "the χ² relation, whose α′ PASS 830 prints; it can ask for one fewer. Ignored for a "
        "one-sided limit.",
        {ChoiceOption::make("exact", "Exact",
                            "The default; the factor and the coverage's distribution computed "
                            "exactly."),
         ChoiceOption::make("howe_relation", "Howe's relation",
                            "Howe's factor and the χ² relation; the α′ PASS 830 prints.")},
        "exact")
                                .used_only_when("interval", {"two_sided"});
    // Has to be set before computation is moved into the schema below.
    computation.advanced = true;
    ParameterSchema s;
    s.params = tolerance::coverage_params(
        "The interval is built to contain at least this proportion of the population, with "
        "confidence 1 − α (the design's significance level).");
    // With nothing chosen, the two defaults together give a two-sided interval computed exactly;
    // choosing one_sided takes the other choice out of use.
    s.params.push_back(params::choice(
        "interval", "Interval",
        "A two-sided interval x̄ ± ks, or a one-sided limit x̄ + ks (or x̄ − ks).",
        {ChoiceOption::make("two_sided", "Two-sided interval",
                            "The exact factor by default, or Howe's (see the computation)."),
         ChoiceOption::make("one_sided", "One-sided limit",
                            "The noncentral t factor; Guenther's algorithm, printed by PASS "
                            "830 without an example.")},
        "two_sided"));
    // Added after the interval, so the choice it depends on comes first in the list.
    s.params.push_back(std::move(computation));
    // A single observation would leave n − 1 = 0 degrees of freedom for s.
    s.size_axes.push_back(
        // σ is estimated from the sample: two observations at least.
        SizeAxis::participants(tolerance_interval_normal::size_axis, "Participants").at_least(2));
    s.targets = tolerance::targets(
        "The interval's precision is its coverage's: set the margin δ and the probability 1 − α′ "
        "(the power) instead of a half-width.",
        "Each unit is measured once; calendar time does not enter.");
    return s;
}

}  // namespace sorvelt::variances
