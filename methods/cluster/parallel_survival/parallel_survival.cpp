/*
 * Calculates the power of a log-rank comparison between two arms of clusters from the control
 * survival, the hazard ratio and the clustering. Both power and derived_extras pass through
 * parallel_survival::read, which refuses unusable input and reduces the rest to the expected
 * events and a design effect. Dividing the first by the second gives the events that count towards
 * the power, and the derived rows show the same figures. The conversions move between the hazard
 * ratio and the treated survival by the relation that read uses, S₂ = S₁^HR. Nothing is stored
 * between calls.
 */
#include "methods/cluster/parallel_survival/parallel_survival.hpp"

#include <array>
#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/cluster/design_checks.hpp"
#include "methods/cluster/few_clusters.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::cluster {

namespace {

// Shared by id() and metadata(). The message keys below spell the same text out by hand, so
// changing this constant alone doesn't move them.
constexpr std::string_view kernel_id = "cluster-parallel-survival";

// Has static storage, so the span returned by admitted_modifiers() stays valid. The size in the
// type has to follow the list: if it is too large, the array ends in empty names.
constexpr std::array<std::string_view, 6> admitted = {
    "posterior_error", "multiplicity", "fdr", "allocation", "dropout", "assurance"};

// Both ends are excluded. The conversion divides by log(S₁), which is 0 at 1, and the logarithm
// has no finite value at 0. A value that is not a number fails the comparison.
bool is_survival_probability(double s) {
    return s > 0 && s < 1;
}

}  // namespace

namespace parallel_survival {

// Collects the inputs first and checks their ranges afterwards, so a missing value is reported
// before an unusable one. The first problem found is the one returned.
std::expected<Design, ComputeError> read(const IdMap<double>& nums, const IdMap<double>& sizes) {
    const auto s1 = inputs::required(nums, "survival_control");
    if (!s1) return std::unexpected(s1.error());
    const auto hr = inputs::required(nums, "hazard_ratio");
    if (!hr) return std::unexpected(hr.error());
    const auto clustering = read_clustering(nums, sizes);
    if (!clustering) return std::unexpected(clustering.error());
    // These names bind by position, so they depend on the order of the fields in the struct that
    // read_clustering returns.
    const auto [icc, r, k, m] = *clustering;

    // Each written so that a value that is not a number is refused too.
    if (!is_survival_probability(*s1)) {
        return std::unexpected(inputs::refused(
            "survival_control",
            i18n::render("kernel.cluster-parallel-survival.refusal.survival_control",
                         "the control survival probability must be strictly between 0 and 1")));
    }
    if (!(*hr > 0)) {
        return std::unexpected(inputs::refused(
            "hazard_ratio", i18n::render("kernel.cluster-parallel-survival.refusal.hazard_ratio."
                                         "positive",
                                         "the hazard ratio must be positive")));
    }
    // At a ratio of 1 the factor (1 − HR)² in power is 0, and the result would stay at alpha / 2
    // for any number of clusters. The small tolerance also catches a ratio that a conversion left
    // a rounding error away from 1.
    if (std::fabs(*hr - 1) < 1e-12) {
        return std::unexpected(inputs::refused(
            "hazard_ratio",
            i18n::render("kernel.cluster-parallel-survival.refusal.hazard_ratio.null",
                         "a hazard ratio of 1 is no effect, and no number of clusters detects "
                         "it")));
    }
    if (auto checked = check_icc_under("kernel.cluster-parallel-survival", icc); !checked)
        return std::unexpected(checked.error());
    if (auto checked = check_clusters_per_arm_under("kernel.cluster-parallel-survival", k);
        !checked)
        return std::unexpected(checked.error());
    if (auto checked = check_cluster_size_under("kernel.cluster-parallel-survival", m); !checked)
        return std::unexpected(checked.error());

    // Proportional hazards: the treated survival is the control survival raised to the hazard
    // ratio. A control survival of 0.5 with a ratio of 0.5 gives 0.707.
    const double s2 = std::pow(*s1, *hr);
    // Participants in an arm times the share who don't survive. With 10 clusters of 20 per arm and
    // the survivals 0.5 and 0.707, that is 100 + 58.6 = 158.6 events. The cluster count and size
    // are used as they are, without rounding.
    const double events = k * m * (1 - *s1) + r * k * m * (1 - s2);
    // An intracluster correlation of 0.05 in clusters of 20 gives a design effect of 1.95;
    // clusters of one member give 1. The struct is filled by position.
    return Design{*hr, r, 1 + icc * (m - 1), events};
}

}  // namespace parallel_survival

