/*
 * Turns the entries that describe clusters into a checked Cluster, and derives from it the design
 * effect, a ceiling on the number of clusters and the rows shown beside a result. read_cluster is
 * the way in: it fetches the entries and passes them through check_cluster, whose last test calls
 * design_effect itself. clusters_limit and cluster_rows both start from read_cluster and give
 * nothing when it refuses, while clusters_of reads the number of clusters separately and reports
 * its own error. No state is kept between calls, so each function repeats the reading and the
 * checks.
 */
#include "methods/epidemiology/survey_cluster.hpp"

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::epidemiology::survey {

// The limits here mirror the ranges check_cluster enforces, and the default of 0 for the variation
// matches what read_cluster assumes when that entry is absent, so change them together.
std::array<ParamSpec, 3> cluster_specs() {
    return {
        ParamSpec::real("cluster_size", "Average units sampled per cluster (M)",
                        "How many units are measured in each sampled cluster, on average — the "
                        "patients of a practice, the members of a household.",
                        Dimension::dimensionless, Bounds{1.0, std::nullopt, false, false})
            .with_default(ParamValue::real(10)),
        ParamSpec::real("cluster_size_cv", "Coefficient of variation of the cluster sizes",
                        "How much the clusters' sample sizes vary, as their standard deviation "
                        "over their mean. Zero when every cluster contributes the same number; "
                        "unequal clusters inflate the variance.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, false, false})
            .with_default(ParamValue::real(0)),
        ParamSpec::real("icc", "Intracluster correlation (ρ)",
                        "The correlation between two units of the same cluster — how alike a "
                        "household's members or a practice's patients are. From a previous "
                        "survey; 0.01 to 0.1 is common for health outcomes.",
                        Dimension::dimensionless, Bounds{0.0, 1.0, false, true})
            .with_default(ParamValue::real(0.05)),
    };
}

std::expected<void, ComputeError> check_cluster(double size, double cv, double icc) {
    // Each test is written so that not-a-number fails it.
    if (!(size >= 1) || !std::isfinite(size)) {
        return std::unexpected(inputs::refused(
            "cluster_size", i18n::render("methods.epidemiology.survey.refusal.cluster_size",
                                         "a cluster holds on average at least one sampled unit")));
    }
    if (!(cv >= 0) || !std::isfinite(cv)) {
        return std::unexpected(inputs::refused(
            "cluster_size_cv",
            i18n::render("methods.epidemiology.survey.refusal.cluster_size_cv",
                         "the coefficient of variation of the cluster sizes is zero or more")));
    }
    if (!(icc >= 0 && icc < 1)) {
        return std::unexpected(
            inputs::refused("icc", i18n::render("methods.epidemiology.survey.refusal.icc",
                                                "the intracluster correlation lies in [0, 1)")));
    }
    // Finite entries can still overflow together, so this runs last, once each is known to be in
    // range. A ρ of 0 does not escape it: an overflowed M(1 + C²) times zero is not-a-number,
    // which is refused too. With C = 1e200 the square alone overflows and C is blamed; with C = 1
    // and M = 1.5e308 the product does, and M is blamed.
    if (!std::isfinite(design_effect(Cluster{size, cv, icc}))) {
        return std::unexpected(inputs::refused(
            std::isfinite(1 + cv * cv) ? "cluster_size" : "cluster_size_cv",
            i18n::render("methods.epidemiology.survey.refusal.design_effect",
                         "the design effect of these clusters, 1 + ρ(M(1 + C²) − 1), is larger "
                         "than the largest number the program can hold")));
    }
    return {};
}

std::expected<Cluster, ComputeError> read_cluster(const IdMap<double>& nums) {
    const auto size = inputs::required(nums, "cluster_size");
    if (!size) return std::unexpected(size.error());
    const auto icc = inputs::required(nums, "icc");
    if (!icc) return std::unexpected(icc.error());
    // Unlike the other two, a missing variation is no error: it stands for clusters of equal size.
    const auto cv = nums.find("cluster_size_cv");
    const Cluster c{*size, cv == nums.end() ? 0.0 : cv->second, *icc};
    if (auto ok = check_cluster(c.size, c.cv, c.icc); !ok) return std::unexpected(ok.error());
    return c;
}

// With M = 10, C = 0 and ρ = 0.05 this is (10 − 1) × 0.05 + 1 = 1.45; raising C to 0.5 makes it
// (12.5 − 1) × 0.05 + 1 = 1.575. One unit per cluster and C = 0 give exactly 1, whatever ρ is.
double design_effect(const Cluster& c) {
    return ((1 + c.cv * c.cv) * c.size - 1) * c.icc + 1;
}

// The caller passes the refusal as a function, so its message is rendered only when K is actually
// refused.
std::expected<double, ComputeError> clusters_of(const PowerContext& ctx, std::string (*too_few)()) {
    const auto k = inputs::required(ctx.sizes, clusters_axis);
    if (!k) return std::unexpected(k.error());
    // Written so that not-a-number is refused too.
    if (!(*k >= 1)) return std::unexpected(inputs::refused(clusters_axis, too_few()));
    return *k;
}

std::optional<SizeNote> clusters_limit(const IdMap<double>& nums, std::string_view axis) {
    if (axis != clusters_axis) return std::nullopt;
    const auto c = read_cluster(nums);
    if (!c) return std::nullopt;
    // For M = 1e300 the quotient is about 179769313.5, so at most 179769313 clusters. For M = 10
    // it is about 1.8e307, far above 2⁵³, and no limit is given. Below 2⁵³ a double holds every
    // whole number exactly, which the subtraction of 1 further down relies on.
    double most = std::floor(std::numeric_limits<double>::max() / c->size);
    if (!(most < 0x1p53)) return std::nullopt;
    // The quotient may round up across a whole number.
    if (std::isinf(most * c->size)) most -= 1;
    return SizeNote{i18n::render("methods.epidemiology.survey.limit.clusters",
                                 "with {size} units sampled in each cluster, more clusters would "
                                 "make the units sampled in all, K × M, larger than the largest "
                                 "number the program can hold",
                                 {{"size", i18n::Arg::num(c->size)}}),
                    most};
}

std::vector<DerivedExtra> cluster_rows(const IdMap<double>& nums, const IdMap<double>& sizes,
                                       std::string design_effect_label, std::string units_label) {
    const auto c = read_cluster(nums);
    if (!c) return {};
    std::vector<DerivedExtra> rows{{"design_effect", std::move(design_effect_label),
                                    c->icc * ((c->cv * c->cv + 1) * c->size - 1) + 1}};
    // K is brought to a whole number before the product, M is not: K = 12.3 and M = 7.5 give 13 ×
    // 7.5 = 97.5 units.
    if (const auto k = sizes.find(clusters_axis); k != sizes.end())
        rows.push_back({"units_sampled", std::move(units_label),
                        c->size * arm_counts::whole_count(k->second)});
    return rows;
}

}  // namespace sorvelt::epidemiology::survey
