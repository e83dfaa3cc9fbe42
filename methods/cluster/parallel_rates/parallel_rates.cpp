/*
 * Computes the power of a z test on the difference of two event rates when whole clusters are
 * randomised, and supplies the conversions, warnings and derived figures around it. Control runs
 * from power into read, which checks the inputs and reduces them to a signed difference and a
 * standard error, and from there into the shared normal-law engine. The treated rate is the
 * canonical effect: a difference or a ratio is turned into it, and back out of it, through the
 * control rate. The derived rows work from the entered values without read's checks, so they guard
 * their own inputs. No method keeps state between calls.
 */
#include "methods/cluster/parallel_rates/parallel_rates.hpp"

#include <array>
#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/cluster/few_clusters.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::cluster {

namespace {

constexpr std::string_view kernel_id = "cluster-parallel-rates";
using parallel_rates::person_time_axis_id;

// Lives at namespace scope because admitted_modifiers hands out a span over it, which must stay
// valid after the call.
constexpr std::array<std::string_view, 3> admitted = {"frame", "allocation", "nonadherence"};

}  // namespace

namespace parallel_rates {

// All five inputs are looked up before any is judged, so a missing size is reported ahead of a bad
// rate. The first failure returns at once, and the arithmetic at the end can rely on every check
// above it.
std::expected<Design, ComputeError> read(const PowerContext& ctx) {
    const auto control = inputs::required(ctx.nums, "rate_control");
    if (!control) return std::unexpected(control.error());
    const auto treatment = inputs::required(ctx.nums, "rate_treatment");
    if (!treatment) return std::unexpected(treatment.error());
    const auto cv = inputs::required(ctx.nums, "rate_cv");
    if (!cv) return std::unexpected(cv.error());
    const double r = reads::allocation_ratio(ctx.nums);
    const auto k = inputs::required(ctx.sizes, clusters_axis_id);
    if (!k) return std::unexpected(k.error());
    const auto m = inputs::required(ctx.sizes, person_time_axis_id);
    if (!m) return std::unexpected(m.error());

    // Each written so that a value that is not a number is refused too.
    if (!(*control > 0 && *treatment > 0)) {
        return std::unexpected(inputs::refused(
            "rate_treatment", i18n::render("kernel.cluster-parallel-rates.refusal.rate_treatment",
                                           "both event rates must be positive")));
    }
    if (!(*cv >= 0)) {
        return std::unexpected(inputs::refused(
            "rate_cv", i18n::render("kernel.cluster-parallel-rates.refusal.rate_cv",
                                    "a coefficient of variation cannot be negative")));
    }
    if (!(*m > 0)) {
        return std::unexpected(inputs::refused(
            person_time_axis_id,
            i18n::render("kernel.cluster-parallel-rates.refusal.person_years_per_cluster",
                         "each cluster must be observed for some person-time")));
    }
    const bool equal_arms = !unequal_allocation(r);
    // In this function the cluster design decides nothing but this refusal. The variance below is
    // the same for all designs, with rate_cv taken as entered.
    if (ctx.choice("cluster_design", "unmatched") == "matched_pair" && !equal_arms) {
        return std::unexpected(inputs::refused(
            "allocation_ratio",
            i18n::render("kernel.cluster-parallel-rates.refusal.allocation_ratio",
                         "a matched pair puts one cluster in each arm, so the arms are equal by "
                         "construction; use the unmatched or stratified design for an unequal "
                         "allocation")));
    }
    // The thresholds sit a hair below 1 and 2 so that a continuous search's
    // 1.9999999999999 clusters count as two.
    const bool ruda = ctx.choice("denominator", "hayes_bennett") == "ruda";
    // Has to come before the division: one cluster with the k − 1 divisor would divide by zero.
    // Ruda's divisor is k itself, so a single cluster passes there.
    if (!(*k >= (ruda ? 0.999999999999 : 1.999999999999))) {
        return std::unexpected(inputs::refused(
            clusters_axis_id,
            i18n::render("kernel.cluster-parallel-rates.refusal.clusters_per_arm",
                         "the between-cluster variance cannot be estimated from this many "
                         "clusters")));
    }

    // Rates 4.5 and 3.6, a coefficient of variation of 0.4 and 50 units of person-time give 0.16 ·
    // 33.21 + 8.1 / 50 = 5.4756. Over Ruda's divisor of 54 that is a variance of about 0.1014 and
    // a standard error of about 0.318.
    const double divisor = ruda ? *k : *k - 1;
    const double l1 = *control;
    const double l2 = *treatment;
    const double between = *cv * *cv;
    // The treatment arm's divisor is r times the control arm's.
    const double variance = equal_arms ? (between * (l1 * l1 + l2 * l2) + (l1 + l2) / *m) / divisor
                                       : (between * l1 * l1 + l1 / *m) / divisor +
                                             (between * l2 * l2 + l2 / *m) / (r * divisor);
    // The sign is kept, so a treated rate below the control rate gives a negative difference; the
    // frame decides what that means.
    return Design{l2 - l1, std::sqrt(variance)};
}

}  // namespace parallel_rates

