/*
 * Builds the form parameters, groups, axes and targets that stepped-wedge methods share, and the
 * wording, derived rows and references shown with their results. schema_with assembles the inputs;
 * the between-cluster input, whichever variant it comes in, is reduced to an ICC by
 * between_cluster_to_canonical and turned back by between_cluster_from_canonical. For a result,
 * shared_rows derives figures from the parameters and sizes, and sentence_args then picks up the
 * participants_total row as reported, so that row has to exist before the sentence is filled. The
 * functions keep no state between calls. What ties them together is the string ids of parameters,
 * options and rows, which must be spelled alike throughout.
 */
#include "methods/cluster/stepped_wedge_reporting.hpp"

#include <cmath>
#include <limits>
#include <utility>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/cluster/stepped_wedge_design.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::cluster::stepped_wedge {

using i18n::Arg;

namespace {

// Stands in for an absent number where a plain double is required. It propagates through
// arithmetic, so a result built on a missing input ends up non-finite and can be detected
// afterwards.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Every bound of a shared parameter: [0, 1), (0, ∞) and (0, 1].
constexpr Bounds from_zero_below_one{0.0, 1.0, false, true};
// No upper limit: a coefficient of variation may exceed 1, unlike a correlation.
constexpr Bounds above_zero{0.0, std::nullopt, true, false};
// Zero is excluded and one admitted. At a cluster autocorrelation of exactly 1 the cluster does
// not drift, which is the exchangeable structure again.
constexpr Bounds above_zero_to_one{0.0, 1.0, true, false};

// Shorthand for the shared ratios and correlations, none of which carries a unit.
ParamSpec real(std::string_view id, std::string_view label, std::string_view help, Bounds bounds) {
    return ParamSpec::real(id, label, help, Dimension::dimensionless, bounds);
}

}  // namespace

// The lower bound of 1 matters beyond the form: S is the divisor of K/S in shared_rows. With S = 1
// there are two periods and all clusters cross together.
ParamSpec steps_spec() {
    return ParamSpec::integer(
               "steps", "Number of steps (S)",
               "How many times clusters cross from control to treatment. The design has S + 1 "
               "periods, the first with every cluster under control; with K clusters, ⌊K/S⌋ cross "
               "at each step and the K − S⌊K/S⌋ left over are placed at the steps that give the "
               "most power (PASS's balanced assignment, Zededa & Dirazu's variance).",
               Dimension::dimensionless, Bounds{1.0, static_cast<double>(max_steps), false, false})
        .with_default(ParamValue::integer(4));
}

// reading.phrase is spliced into the middle of the help sentence after "Whether", so it must be a
// noun phrase without a capital or full stop. reading.default_option must be one of the two option
// ids. For σ² = 100 and ρ = 0.05, "total" gives τ² = 5 and σ_w² = 95, while "within" gives σ_w² =
// 100 and τ² = 5/0.95 ≈ 5.26.
ParamSpec variance_is_spec(const VarianceReading& reading) {
    return params::choice(
        "variance_is", "The variance is",
        "Whether " + std::string(reading.phrase) +
            " is the total variance σ_y² = τ² + σ_w², from which the between-cluster part is τ² = "
            "ρσ_y², or the within-cluster variance σ_w², from which τ² = ρσ_w²/(1 − ρ). PASS "
            "offers both; Revodiz & Zororuro's examples enter the total, Zededa & Dirazu's the "
            "within.",
        {ChoiceOption::make("total", "The total variance", "τ² = ρσ², σ_w² = σ² − τ²."),
         ChoiceOption::make("within", "The within-cluster variance",
                            "σ_w² = σ², τ² = ρσ²/(1 − ρ).")},
        reading.default_option);
}

