// The parameter schema of "cluster-multisite-proportions": the average effect
// as an odds ratio, its logarithm or the treatment proportion, the control
// proportion, the variance of the log odds ratio across sites, the
// estimation method and the sidedness; the means method's sites and
// participants per site as size axes, and its targets.

#include "methods/cluster/multisite_means/multisite_means.hpp"
#include "methods/cluster/multisite_proportions/multisite_proportions.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::cluster {
namespace {

// The two flags exclude the lower and the upper limit. An odds ratio of zero has no logarithm, so
// zero is left out.
constexpr Bounds positive{0.0, std::nullopt, true, false};
// Zero is allowed here: it means the sites share one odds ratio, and the standard error then comes
// from the within-site term alone.
constexpr Bounds non_negative{0.0, std::nullopt, false, false};
// Both ends are excluded because the odds and the within-site variance divide by p or 1 − p.
constexpr Bounds open_unit{0.0, 1.0, true, true};

// The parameter ids are the strings that read, to_canonical, from_canonical and derived_extras
// look up, so renaming one here means renaming it there.
std::vector<ParamSpec> params() {
    // Built ahead of the list because its advanced flag is set by assignment, which cannot be done
    // inside the braces. Its bounds differ from the odds ratio's since a treatment that lowers the
    // odds has a negative logarithm.
    ParamSpec log_odds_ratio =
        ParamSpec::real("log_odds_ratio", "Average log odds ratio (γ₁₀)",
                        "The natural logarithm of the odds ratio — the scale of the model and the "
                        "test.",
                        Dimension::dimensionless, Bounds{})
            .in_variant("effect", "log_odds_ratio");
    log_odds_ratio.advanced = true;
    // The control proportion belongs to no variant because the power calculation needs it for the
    // within-site variance whichever way the effect is entered. In the estimation choice, the
    // option ids are tied to factor, which compares against "mql1" and falls back to "pql2", the
    // same default as here; a further option would be given the 1.1 multiplier until factor
    // handles it.
    return {
        ParamSpec::real("odds_ratio", "Average odds ratio (treatment : control)",
                        "The odds of the event under treatment over the odds under control, as "
                        "the average over sites on the log scale. 1 is no effect.",
                        Dimension::dimensionless, positive)
            .with_default(ParamValue::real(0.5))
            .in_variant("effect", "odds_ratio"),
        std::move(log_odds_ratio),
        ParamSpec::real("p_treatment", "Treatment proportion (p_E)",
                        "The event proportion under treatment; the odds ratio follows from it and "
                        "the control proportion.",
                        Dimension::probability, open_unit)
            .in_variant("effect", "proportion"),
        ParamSpec::real("p_control", "Control proportion (p_C)",
                        "The event proportion under control.", Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.3)),
        ParamSpec::real("treatment_by_site_variance",
                        "Variance of the log odds ratio across sites (σ²_τ)",
                        "How much the sites' log odds ratios vary around the average. The result "
                        "prints the range of site odds ratios it implies, exp(γ₁₀ ± 1.96σ_τ), "
                        "which is how Riredezu & Zavuzizava choose it: 0.1, 0.3 and 0.5 take an "
                        "odds ratio of 0.46 to ranges of about 0.25–0.85, 0.16–1.35 and "
                        "0.12–1.84.",
                        Dimension::dimensionless, non_negative)
            .with_default(ParamValue::real(0.1)),
        params::choice(
            "estimation", "Estimation method the standard error is taken for",
            "The closed-form standard error is first-order MQL's, which is biased. Second-order "
            "PQL's is about 1.1 times as large (Riredezu et al. 2001), and Riredezu & Zavuzizava "
            "size with that factor.",
            {ChoiceOption::make("pql2", "Second-order PQL (× 1.1)",
                                "Riredezu & Zavuzizava eq. 6.30."),
             ChoiceOption::make("mql1", "First-order MQL (× 1)",
                                "The closed form of eq. 6.28 as it stands.")},
            "pql2"),
        params::tails_spec("Whether the test of the average log odds ratio rejects in one "
                           "direction or both. Ignored under a margin frame, which is one-sided by "
                           "construction."),
    };
}

// The group id and the variant names are the strings to_canonical and from_canonical branch on; a
// variant added here without a branch there ends in the unknown-variant error.
ParameterisationGroup effect() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help =
        "The average effect as an odds ratio, its logarithm, or the treatment proportion it "
        "implies at the control proportion.";
    // The default variant is the one whose parameter has a default, 0.5, which to_canonical turns
    // into a log odds ratio of −0.693.
    g.default_variant = "odds_ratio";
    // This names the scale on which read and power work, and matches effect_param.
    g.canonical_variant = "log_odds_ratio";
    g.is_outcome_scale = true;
    // The proportion variant lists just p_treatment, although its conversion also uses p_control,
    // because the latter is a parameter outside the group. A margin's reciprocal is its mirror
    // image on the log scale: 1.25 and 0.8 become 0.223 and −0.223.
    g.variants = {
        ParameterisationVariant::make("odds_ratio", "Odds ratio",
                                      "The clinical quantity; a margin is entered on this scale "
                                      "too.",
                                      {"odds_ratio"})
            .with_margin("Margin, as an odds ratio (1.25 for a 25% increase in the odds; the lower "
                         "limit is its reciprocal)"),
        ParameterisationVariant::make("log_odds_ratio", "Log odds ratio", "The canonical scale.",
                                      {"log_odds_ratio"}),
        ParameterisationVariant::make("proportion", "Treatment proportion",
                                      "Enter the treatment proportion; the odds ratio is derived.",
                                      {"p_treatment"}),
    };
    return g;
}

}  // namespace

ParameterSchema ClusterMultisiteProportions::schema() const {
    ParameterSchema s;
    s.params = params();
    s.groups.push_back(effect());
    // Taking the axes from the means method keeps their ids in step with read_sizes and with the
    // per_site_axis_id and sites_axis_id that power_ceiling and derived_extras use.
    s.size_axes = multisite_means::axes();
    s.targets = multisite_means::targets();
    return s;
}

}  // namespace sorvelt::cluster