std::string_view ClusterParallelRates::id() const {
    return kernel_id;
}

MethodMeta ClusterParallelRates::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M10",
        "Two event rates in a parallel cluster-randomised trial",
        "Sizes a trial in which whole clusters — hospitals, villages, practices — are allocated "
        "to a group and events are counted over a stated amount of person-time in each. Takes "
        "the coefficient of variation of the true rates between clusters rather than an "
        "intracluster correlation, which is what the rate literature reports.",
        {"cluster randomised trial", "CRT", "incidence rate", "event rate", "Poisson",
         "person-years", "coefficient of variation", "Hayes Bennett", "between-cluster variation"},
        {"clustered", "rates", "counts", "parallel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ClusterParallelRates::admitted_modifiers() const {
    return admitted;
}

std::string_view ClusterParallelRates::effect_param() const {
    return "rate_treatment";
}

std::optional<EffectNull> ClusterParallelRates::effect_null_at(const IdMap<double>& nums) const {
    // Falls back to a null of 0 when no control rate has been entered, so this call has no failure
    // of its own.
    return EffectNull{reads::num_or(nums, "rate_control", 0.0)};
}

// Refusals from read pass through unchanged. The analysis settings go to the engine as they are,
// so the frame has no part in how the standard error is formed.
std::expected<double, ComputeError> ClusterParallelRates::power(const PowerContext& ctx) const {
    const auto design = parallel_rates::read(ctx);
    if (!design) return std::unexpected(design.error());
    return engine::normal_frame_power(ctx.analysis, design->difference, design->se);
}

std::vector<Warning> ClusterParallelRates::warnings(const PowerContext& ctx) const {
    // An unset denominator counts as Hayes and Bennett's and therefore gives no warning, the same
    // default that read applies.
    if (ctx.choice("denominator", "hayes_bennett") != "ruda") return {};
    return few_clusters_warnings(ctx, clusters_axis_id, false);
}

// Turns whichever form was entered into the treated rate. With a control rate of 4.5, a difference
// of −0.9 and a ratio of 0.8 both give 3.6. An empty result means that an input is still missing;
// an error means that the group or variant name is unknown.
std::expected<std::optional<double>, ComputeError> ClusterParallelRates::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    // The rate is canonical already, so it is returned before the control rate is looked at and
    // does not depend on it.
    if (variant == "rate") return values.num("rate_treatment");
    const auto control = values.num("rate_control");
    if (variant == "difference") {
        const auto d = values.num("rate_difference");
        if (!d || !control) return std::nullopt;
        return *d + *control;
    }
    if (variant == "ratio") {
        const auto ratio = values.num("rate_ratio");
        if (!ratio || !control) return std::nullopt;
        return *ratio * *control;
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

// The inverse of to_canonical, except that an unknown group or variant gives an empty result here
// and not an error.
std::optional<std::vector<IdValue>> ClusterParallelRates::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto treatment = values.num("rate_treatment");
    if (group != "effect" || !treatment) return std::nullopt;
    if (variant == "rate") return std::vector<IdValue>{{"rate_treatment", *treatment}};
    const auto control = values.num("rate_control");
    if (!control) return std::nullopt;
    if (variant == "difference")
        return std::vector<IdValue>{{"rate_difference", *treatment - *control}};
    // A control rate of 0 would make the ratio a division by zero, so no ratio is offered then,
    // while the difference still is.
    if (variant == "ratio" && *control > 0)
        return std::vector<IdValue>{{"rate_ratio", *treatment / *control}};
    return std::nullopt;
}

