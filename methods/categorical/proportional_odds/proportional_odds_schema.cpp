/*
 * Describes the inputs of the design to whatever reads the schema: how many categories there are,
 * the control list whose length follows that number, the effect in either of two spellings, and
 * the tails. The two effect parameters name the group "effect" and a variant id inside it, so
 * those strings have to agree with the group built by the helper at the top. Size axis and targets
 * come from shared helpers, to which this method adds its own wording and its admitted modifiers.
 */
#include "methods/categorical/proportional_odds/proportional_odds.hpp"

#include "methods/categorical/schema_parts.hpp"
#include "methods/categorical/targets.hpp"
#include "methods/shared/two_groups.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::categorical {

namespace {

// The variant ids, the parameter ids in their lists and the in_variant calls in schema() are tied
// together by plain strings. Renaming one of them alone breaks the link without a compile error.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = "The common odds ratio, or its logarithm.";
    // The default and the canonical variant differ on purpose: the odds ratio is what is offered
    // first, while the calculation reads the logarithm. An entry of 1.5 becomes ln 1.5 = 0.405465.
    g.default_variant = "odds_ratio";
    g.canonical_variant = "log_odds_ratio";
    g.is_outcome_scale = true;
    g.variants = {
        ParameterisationVariant::make("odds_ratio", "Odds ratio",
                                      "The clinical quantity; a margin is entered on this scale "
                                      "too.",
                                      {"odds_ratio"})
            .with_margin("Margin, as an odds ratio (1.25 for a quarter more odds of a better "
                         "category; the other limit is its reciprocal, 0.8, and either spelling "
                         "names the pair)"),
        ParameterisationVariant::make("log_odds_ratio", "Log odds ratio", "The canonical scale.",
                                      {"log_odds_ratio"}),
    };
    return g;
}

}  // namespace

ParameterSchema ProportionalOdds::schema() const {
    ParameterSchema s;
    // The lower bound of odds_ratio is open, since zero has no finite logarithm; the log scale is
    // unbounded and takes either sign. Both spellings default to one effect, 1.5 and its
    // logarithm. The control list is filled with ones, so the four default categories start at
    // 1/1/1/1, which scales to 0.25 each.
    s.params = {
        count_param("categories", "Number of categories",
                    "How many ordered categories the outcome has, from the best (category 1) to "
                    "the worst. Whitehead notes little power is gained beyond five.",
                    2, 64, 4)
            .with_typical("two categories are a two-proportion test", 3, 7),
        distribution_param("control_probability", "Control-group distribution",
                           "The anticipated probability of each category in the control group, "
                           "best category first. Counts or percentages are accepted: the list is "
                           "scaled to sum to one. The treatment group's distribution is derived "
                           "from it and the odds ratio.",
                           "categories", "Category {i}, control", VectorFill::constant(1)),
        ParamSpec::real("odds_ratio", "Odds ratio (treatment vs control)",
                        "The common odds ratio of being in a given category or better, treatment "
                        "against control. Above 1 the treatment shifts subjects toward the better "
                        "categories; below 1 away from them. The same at every cut of the scale "
                        "under proportional odds.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(1.5))
            .with_typical("or the reciprocals for a harmful shift", 1.2, 3)
            .in_variant("effect", "odds_ratio"),
        ParamSpec::real("log_odds_ratio", "Log odds ratio",
                        "The natural logarithm of the common odds ratio — the scale on which the "
                        "test is a z-test and a margin's two limits are one number either side "
                        "of zero.",
                        Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(0.405465))
            .in_variant("effect", "log_odds_ratio"),
        z_approx::tails_spec("Two-sided is PASS's and Whitehead's default; a one-sided test "
                             "spends alpha on the anticipated direction of the shift."),
    };
    s.groups.push_back(effect_group());
    s.size_axes.push_back(two_groups::control_group_axis());
    // The text is the reason attached to the refused precision target. No duration reason is
    // passed, so the shared default classified_once applies.
    s.targets = targets(
        "A confidence-interval width for a common odds ratio is not sized here: neither PASS "
        "chapter 252 nor Machin's chapter 4 offers one.",
        admitted_modifiers());
    return s;
}

}  // namespace sorvelt::categorical
