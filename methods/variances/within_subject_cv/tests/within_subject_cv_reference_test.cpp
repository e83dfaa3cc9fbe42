// Powers and sizes of the within-subject CV method against R's pnorm and
// qnorm under every frame, under both models, with equal and unequal
// allocation (reference/make_within_subject_cv_reference.R, output committed
// beside it): powers to 1e-12, sizes to the subject.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "methods/variances/within_subject_cv/within_subject_cv.hpp"

namespace sorvelt::variances {
namespace {

// Feeds rows computed in R through the method and compares the answers, powers by direct calls and
// sizes through the engine's search. Both row types are plain aggregates filled by the included
// tables, so they must be declared before the include and their field order must match it. Three
// helpers turn a row into the method's inputs: analysis_of for the frame, choices_of for tails and
// model, nums_of for the numbers.
struct PowerRow {
    int frame, model;
    double cv_test, cv_reference, m, star_test, star_reference, n, k, alpha, margin, power;
};
struct SizeRow {
    int frame, model;
    double cv_test, cv_reference, m, star_test, star_reference, k, alpha, margin, target;
    int whole;
};
#include "methods/variances/within_subject_cv/tests/reference/within_subject_cv_reference.inc"

// Shared by both tests; they call const members on it.
const VarianceWithinSubjectCv method;
const IdMap<std::vector<double>> no_vectors;

// Frame codes 0 and 1 are both equality and differ in the tails set by choices_of; 2 is
// superiority by a margin, 3 non-inferiority, 4 equivalence. A code outside 0 to 4 throws in at().
Analysis analysis_of(int frame, double alpha, double margin) {
    constexpr std::array<FrameKind, 5> kinds = {FrameKind::equality, FrameKind::equality,
                                                FrameKind::superiority_margin,
                                                FrameKind::non_inferiority, FrameKind::equivalence};
    const FrameKind kind = kinds.at(frame);
    // Equality gets margin 0 whatever the row holds.
    return {Frame{kind, kind == FrameKind::equality ? 0.0 : margin}, alpha,
            Direction::higher_better};
}

IdMap<std::string> choices_of(int frame, int model) {
    // Margin frames are given "two_sided" as well, so their agreement with R also shows that the
    // setting does not change their result.
    return {{"tails", frame == 1 ? "one_sided" : "two_sided"},
            {"model", model == 1 ? "conditional" : "simple"}};
}

// A template because both row types carry these fields under the same names.
template <class Row>
IdMap<double> nums_of(const Row& row) {
    // The effect is the reference minus the test CV, 0.7 − 0.5 = 0.2. The inputs of both models
    // are filled in together, and the model choice decides which are used.
    return {{"cv_reduction", row.cv_reference - row.cv_test},
            {"cv_control", row.cv_reference},
            {"replicates", row.m},
            {"sd_star_treatment", row.star_test},
            {"sd_star_control", row.star_reference},
            {"allocation_ratio", row.k}};
}

TEST(VarianceWithinSubjectCvReference, PowersAgreeWithRUnderEveryFrameAndModel) {
    for (const PowerRow& row : power_rows) {
        const IdMap<double> nums = nums_of(row);
        const IdMap<double> sizes{{"subjects_per_arm", row.n}};
        const IdMap<std::string> choices = choices_of(row.frame, row.model);
        const auto power = method.power(
            {nums, choices, no_vectors, sizes, analysis_of(row.frame, row.alpha, row.margin)});
        // Stops here on a refusal, since reading the value of a failed result is undefined; a mere
        // mismatch below lets the remaining rows run.
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-12)
            << "frame " << row.frame << " model " << row.model << " CV_T " << row.cv_test
            << " CV_R " << row.cv_reference << " m " << row.m << " n " << row.n << " k " << row.k;
    }
}

TEST(VarianceWithinSubjectCvReference, SizesAgreeWithRUnderEveryFrameAndModel) {
    // Copied on purpose: the schema is a temporary, and a reference into its vector would dangle
    // after this line.
    const SizeAxis axis = method.schema().size_axes[0];
    for (const SizeRow& row : size_rows) {
        const IdMap<double> nums = nums_of(row);
        const IdMap<std::string> choices = choices_of(row.frame, row.model);
        const engine::Evaluation at{
            method, nums, choices, no_vectors, 1.0, analysis_of(row.frame, row.alpha, row.margin)};
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        const std::string where =
            "frame " + std::to_string(row.frame) + " model " + std::to_string(row.model) +
            " CV_T " + std::to_string(row.cv_test) + " m " + std::to_string(row.m) + " k " +
            std::to_string(row.k) + " target " + std::to_string(row.target);
        ASSERT_TRUE(n.has_value()) << where << ": " << n.error().text();
        // Whole subjects are compared exactly, with no tolerance.
        EXPECT_EQ(n->whole, row.whole) << where;
    }
}

}  // namespace
}  // namespace sorvelt::variances