// The two choices start at "exchangeable" and "cross_sectional", the same values design_clause and
// shared_rows fall back on when a choice is absent, so a changed default has to be changed there
// too. Each autocorrelation names the option ids under which it is read. As an example of the
// decay, with ICC 0.05 and r = 0.8, periods two apart are correlated by 0.05 · 0.8² = 0.032.
std::vector<ParamSpec> correlation_params() {
    return {
        params::choice(
            "correlation_structure", "Correlation over periods",
            "How strongly a cluster's periods resemble one another. Zededa & Dirazu assume every "
            "pair of periods is as correlated as two participants in the same period; a cluster "
            "autocorrelation below one lets the cluster drift between periods, and a decay lets "
            "the resemblance fade with the time between them. The last two need the cluster "
            "autocorrelation below.",
            {ChoiceOption::make("exchangeable", "Exchangeable (Zededa & Dirazu)",
                                "One random cluster effect; the cluster autocorrelation is 1."),
             ChoiceOption::make("block_exchangeable",
                                "Cluster autocorrelation (Vediri, Varuriz & Revodiz)",
                                "A cluster effect and a cluster-by-period effect: any two periods "
                                "of a cluster correlated by the within-period ICC times π."),
             ChoiceOption::make("exponential_decay", "Exponential decay (Zirav et al.)",
                                "Periods j apart correlated by the within-period ICC times r^j.")},
            "exchangeable"),
        real("cluster_autocorrelation", "Cluster autocorrelation (π, or r per period)",
             "Read unless the structure is exchangeable: the correlation between two population "
             "means of the same cluster in different periods (π), or, under the decay, in "
             "adjacent periods (r). Revodiz et al. 2020 cite 0.8 to 0.9 as typical.",
             above_zero_to_one)
            .with_default(ParamValue::real(0.8))
            .used_only_when("correlation_structure", {"block_exchangeable", "exponential_decay"}),
        params::choice(
            "cohort", "Participants over periods",
            "Whether each period samples fresh participants (repeated cross-sections) or follows "
            "the same participants from the first period to the last (a closed cohort, which "
            "needs the individual autocorrelation below).",
            {ChoiceOption::make("cross_sectional", "Repeated cross-sections",
                                "New participants in every period."),
             ChoiceOption::make("closed_cohort", "Closed cohort (Vediri et al. 2016)",
                                "The same m participants per cluster, measured in every period.")},
            "cross_sectional"),
        real("individual_autocorrelation", "Individual autocorrelation (τ), closed cohort",
             "Read only for a closed cohort: the correlation between two measurements of the same "
             "participant in different periods.",
             from_zero_below_one)
            .with_default(ParamValue::real(0.5))
            .used_only_when("cohort", {"closed_cohort"}),
    };
}

// Both parameters belong to the group "between_cluster", and the variant names given here must
// match those in between_cluster_group. The ICC stays below 1 because 1 − ρ is a divisor when the
// variance is read as within-cluster. The coefficient has no default, so choosing that variant
// calls for an entry.
std::vector<ParamSpec> between_cluster_params() {
    return {
        real("icc", "Intracluster correlation (ρ)",
             "The share of the outcome's variance that sits between clusters, τ²/(τ² + σ_w²). "
             "Take it from a published table for the outcome and setting.",
             from_zero_below_one)
            .with_default(ParamValue::real(0.05))
            .in_variant("between_cluster", "icc"),
        real("outcome_cov", "Coefficient of variation of the outcome between clusters (τ/μ₂)",
             "The between-cluster standard deviation of the cluster means divided by the control "
             "mean — Zededa & Dirazu's spelling for a proportion or a rate. The between-cluster "
             "variance is τ² = (COV · μ₂)².",
             above_zero)
            .in_variant("between_cluster", "outcome_cov"),
    };
}

// The group offers two spellings of one quantity. The ICC is both the starting variant and the
// canonical one, to which between_cluster_to_canonical reduces the other.
ParameterisationGroup between_cluster_group(std::optional<std::string_view> control) {
    ParameterisationGroup g;
    g.id = "between_cluster";
    g.label = "Between-cluster variability";
    g.help =
        "How much the clusters differ from one another, as an intracluster correlation or as a "
        "coefficient of variation of the cluster means.";
    g.default_variant = "icc";
    g.canonical_variant = "icc";
    g.is_outcome_scale = false;
    g.variants = {
        ParameterisationVariant::make("icc", "Intracluster correlation",
                                      "The ICC, the share of variance between clusters.", {"icc"}),
        ParameterisationVariant::make("outcome_cov", "Coefficient of variation of the outcome",
                                      "τ/μ₂; converted to the ICC through the outcome's variance.",
                                      {"outcome_cov"}),
    };
    // Relies on "outcome_cov" being the last variant in the list above; a variant added after it
    // would receive the control mean instead.
    if (control) g.variants.back().params.emplace_back(*control);
    return g;
}

