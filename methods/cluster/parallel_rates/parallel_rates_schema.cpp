// The parameter schema of "cluster-parallel-rates": the control rate, the
// effect as the treated rate, the difference or the ratio, the coefficient
// of variation between clusters, the allocation of the clusters and the
// divisor; the clusters and the person-time per cluster as size axes, and
// the targets.

#include "methods/cluster/parallel_parts.hpp"
#include "methods/cluster/parallel_rates/parallel_rates.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"

namespace sorvelt::cluster {
namespace {

using dimensionless::above_zero;
using dimensionless::real_param;

// Builds a dimensionless real parameter with no starting value, unlike the real_param calls below,
// which pass one. The difference and the ratio use it because the group opens on the treated rate;
// a number standing in either of them would be a second statement of the effect.
ParamSpec no_default(std::string_view id, std::string_view label, std::string_view help,
                     Bounds bounds) {
    return ParamSpec::real(id, label, help, Dimension::dimensionless, bounds);
}

// The ids in this list are the keys under which the values travel: the conversions and the
// sentence look up rate_control, rate_treatment and rate_cv by these exact strings, so renaming
// one here means renaming it there. The bounds differ on purpose: a difference may be negative and
// gets empty Bounds, a ratio has to be above zero, and the coefficient of variation starts at 0,
// where only the Poisson term of the variance is left.
std::vector<ParamSpec> params() {
    // The defaults describe a rise from 0.5 to 0.6, a difference of 0.1 or a ratio of 1.2. The
    // last argument of the two choices, "unmatched" and "hayes_bennett", is also the fallback that
    // the sentence uses when no choice is recorded, so a change of default has to be made in both
    // places.
    return {
        real_param("rate_control", "Event rate in the control clusters (λ₁)",
                   "Events per unit of person-time in the control arm, in the same units as the "
                   "person-time below: 0.0148 events per person-year, or 4.5 per thousand "
                   "patient-days with the person-time in thousands.",
                   0.5),
        real_param("rate_treatment", "Event rate in the treated clusters (λ₂)",
                   "The rate the trial should be able to detect, in the same units.", 0.6)
            .in_variant("effect", "rate"),
        no_default("rate_difference", "Difference in rates (λ₂ − λ₁)",
                   "Negative when the treatment lowers the rate.", Bounds{})
            .in_variant("effect", "difference"),
        no_default("rate_ratio", "Rate ratio (λ₂ / λ₁)",
                   "0.7 for a 30% reduction. The way a rate effect is usually reported.",
                   above_zero)
            .in_variant("effect", "ratio"),
        real_param("rate_cv", "Coefficient of variation of rates between clusters (k)",
                   "The standard deviation of the true cluster rates over their mean, assumed the "
                   "same in both arms. This is the rate literature's substitute for an "
                   "intracluster correlation, and it is what published cluster-trial reports "
                   "quote. Values around 0.25 to 0.4 are common.",
                   0.25, Bounds{0.0, std::nullopt, false, false})
            .with_typical("between-cluster variation in reported rates", 0, 0.6),
        params::choice(
            "cluster_design", "How the clusters were allocated",
            "Ruda's §15.2 and §15.3 use the same formula as the unmatched design with the "
            "coefficient of variation computed within a matched pair or within a stratum instead "
            "of across all clusters. That is the whole benefit of matching: it does not change "
            "the arithmetic, it lowers the number you enter below. The choice is recorded because "
            "it is a design decision a protocol has to state, and because a matched pair cannot "
            "be allocated unequally.",
            {ChoiceOption::make("unmatched", "Unmatched (completely randomised)",
                                "Clusters allocated at random; the variation is across all of "
                                "them."),
             ChoiceOption::make("matched_pair", "Matched pairs",
                                "Similar clusters paired, one of each pair to each arm; the "
                                "variation is within a pair. The size below is the number of "
                                "pairs."),
             ChoiceOption::make("stratified", "Stratified",
                                "Clusters grouped into strata and allocated within them; the "
                                "variation is within a stratum. Ruda's §15.3 compromise between "
                                "the other two.")},
            "unmatched"),
        params::choice(
            "denominator", "Divisor for the between-cluster variance",
            "The two published forms of this calculation share their variance and differ only "
            "here. Subtracting one is the price of estimating the between-cluster variation from "
            "the clusters themselves, and it is worth two extra clusters per arm on Ruda's own "
            "example — not a rounding difference.",
            {ChoiceOption::make("hayes_bennett", "K − 1 (Hayes and Bennett)",
                                "The form PASS chapter 439 ships, and the more careful of the "
                                "two."),
             ChoiceOption::make("ruda", "K (Ruda §15.1.3)",
                                "His Equation 15.4, which his Example 15.3 works.")},
            "hayes_bennett"),
    };
}

// Three ways of stating one effect. With a control rate of 0.5, a ratio of 0.7 converts to a
// treated rate of 0.35 and a difference of −0.2 to 0.3.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help =
        "The treated rate, or the difference or ratio it implies. The variance needs both rates, "
        "so the control rate is always entered.";
    // The canonical variant is the form the others are converted to, and the calculation and the
    // sentence read rate_treatment. Changing it would mean changing the conversions and those
    // readers as well.
    g.default_variant = "rate";
    g.canonical_variant = "rate";
    g.is_outcome_scale = true;
    // A variant's id has to equal the second argument of in_variant on its parameter, and the list
    // in braces has to name that parameter's id. The link is by string, so the compiler doesn't
    // notice a mismatch.
    g.variants = {
        ParameterisationVariant::make("rate", "Treated rate", "Enter λ₂ directly.",
                                      {"rate_treatment"}),
        ParameterisationVariant::make("difference", "Difference in rates",
                                      "λ₂ − λ₁; the treated rate follows.", {"rate_difference"}),
        ParameterisationVariant::make("ratio", "Rate ratio", "λ₂ / λ₁; the treated rate follows.",
                                      {"rate_ratio"}),
    };
    return g;
}

// Built as a duration and not as a count, so a solved value may be fractional. The id is spelt out
// here while the sentence finds the same axis through parallel_rates::person_time_axis_id, so the
// two have to stay equal.
SizeAxis person_time_axis() {
    SizeAxis axis =
        SizeAxis::duration("person_years_per_cluster", "Person-time observed in each cluster (M)",
                           "How much person-time each cluster contributes — the follow-up summed "
                           "over its members. Person-time is continuous; 424.5 person-years is a "
                           "design.")
            .with_unit("person-years");
    // With the default rates of 0.5 and 0.6, 100 units of person-time give 50 expected events in a
    // control cluster and 60 in a treated one.
    axis.default_value = 100;
    return axis;
}

}  // namespace

// Puts the parts above together.
ParameterSchema ClusterParallelRates::schema() const {
    ParameterSchema s;
    s.params = params();
    s.groups.push_back(effect_group());
    // Either axis can be solved for while the other is held fixed. More clusters shrink the whole
    // variance, but more person-time shrinks the Poisson part alone, so a solve on the second axis
    // can have no answer.
    s.size_axes = {clusters_axis(), person_time_axis()};
    // The two texts are reasons shown for what isn't offered, the interval target first and the
    // calendar-time target last, with the method's own list of modifiers between them.
    s.targets = targets(
        "No source on disk sizes a confidence interval for a rate difference in a "
        "cluster-randomized design, so it is not offered rather than offered unchecked.",
        admitted_modifiers(),
        "The person-time per cluster is a size axis here and can be solved for directly; a "
        "separate calendar-time target would be the same question asked twice.");
    return s;
}

}  // namespace sorvelt::cluster
