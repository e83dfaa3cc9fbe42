// The parameter schema of "survival-maxcombo": the shared period form, the
// weight set with the exponents of a set of one's own, the route and the
// sidedness; the one size axis and the targets.

#include "methods/shared/choice_param.hpp"
#include "methods/survival/maxcombo/maxcombo.hpp"
#include "methods/survival/nph/scenario.hpp"
#include "methods/survival/schema_parts.hpp"

namespace sorvelt::survival {
namespace {

// Assembles the form for the method's inputs in the order its parameters are pushed. It starts
// from the period form shared through nph::form_params, then appends the weight set, the count and
// exponents of a custom set, the route and the sidedness. The helper here builds both exponent
// vectors, ρ and γ, so they share one rule: not negative, as long as test_count says, and used
// when weight_set is "custom". The effect group, the size axis and the targets are attached last.
ParamSpec exponents(std::string_view id, std::string_view label, std::string_view help) {
    ParamSpec spec = ParamSpec::vector(id, label, help, Dimension::dimensionless,
                                       schema_parts::not_negative, "test_count", "Weight {i}", 0.0)
                         .used_only_when("weight_set", {"custom"});
    spec.advanced = true;
    return spec;
}

}  // namespace

ParameterSchema MaxCombo::schema() const {
    nph::Form form = nph::form_params();
    ParameterSchema s;
    // The parameters are moved out of the form, so form.params must not be read after this;
    // form.effect stays intact until it is moved further down.
    s.params = std::move(form.params);
    // The ids are matched as plain strings elsewhere: the justification compares weight_set with
    // them and falls back to "dod_four", so that fallback and this default have to change
    // together.
    s.params.push_back(params::choice(
        "weight_set", "Weights in the combination",
        "Which Fleming–Harrington statistics G(ρ,γ) = S^ρ(1 − S)^γ the maximum is taken over: "
        "(0,0) is the log-rank, (1,0) weights early differences, (0,1) late ones, (1,1) the "
        "middle.",
        {ChoiceOption::make("dod_four", "G(0,0), G(0,1), G(1,0), G(1,1) — Dod et al. 2020",
                            "The Cross-Pharma working group's four, robust to every shape."),
         ChoiceOption::make("karrison_three", "G(0,0), G(1,0), G(0,1) — Karrison 2016",
                            "The log-rank with an early and a late weight."),
         ChoiceOption::make("logrank_and_late", "G(0,0) and G(0,0.5) — Zhao et al. 2025",
                            "The log-rank with a mild late weight, their worked example."),
         ChoiceOption::make("custom", "A set of my own",
                            "Up to four pairs of exponents, listed below.")},
        "dod_four"));
    // The count sets the length of both exponent vectors. With its default of 2 and exponents of
    // 0, an untouched custom set is (0,0) twice, which power refuses as two equal weights; at
    // least one exponent has to be edited.
    ParamSpec count = ParamSpec::integer(
                          "test_count", "Number of weights in my own set",
                          "Used only with a set of your own.", Dimension::count,
                          Bounds{1.0, static_cast<double>(maxcombo::max_weights), false, false})
                          .with_default(ParamValue::integer(2))
                          .used_only_when("weight_set", {"custom"});
    count.advanced = true;
    s.params.push_back(std::move(count));
    s.params.push_back(exponents("fh_rho", "ρ of each weight in my own set",
                                 "The exponent on the survival; 0 gives no early emphasis."));
    s.params.push_back(exponents("fh_gamma", "γ of each weight in my own set",
                                 "The exponent on one minus the survival; 0 gives no late "
                                 "emphasis."));
    // The choice also steers the sample size search: "simulation" makes size_search answer
    // monte_carlo, while the default "formula" gives a continuous search.
    s.params.push_back(params::choice(
        "route", "Route",
        "The asymptotic joint distribution of the statistics, or the same trial drawn and tested "
        "by MaxCombo — its critical value from each sample's own estimated correlation — as many "
        "times as the replication budget allows, with the power's Monte Carlo standard error "
        "beside it. The simulation solves for the sample size and the power only.",
        {ChoiceOption::make("formula", "Formula (Zhao et al. 2025)", "The integrals; every target."),
         ChoiceOption::make("simulation", "Simulation of the MaxCombo test",
                            "The trial drawn and tested; the replication budget and the seed are "
                            "set in the calculation's simulation settings.")},
        "formula"));
    // The default here must agree with the "one_sided" fallback that the justification passes when
    // it words the significance level.
    s.params.push_back(params::choice(
        "tails", "Sidedness of the test",
        "Dod et al. and Zhao et al. take the maximum of the statistics one-sided at 0.025; "
        "Karrison the maximum of their absolute values two-sided at 0.05.",
        {ChoiceOption::make("one_sided", "One-sided",
                            "The largest statistic in the anticipated direction."),
         ChoiceOption::make("two_sided", "Two-sided",
                            "The largest absolute statistic; alpha spent on both sides.")},
        "one_sided"));
    s.groups.push_back(std::move(form.effect));
    // A two-arm trial: two participants at least.
    s.size_axes.push_back(
        SizeAxis::participants("participants_total", "Participants (both arms)").at_least(2));
    // The text passed is the reason shown for having no interval target; sizing rests on power.
    s.targets = nph::form_targets(
        "A maximum test has no single estimate to put an interval around; the sources size it to "
        "a power only.");
    return s;
}

}  // namespace sorvelt::survival