std::vector<DerivedExtra> ClusterParallelRates::derived_extras(const Values& values,
                                                               const IdMap<double>& sizes) const {
    const auto l1 = values.num("rate_control");
    const auto l2 = values.num("rate_treatment");
    const auto cv = values.num("rate_cv");
    const auto m = sizes.find(person_time_axis_id);
    // Written as a negated comparison so that a person-time that is not a number ends here too. It
    // is a divisor in the first row.
    if (!l1 || !l2 || !cv || m == sizes.end() || !(m->second > 0)) return {};
    const double person_time = m->second;

    std::vector<DerivedExtra> rows;
    // This row and the next are the two parts of read's variance for equal arms, before the
    // division by the number of clusters. For rates 4.5 and 3.6, a coefficient of variation of 0.4
    // and 50 units they are 0.162 and 5.3136, so more person-time would gain little there.
    rows.push_back({"within_cluster_variance",
                    i18n::render("kernel.cluster-parallel-rates.derived.within_cluster_variance",
                                 "Poisson variation inside the clusters, (λ₁ + λ₂)/M — the part "
                                 "more person-time reduces"),
                    (*l1 + *l2) / person_time});
    rows.push_back({"between_cluster_variance",
                    i18n::render("kernel.cluster-parallel-rates.derived.between_cluster_variance",
                                 "Variation between the clusters, k²(λ₁² + λ₂²) — the part only "
                                 "more clusters reduces"),
                    *cv * *cv * (*l1 * *l1 + *l2 * *l2)});
    const auto k = sizes.find(clusters_axis_id);
    // The two variance parts need no cluster count, so they are still shown while the clusters are
    // unknown; the totals below are not.
    if (k == sizes.end()) return rows;

    const Clusters c = clusters(k->second, reads::allocation_ratio(values.nums));
    if (c.unequal) {
        rows.push_back({"clusters_treatment",
                        i18n::render("kernel.cluster-parallel-rates.derived.clusters_treatment",
                                     "Clusters in the treatment arm (implied by the allocation "
                                     "ratio)"),
                        c.treatment});
    }
    rows.push_back(
        {"clusters_total",
         i18n::render("kernel.cluster-parallel-rates.derived.clusters_total", "Clusters in total"),
         c.total()});
    rows.push_back({"person_time_total",
                    i18n::render("kernel.cluster-parallel-rates.derived.person_time_total",
                                 "Person-time observed in total"),
                    c.total() * person_time});
    // Each arm's rate is multiplied by its own clusters, since the arms may differ in size. The
    // person-time must be in the unit the rates are stated in: 54 clusters per arm at 50 units
    // give 3.6 · 2700 + 4.5 · 2700 = 21870 events.
    rows.push_back({"expected_events",
                    i18n::render("kernel.cluster-parallel-rates.derived.expected_events",
                                 "Events the design expects to observe, both arms"),
                    *l2 * c.treatment * person_time + *l1 * c.control * person_time});
    return rows;
}

std::vector<Reference> ClusterParallelRates::references() const {
    return {
        {"hayes1999",
         "Hayes RJ, Bennett S. Simple sample size calculation for cluster-randomized trials. "
         "International Journal of Epidemiology. 1999;28(2):319-326."},
        {"pass439",
         "NCSS, LLC. PASS 2026 Documentation, chapter 439: Tests for the Difference Between Two "
         "Poisson Rates in a Cluster-Randomized Design. Kaysville, Utah; 2026. Example 2 "
         "reproduces Hayes & Moulton (2009), p. 109."},
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §15.1.3, comparison of incidence rates in "
         "unmatched cluster randomized trials."},
        revodiz_2020(),
    };
}

}  // namespace sorvelt::cluster
