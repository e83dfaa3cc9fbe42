#pragma once
// "cluster-multisite-means": a trial randomising half of each site's
// participants to each of two arms, with a continuous outcome whose
// treatment effect varies from site to site with variance σ²_τ. The average
// effect γ₁₀ has Var(γ̂₁₀) = (σ²_τ + 4σ²/n)/J over J sites of n, so only more
// sites lower the part σ²_τ/J: tested by the t on J − 1 degrees of freedom
// (Duduvovazi & Zov's F(1, J − 1)) or by the normal approximation, solved
// for the sites or the participants per site by the continuous search.
//
// The pieces the binary-outcome sibling uses unchanged sit in the namespace
// multisite_means: the readers of the sizes and of σ²_τ, the ceiling along
// the participants per site, the axes and the targets.
//
// Accuracy: the engine's noncentral t (about 1e-13 absolute) or normal
// (about 1e-15 relative) frame power; against R's pwr.t.test and pnorm
// (tests/reference/) every power agrees within 1e-9.

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::cluster {

namespace multisite_means {

inline constexpr std::string_view sites_axis_id = "sites";
inline constexpr std::string_view per_site_axis_id = "participants_per_site";

struct Sizes {
    // J, the sites, and n, the participants per site in both arms; unrounded.
    double sites;
    double per_site;
};

// J and n from the run's sizes: both absences before either bound, J ≥ 2
// before n ≥ 2.
std::expected<Sizes, ComputeError> read_sizes(const PowerContext& ctx);
// σ²_τ, the canonical "treatment_by_site_variance": present and not negative.
std::expected<double, ComputeError> read_heterogeneity(const PowerContext& ctx);

// The power as the participants per site grow without bound, at the standard
// error factor·√(σ²_τ/J): by the t on df degrees of freedom when t_analysis
// (df is then required), else by the normal test. Nothing when σ²_τ ≤ 0.
std::optional<SizeNote> per_site_ceiling(bool t_analysis, bool one_sided, const Analysis& frame,
                                         double effect, double variance, double sites,
                                         std::optional<double> df, double factor);

// The power of the test of the average effect at the standard error se.
double power_at(bool t_analysis, bool one_sided, const Analysis& frame, double effect, double se,
                std::optional<double> df);

// "sites" (whole, never inflated for dropout) and "participants_per_site"
// (inflated, not restricted to whole numbers, 20 by default).
std::vector<SizeAxis> axes();
// Sample size, power and detectable effect; precision, assurance and
// duration refused with their reasons.
std::vector<TargetAvailability> targets();

// The clause " (… in all …)" behind the per-site count, from the reported
// total and the recruited participants per site; empty without a total.
std::string recruited_clause(const DesignSize& size, const Reported& reported);

// The base values of the Optimal Design manual's examples at the within-site
// standard deviation sd: σ²_τ 0.01 entered as a variance, α 0.05, 20 per
// site. Defined beside the published examples.
RawValues optimal_design_manual(double sd);

}  // namespace multisite_means

class ClusterMultisiteMeans final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in multisite_means_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (multisite_means_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in multisite_means_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::cluster
