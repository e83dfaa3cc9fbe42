// The parameter schema of "meta-odds-ratio": the pooled odds ratio in three
// spellings, the control proportion, the groups' ratio, the heterogeneity and
// the design of the studies, the sidedness; the two size axes and the
// targets.

#include "methods/meta/odds_ratio/odds_ratio.hpp"
#include "methods/meta/two_group.hpp"

namespace sorvelt::meta {
namespace {

// An odds ratio of 0 has no logarithm, and the test runs on the logarithm, so this range starts
// above 0 and has no upper end.
constexpr Bounds positive{0.0, std::nullopt, true, false};
// At 0 or 1 the odds are 0 or infinite and the variance of the log odds ratio has no finite value,
// so both ends stay outside.
constexpr Bounds proportion{0.0, 1.0, true, true};

// The first three entries are spellings of one quantity, and in_variant ties each to a variant
// that effect_group() must declare under the same id. The control proportion belongs to no variant
// since all spellings need it: P₁ is turned into an odds ratio with it, and the study's variance
// uses it. The log odds ratio is unbounded because ratios below 1 have negative logarithms.
std::vector<ParamSpec> params() {
    return {
        ParamSpec::real("odds_ratio", "Pooled odds ratio (group 1 : group 2)",
                        "The ratio of the odds of the event in group 1 to the odds in group 2 "
                        "that the review should be able to detect. 1 is no effect.",
                        Dimension::dimensionless, positive)
            .with_default(ParamValue::real(1.5))
            .with_typical("odds ratios in clinical reviews", 0.5, 3)
            .in_variant("effect", "odds_ratio"),
        ParamSpec::real("log_odds_ratio", "Log odds ratio",
                        "The natural logarithm of the odds ratio — the scale the test and any "
                        "margin are computed on.",
                        Dimension::dimensionless, Bounds{})
            .in_variant("effect", "log_odds_ratio"),
        ParamSpec::real("p_treatment", "Group 1 proportion (P₁)",
                        "The event proportion in group 1; the odds ratio follows from it and the "
                        "group 2 proportion.",
                        Dimension::probability, proportion)
            .in_variant("effect", "proportion"),
        ParamSpec::real("p_control", "Group 2 proportion (P₂)",
                        "The event proportion in the control group, assumed common to the "
                        "studies.",
                        Dimension::probability, proportion)
            .with_default(ParamValue::real(0.4)),
    };
}

// Users start on the odds ratio, while the method computes on the log odds ratio, the canonical
// variant. For example, P₁ 0.5 at P₂ 0.4 gives odds of 1 against 2/3, so an odds ratio of 1.5 and
// a canonical value of about 0.405.
ParameterisationGroup effect_group() {
    return ParameterisationGroup{
        "effect",
        "Effect size",
        "The pooled effect as an odds ratio, its logarithm, or the group 1 proportion it implies "
        "at the group 2 proportion.",
        "odds_ratio",
        "log_odds_ratio",
        {ParameterisationVariant::make("odds_ratio", "Odds ratio",
                                       "The clinical quantity; a margin is entered on this scale "
                                       "too.",
                                       {"odds_ratio"})
             .with_margin("Margin, as an odds ratio (1.25 for a 25% increase in the odds; the "
                          "lower limit is its reciprocal)"),
         ParameterisationVariant::make("log_odds_ratio", "Log odds ratio", "The canonical scale.",
                                       {"log_odds_ratio"}),
         ParameterisationVariant::make("proportion", "Group 1 proportion",
                                       "Enter the group 1 proportion; the odds ratio is derived.",
                                       {"p_treatment"})},
        true,
    };
}

}  // namespace

// Only the effect and the control proportion are specific to this method. two_group_schema adds
// the group ratio, heterogeneity, clustering, sidedness, size axes and targets after them.
ParameterSchema MetaOddsRatio::schema() const {
    return two_group_schema(params(), effect_group());
}

}  // namespace sorvelt::meta
