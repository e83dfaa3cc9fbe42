// What "proportions-dunnett-vs-control" shows the user: its catalogue entry,
// its schema and its justification sentence.

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/proportions/dunnett_vs_control/dunnett_vs_control.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;
using reads::num_or_nan;

constexpr std::string_view size_axis = "participants_control";

std::string arms_clause(const CanonicalSet& values, const DesignSize& size) {
    const std::int64_t n0 = size.analysed(size_axis).value_or(0);
    const double r =
        values.nums.contains("allocation_ratio") ? values.nums.at("allocation_ratio") : 1.0;
    const double nt = std::ceil(static_cast<double>(n0) * r - 1e-9);
    const auto recruited_count = size.recruited(size_axis);
    const std::string recruited =
        recruited_count
            ? i18n::render("kernel.proportions-dunnett-vs-control.clause.recruited",
                           " ({r} recruited in the control arm after dropout inflation)",
                           {{"r", Arg::integer(*recruited_count)}})
            : std::string();
    const double k = num_or_nan(values.nums, "treatments");
    if (std::fabs(r - 1) > 1e-12) {
        return i18n::render("kernel.proportions-dunnett-vs-control.clause.arms.unequal",
                            "{n_0} participants in the control arm{recruited} and {n_t} in each "
                            "of the {k} treatment arms",
                            {{"n_0", Arg::integer(n0)},
                             {"recruited", Arg::from(recruited)},
                             {"n_t", Arg::num(nt)},
                             {"k", Arg::num(k)}});
    }
    return i18n::render("kernel.proportions-dunnett-vs-control.clause.arms.equal",
                        "{n_0} participants in each of the {groups} groups{recruited}",
                        {{"n_0", Arg::integer(n0)},
                         {"groups", Arg::num(k + 1)},
                         {"recruited", Arg::from(recruited)}});
}

std::string definition_clause(const Reported& reported) {
    const std::string_view definition = reported.choice("power_definition", "any_pair");
    if (definition == "per_comparison") {
        return i18n::render(
            "kernel.proportions-dunnett-vs-control.clause.definition.per_comparison",
            "power for the first treatment listed");
    }
    if (definition == "all_pairs") {
        return i18n::render("kernel.proportions-dunnett-vs-control.clause.definition.all_pairs",
                            "all-pairs power — every treatment found better");
    }
    return i18n::render("kernel.proportions-dunnett-vs-control.clause.definition.any_pair",
                        "any-pair power — at least one treatment found better");
}

std::string frame_clause(const Reported& reported) {
    const std::string_view frame = reported.choice("frame", "equality_two_sided");
    if (frame == "superiority_margin") {
        return i18n::render("kernel.proportions-dunnett-vs-control.clause.frame.superiority_margin",
                            ", each treatment tested for superiority by the margin, taken on the "
                            "proportion scale before the arcsine transformation");
    }
    if (frame == "non_inferiority") {
        return i18n::render("kernel.proportions-dunnett-vs-control.clause.frame.non_inferiority",
                            ", each treatment tested for non-inferiority, the margin taken on the "
                            "proportion scale before the arcsine transformation");
    }
    return {};
}

}  // namespace

MethodMeta DunnettProportions::metadata() const {
    return MethodMeta{
        "proportions-dunnett-vs-control",
        "M2",
        "Dunnett — several treatments against one control, binary outcome",
        "Sizes a parallel trial of K treatment arms and one shared control with a binary "
        "response, analysed by Dunnett's one-sided many-to-one procedure on the "
        "arcsine-transformed proportions. The family-wise error rate is controlled exactly "
        "through the known correlation between comparisons, so the trial is smaller than a "
        "Bonferroni-adjusted one; power is offered for at least one arm, for every arm, and for "
        "one nominated arm.",
        {"Dunnett", "many-to-one", "multiple comparisons with a control", "dose-finding",
         "several doses versus placebo", "multi-arm", "arcsine", "family-wise error rate",
         "Kieser"},
        {"proportions", "binary", "multi-arm", "multiplicity", "dose-response"},
        Maturity::beta,
    };
}

