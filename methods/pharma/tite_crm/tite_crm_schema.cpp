// The parameter schema of "pharma-dose-escalation-tite-crm": the PCS
// target, the target toxicity, the doses with the scenario and the
// skeleton, the starting dose, the prior, the restriction, the window, the
// time between arrivals and the onset law; the size axis and the targets.

#include "methods/pharma/dose_finding_scenario.hpp"
#include "methods/pharma/tite_crm/tite_crm.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::pharma {

using dose_finding::per_dose_spec;

// The names declared here are the strings by which the kernel looks its inputs up, so renaming a
// parameter or an option means changing the reader as well. The option names deserve the most
// care: onset_of treats a name it does not recognise as uniform, and no_skipping_of treats
// anything but "no_skipping" as unrestricted. A new option added here alone would thus be accepted
// and simulated as one of the existing ones.
ParameterSchema TiteCrmKernel::schema() const {
    ParameterSchema s;
    // Bounds judge one entry at a time, and their two flags exclude the lower and the upper end.
    // The true probabilities may therefore be exactly 0, as in the last published configuration,
    // while the skeleton must lie strictly between 0 and 1. Rules that join several entries are
    // left to the design checks: the interval not exceeding the window, the cap on patients per
    // window and the finite trial length. The default window of 6 and interval of 0.5 give 12
    // patients per window, half the cap of 24.
    s.params = {
        dose_finding::pcs_target(),
        ParamSpec::real("target_toxicity", "Target DLT probability (θ)",
                        "The probability of a dose-limiting toxicity within the observation "
                        "window that defines the maximum tolerated dose.",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.25))
            .with_typical("0.20 to 0.33 in cytotoxic oncology", 0.2, 0.33),
        dose_finding::doses_spec(),
        per_dose_spec("true_toxicity",
                      "True probability of a DLT within the window at each dose (the scenario)",
                      "The scenario the design is judged in. The true MTD is the dose whose "
                      "probability is closest to the target.",
                      Bounds{0.0, 1.0, false, false}, 0.05, 0.85),
        per_dose_spec("skeleton",
                      "Initial guess of the DLT probability at each dose (the skeleton)",
                      "The model's starting curve, rising strictly from dose to dose.",
                      Bounds{0.0, 1.0, true, true}, 0.05, 0.55),
        ParamSpec::integer("start_dose", "Starting dose level",
                           "The dose the first patient receives — in the one-stage TITE-CRM, the "
                           "dose believed to be the MTD.",
                           Dimension::count, Bounds{1.0, 12.0, false, false})
            .with_default(ParamValue::integer(3)),
        params::choice(
            "prior", "Prior on the model's parameter",
            "The prior of the power model p₀ₖ^a, each with its source's estimate.",
            {ChoiceOption::make("normal", "Normal on log a (Cheung 2011; dfcrm)",
                                "ln a ~ N(0, σ²); the dose is chosen at a = exp of the posterior "
                                "mean of ln a."),
             ChoiceOption::make("exponential", "Exponential on a (Cheung & Chappell 2000)",
                                "a ~ Exp(1); the dose is chosen at the posterior mean of a.")},
            "normal"),
        ParamSpec::real("prior_variance", "Prior variance of log a (σ²)",
                        "The normal prior's variance; 1.34 is Cheung's and dfcrm's default. Not "
                        "used by the exponential prior.",
                        Dimension::dimensionless, Bounds{0.0, 9.0, true, false})
            .with_default(ParamValue::real(1.34))
            .used_only_when("prior", {"normal"}),
        params::choice(
            "escalation_restrictions", "Escalation restriction",
            "A safety rule on the doses given during the trial; the final recommendation is the "
            "model's either way.",
            {ChoiceOption::make("no_skipping", "At most one level above the current dose (dfcrm)",
                                "The next patient's dose is at most one level above the dose of "
                                "the patient before."),
             ChoiceOption::make("none", "None (Cheung & Chappell 2000)",
                                "Every patient receives the model's dose.")},
            "no_skipping"),
        ParamSpec::real("observation_window", "Observation window (T)",
                        "How long each patient is followed for a dose-limiting toxicity, in any "
                        "unit of time — the same as the time between arrivals. Cheung & Chappell "
                        "use six months; the bortezomib trial 126 days.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(6)),
        ParamSpec::real("arrival_interval", "Time between arrivals (Δ)",
                        "How often a new patient is enrolled, in the window's unit. The window "
                        "divided by it is how many patients are enrolled per window (Cheung's ξ); "
                        "equal to the window, it is the CRM waiting for each patient's complete "
                        "follow-up.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(0.5)),
        params::choice(
            "toxicity_onset", "When a toxicity occurs within the window",
            "The time to a toxicity, for a patient who has one within the window (Cheung & "
            "Chappell 2000, §5).",
            {ChoiceOption::make("uniform", "Uniform over the window",
                                "Any time in the window equally likely; dfcrm's titesim."),
             ChoiceOption::make("log_logistic", "Log-logistic (scale 1)",
                                "Early and late toxicities both possible."),
             ChoiceOption::make("weibull", "Weibull (shape 4)",
                                "Most toxicities late in the window — the hardest case for the "
                                "design.")},
            "uniform"),
    };
    // The axis name is the one that size_limit compares against and under which the fixtures enter
    // their size. Under another name size_limit would answer that there is no limit.
    s.size_axes.push_back(SizeAxis::participants("participants", "Patients in the trial (N)"));
    // Sample size and power are the two targets offered here. A target marked false carries the
    // sentence that explains its absence, so enabling one means dropping its text as well as
    // supplying the calculation. The duration remains visible as the trial_duration row of
    // derived_extras, which runs from size to length: 25 patients at the default timing give 18.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        dose_finding::no_detectable_effect(),
        dose_finding::no_precision(),
        {InferenceTarget::assurance, false,
         "Assurance requires a prior over scenarios; the assurance modifier is not "
         "admitted on this method: no source on disk averages the TITE-CRM's accuracy over one."},
        {InferenceTarget::duration, false,
         "The trial's length follows from the size and the arrival interval — it is printed as a "
         "row — and the accuracy is simulated, so it is not inverted along calendar time."},
    };
    return s;
}

}  // namespace sorvelt::pharma