// The ids come from shared constants because shared_rows and sentence_args look the sizes up by
// the same ids.
std::vector<SizeAxis> axes() {
    // A stepped wedge: two clusters at least.
    SizeAxis clusters = SizeAxis::participants(clusters_axis_id, "Clusters (K)").at_least(2);
    // Dropout therefore inflates m alone and leaves the number of clusters as it is.
    clusters.attrition_applies = false;
    SizeAxis per_period =
        SizeAxis::participants(per_period_axis_id, "Participants per cluster per period (m)");
    // m may be fractional, for instance an average of 12.5 participants per cluster-period.
    // shared_rows multiplies it unrounded: with S = 4 that is 62.5 participants per cluster over
    // five periods.
    per_period.whole = false;
    per_period.default_value = 20;
    return {std::move(clusters), std::move(per_period)};
}

// An available target carries no text; a refused one carries the reason to give the user.
// Assurance takes its refusal from the shared helper, so its wording is not kept here.
std::vector<TargetAvailability> targets() {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "A confidence interval for the treatment effect is defined — it is the same variance — "
         "but no source on disk sizes a stepped-wedge trial to one."},
        sorvelt::targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "The periods are a design parameter, not a calendar axis to solve along."},
    };
}

// own and groups are taken by value and moved into the schema, so a caller may hand over
// temporaries. The method's own entries come first in both lists and the shared ones follow. An id
// in own must not repeat a shared id such as "icc" or "steps", since values are looked up by id.
ParameterSchema schema_with(std::vector<ParamSpec> own, std::vector<ParameterisationGroup> groups,
                            const VarianceReading& reading,
                            std::optional<std::string_view> control) {
    ParameterSchema s;
    s.params = std::move(own);
    // The loop keeps the returned temporary vector alive until it ends, so moving its elements out
    // is valid.
    for (ParamSpec& p : between_cluster_params())
        s.params.push_back(std::move(p));
    s.params.push_back(variance_is_spec(reading));
    s.params.push_back(steps_spec());
    for (ParamSpec& p : correlation_params())
        s.params.push_back(std::move(p));
    s.groups = std::move(groups);
    // control is the id of the control-mean parameter, not its value; it ends up in the list of
    // parameters of the "outcome_cov" variant.
    s.groups.push_back(between_cluster_group(control));
    s.size_axes = axes();
    s.targets = targets();
    return s;
}

std::optional<double> icc_from_cov(std::string_view variance_is, double cv, double control,
                                   double outcome_variance) {
    if (control == 0) return std::nullopt;
    const double tau2 = (cv * control) * (cv * control);
    const double icc =
        variance_is == "within" ? tau2 / (outcome_variance + tau2) : tau2 / outcome_variance;
    // A total variance cannot be smaller than its between-cluster part: τ² = 4 against a total of
    // 3 gives 4/3 and is refused, whereas the within reading accepts it as 4/7. The finiteness
    // test also stops the infinity or NaN that a zero variance can produce.
    if (!std::isfinite(icc) || !(icc >= 0 && icc < 1)) return std::nullopt;
    return icc;
}

// Inverts icc_from_cov, so both must read variance_is alike. Taking its example back, ρ = 1/7 with
// a within-cluster variance of 0.24 gives 0.24/7 ÷ 6/7 = 0.04, and √0.04/0.4 = 0.5.
std::optional<double> cov_from_icc(std::string_view variance_is, double icc, double control,
                                   double outcome_variance) {
    if (control == 0) return std::nullopt;
    double tau2 = outcome_variance * icc;
    if (variance_is == "within") tau2 /= 1 - icc;
    // Written as a negated comparison so that NaN is refused together with negative values; tau2 <
    // 0 would let NaN through.
    if (!(tau2 >= 0)) return std::nullopt;
    // The absolute value keeps the coefficient positive for a negative control mean. The sign is
    // lost in the other direction too, where the product is squared.
    return std::sqrt(tau2) / std::fabs(control);
}

