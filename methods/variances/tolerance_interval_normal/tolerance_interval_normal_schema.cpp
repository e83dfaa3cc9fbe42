// The parameter schema of "tolerance-interval-normal": the proportion covered
// and the coverage margin, the interval's side and the two-sided computation;
// the size axis and the targets.

#include "methods/shared/choice_param.hpp"
#include "methods/variances/tolerance_criterion.hpp"
#include "methods/variances/tolerance_interval_normal/tolerance_interval_normal.hpp"

namespace sorvelt::variances {

ParameterSchema ToleranceIntervalNormal::schema() const {
    const Bounds open_unit{0.0, 1.0, true, true};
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
        "exact");
    computation.advanced = true;
    ParameterSchema s;
    s.params = {
        ParamSpec::real("population_coverage", "Proportion of the population covered (P)",
                        "The interval is built to contain at least this proportion of the "
                        "population, with confidence 1 − α (the core significance level).",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.9)),
        ParamSpec::real(tolerance::coverage_margin, "Coverage exceedance margin (δ)",
                        "How far above P the coverage may stray: the size is chosen so that the "
                        "coverage exceeds P + δ with probability at most α′, where the power is "
                        "1 − α′. PASS's δ.",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.05)),
        params::choice(
            "interval", "Interval",
            "A two-sided interval x̄ ± ks, or a one-sided limit x̄ + ks (or x̄ − ks).",
            {ChoiceOption::make("two_sided", "Two-sided interval",
                                "The exact factor by default, or Howe's (see the computation)."),
             ChoiceOption::make("one_sided", "One-sided limit",
                                "The noncentral t factor; Guenther's algorithm, printed by PASS "
                                "830 without an example.")},
            "two_sided"),
        std::move(computation),
    };
    s.size_axes.push_back(
        SizeAxis::participants(tolerance_interval_normal::size_axis, "Participants"));
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "The interval's precision is its coverage's: set the margin δ and the probability "
         "1 − α′ (the power) instead of a half-width."},
        {InferenceTarget::assurance, false, "There is no effect here to hold a prior over."},
        {InferenceTarget::duration, false,
         "Each unit is measured once; calendar time does not enter."},
    };
    return s;
}

}  // namespace sorvelt::variances
