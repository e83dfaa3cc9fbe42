// The parameter schema of "bayesian-mean-credible-interval": the prior's
// weight on the mean, the precision known or with its gamma prior, the
// approach, the criterion with its worst-outcome level, the target
// half-width, the one size axis and the targets (precision only).

#include "methods/phase2/credible_mean/credible_mean.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::phase2 {
namespace {

// Declares what a caller may enter for this design and which inputs matter under which choices.
// Three choices steer the rest: precision selects between sd and the gamma prior's shape and rate,
// approach decides whether n₀ counts, and criterion decides whether the worst-outcome level is
// read. The ids and option strings are a contract with the other sources: the published examples
// set values under them, and the justification sentence looks values up and compares choices by
// the same literals. Renaming one here means renaming it there too.
const Bounds positive{0.0, std::nullopt, true, false};

}  // namespace

// The defaults form one complete case: v 2, β 2, n₀ 10, half-width 0.1, unknown precision, fully
// Bayesian, average coverage. With α at 0.05 that is the published example whose size is 761, so a
// changed default moves the opening case away from a printed figure.
ParameterSchema BayesianCredibleMean::schema() const {
    ParameterSchema s;
    // Built apart from the list so that its required flag can be changed before it goes in. The
    // bound excludes zero, since λ = 1/σ² has no finite value there.
    ParamSpec sd = ParamSpec::real("sd", "Standard deviation of an observation (σ), when known",
                                   "Read only when the precision is known; λ = 1/σ².",
                                   Dimension::outcome_scale, positive)
                       .used_only_when("precision", {"known"});
    // There is no default for σ, and the default precision is "unknown", so a required sd would
    // ask for a number that the default design never reads.
    sd.required = false;
    // The conditions follow what each formula uses. n₀ is tied to the approach alone, because the
    // posterior interval counts it whether or not σ is known; its bound admits zero, unlike the
    // shape, rate and half-width, because zero means no prior weight. The worst-outcome level
    // carries two conditions, as the criterion it depends on is itself read only with an unknown
    // precision; both its ends are excluded. The sd spec is moved into the list, so it must not be
    // used after this statement.
    s.params = {
        ParamSpec::real("prior_n0", "Prior weight on the mean (n₀, in observations)",
                        "How many observations the prior on the mean is worth: the conjugate "
                        "prior μ | λ ~ N(μ₀, n₀λ). Zero is a non-informative prior, and the size "
                        "is then the frequentist one.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, false, false})
            .with_default(ParamValue::real(10))
            .used_only_when("approach", {"fully_bayesian"}),
        params::choice(
            "precision", "Precision of the observations",
            "Whether σ is taken as known (Adcock's formula, every criterion agreeing) or given a "
            "gamma prior (the average coverage criterion, where the quantile is a t on 2v degrees "
            "of freedom that do not grow with n).",
            {ChoiceOption::make("unknown", "Unknown: λ ~ Γ(v, β)",
                                "The prior's mean precision v/β stands in for λ; Ruda §13.1.2.2."),
             ChoiceOption::make("known", "Known standard deviation",
                                "Ruda §13.1.2.1, Equation 13.2.")},
            "unknown"),
        std::move(sd),
        ParamSpec::real("prior_shape", "Prior shape on the precision (v)",
                        "Read only when the precision is unknown. Together with the rate it gives "
                        "the mean precision v/β and the t's 2v degrees of freedom.",
                        Dimension::dimensionless, positive)
            .with_default(ParamValue::real(2))
            .used_only_when("precision", {"unknown"}),
        ParamSpec::real("prior_rate", "Prior rate on the precision (β)",
                        "Read only when the precision is unknown; the prior's mean precision is "
                        "v/β, so β/v is its guess at σ².",
                        Dimension::dimensionless, positive)
            .with_default(ParamValue::real(2))
            .used_only_when("precision", {"unknown"}),
        params::choice(
            "approach", "Interval the study will report",
            "Whether the prior used to plan the study also enters its analysis. Joseph & "
            "Bélisle §3.3's mixed approach is for investigators who plan with prior information "
            "but will report the data's own confidence interval.",
            {ChoiceOption::make("fully_bayesian", "Posterior credible interval (fully Bayesian)",
                                "The prior's n₀ observations count in the analysis; relations "
                                "7–9."),
             ChoiceOption::make("mixed", "The data's own interval (mixed Bayesian–likelihood)",
                                "The prior only plans: the reported interval is the t (or, with "
                                "σ known, z) confidence interval, and n₀ is not read; §3.3 and "
                                "relation 11.")},
            "fully_bayesian"),
        params::choice(
            "criterion", "Criterion, when the precision is unknown",
            "What the interval's length is held to when the data it will be computed from are not "
            "yet known (Joseph & Bélisle 1997): its average coverage at the stated length, its "
            "average length at the stated coverage, or its length over the most likely data sets. "
            "With a known precision every criterion agrees.",
            {ChoiceOption::make("acc", "Average coverage (ACC)",
                                "Adcock's criterion; Joseph & Bélisle relation 7, Ruda 13.1.2.2."),
             ChoiceOption::make("alc", "Average length (ALC)",
                                "The 1 − α interval's length averaged over the data; relation 8. "
                                "Needs a prior shape above 1/2."),
             ChoiceOption::make("woc", "Worst outcome (WOC)",
                                "The 1 − α interval no longer than stated over the most likely "
                                "data sets; relation 9.")},
            "acc")
            .used_only_when("precision", {"unknown"}),
        ParamSpec::real("woc_level", "Worst outcome level (1 − w)",
                        "Read only by the worst outcome criterion: the share of the most likely "
                        "data sets over which the interval must be no longer than stated. Joseph "
                        "& Bélisle tabulate 0.95; Ruda also 0.90.",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.95))
            .used_only_when("precision", {"unknown"})
            .used_only_when("criterion", {"woc"}),
        ParamSpec::real("half_width_target", "Credible-interval half-width (l/2)",
                        "Half the length of the posterior credible interval for the mean, in the "
                        "outcome's units; Ruda's tables state the full length l.",
                        Dimension::outcome_scale, positive)
            .with_default(ParamValue::real(0.1)),
    };
    // The axis name is the shared constant that the examples expect their size on and that the
    // sentence uses to look up n. Using the constant keeps the three in step.
    s.size_axes.push_back(SizeAxis::participants(credible_mean_design::axis, "Participants"));
    // Precision is the one target offered, and it carries no reason text; each refused target
    // carries the explanation for its refusal. The refusal of power here matches the method's
    // power(), which the class declares as refused, so the two should change together.
    s.targets = {
        {InferenceTarget::sample_size, false,
         "This design estimates a mean to a credible interval and tests no hypothesis: its size "
         "is the Precision target's."},
        {InferenceTarget::power, false,
         "There is no test here to have power; read the achieved half-width, which is reported "
         "for every size."},
        {InferenceTarget::detectable_effect, false,
         "No effect is detected: the interval's length does not depend on the mean."},
        {InferenceTarget::precision, true, std::nullopt},
        {InferenceTarget::assurance, false,
         "The design has no power to average over a prior; the prior here is the one the "
         "posterior interval is built on, so the assurance modifier is not admitted."},
        {InferenceTarget::duration, false,
         "The outcome is measured once, so calendar time does not "
         "enter."},
    };
    return s;
}

}  // namespace sorvelt::phase2
