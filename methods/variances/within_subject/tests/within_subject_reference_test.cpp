// Powers and sizes of the within-subject variance method against R's pf and
// qf under every frame, in both designs, with equal and unequal allocation
// (reference/make_within_subject_reference.R, output committed beside it):
// powers to 1e-12, sizes to the subject.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "methods/variances/within_subject/within_subject.hpp"

namespace sorvelt::variances {
namespace {

// One expected power. The sample size n is that of the reference group, and k times n is the test
// group. The frame is an index from 0 to 4, and crossover is 1 for the crossover and anything else
// for the parallel design.
struct PowerRow {
    int frame, crossover;
    double rho, m, n, k, alpha, margin, power;
};
// Has no n, because the size is what the solver must find: target is the power asked for and whole
// the expected number of subjects in the reference group.
struct SizeRow {
    int frame, crossover;
    double rho, m, k, alpha, margin, target;
    int whole;
};
#include "methods/variances/within_subject/tests/reference/within_subject_reference.inc"

const VarianceWithinSubject method;
const IdMap<std::vector<double>> no_vectors;

// R's frames in its order; one-sided is the equality frame with one tail.
Analysis analysis_of(int frame, double alpha, double margin) {
    // Indices 0 and 1 share the equality frame and are told apart by the tails that choices_of
    // sets. Reading with at() makes an index outside 0 to 4 throw instead of reading past the
    // array.
    constexpr std::array<FrameKind, 5> kinds = {FrameKind::equality, FrameKind::equality,
                                                FrameKind::superiority_margin,
                                                FrameKind::non_inferiority, FrameKind::equivalence};
    const FrameKind kind = kinds.at(frame);
    // An equality row gets a margin of 0 whatever the table holds. The effect is a reduction in
    // variance, so a larger value is the better one.
    return {Frame{kind, kind == FrameKind::equality ? 0.0 : margin}, alpha,
            Direction::higher_better};
}

IdMap<std::string> choices_of(int frame, int crossover) {
    // Frames 2 to 4 are sent as two-sided although their tests are one-sided; the method ignores
    // the tails under a margin frame.
    return {{"tails", frame == 1 ? "one_sided" : "two_sided"},
            {"design", crossover == 1 ? "replicated_crossover" : "parallel_replicates"}};
}

IdMap<double> nums_of(double rho, double m, double k) {
    // The tables give the ratio of test to reference variance, the method takes its negative
    // logarithm: 0.8 becomes about 0.223, and a ratio above 1 becomes negative.
    return {{"log_variance_reduction", -std::log(rho)}, {"replicates", m}, {"allocation_ratio", k}};
}

TEST(VarianceWithinSubjectReference, PowersAgreeWithRUnderEveryFrame) {
    for (const PowerRow& row : power_rows) {
        const IdMap<double> nums = nums_of(row.rho, row.m, row.k);
        const IdMap<double> sizes{{"subjects_per_group", row.n}};
        const IdMap<std::string> choices = choices_of(row.frame, row.crossover);
        const auto power = method.power(
            {nums, choices, no_vectors, sizes, analysis_of(row.frame, row.alpha, row.margin)});
        // A refusal ends the test here, before the result is dereferenced. A power that is merely
        // off is recorded below and the loop goes on to the next row.
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-12)
            << "frame " << row.frame << " crossover " << row.crossover << " rho " << row.rho
            << " m " << row.m << " n " << row.n << " k " << row.k;
    }
}

TEST(VarianceWithinSubjectReference, SizesAgreeWithRUnderEveryFrame) {
    // The solver searches along the method's own first axis, so the test follows the schema's
    // definition of the size and not a copy of it.
    const SizeAxis axis = method.schema().size_axes[0];
    for (const SizeRow& row : size_rows) {
        const IdMap<double> nums = nums_of(row.rho, row.m, row.k);
        const IdMap<std::string> choices = choices_of(row.frame, row.crossover);
        const engine::Evaluation at{
            method, nums, choices, no_vectors, 1.0, analysis_of(row.frame, row.alpha, row.margin)};
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        // Built up front because both checks below use it to name the failing row.
        const std::string where = "frame " + std::to_string(row.frame) + " crossover " +
                                  std::to_string(row.crossover) + " rho " +
                                  std::to_string(row.rho) + " m " + std::to_string(row.m) + " k " +
                                  std::to_string(row.k) + " target " + std::to_string(row.target);
        ASSERT_TRUE(n.has_value()) << where << ": " << n.error().text();
        // Compared exactly: being one subject out is a failure, with no tolerance as for the
        // powers.
        EXPECT_EQ(n->whole, row.whole) << where;
    }
}

}  // namespace
}  // namespace sorvelt::variances
