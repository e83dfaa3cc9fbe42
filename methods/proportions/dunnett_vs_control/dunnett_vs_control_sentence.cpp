// The justification sentence of "proportions-dunnett-vs-control": the arms for
// Dunnett's many-to-one procedure on the arcsine-transformed proportions.

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/proportions/dunnett_vs_control/dunnett_vs_control.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::proportions {
namespace {

using dunnett_vs_control::size_axis;
using i18n::Arg;
using reads::num_or_nan;

// Writes the sentence that reports a finished design, using values worked out beforehand. Three
// helpers each render one clause, for the arms, the definition of power and the frame, and
// justification() slots them into a single template. Numbers come either from the canonical values
// or from the rows held in Reported, which supply text already formatted for display. Each piece
// goes through i18n::render with a key and its English wording, so a change of wording or
// placeholder has to be carried into the translations as well.
std::string arms_clause(const CanonicalSet& values, const DesignSize& size) {
    // A missing size is printed as zero rather than stopping the sentence.
    const std::int64_t n0 = size.analysed(size_axis).value_or(0);
    // The ratio is absent when the arms are equal by default, so absence means 1.
    const double r =
        values.nums.contains("allocation_ratio") ? values.nums.at("allocation_ratio") : 1.0;
    // Taking off 1e-9 first stops rounding noise from adding a participant: 100 * 1.1 comes out
    // slightly above 110 in floating point and would otherwise round up to 111. A true fraction
    // still rounds up, so 151.5 gives 152.
    const double nt = std::ceil(static_cast<double>(n0) * r - 1e-9);
    // Without a recruited count the clause is an empty string. Its leading space belongs to the
    // clause itself, so the templates put {recruited} directly after a word.
    const auto recruited_count = size.recruited(size_axis);
    const std::string recruited =
        recruited_count
            ? i18n::render("kernel.proportions-dunnett-vs-control.clause.recruited",
                           " ({r} recruited in the control arm after dropout inflation)",
                           {{"r", Arg::integer(*recruited_count)}})
            : std::string();
    const double k = num_or_nan(values.nums, "treatments");
    // Compared with a tolerance so that a ratio a few rounding errors away from 1 still gets the
    // shorter wording for equal arms.
    if (std::fabs(r - 1) > 1e-12) {
        return i18n::render(
            "kernel.proportions-dunnett-vs-control.clause.arms.unequal",
            "{n_0} participant{n_0||s} in the control arm{recruited} and {n_t} in each "
            "of the {k} treatment arm{k||s}",
            {{"n_0", Arg::integer(n0)},
             {"recruited", Arg::from(recruited)},
             {"n_t", Arg::num(nt)},
             {"k", Arg::num(k)}});
    }
    // The control counts as a group here, so three treatments read as "each of the 4 groups".
    return i18n::render(
        "kernel.proportions-dunnett-vs-control.clause.arms.equal",
        "{n_0} participant{n_0||s} in each of the {groups} group{groups||s}{recruited}",
        {{"n_0", Arg::integer(n0)},
         {"groups", Arg::num(k + 1)},
         {"recruited", Arg::from(recruited)}});
}

// An absent choice, or one not matched below, ends up with the any-pair wording, in line with the
// schema's default.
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

// The returned text opens with a comma because it follows the direction clause with no separator
// in the template.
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
    // Equality, or any frame not named above, adds nothing, and the sentence then runs straight on
    // to its full stop.
    return {};
}

}  // namespace

std::string DunnettProportions::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported& reported, double achieved) const {
    // Passed to quote() as the fallback for figures this function does not work out for itself:
    // the total and the two critical values. They are expected to arrive as rows in Reported.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // The treatments are a list, such as "0.6, 0.6, 0.6", so they are taken as display text; a
    // single number could not stand for them. With no such row the sentence says "the entered
    // proportions".
    const auto p_treatment = reported.display("p_treatment");
    const std::string treatments =
        p_treatment
            ? std::string(*p_treatment)
            : i18n::render("kernel.proportions-dunnett-vs-control.clause.entered_proportions",
                           "the entered proportions");
    // Anything other than "lower_better" reads as higher being better.
    const std::string direction =
        reported.choice("direction", "higher_better") == "lower_better"
            ? i18n::render("kernel.proportions-dunnett-vs-control.clause.direction.lower_better",
                           "a lower proportion being the better")
            : i18n::render("kernel.proportions-dunnett-vs-control.clause.direction.higher_better",
                           "a higher proportion being the better");
    // The achieved power arrives as a fraction and is printed as a percentage, so 0.8013 becomes
    // 80.1%. The control proportion uses its display row if there is one and the canonical value
    // otherwise.
    return i18n::render(
        "kernel.proportions-dunnett-vs-control.sentence",
        "A trial of {k} treatment arm{k||s} against one shared control requires {arms}, {total} in "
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
