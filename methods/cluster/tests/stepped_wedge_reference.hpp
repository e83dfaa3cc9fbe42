#pragma once
// What the stepped-wedge methods' agreement with R's generalised least
// squares checks the same way: one row of a reference table, its design
// columns put into the power context, and its power and sizes on both axes
// compared with the method's.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/engine/size_search.hpp"
#include "methods/cluster/tests/power_inputs.hpp"
#include "methods/cluster/tests/size_checks.hpp"

namespace sorvelt::cluster::testing {

// The columns every reference table shares after the method's own.
struct WedgeColumns {
    double icc;
    int within, structure;
    double cac;
    int cohort;
    double iac, k;
    int steps;
    double m, alpha, power, target;
    std::int64_t clusters, per_period;
};

// How many sizes a table solved, and how many searches it expected refused
// at the ceiling on the participants per cluster-period.
struct Tally {
    int clusters = 0;
    int per_period = 0;
    int past_the_ceiling = 0;
};

// The method's inputs (in.nums and in.choices holding its own), completed
// with the design of the row.
inline Inputs with_design(Inputs in, const WedgeColumns& r) {
    constexpr const char* structures[] = {"exchangeable", "block_exchangeable",
                                          "exponential_decay"};
    in.nums.insert_or_assign("icc", r.icc);
    in.nums.insert_or_assign("steps", static_cast<double>(r.steps));
    in.nums.insert_or_assign("cluster_autocorrelation", r.cac);
    in.nums.insert_or_assign("individual_autocorrelation", r.iac);
    in.choices.insert_or_assign("variance_is", r.within ? "within" : "total");
    in.choices.insert_or_assign("correlation_structure", structures[r.structure]);
    in.choices.insert_or_assign("cohort", r.cohort ? "closed_cohort" : "cross_sectional");
    in.sizes = {{"clusters", r.k}, {"participants_per_cluster_period", r.m}};
    in.analysis.alpha = r.alpha;
    return in;
}

// The power within 1e-13, the clusters for the target at m, and the
// participants per cluster-period for it at K (a refused search where the
// table has none).
inline void expect_agrees(const Method& method, const Inputs& in, const WedgeColumns& r,
                          Tally& tally) {
    const ::testing::Message where =
        ::testing::Message() << "structure " << r.structure << " cohort " << r.cohort << " within "
                             << r.within << " K " << r.k << " S " << r.steps << " m " << r.m;
    const auto power = method.power(in.context());
    ASSERT_TRUE(power) << power.error().text() << where;
    EXPECT_NEAR(*power, r.power, 1e-13) << where;

    const ParameterSchema schema = method.schema();
    expect_solved_whole(method, in, r.target, {{"participants_per_cluster_period", r.m}},
                        schema.size_axes.at(0), r.clusters, where);
    ++tally.clusters;
    if (r.per_period > 0) {
        expect_solved_whole(method, in, r.target, {{"clusters", r.k}}, schema.size_axes.at(1),
                            r.per_period, where);
        ++tally.per_period;
    } else {
        const engine::Evaluation at{method, in.nums, in.choices, in.vectors, 1.0, in.analysis};
        EXPECT_FALSE(engine::solve_size(at, r.target, {{"clusters", r.k}}, schema.size_axes.at(1),
                                        "sample_size"))
            << where;
        ++tally.past_the_ceiling;
    }
}

// A row of the proportions' or the rates' table: the control proportion or
// rate, the difference and the index of the variance formula, then the design.
struct ControlledRow {
    double control, difference;
    int variance;
    WedgeColumns design;
};

// Every row of such a table through expect_agrees, the control under
// control_id and the formula among the method's three options.
template <std::size_t N>
Tally expect_table_agrees(const Method& method, const ControlledRow (&table)[N],
                          const std::string& control_id, const char* const (&options)[3]) {
    Tally tally;
    for (const ControlledRow& r : table) {
        Inputs in;
        in.nums = {{control_id, r.control}, {"difference", r.difference}};
        in.choices = {{"variance", options[r.variance]}};
        expect_agrees(method, with_design(in, r.design), r.design, tally);
    }
    return tally;
}

}  // namespace sorvelt::cluster::testing