ParameterSchema DunnettProportions::schema() const {
    ParameterSchema s;
    s.params = {
        ParamSpec::integer("treatments", "Number of treatment arms",
                           "How many arms are compared with the one control; the trial has one "
                           "more group than this and makes this many comparisons. At one arm the "
                           "procedure is the one-sided two-proportion test on the arcsine scale.",
                           Dimension::count, Bounds{1.0, 64.0, false, false})
            .with_default(ParamValue::integer(3))
            .with_typical("two to five doses against a control", 2, 5),
        probability_params::rate(
            "p_control", "Response proportion in the control arm (P₀)",
            "The proportion of control participants expected to respond. A "
            "non-inferiority or superiority margin, when a frame is active, is a "
            "distance on this scale — PASS's δ, entered as a positive number.")
            .with_default(ParamValue::real(0.5))
            .in_variant("control", "proportion"),
        ParamSpec::vector("p_treatment", "Response proportion in each treatment arm",
                          "The proportion expected to respond in each treatment arm, in arm "
                          "order. Each must be better than the control in the tested direction "
                          "(after any margin); a dose expected to do nothing is not a comparison "
                          "Dunnett's one-sided procedure can size. The first arm is the one 'per "
                          "comparison' power refers to.",
                          Dimension::probability, probability_params::open_unit, "treatments",
                          "Treatment {i}", 0.6),
        params::choice("direction", "Direction in which a treatment is better",
                       "Whether a higher response proportion is the better one (a cure) or a "
                       "lower one (an adverse event). Dunnett's procedure here is one-sided in "
                       "that direction, as PASS's chapters have it.",
                       {ChoiceOption::make("higher_better", "Higher is better", "Ha: Pᵢ > P₀."),
                        ChoiceOption::make("lower_better", "Lower is better", "Ha: Pᵢ < P₀.")},
                       "higher_better"),
        params::choice(
            "power_definition", "Power to size against",
            "What 'power' should mean with more than one comparison. Any pair — the chance that "
            "at least one treatment is found better, Kieser's disjunctive power and the "
            "definition PASS's examples size to — is the default. All pairs asks that every "
            "treatment be found better, and is much lower. Per comparison is the chance that the "
            "first treatment listed is found better, at Dunnett's critical value.",
            {ChoiceOption::make("any_pair", "Any pair (disjunctive)",
                                "At least one treatment is found better than the control."),
             ChoiceOption::make("all_pairs", "All pairs (conjunctive)",
                                "Every treatment is found better than the control."),
             ChoiceOption::make("per_comparison", "Per comparison (first arm)",
                                "The first treatment listed is found better than the control.")},
            "any_pair"),
    };

    ParameterisationGroup control;
    control.id = "control";
    control.label = "Control response";
    control.help =
        "The control arm's response proportion, which sets the scale a margin is "
        "entered on.";
    control.default_variant = "proportion";
    control.canonical_variant = "proportion";
    control.is_outcome_scale = true;
    control.variants = {
        ParameterisationVariant::make("proportion", "Proportion",
                                      "The control arm's response proportion.", {"p_control"})
            .with_margin("Margin, as a difference in proportions (0.1 lets each treatment "
                         "respond up to 0.1 less than the control under non-inferiority; 0.05 "
                         "asks it to respond at least 0.05 more under superiority — PASS's δ)")};
    s.groups.push_back(std::move(control));

    s.size_axes.push_back(SizeAxis::participants(
        size_axis,
        "Participants in the control arm (each treatment arm has the allocation ratio times "
        "this; equal arms by default)"));
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         "The effect here is a proportion per treatment arm, not one number: a single detectable "
         "value would have to assume how the arms share it. Enter the proportions and read the "
         "power."},
        {InferenceTarget::precision, false,
         "Simultaneous confidence intervals for several differences from a control are a "
         "different quantity from the power of Dunnett's test, and no source on disk sizes them "
         "for proportions."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: the response is assessed at a fixed follow-up, so "
         "calendar time does not enter the power function."},
    };
    return s;
}

std::string DunnettProportions::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported& reported, double achieved) const {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const auto p_treatment = reported.display("p_treatment");
    const std::string treatments =
        p_treatment
            ? std::string(*p_treatment)
            : i18n::render("kernel.proportions-dunnett-vs-control.clause.entered_proportions",
                           "the entered proportions");
    const std::string direction =
        reported.choice("direction", "higher_better") == "lower_better"
            ? i18n::render("kernel.proportions-dunnett-vs-control.clause.direction.lower_better",
                           "a lower proportion being the better")
            : i18n::render("kernel.proportions-dunnett-vs-control.clause.direction.higher_better",
                           "a higher proportion being the better");
    return i18n::render(
        "kernel.proportions-dunnett-vs-control.sentence",
        "A trial of {k} treatment arms against one shared control requires {arms}, {total} in "
        "all, for Dunnett's one-sided many-to-one procedure on the arcsine-transformed "
        "proportions to have {power}% {definition} — at a family-wise error rate of {alpha}, "
        "with a control response of {p_control} and treatment responses of {p_treatment}, "
        "{direction}{frame}. Dunnett's critical value is {dunnett} against Bonferroni's "
        "{bonferroni} (Kieser 2020, as given by PASS chapters 911, 917 and 919; Dunnett 1955).",
        {{"k", Arg::num(num_or_nan(values.nums, "treatments"))},
         {"arms", Arg::from(arms_clause(values, size))},
         {"total", Arg::from(reported.quote("participants_total", nan))},
         sentence::power_arg(achieved),
         {"definition", Arg::from(definition_clause(reported))},
         sentence::alpha_arg(values),
         {"p_control",
          Arg::from(reported.quote("p_control", num_or_nan(values.nums, "p_control")))},
         {"p_treatment", Arg::from(treatments)},
         {"direction", Arg::from(direction)},
         {"frame", Arg::from(frame_clause(reported))},
         {"dunnett", Arg::from(reported.quote("dunnett_critical_value", nan))},
         {"bonferroni", Arg::from(reported.quote("bonferroni_critical_value", nan))}});
}

}  // namespace sorvelt::proportions
