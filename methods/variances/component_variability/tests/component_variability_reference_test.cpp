// Powers and sizes of the between-subject and total variability methods
// against R's pnorm and qnorm under each frame they offer, in every design,
// with equal and unequal sequences
// (reference/make_component_variability_reference.R, output committed beside
// it): powers to 1e-12, sizes to the subject.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "methods/variances/component_variability/component_variability.hpp"

namespace sorvelt::variances {
namespace {

// The integers are codes: total is 1 for the total-variance method and anything else for the
// between-subject one, frame indexes the kinds in analysis_of and design indexes the names in
// choices_of. Reordering either array there changes what a row means.
struct PowerRow {
    int frame, total, design;
    double ratio, sd_between_control, sd_within_treatment, sd_within_control, m, rho, n, k, alpha,
        margin, power;
};
// Carries a target power where PowerRow carries n and the power. The component fields keep the
// same names in both structs because nums_of reads them from either row type.
struct SizeRow {
    int frame, total, design;
    double ratio, sd_between_control, sd_within_treatment, sd_within_control, m, rho, k, alpha,
        margin, target;
    // The subjects per group that the size search must return for this row.
    int whole;
};
#include "methods/variances/component_variability/tests/reference/component_variability_reference.inc"

const ComponentVariability between(VariantFlag::first);
const ComponentVariability total(VariantFlag::second);
const IdMap<std::vector<double>> no_vectors;

// Frames 0 and 1 are both equality and differ only in the tails that choices_of sets. A code
// outside 0 to 3 throws from at().
Analysis analysis_of(int frame, double alpha, double margin) {
    constexpr std::array<FrameKind, 4> kinds = {FrameKind::equality, FrameKind::equality,
                                                FrameKind::superiority_margin,
                                                FrameKind::non_inferiority};
    const FrameKind kind = kinds.at(frame);
    // Equality is built with a margin of 0, so the margin of such a row is ignored.
    return {Frame{kind, kind == FrameKind::equality ? 0.0 : margin}, alpha,
            Direction::higher_better};
}

// Only frame 1 asks for one-sided tails. Frames 2 and 3 send two_sided, but their power formula
// uses z(1 − α) whatever the tails.
IdMap<std::string> choices_of(int frame, int design) {
    constexpr std::array<const char*, 3> designs = {"parallel_replicates", "replicated_crossover",
                                                    "crossover_2x2"};
    return {{"tails", frame == 1 ? "one_sided" : "two_sided"}, {"design", designs.at(design)}};
}

template <class Row>
IdMap<double> nums_of(const Row& row) {
    // The row's variance ratio, test over reference, becomes the canonical reduction −ln(ratio):
    // 0.5 gives 0.693. No σ_BT is passed, since the method derives it from this reduction.
    return {{"log_variance_reduction", -std::log(row.ratio)},
            {"sd_between_control", row.sd_between_control},
            {"sd_within_treatment", row.sd_within_treatment},
            {"sd_within_control", row.sd_within_control},
            {"replicates", row.m},
            {"correlation", row.rho},
            {"allocation_ratio", row.k}};
}

TEST(ComponentVariabilityReference, PowersAgreeWithRInEveryDesign) {
    for (const PowerRow& row : power_rows) {
        const IdMap<double> nums = nums_of(row);
        const IdMap<double> sizes{{"subjects_per_group", row.n}};
        const IdMap<std::string> choices = choices_of(row.frame, row.design);
        const Method& method = row.total == 1 ? static_cast<const Method&>(total) : between;
        const auto power = method.power(
            {nums, choices, no_vectors, sizes, analysis_of(row.frame, row.alpha, row.margin)});
        // A refusal ends the test here, before the power is dereferenced; a mere mismatch below
        // lets the remaining rows run.
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-12)
            << method.id() << " frame " << row.frame << " design " << row.design << " ratio "
            << row.ratio << " m " << row.m << " n " << row.n << " k " << row.k;
    }
}

TEST(ComponentVariabilityReference, SizesAgreeWithRInEveryDesign) {
    for (const SizeRow& row : size_rows) {
        const IdMap<double> nums = nums_of(row);
        const IdMap<std::string> choices = choices_of(row.frame, row.design);
        const Method& method = row.total == 1 ? static_cast<const Method&>(total) : between;
        const engine::Evaluation at{
            method, nums, choices, no_vectors, 1.0, analysis_of(row.frame, row.alpha, row.margin)};
        // The search runs along the method's first size axis, the subjects per group, until the
        // row's target power is met.
        const auto n =
            engine::solve_size(at, row.target, {}, method.schema().size_axes[0], "sample_size");
        const std::string where = std::string(method.id()) + " frame " + std::to_string(row.frame) +
                                  " design " + std::to_string(row.design) + " ratio " +
                                  std::to_string(row.ratio) + " k " + std::to_string(row.k) +
                                  " target " + std::to_string(row.target);
        ASSERT_TRUE(n.has_value()) << where << ": " << n.error().text();
        // Sizes are compared exactly, so a result one subject away fails even when its power is
        // close to the target.
        EXPECT_EQ(n->whole, row.whole) << where;
    }
}

}  // namespace
}  // namespace sorvelt::variances
