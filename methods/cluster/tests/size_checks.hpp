#pragma once
// What the cluster designs' contract tests check the same way: a whole size
// the engine solves on one axis, the others held, against the one a reference
// found; the average cluster size as those tests solve on it; and the ids of
// a design's derived rows in their order.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/size_search.hpp"
#include "methods/cluster/tests/power_inputs.hpp"

namespace sorvelt::cluster::testing {

// The participants per cluster, an average that need not be whole.
inline SizeAxis average_cluster_size_axis() {
    SizeAxis axis = SizeAxis::participants("cluster_size", "Per cluster");
    axis.whole = false;
    return axis;
}

// solve_size finds a size on axis for the target power at the inputs, the
// held sizes as given, and its whole value is expected; where names the
// reference row in a failure.
inline void expect_solved_whole(const Method& method, const Inputs& in, double target,
                                const IdMap<double>& held, const SizeAxis& axis,
                                std::int64_t expected, const ::testing::Message& where) {
    const engine::Evaluation at{method, in.nums, in.choices, in.vectors, 1.0, in.analysis};
    const auto solved = engine::solve_size(at, target, held, axis, "sample_size");
    ASSERT_TRUE(solved) << solved.error().text() << " at " << where;
    EXPECT_EQ(solved->whole, expected) << where;
}

inline std::vector<std::string> ids(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> out;
    for (const DerivedExtra& row : rows)
        out.push_back(row.id);
    return out;
}

}  // namespace sorvelt::cluster::testing
