// The parameter schema of "pharma-dose-escalation-crm": the PCS target, the
// target toxicity, the doses with the scenario and the skeleton, the
// starting dose, the prior, the allocation rule and the restrictions; the
// size axis of patients and the targets.

#include "methods/pharma/crm/crm.hpp"
#include "methods/pharma/dose_finding_scenario.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::pharma {

using dose_finding::per_dose_spec;

// The names given here are the ones the rest of the method looks up as plain strings: crm::design
// reads "true_toxicity", "skeleton", "allocation_rule" and "escalation_restrictions", the derived
// rows read "target_toxicity", and the fixtures set them all. Renaming a parameter or a choice id
// means changing those places too, since the compiler cannot notice a mismatch. The names also
// enter the published examples, which rely on each choice id keeping its meaning.
ParameterSchema CrmKernel::schema() const {
    ParameterSchema s;
    // The target and the skeleton must lie strictly between 0 and 1, while the scenario may hold
    // both ends, as some published ones do. A skeleton value of 0 or 1 would stay there under
    // every power p₀ₖ^a, so no data could move it, and its label atanh(2p₀ₖ − 1) would be
    // infinite. A target of 0 would break the 2/θ in Cheung's rule. The default start of 3 is the
    // conventional middle for five or six doses: (5 + 1)/2 and 6/2. The prior variance applies to
    // the normal prior alone, so it is tied to that choice.
    s.params = {
        dose_finding::pcs_target(),
        ParamSpec::real("target_toxicity", "Target DLT probability (θ)",
                        "The probability of a dose-limiting toxicity the maximum tolerated dose "
                        "is defined by: the trial looks for the dose whose true probability is "
                        "closest to it. Between 0.20 and 0.30 in most cancer trials (Cheung 2011, "
                        "§7.2.1).",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.25))
            .with_typical("0.20 to 0.33 in cytotoxic oncology", 0.2, 0.33),
        dose_finding::doses_spec().with_typical("five or six dose levels are usual", 4, 8),
        per_dose_spec(
            "true_toxicity", "True DLT probability at each dose (the scenario)",
            "The scenario the design is judged in: what the toxicity probabilities really "
            "are, dose by dose. The true MTD is the dose whose probability is closest to the "
            "target. Run the calculation under several scenarios — the MTD low, in the "
            "middle, high — as a protocol does (Cheung 2011, Tables 7.1 and 7.3).",
            Bounds{0.0, 1.0, false, false}, 0.05, 0.85),
        per_dose_spec(
            "skeleton", "Initial guess of the DLT probability at each dose (the skeleton)",
            "The model's starting curve, rising strictly from dose to dose: the CRM's dose "
            "labels are made from it, and the dose believed to be the MTD should carry the "
            "target (Cheung 2011, §3.2.3). It is the design's choice, tuned by simulation; "
            "it need not be the scenario.",
            Bounds{0.0, 1.0, true, true}, 0.05, 0.55),
        ParamSpec::integer("start_dose", "Starting dose level",
                           "The dose the first patient receives. The one-stage CRM starts at the "
                           "dose believed to be the MTD, the middle of the range by Cheung's "
                           "convention (2011, eq. 7.2: K/2 for even K, (K + 1)/2 for odd).",
                           Dimension::count, Bounds{1.0, 12.0, false, false})
            .with_default(ParamValue::integer(3)),
        params::choice(
            "prior", "Prior on the model's parameter",
            "The prior of the power model p₀ₖ^a. Each comes with its source's estimate.",
            {ChoiceOption::make("normal", "Normal on log a (Cheung 2011; dfcrm)",
                                "ln a ~ N(0, σ²); the dose is chosen at a = exp of the posterior "
                                "mean of ln a."),
             ChoiceOption::make("exponential", "Exponential on a (O'Quigley, Pepe & Fisher 1990)",
                                "a ~ Exp(1); the dose is chosen at the posterior mean of a.")},
            "normal"),
        ParamSpec::real("prior_variance", "Prior variance of log a (σ²)",
                        "The normal prior's variance; 1.34 is Cheung's and dfcrm's default. A "
                        "larger value lets the data move the curve further. Not used by the "
                        "exponential prior.",
                        Dimension::dimensionless, Bounds{0.0, 9.0, true, false})
            .with_default(ParamValue::real(1.34))
            .used_only_when("prior", {"normal"}),
        params::choice(
            "allocation_rule", "Which dose is closest to the target",
            "How the next dose is chosen from the fitted model.",
            {ChoiceOption::make("probability",
                                "Closest estimated probability (Cheung & Chappell 2000; dfcrm)",
                                "The dose whose fitted DLT probability is nearest the target."),
             ChoiceOption::make("tanh_dose",
                                "Closest dose label, hyperbolic-tangent scale (O'Quigley et al. "
                                "1990)",
                                "Their third criterion: the dose whose label atanh(2p₀ₖ − 1) is "
                                "nearest the dose the fitted model puts at the target.")},
            "probability"),
        params::choice(
            "escalation_restrictions", "Escalation restrictions",
            "Safety rules on the doses given during the trial; the final recommendation is the "
            "model's either way.",
            {ChoiceOption::make("no_skipping",
                                "No skipped dose, no escalation after a toxicity (dfcrm)",
                                "Cheung 2011, §3.5.1: the next dose is at most one level above "
                                "the current one, and not above it right after a DLT."),
             ChoiceOption::make("none", "None (O'Quigley et al. 1990; Cheung & Chappell 2000)",
                                "Every patient receives the model's dose.")},
            "no_skipping"),
    };
    // The axis id must stay "participants": size_limit answers for that name only, and the
    // fixtures enter their patient numbers under it. There is one axis because the trial has a
    // single group, whose patients are spread over the doses by the model as it goes.
    s.size_axes.push_back(
        SizeAxis::participants("participants", "Patients in the trial (N), treated one at a time"));
    // Sample size and power are the two questions answered here; each of the others is listed as
    // unavailable with its reason, so that a user who asks for it gets an explanation. The
    // assurance entry has to agree with admitted_modifiers, which lets through dropout alone:
    // opening one without the other would leave the method contradicting itself. The reasons for
    // the detectable effect and for precision come from the shared dose-finding helpers, so an
    // edit there changes the text here.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        dose_finding::no_detectable_effect(),
        dose_finding::no_precision(),
        {InferenceTarget::assurance, false,
         "Assurance requires a prior over scenarios; the assurance modifier is not "
         "admitted on this method: no source on disk averages the CRM's accuracy over one."},
        {InferenceTarget::duration, false,
         "Each patient is followed to the end of the toxicity window before the next is treated, "
         "so the trial's length is N windows; the time-to-event CRM method models staggered "
         "entry."},
    };
    return s;
}

}  // namespace sorvelt::pharma