std::string_view ClusterParallelSurvival::id() const {
    return kernel_id;
}

MethodMeta ClusterParallelSurvival::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M10",
        "Log-rank test in a parallel cluster-randomised trial",
        "Sizes a cluster trial with a time-to-event outcome: Freedman's events inflated by the "
        "design effect, and the participants that yield them. The design is stated by the "
        "proportions surviving at the end of the trial, and the intracluster correlation is the "
        "one of the censoring indicator.",
        {"cluster randomised trial", "CRT", "logrank", "log-rank", "survival", "time to event",
         "hazard ratio", "clustered survival", "Xie Waksman"},
        {"clustered", "survival", "time-to-event", "parallel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ClusterParallelSurvival::admitted_modifiers() const {
    return admitted;
}

std::string_view ClusterParallelSurvival::effect_param() const {
    return "hazard_ratio";
}

// Offers no null value. A hazard ratio of 1 is refused by read, so the power can't be evaluated
// there.
std::optional<EffectNull> ClusterParallelSurvival::effect_null() const {
    return std::nullopt;
}

// Takes nothing but alpha from the analysis settings and halves it, so the result is that of a
// two-sided test whichever way the hazard ratio points.
std::expected<double, ComputeError> ClusterParallelSurvival::power(const PowerContext& ctx) const {
    const auto design = parallel_survival::read(ctx.nums, ctx.sizes);
    if (!design) return std::unexpected(design.error());
    const double hr = design->hazard_ratio;
    const double r = design->allocation_ratio;
    // The events an individually randomised trial of the same power needs.
    const double effective = design->expected_events / design->design_effect;
    // Freedman's event formula solved for the normal deviate. With 158.6 events, a design effect
    // of 1.95, a ratio of 0.5 and equal arms, 81.3 effective events give z = √(81.3 · 0.25 / 2.25)
    // = 3.01, and at alpha 0.05 a power of about 0.85. Squaring 1 − HR drops its sign, so benefit
    // and harm are treated alike.
    const double z = std::sqrt(effective * r * (1 - hr) * (1 - hr) / ((1 + r * hr) * (1 + r * hr)));
    return dist::norm_cdf(z - dist::norm_upper_quantile(ctx.analysis.alpha / 2));
}

std::vector<Warning> ClusterParallelSurvival::warnings(const PowerContext& ctx) const {
    return few_clusters_warnings(ctx, clusters_axis_id, false);
}

// There are three outcomes: a hazard ratio, an empty value while the inputs are absent or out of
// range, and an error for a group or variant that isn't known.
std::expected<std::optional<double>, ComputeError> ClusterParallelSurvival::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "hazard_ratio") return values.num("hazard_ratio");
    if (variant == "survival") {
        const auto s1 = values.num("survival_control");
        const auto s2 = values.num("survival_treatment");
        if (!s1 || !s2 || !is_survival_probability(*s1) || !is_survival_probability(*s2))
            return std::nullopt;
        // Inverts S₂ = S₁^HR. Both logarithms are negative inside the open interval, so the ratio
        // is positive: 0.5 and 0.7 give 0.357 / 0.693 = 0.515.
        return std::log(*s2) / std::log(*s1);
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

// Goes the other way and reports no errors: an unknown group or variant gives an empty result,
// just as a missing hazard ratio does.
std::optional<std::vector<IdValue>> ClusterParallelSurvival::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto hr = values.num("hazard_ratio");
    if (group != "effect" || !hr) return std::nullopt;
    if (variant == "hazard_ratio") return std::vector<IdValue>{{"hazard_ratio", *hr}};
    const auto s1 = values.num("survival_control");
    // The treated survival can't be recovered from the hazard ratio alone, so this variant also
    // needs a control survival within range.
    if (variant == "survival" && s1 && is_survival_probability(*s1))
        return std::vector<IdValue>{{"survival_treatment", std::pow(*s1, *hr)}};
    return std::nullopt;
}

