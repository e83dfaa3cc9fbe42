// The parameter schema of "pharma-dose-escalation-boin": the PCS target,
// the target toxicity, the doses with the scenario, the cohort size, the
// starting dose, the two limits as multiples of the target and the
// elimination cutoff; the size axis and the targets.

#include "methods/pharma/boin/boin.hpp"
#include "methods/pharma/dose_finding_scenario.hpp"

namespace sorvelt::pharma {

// Declares the form's inputs, the size axis and the targets. With the defaults φ = 0.25, 0.6 and
// 1.4, the limits are φ₁ = 0.15 and φ₂ = 0.35. The parameter ids are keys shared with the fixtures
// and the justification sentence, so renaming one here means renaming it there too.
ParameterSchema BoinKernel::schema() const {
    ParameterSchema s;
    // The two flags that end a Bounds exclude its lower and upper end. A target of 0 or 1 is
    // excluded because the boundary formulas would divide by zero or take the logarithm of zero,
    // whereas a true rate of 0 or 1 is a valid scenario. A lower ratio of at most 0.9 and an upper
    // one of at least 1.1 keep φ₁ < φ < φ₂. These bounds hold for one value at a time: φ₂ < 1
    // depends on the target as well (1.4 · 0.75 = 1.05), and the starting dose on the number of
    // doses, so such pairs need the check in boin::inputs.
    s.params = {
        dose_finding::pcs_target(),
        ParamSpec::real("target_toxicity", "Target DLT probability (φ)",
                        "The probability of a dose-limiting toxicity that defines the maximum "
                        "tolerated dose; the trial looks for the dose whose true probability is "
                        "closest to it.",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.25))
            .with_typical("0.20 to 0.30 in most oncology trials", 0.15, 0.33),
        dose_finding::doses_spec(),
        dose_finding::per_dose_spec(
            "true_toxicity", "True DLT probability at each dose (the scenario)",
            "The scenario the design is judged in: what the toxicity probabilities really are, "
            "dose by dose. The true MTD is the dose whose probability is closest to the target. "
            "Run the calculation under several scenarios, as Zov & Yuan's Table 4 and Yuan et "
            "al.'s Table 3 do.",
            Bounds{0.0, 1.0, false, false}, 0.05, 0.85),
        ParamSpec::integer("cohort_size", "Cohort size",
                           "Patients treated together before each decision; 3 is usual, and 1 "
                           "treats patients one at a time.",
                           Dimension::count, Bounds{1.0, 12.0, false, false})
            .with_default(ParamValue::integer(3)),
        ParamSpec::integer("start_dose", "Starting dose level",
                           "The dose the first cohort receives; the lowest by default (Yuan et "
                           "al. 2016, step 1).",
                           Dimension::count, Bounds{1.0, 12.0, false, false})
            .with_default(ParamValue::integer(1)),
        ParamSpec::real("subtherapeutic_ratio",
                        "Highest subtherapeutic DLT probability, as a multiple of the target "
                        "(φ₁/φ)",
                        "Below φ₁ a dose is taken to be under the MTD and should be escalated "
                        "from. Zov & Yuan recommend 0.5 to 0.7 and use 0.6 by default.",
                        Dimension::dimensionless, Bounds{0.0, 0.9, true, false})
            .with_default(ParamValue::real(0.6))
            .with_typical("Zov & Yuan's recommended range", 0.5, 0.7),
        ParamSpec::real("overly_toxic_ratio",
                        "Lowest overly toxic DLT probability, as a multiple of the target "
                        "(φ₂/φ)",
                        "Above φ₂ a dose is taken to be over the MTD and should be de-escalated "
                        "from. Zov & Yuan recommend 1.3 to 1.5 and use 1.4 by default; Yuan et "
                        "al.'s tighter de-escalation uses 1.2.",
                        Dimension::dimensionless, Bounds{1.1, std::nullopt, false, false})
            .with_default(ParamValue::real(1.4))
            .with_typical("1.4 by default", 1.2, 1.5),
        ParamSpec::real("elimination_cutoff", "Elimination cutoff",
                        "A dose with at least three patients is eliminated, with every dose "
                        "above it, when the posterior probability that its DLT probability "
                        "exceeds the target (uniform prior) is above this; the trial stops if "
                        "the lowest dose is eliminated.",
                        Dimension::probability, Bounds{0.5, 1.0, true, true})
            .with_default(ParamValue::real(0.95)),
    };
    // The size is a maximum, since a trial that eliminates its lowest dose ends earlier. The id
    // "participants" is the one the sentence uses to look up the analysed and recruited sizes.
    s.size_axes.push_back(SizeAxis::participants("participants", "Maximum number of patients (N)"));
    // Each entry holds a target, whether it is offered, and the reason to give when it is not; the
    // offered ones, sample size and power, carry no reason.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        dose_finding::no_detectable_effect(),
        dose_finding::no_precision(),
        {InferenceTarget::assurance, false,
         "Assurance requires a prior over scenarios; the assurance modifier is not "
         "admitted on this method: Zov & Yuan's randomly generated scenarios are a different "
         "calculation, not on this form."},
        {InferenceTarget::duration, false,
         "The design counts patients and cohorts; calendar time is not modelled."},
    };
    return s;
}

}  // namespace sorvelt::pharma
