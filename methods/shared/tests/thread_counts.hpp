#pragma once
// For the tests that a seeded computation by simulation is reproducible on
// any number of threads: the request computed on the whole pool and again on
// one thread, with a failure for the size, the achieved values or the
// simulation records that differ.

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <expected>

#include "core/catalogue/ulvarn.hpp"

namespace sorvelt::thread_counts {

// The pool's result, for the test's further checks; a refusal on either
// count of threads is returned as it stands (the one-thread refusal after a
// failure saying so).
inline std::expected<ComputeResult, ComputeError> same_on_one_thread_and_many(
    const Ulvarn& catalogue, const ComputeRequest& request) {
    auto many = catalogue.compute(request);
    if (!many) return many;
    auto one = [&] {
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, 1);
        return catalogue.compute(request);
    }();
    if (!one) {
        ADD_FAILURE() << "refused on one thread: " << one.error().text();
        return one;
    }
    EXPECT_EQ(many->size, one->size);
    EXPECT_EQ(many->achieved, one->achieved);
    EXPECT_EQ(many->simulation, one->simulation);
    return many;
}

}  // namespace sorvelt::thread_counts