// There are three outcomes to tell apart: an ICC, a success holding no value (an input is missing
// or the conversion has no valid ICC), and an error for an unknown variant name. Callers must test
// the inner optional as well as the expected.
std::expected<std::optional<double>, ComputeError> between_cluster_to_canonical(
    std::string_view variant, const Values& values, std::string_view variance_is,
    std::optional<double> control, std::optional<double> outcome_variance) {
    if (variant == "icc") return values.num("icc");
    if (variant == "outcome_cov") {
        const auto cv = values.num("outcome_cov");
        // A missing input is not an error here: the empty optional is returned as a success.
        if (!cv || !control || !outcome_variance) return std::nullopt;
        return icc_from_cov(variance_is, *cv, *control, *outcome_variance);
    }
    return std::unexpected(ComputeError::unknown_variant("between_cluster", std::string(variant)));
}

// values must already hold the canonical "icc", whichever variant is asked for. Unlike the forward
// conversion, an unknown variant yields no value rather than an error.
std::optional<std::vector<IdValue>> between_cluster_from_canonical(
    std::string_view variant, const Values& values, std::string_view variance_is,
    std::optional<double> control, std::optional<double> outcome_variance) {
    const auto icc = values.num("icc");
    if (!icc) return std::nullopt;
    if (variant == "icc") return std::vector<IdValue>{{"icc", *icc}};
    if (variant != "outcome_cov" || !control || !outcome_variance) return std::nullopt;
    const auto cv = cov_from_icc(variance_is, *icc, *control, *outcome_variance);
    if (!cv) return std::nullopt;
    return std::vector<IdValue>{{"outcome_cov", *cv}};
}

// Renders the cohort, random effects and sidedness as separate fragments and inserts them into one
// outer sentence, so each fragment must read as a phrase in its place. Choices come from reported
// and numbers from values.
std::string design_clause(const Reported& reported, const Values& values,
                          std::string_view per_period) {
    const double steps = values.num("steps").value_or(nan);
    const double cac = values.num("cluster_autocorrelation").value_or(nan);
    const std::string cohort =
        reported.choice("cohort", "cross_sectional") == "closed_cohort"
            ? i18n::render("methods.cluster.stepped_wedge.clause.cohort.closed",
                           "closed-cohort (each participant measured in every period, individual "
                           "autocorrelation {iac})",
                           {{"iac", Arg::from(reported.quote(
                                        "individual_autocorrelation",
                                        values.num("individual_autocorrelation").value_or(nan)))}})
            : i18n::render("methods.cluster.stepped_wedge.clause.cohort.cross_sectional",
                           "cross-sectional");
    const std::string_view structure = reported.choice("correlation_structure", "exchangeable");
    std::string effects;
    // The final branch also takes any structure name not tested here, so a new structure needs its
    // own branch or it will be described as a single random cluster effect.
    if (structure == "exponential_decay") {
        effects =
            i18n::render("methods.cluster.stepped_wedge.clause.effects.exponential_decay",
                         "a random cluster effect whose between-period correlation decays "
                         "by a factor of {cac} per period (Zirav et al. 2017)",
                         {{"cac", Arg::from(reported.quote("cluster_autocorrelation", cac))}});
    } else if (structure == "block_exchangeable") {
        effects =
            i18n::render("methods.cluster.stepped_wedge.clause.effects.block_exchangeable",
                         "random cluster and cluster-by-period effects, cluster "
                         "autocorrelation {cac} (Vediri et al. 2016)",
                         {{"cac", Arg::from(reported.quote("cluster_autocorrelation", cac))}});
    } else {
        effects = i18n::render("methods.cluster.stepped_wedge.clause.effects.exchangeable",
                               "a random cluster effect");
    }
    // Any frame other than "equality_two_sided" is worded as one-sided; an absent frame counts as
    // two-sided.
    const std::string sided =
        reported.choice("frame", "equality_two_sided") == "equality_two_sided"
            ? i18n::render("methods.cluster.stepped_wedge.clause.sided.two", "two-sided")
            : i18n::render("methods.cluster.stepped_wedge.clause.sided.one", "one-sided");
    // The period count is derived from the steps rather than passed in: S = 4 reads as 4 steps and
    // 5 periods.
    return i18n::render(
        "methods.cluster.stepped_wedge.clause.design",
        "in a {cohort} stepped-wedge cluster-randomised design with the clusters crossing from "
        "control to treatment over {steps} step{steps||s} ({periods} period{periods||s}, the first "
        "with every cluster "
        "under control) and {per_period} participant{per_period||s} per cluster per period, "
        "analysed by Zededa "
        "& Dirazu's {sided} Wald test of the treatment effect in a linear mixed model with fixed "
        "period effects and {effects} (Zededa & Dirazu 2007; PASS 2026)",
        {{"cohort", Arg::from(cohort)},
         {"steps", Arg::num(steps)},
         {"periods", Arg::num(steps + 1)},
         {"per_period", Arg::from(per_period)},
         {"sided", Arg::from(sided)},
         {"effects", Arg::from(effects)}});
}

