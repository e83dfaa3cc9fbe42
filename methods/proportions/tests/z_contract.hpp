#pragma once
// What the tests of the proportion z methods share: the frame and the
// analysis a reference table codes as numbers, the check of a solved size
// against a reference root, and a refusal written as its parameter and text.

#include <gtest/gtest.h>

#include <cmath>
#include <expected>
#include <string>

#include "core/contract/analysis.hpp"
#include "core/engine/size_search.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::proportions::z_tests {

// 0 equality, 1 superiority by the margin, 2 non-inferiority, 3 equivalence.
inline Frame frame_of(int kind, double margin) {
    switch (kind) {
        case 1:
            return Frame::superiority(margin);
        case 2:
            return Frame::non_inferiority(margin);
        case 3:
            return Frame::equivalence(margin);
        default:
            return Frame::equality();
    }
}

// The analysis a reference table codes as four numbers: the frame as
// frame_of reads it, its margin, the level, and lower is better when the
// last is above 0.
inline Analysis analysis_of(double frame, double margin, double alpha, double lower) {
    return {frame_of(static_cast<int>(frame), margin), alpha,
            lower > 0 ? Direction::lower_better : Direction::higher_better};
}

// The continuous root within 1e-8 of the reference, relatively, and the
// whole size its ceiling.
inline void expect_size(const std::expected<engine::SolvedSize, ComputeError>& solved,
                        double reference, const std::string& what) {
    ASSERT_TRUE(solved) << what << ": " << solved.error().text();
    EXPECT_NEAR(solved->exact, reference, 1e-8 * reference) << what;
    EXPECT_EQ(solved->whole, static_cast<std::int64_t>(std::ceil(reference))) << what;
}

// "value", "missing <id>" or "<id>: <reason>".
inline std::string outcome(const std::expected<double, ComputeError>& answer) {
    if (answer) return "value";
    if (const auto* m = std::get_if<ComputeError::MissingParameter>(&answer.error().kind))
        return "missing " + m->param_id;
    if (const auto* i = std::get_if<ComputeError::InvalidParameter>(&answer.error().kind))
        return i->param_id + ": " + i->reason;
    return std::string(answer.error().kind_name());
}

}  // namespace sorvelt::proportions::z_tests
