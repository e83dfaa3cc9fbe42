// The parameter schema of "survey-cluster-two-stage": what is estimated, the
// population's clusters, the variance and mean of their totals, the second
// stage in one of four forms (none, clusters of one size, of different
// sizes, or its term entered directly) and the relative error; the clusters
// sampled and the precision target.

#include "methods/epidemiology/survey.hpp"
#include "methods/epidemiology/survey_cluster_two_stage/survey_cluster_two_stage.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/interval_only.hpp"

namespace sorvelt::epidemiology {
namespace {

// The two flags say whether the lower and the upper end are excluded; an absent upper end leaves
// the range open. Zero is kept out because X̄ is a divisor and the method refuses a zero σ₁² as
// well.
const Bounds above_zero{0.0, std::nullopt, true, false};
// Zero is a usable value here: clusters whose units are all alike have σ₂² = 0, and B is then 0 as
// for one stage.
const Bounds zero_or_more{0.0, std::nullopt, false, false};

// The four ways of entering B. Whichever is selected, to_canonical turns it into the one number
// second_stage_term, and the relative error is computed from that number, not from the variant.
ParameterisationGroup second_stage_group() {
    ParameterisationGroup g;
    g.id = "second_stage";
    g.label = "Second stage";
    g.help =
        "What happens within each sampled cluster: every listing unit taken (one stage), or a "
        "sample of them from clusters of one size or of different sizes.";
    // Applies when a request selects no variant; the justification falls back on the same name, so
    // the two have to change together.
    g.default_variant = "equal_sizes";
    // Names the variant whose single parameter is B itself, the form the other three are converted
    // to.
    g.canonical_variant = "second_stage_term";
    g.is_outcome_scale = false;
    // The ids listed with a variant must be those that schema() ties to it with in_variant.
    // one_stage lists none, its term being 0. unequal_sizes lists only W, although B = W/(M·X̄²)
    // also reads M and X̄: those belong to the first stage and are asked for under any variant.
    g.variants = {
        ParameterisationVariant::make("one_stage", "One stage: every unit of a sampled cluster",
                                      "Box 9.4: the second stage adds nothing.", {}),
        ParameterisationVariant::make(
            "equal_sizes", "Two stages, clusters of one size", "Relations (10.6)–(10.7).",
            {"listing_units_per_cluster", "sampled_per_cluster", "variance_within"}),
        ParameterisationVariant::make("unequal_sizes", "Two stages, clusters of different sizes",
                                      "Relations (10.16)–(10.17).", {"second_stage_sum"}),
        ParameterisationVariant::make("second_stage_term",
                                      "The second stage's term, entered directly",
                                      "B in Levy & Lemeshow's numerator.", {"second_stage_term"}),
    };
    return g;
}

}  // namespace

ParameterSchema SurveyClusterTwoStage::schema() const {
    ParamSpec term =
        ParamSpec::real("second_stage_term", "Second stage's share of the relative variance (B)",
                        "The second stage's term in the numerator of Levy & Lemeshow's relations "
                        "— zero for a one-stage sample. Entered directly only when it was "
                        "computed elsewhere.",
                        Dimension::dimensionless, zero_or_more)
            .in_variant("second_stage", "second_stage_term");
    // Set before the list below is built, since term is moved into it and is not to be used
    // afterwards.
    term.advanced = true;
    ParameterSchema s;
    // The order is asserted by the tests, which also reach the last two entries by index. M and N̄
    // start at 2 because M − 1 and N̄ − 1 are divisors. A bound sees one value only, so n̄ ≤ N̄ is
    // left to term_of. The defaults fit together: V₁² = 1/10² = 0.01 and B = 5·(1/(10/10)²/5)/9 =
    // 0.111, so at 95% confidence m = 0.1212/0.002704 = 44.8, or 45 of the 100 clusters.
    s.params = {
        params::choice(
            "estimate", "What is estimated",
            "A total or a mean (per cluster or per listing unit — the relative error is the "
            "same), or a ratio of two totals such as the proportion of patients referred. For a "
            "ratio, enter the ratio's variance components (σ₁R², σ₂R²).",
            {ChoiceOption::make("total_or_mean", "A total or a mean",
                                "Levy & Lemeshow's relations (10.6) and (10.16)."),
             ChoiceOption::make("ratio", "A ratio",
                                "Relations (10.7) and (10.17), with the ratio's variance "
                                "components.")},
            "total_or_mean"),
        ParamSpec::real("clusters_population", "Clusters in the population (M)",
                        "How many first-stage clusters the sample is drawn from — the health "
                        "centres of a region, the enumeration areas of a district.",
                        Dimension::count, Bounds{2.0, std::nullopt, false, false})
            .with_default(ParamValue::real(100)),
        ParamSpec::real("variance_between", "Variance of the cluster totals (σ₁²)",
                        "How much the clusters' totals differ from one another — Levy & "
                        "Lemeshow's σ²₁ₓ, or σ²₁R for a ratio. From a previous survey or a "
                        "census.",
                        Dimension::dimensionless, above_zero)
            .with_default(ParamValue::real(1)),
        ParamSpec::real("mean_per_cluster", "Mean total per cluster (X̄)",
                        "The average of the clusters' totals; with the variance above it gives "
                        "the relative variance of the cluster totals, V²₁ = σ₁²/X̄².",
                        Dimension::dimensionless, above_zero)
            .with_default(ParamValue::real(10)),
        ParamSpec::real("listing_units_per_cluster", "Listing units per cluster (N̄)",
                        "How many listing units — households, patients — every cluster "
                        "holds.",
                        Dimension::count, Bounds{2.0, std::nullopt, false, false})
            .with_default(ParamValue::real(10))
            .in_variant("second_stage", "equal_sizes"),
        ParamSpec::real("sampled_per_cluster", "Listing units sampled per cluster (n̄)",
                        "How many are taken at the second stage from each sampled cluster — "
                        "fixed beforehand, from costs and the variance components (Levy & "
                        "Lemeshow §10.1.6).",
                        Dimension::count, Bounds{1.0, std::nullopt, false, false})
            .with_default(ParamValue::real(5))
            .in_variant("second_stage", "equal_sizes"),
        ParamSpec::real("variance_within", "Variance within clusters (σ₂²)",
                        "The variance among the listing units of a cluster, pooled over "
                        "clusters — σ²₂ₓ, or σ²₂R for a ratio.",
                        Dimension::dimensionless, zero_or_more)
            .with_default(ParamValue::real(1))
            .in_variant("second_stage", "equal_sizes"),
        ParamSpec::real("second_stage_sum", "Second-stage sum (W)",
                        "Levy & Lemeshow's Σ (Nᵢ/nᵢ)((Nᵢ − nᵢ)/(Nᵢ − 1)) Σⱼ (Xᵢⱼ − X̄ᵢ)² over "
                        "the population's clusters (relation 10.16), or the corresponding sum "
                        "of relation 10.17 for a ratio — computed from a listing of every "
                        "cluster.",
                        Dimension::dimensionless, zero_or_more)
            .in_variant("second_stage", "unequal_sizes"),
        std::move(term),
        ParamSpec::real("half_width_target", "Relative error (ε)",
                        "The fraction of the true value the estimate is to be within, with the "
                        "confidence stated: 0.10 is within 10%. Levy & Lemeshow's ε; their "
                        "\"virtual certainty\" is a confidence of 0.9973 (z = 3).",
                        Dimension::dimensionless, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.1)),
    };
    // The group's id, second_stage, is the first argument of the in_variant calls above; a
    // different id would leave those parameters without their group.
    s.groups.push_back(second_stage_group());
    SizeAxis clusters =
        SizeAxis::participants(survey_cluster_two_stage::size_axis, "Clusters sampled (m)");
    // No allowance for loss is added to m, which cannot exceed M: 4 of 5 clusters divided by 0.75
    // would already be 5.33.
    clusters.attrition_applies = false;
    s.size_axes.push_back(std::move(clusters));
    // The tests look for this same phrase in the refusal of power, so a change of wording touches
    // both.
    s.targets = interval_only::targets("a total, a mean or a ratio");
    return s;
}

}  // namespace sorvelt::epidemiology
