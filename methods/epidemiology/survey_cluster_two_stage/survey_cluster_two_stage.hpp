#pragma once
// "survey-cluster-two-stage": the first stage of a cluster survey — how many
// m of the M clusters of a population to sample, once what happens within a
// sampled cluster is settled (every listing unit taken, or a fixed
// second-stage sample) — so that a total, a mean or a ratio of two totals is
// estimated to within a relative error ε with confidence 1 − α. With
// V₁² = σ₁²/X̄² the relative variance of the cluster totals and B the second
// stage's term, the relative error at m is z·√(((M − m)/(M − 1))·V₁²/m + B/m),
// which even a census of the clusters leaves at z·√(B/M). The engine solves
// it along the clusters, no further than M. Precision only: power is refused.
//
// Accuracy: a closed form in double precision with the normal quantile;
// numbers of clusters agree with Levy and Lemeshow's relations solved for m
// from R's qnorm (tests/reference/survey_cluster_two_stage_reference.inc).

#include <expected>
#include <optional>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::epidemiology {

namespace survey_cluster_two_stage {

inline constexpr std::string_view size_axis = "clusters";

// What the relative error is computed from.
struct TwoStageDesign {
    // The clusters of the population, M.
    double clusters = 0.0;
    // V₁² = σ₁²/X̄².
    double relative_variance = 0.0;
    // B, never negative.
    double second_stage = 0.0;
    // z at 1 − α/2.
    double z = 0.0;
};

// M, σ₁², X̄ (each missing first, then M of at least 2 and finite, σ₁² and
// X̄ above 0) and the canonical B (missing when absent; a negative or
// not-a-number B is 0) at the level alpha.
std::expected<TwoStageDesign, ComputeError> design(const IdMap<double>& nums, double alpha);

// B of the chosen variant of "second_stage" from the entered values: 0 for
// one stage; (N̄ − n̄)·(σ₂²/(X̄/N̄)²/n̄)/(N̄ − 1) for clusters of one size;
// W/(M·X̄²) for clusters of different sizes; the entered term itself. Absent
// when an entry it needs is missing; an entry out of range is refused.
std::expected<std::optional<double>, ComputeError> term_of(std::string_view variant,
                                                           const Values& values);

}  // namespace survey_cluster_two_stage

// The method's own published examples in their published order.
std::vector<Fixture> survey_cluster_two_stage_examples();

class SurveyClusterTwoStage final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in survey_cluster_two_stage_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Refused: the design runs no test.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The population's clusters, for the axis "clusters".
    std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                       std::string_view axis) const override;
    // The relative error reached with the context's m clusters; more than M
    // is refused with the floor a census leaves.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    // Only the directly entered term is given back.
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // V₁², the floor of the relative error and the listing units sampled.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (survey_cluster_two_stage_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in survey_cluster_two_stage_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::epidemiology
