#pragma once
// What the stepped-wedge methods publish and say in common: the shared part
// of their schema (the steps, how the outcome variance is read, the
// between-cluster variability as an ICC or a coefficient of variation, the
// correlation over periods), the two size axes and the targets; the
// conversions between the ICC and the coefficient of variation of the
// cluster means; the design clause of their sentences, the derived rows
// every stepped-wedge result shows, and the three references.

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/i18n/arg.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/design_size.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/param_value.hpp"
#include "core/values/parameter_schema.hpp"
#include "core/values/reference.hpp"

namespace sorvelt::cluster::stepped_wedge {

// The modifiers the stepped-wedge designs of means and proportions admit.
inline constexpr std::array<std::string_view, 3> admitted = {"frame", "dropout", "nonadherence"};

// How a method's outcome variance is read by default: the phrase naming it
// in the help of "variance_is" ("the standard deviation entered") and the
// option that choice starts at.
struct VarianceReading {
    std::string_view phrase;
    std::string_view default_option = "total";
};

// "steps": whole, 1 to 20, default 4.
ParamSpec steps_spec();
// "variance_is": "total" or "within".
ParamSpec variance_is_spec(const VarianceReading& reading);
// "correlation_structure", "cluster_autocorrelation", "cohort",
// "individual_autocorrelation".
std::vector<ParamSpec> correlation_params();
// "icc" and "outcome_cov", the variants of the group "between_cluster"; the
// coefficient's variant also lists control, the control mean it is relative
// to, when that is an entry of another group's variant (none when it is
// always on the form).
std::vector<ParamSpec> between_cluster_params();
ParameterisationGroup between_cluster_group(std::optional<std::string_view> control);
// "clusters" (whole, not inflated for dropout) and
// "participants_per_cluster_period" (not whole, inflated, default 20).
std::vector<SizeAxis> axes();
// Sample size, power and detectable effect; precision, assurance and
// duration refused with their reasons.
std::vector<TargetAvailability> targets();

// The schema of a stepped-wedge method: its own parameters, the
// between-cluster ones, "variance_is", "steps" and the correlation; its own
// groups then "between_cluster" (with the control mean of
// between_cluster_group); the axes and targets.
ParameterSchema schema_with(std::vector<ParamSpec> own, std::vector<ParameterisationGroup> groups,
                            const VarianceReading& reading,
                            std::optional<std::string_view> control = std::nullopt);

// The ICC a coefficient of variation of the cluster means implies: τ² =
// (CV·μ₂)², ρ = τ²/σ_y² (total) or τ²/(σ_y² + τ²) (within); none unless
// 0 ≤ ρ < 1, and none for μ₂ = 0, where the coefficient says nothing of τ.
std::optional<double> icc_from_cov(std::string_view variance_is, double cv, double control,
                                   double outcome_variance);
// The way back: τ² = σ_y²·ρ (divided by 1 − ρ for "within"), CV = τ/|μ₂|;
// none for μ₂ = 0 or τ² < 0.
std::optional<double> cov_from_icc(std::string_view variance_is, double icc, double control,
                                   double outcome_variance);

// The canonical ICC of the variant "icc" of "between_cluster", or of
// "outcome_cov" by icc_from_cov relative to the control value at the outcome
// variance read as variance_is (none when an input is absent or the ICC is
// not in [0, 1)); another variant is refused.
std::expected<std::optional<double>, ComputeError> between_cluster_to_canonical(
    std::string_view variant, const Values& values, std::string_view variance_is,
    std::optional<double> control, std::optional<double> outcome_variance);
// The way back for display: "icc" itself, or "outcome_cov" by cov_from_icc;
// none when it cannot be expressed.
std::optional<std::vector<IdValue>> between_cluster_from_canonical(
    std::string_view variant, const Values& values, std::string_view variance_is,
    std::optional<double> control, std::optional<double> outcome_variance);

// "in a cross-sectional stepped-wedge cluster-randomised design with the
// clusters crossing … over {steps} steps …", with per_period the text of the
// participants per cluster per period.
std::string design_clause(const Reported& reported, const Values& values,
                          std::string_view per_period);

// The arguments every stepped-wedge sentence fills alike: {clusters} (the
// analysed clusters, 0 without them), {total} (the row "participants_total"
// as shown, empty without it), {power}, {alpha}, {icc} (as its row quotes
// it) and {design} (the clause at the shown participants per cluster-period).
std::vector<i18n::NamedArg> sentence_args(const CanonicalSet& values, const DesignSize& size,
                                          const Reported& reported, double achieved);

// "periods"; with the clusters "clusters_per_step", "extra_clusters" (when
// some are left over) and, with m too, "participants_per_cluster" and
// "participants_total"; with σ_y² and ρ "between_cluster_variance",
// "within_cluster_variance" and, with μ₂ ≠ 0, "outcome_cov_implied"; and
// "cell_mean_correlation" unless the structure is exchangeable over repeated
// cross-sections. None at all without "steps".
std::vector<DerivedExtra> shared_rows(const Values& values, const IdMap<double>& sizes,
                                      std::optional<double> outcome_variance,
                                      std::optional<double> control);

// Zededa & Dirazu 2007, the chapter of the PASS manual, Revodiz & Zororuro 2016.
std::vector<Reference> references(std::string_view chapter, std::string_view title);

}  // namespace sorvelt::cluster::stepped_wedge