// The total is taken from the reported row instead of being recomputed, so the sentence and the
// table show the same figure.
std::vector<i18n::NamedArg> sentence_args(const CanonicalSet& values, const DesignSize& size,
                                          const Reported& reported, double achieved) {
    // Combines the canonical numbers with the reported selection into the single Values that
    // design_clause expects.
    const Values view{values.nums, values.vectors, reported.selection};
    return {
        {"clusters", Arg::integer(size.analysed(clusters_axis_id).value_or(0))},
        {"total", Arg::from(reported.display("participants_total").value_or(""))},
        sentence::power_arg(achieved),
        sentence::alpha_arg(values),
        {"icc", Arg::from(reported.quote("icc", view.num("icc").value_or(nan)))},
        {"design",
         Arg::from(design_clause(reported, view, size.shown(per_period_axis_id).value_or("")))},
    };
}

// Rows are added only as far as the inputs allow, so a missing size or variance shortens the list
// without failing. The order of the blocks is the order of the rows returned.
std::vector<DerivedExtra> shared_rows(const Values& values, const IdMap<double>& sizes,
                                      std::optional<double> outcome_variance,
                                      std::optional<double> control) {
    std::vector<DerivedExtra> rows;
    const auto s = values.num("steps");
    if (!s) return rows;
    rows.push_back({"periods",
                    i18n::render("methods.cluster.stepped_wedge.derived.periods",
                                 "Periods in the design, S + 1 (the first with every cluster "
                                 "under control)"),
                    *s + 1});

    // The two sizes are tested separately: clusters alone are enough for the per-step rows, the
    // participant rows need both, and the cell-mean correlation further down needs only m.
    const auto clusters = sizes.find(clusters_axis_id);
    const auto per_period = sizes.find(per_period_axis_id);
    if (clusters != sizes.end()) {
        const double k = arm_counts::whole_count(clusters->second);
        // K = 10 over S = 4 steps gives 2 clusters per step and 10 − 4 · 2 = 2 left over. With
        // fewer clusters than steps, say K = 3, the quotient is 0 and all 3 are left over.
        const double q = std::floor(k / *s);
        rows.push_back({"clusters_per_step",
                        i18n::render("methods.cluster.stepped_wedge.derived.clusters_per_step",
                                     "Clusters crossing at each step, ⌊K/S⌋"),
                        q});
        if (k - *s * q > 0) {
            rows.push_back({"extra_clusters",
                            i18n::render("methods.cluster.stepped_wedge.derived.extra_clusters",
                                         "Clusters left over after the complete sets, placed at "
                                         "the steps of most power"),
                            k - *s * q});
        }
        if (per_period != sizes.end()) {
            const double m = per_period->second;
            rows.push_back(
                {"participants_per_cluster",
                 i18n::render("methods.cluster.stepped_wedge.derived.participants_per_cluster",
                              "Participants per cluster over all periods, m(S + 1)"),
                 (*s + 1) * m});
            // sentence_args looks this row up by its id to fill {total}; renaming it would leave
            // that part of the sentence empty. For K = 10, S = 4 and m = 20 the total is 5 · 10 ·
            // 20 = 1000.
            rows.push_back({"participants_total",
                            i18n::render("methods.cluster.stepped_wedge.derived.participants_total",
                                         "Participants in total, K m (S + 1)"),
                            counts::total((*s + 1) * k * m)});
        }
    }

    const auto icc = values.num("icc");
    // outcome_variance is split according to variance_is, so both parts are shown whichever of the
    // two readings the user entered.
    if (outcome_variance && icc) {
        const VarianceSplit split =
            split_variance(values.choice("variance_is", "total"), *outcome_variance, *icc);
        rows.push_back(
            {"between_cluster_variance",
             i18n::render("methods.cluster.stepped_wedge.derived.between_cluster_variance",
                          "Between-cluster variance τ²"),
             split.between});
        rows.push_back(
            {"within_cluster_variance",
             i18n::render("methods.cluster.stepped_wedge.derived.within_cluster_variance",
                          "Within-cluster variance σ_w²"),
             split.within});
        // The same relation as in cov_from_icc, shown whichever variant was entered. A zero mean
        // would divide by zero, and the comparison with 0 also keeps a NaN variance away from the
        // square root.
        if (control && *control != 0 && split.between >= 0) {
            rows.push_back(
                {"outcome_cov_implied",
                 i18n::render("methods.cluster.stepped_wedge.derived.outcome_cov_implied",
                              "Coefficient of variation of the cluster means the ICC "
                              "implies, τ/μ₂"),
                 std::sqrt(split.between) / std::fabs(*control)});
        }
    }

    const std::string_view structure = values.choice("correlation_structure", "exchangeable");
    const bool closed = values.choice("cohort", "cross_sectional") == "closed_cohort";
    // With an exchangeable structure over repeated cross-sections neither autocorrelation plays a
    // part, so the row is left out.
    if ((structure != "exchangeable" || closed) && icc && per_period != sizes.end()) {
        // Under the exchangeable structure π is fixed at 1 whatever "cluster_autocorrelation"
        // holds, since that parameter has a default even when it is not in use.
        const double pi =
            structure == "exchangeable" ? 1.0 : values.num("cluster_autocorrelation").value_or(nan);
        // Fresh participants in each period share no individual effect, so their term drops out at
        // 0.
        const double iota = closed ? values.num("individual_autocorrelation").value_or(nan) : 0.0;
        const double rho = *icc;
        const double m = per_period->second;
        // Covariance of two cell means over the variance of one, both multiplied by m/σ²: the
        // cluster contributes πρm, repeated participants ι(1 − ρ), and the variance ρm + (1 − ρ)
        // is rewritten as 1 + ρ(m − 1). With π = 0.8, ρ = 0.05 and m = 20, cross-sections give
        // 0.8/1.95 ≈ 0.41; a closed cohort with ι = 0.5 gives 1.275/1.95 ≈ 0.65.
        const double r = (pi * rho * m + iota * (1 - rho)) / (1 + rho * (m - 1));
        // A missing autocorrelation arrives here as NaN, and the row is dropped rather than shown
        // without a number.
        if (std::isfinite(r)) {
            // Under the decay the correlation shrinks with distance, so this r describes
            // neighbouring periods only and gets a label saying so. In the other structures it
            // holds for any two different periods.
            rows.push_back(
                {"cell_mean_correlation",
                 structure == "exponential_decay"
                     ? i18n::render(
                           "methods.cluster.stepped_wedge.derived.cell_mean_correlation.adjacent",
                           "Correlation between a cluster's cell means in adjacent periods, r")
                     : i18n::render(
                           "methods.cluster.stepped_wedge.derived.cell_mean_correlation.different",
                           "Correlation between two of a cluster's cell means in different "
                           "periods, r"),
                 r});
        }
    }
    return rows;
}

// chapter is used twice, in the id and in the citation text, so methods citing different chapters
// get different reference ids while the two articles keep theirs.
std::vector<Reference> references(std::string_view chapter, std::string_view title) {
    return {
        {"zededa2007",
         "Zededa MA, Dirazu JP. Design and analysis of stepped wedge cluster randomized trials. "
         "Contemporary Clinical Trials. 2007;28:182-191."},
        {"pass" + std::string(chapter), "NCSS, LLC. PASS 2026 Documentation, chapter " +
                                            std::string(chapter) + ": " + std::string(title) +
                                            ". Kaysville, Utah; 2026."},
        {"revodiz2016",
         "Revodiz K, Zororuro M. Sample size calculations for stepped wedge and cluster "
         "randomised trials: a unified approach. Journal of Clinical Epidemiology. "
         "2016;69:137-146."},
    };
}

}  // namespace sorvelt::cluster::stepped_wedge