std::vector<DerivedExtra> ClusterParallelSurvival::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const auto design = parallel_survival::read(values.nums, sizes);
    // A refused design shows no rows. The find calls below dereference their results directly, so
    // they count on read having refused sizes that lack either axis.
    if (!design) return {};
    std::vector<DerivedExtra> rows;
    rows.push_back({"design_effect",
                    i18n::render("kernel.cluster-parallel-survival.derived.design_effect",
                                 "Design effect, 1 + (m − 1)ρ — the factor by which clustering "
                                 "inflates the events required"),
                    design->design_effect});
    rows.push_back({"expected_events",
                    i18n::render("kernel.cluster-parallel-survival.derived.expected_events",
                                 "Events the design expects to observe, both arms"),
                    design->expected_events});
    rows.push_back(
        {"events_individually_randomised",
         i18n::render("kernel.cluster-parallel-survival.derived.events_individually_randomised",
                      "Events an individually randomised trial would have needed for the same "
                      "power — the observed events divided by the design effect"),
         design->expected_events / design->design_effect});

    const Clusters c = clusters(sizes.find(clusters_axis_id)->second, design->allocation_ratio);
    // With equal arms this row would add nothing to the total, so it appears for unequal
    // allocation only.
    if (c.unequal) {
        rows.push_back({"clusters_treatment",
                        i18n::render("kernel.cluster-parallel-survival.derived.clusters_treatment",
                                     "Clusters in the treatment arm (implied by the allocation "
                                     "ratio)"),
                        c.treatment});
    }
    rows.push_back({"clusters_total",
                    i18n::render("kernel.cluster-parallel-survival.derived.clusters_total",
                                 "Clusters in total"),
                    c.total()});
    // Each cluster counts its average size rounded up: 200 clusters of an
    // average 2.7 hold 600 participants.
    const double whole_size = std::ceil(sizes.find(cluster_size_axis_id)->second - 1e-9);
    rows.push_back({"participants_total",
                    i18n::render("kernel.cluster-parallel-survival.derived.participants_total",
                                 "Participants in total"),
                    counts::total(c.total() * whole_size)});
    return rows;
}

std::vector<Reference> ClusterParallelSurvival::references() const {
    return {
        {"pass699",
         "NCSS, LLC. PASS 2026 Documentation, chapter 699: Logrank Tests in a Cluster-Randomized "
         "Design. Kaysville, Utah; 2026."},
        {"xie2003",
         "Xie T, Waksman J. Design and sample size estimation in clinical trials with clustered "
         "survival times as the primary endpoint. Statistics in Medicine. 2003;22(18):2835-2846."},
        {"gao2015",
         "Gao F, Earnest A, Matchar DB, Campbell MJ, Machin D. Sample size calculations for the "
         "design of cluster randomized trials: a summary of methodology. Contemporary Clinical "
         "Trials. 2015;42:41-50."},
        {"freedman1982",
         "Freedman LS. Tables of the number of patients required in clinical trials using the "
         "logrank test. Statistics in Medicine. 1982;1(2):121-129."},
        revodiz_2020(),
    };
}

}  // namespace sorvelt::cluster
