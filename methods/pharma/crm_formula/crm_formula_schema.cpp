// The parameter schema of "pharma-dose-escalation-crm-formula": the target
// toxicity, the doses, the odds ratio between adjacent doses and the
// continuity correction; the size axis and the targets.

#include "methods/pharma/crm_formula/crm_formula.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::pharma {

// Describes the method's inputs, its one size axis and which targets it answers, as data with no
// calculation. The ids given here are the keys under which the fixtures, the sentence and the
// tests pass or read the same values, so renaming one means renaming it there too. Sample size and
// power are offered; the other four targets are listed as refused, with the reason to show.
ParameterSchema CrmFormula::schema() const {
    // One label serves the three numeric parameters. The view points at a string literal, which
    // outlives this function, so it may be kept after the return.
    constexpr std::string_view calibrated = "the formula's calibrated range";
    ParameterSchema s;
    // The two flags in Bounds mark an end as excluded: T lies strictly between 0 and 1 and OR
    // strictly above 1 with no upper end, while 2 and 20 doses are both allowed. The typical
    // ranges are narrower than the bounds, so a value such as T 0.35 is accepted here and only
    // draws a calibration warning. At the defaults the neighbours' formulas give 0.25/1.6 =
    // 0.15625 below the MTD and 0.45/1.2 = 0.375 above it.
    s.params = {
        ParamSpec::real("target_toxicity", "Target DLT probability (T)",
                        "The dose-limiting toxicity probability that defines the maximum "
                        "tolerated dose. Cheung calibrated the formula for 0.1 to 0.3.",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.25))
            .with_typical(calibrated, 0.1, 0.3),
        ParamSpec::integer("doses", "Number of doses (K)",
                           "How many dose levels the trial may give. Cheung calibrated the "
                           "formula for 4 to 8.",
                           Dimension::count, Bounds{2.0, 20.0, false, false})
            .with_default(ParamValue::integer(5))
            .with_typical(calibrated, 4, 8),
        ParamSpec::real("odds_ratio", "Odds ratio of toxicity between adjacent doses (OR)",
                        "How steeply toxicity rises: the odds of a DLT at each dose are this many "
                        "times those at the dose below, so the MTD's neighbours have DLT "
                        "probabilities T/(T + OR − T·OR) and T·OR/(1 − T + T·OR). A larger ratio "
                        "separates the doses and makes the MTD easier to find. Cheung calibrated "
                        "the formula for 1.25 to 2.5.",
                        Dimension::dimensionless, Bounds{1.0, std::nullopt, true, false})
            .with_default(ParamValue::real(1.8))
            .with_typical(calibrated, 1.25, 2.5),
        params::choice(
            "continuity_correction", "Continuity correction",
            "Cheung (2013) uses c = 1/(2N) in all his calculations, and PASS applies "
            "it by default.",
            {ChoiceOption::make("with", "Applied (c = 1/(2N))", "Cheung's and PASS's default."),
             ChoiceOption::make("without", "Not applied (c = 0)", "The formula without it.")},
            "with"),
    };
    // The sentence asks for its analysed and recruited sizes under this id.
    s.size_axes.push_back(SizeAxis::participants("participants", "Patients in the trial (N)"));
    // An offered target carries no text; a refused one must say why in its third member.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         "Cheung's regression is not monotone in the odds ratio everywhere (it turns down again "
         "at steep curves for a low target), so the smallest odds ratio a trial can resolve is "
         "not well defined by it."},
        {InferenceTarget::precision, false,
         "A dose-finding trial selects a dose; it does not estimate a quantity to an interval of "
         "a chosen width."},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution; the assurance modifier is not "
         "admitted on this method: Cheung's formula is stated for one configuration."},
        {InferenceTarget::duration, false,
         "The formula has no time axis: it counts patients, each followed through the toxicity "
         "window."},
    };
    return s;
}

}  // namespace sorvelt::pharma
