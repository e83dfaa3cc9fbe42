// The parameter schema of "phase2-predictive-probability": the one-sided
// level, the two rates, the beta prior, the looks, the three thresholds, the
// one size axis and the targets.

#include "methods/phase2/design_inputs.hpp"
#include "methods/phase2/predictive_probability/predictive_probability.hpp"

namespace sorvelt::phase2 {
namespace {

// A strictly positive real with no upper limit: the two flags in Bounds mark the lower and the
// upper end as excluded, so 0 is not allowed. A weight of 0 would not give a proper beta prior,
// and prior_weight in the search refuses it again.
ParamSpec weight(std::string_view id, std::string_view label, std::string_view help,
                 double fallback) {
    return ParamSpec::real(id, label, help, Dimension::dimensionless,
                           Bounds{0.0, std::nullopt, true, false})
        .with_default(ParamValue::real(fallback));
}

// A whole number from 1 upwards, 1 included. look_count in the search keeps the same floor by
// raising smaller values to 1.
ParamSpec look(std::string_view id, std::string_view label, std::string_view help,
               std::int64_t fallback) {
    return ParamSpec::integer(id, label, help, Dimension::count,
                              Bounds{1.0, std::nullopt, false, false})
        .with_default(ParamValue::integer(fallback));
}

// A probability with both ends excluded and no default, matching the strict test between 0 and 1
// in evaluate.
ParamSpec threshold(std::string_view id, std::string_view label, std::string_view help) {
    ParamSpec spec =
        ParamSpec::real(id, label, help, Dimension::probability, Bounds{0.0, 1.0, true, true});
    // Left optional because the search picks θ_L and θ_T itself when the design is solved for; a
    // default here would look like an entered threshold.
    spec.required = false;
    return spec;
}

}  // namespace

// The id strings are the link to the rest of the method: inputs() looks the numbers up by them and
// justification() quotes them, so an id must change in all these places together.
ParameterSchema PredictiveProbability::schema() const {
    ParameterSchema s;
    s.params.push_back(one_sided_alpha("Viz & Zov (2008)"));
    for (ParamSpec& rate : rate_specs())
        s.params.push_back(std::move(rate));
    // The defaults 0.1 and 0.9 give a prior mean of 0.1 and a weight of one patient. They are
    // constants and do not follow the entered p₀: for p₀ = 0.2 the paper's choice has to be
    // entered as 0.2 and 0.8.
    s.params.push_back(weight(
        "prior_responses", "Prior responses (a₀)",
        "The beta(a₀, b₀) prior on the response rate, read as a₀ prior responses and b₀ prior "
        "non-responses: a₀/(a₀ + b₀) is its mean and a₀ + b₀ its weight in patients. Viz & Zov "
        "use a₀ = p₀ and b₀ = 1 − p₀, a prior worth one patient.",
        0.1));
    s.params.push_back(weight("prior_nonresponses", "Prior non-responses (b₀)",
                              "The second weight of the beta prior; see a₀.", 0.9));
    // With the defaults 10 and 1 and a maximum of 30, looks() yields 10, 11, 12 and so on up to
    // 30.
    s.params.push_back(look("first_look", "Patients before the first look",
                            "Monitoring starts once this many responses have been evaluated; the "
                            "paper uses ten so that no decision rests on a handful of patients.",
                            10));
    s.params.push_back(look("cohort", "Patients between looks",
                            "One is the paper's continuous monitoring, a look after every "
                            "patient; a larger cohort looks less often. The final look is always "
                            "at the maximum.",
                            1));
    s.params.push_back(threshold(
        "theta_lower", "Futility threshold (θ_L)",
        "Stop and reject the treatment when the predictive probability of a positive conclusion "
        "falls below this. Chosen by the search when solving for the design (the smallest "
        "thousandth that keeps the type I error within alpha); enter it, with θ_T and the "
        "maximum size, to evaluate a design."));
    s.params.push_back(threshold(
        "theta_target", "Posterior threshold for a positive conclusion (θ_T)",
        "At the end the treatment is accepted when the posterior probability that its rate "
        "exceeds p₀ is above this. Chosen by the search when solving for the design; any value "
        "in the reported interval gives the same final count."));
    // Not built with threshold(), because this range includes 1, the value that switches efficacy
    // stopping off, and because it carries a default.
    ParamSpec upper = ParamSpec::real("theta_upper", "Efficacy threshold (θ_U)",
                                      "Stop and accept the treatment early when the predictive "
                                      "probability exceeds this; 1 means no early stopping for "
                                      "efficacy, which is the paper's choice for phase IIA. Not "
                                      "searched.",
                                      Dimension::probability, Bounds{0.0, 1.0, true, false})
                          .with_default(ParamValue::real(1.0));
    upper.advanced = true;
    s.params.push_back(std::move(upper));
    // The axis key is the constant that justification() uses to read the size back, so both sides
    // must keep using it.
    s.size_axes.push_back(
        SizeAxis::participants(predictive_probability::axis, "Maximum sample size (N_max)")
            .with_help("The most patients the trial treats. Solved as the smallest maximum with "
                       "thresholds that meet both error constraints; enter it, with the two "
                       "thresholds, to evaluate a design."));
    s.targets = design_targets("predictive-probability design");
    return s;
}

}  // namespace sorvelt::phase2
