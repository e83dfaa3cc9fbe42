/*
 * Sends requests through a facade that holds one ZKernel and compares the whole answer or the
 * whole error. request() and facade() build new objects on each call, so the tests share no state.
 * A success is held against the known 526 per arm or against a second run; a refusal also shows
 * which check came first, because the requests often carry more than one mistake.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "core/catalogue/tests/example_kernel.hpp"

namespace sorvelt {
namespace {

using catalogue_testing::facade_of;
using catalogue_testing::methods_of;
using catalogue_testing::z_values;
using catalogue_testing::ZKernel;

constexpr std::string_view id = "means-two-sample-known-variance";

ComputeRequest request(std::vector<std::string> modifiers = {}) {
    ComputeRequest r;
    r.method_id = id;
    for (auto& m : modifiers)
        r.modifiers.push_back(ModifierSpec{std::move(m)});
    r.values = z_values();
    return r;
}

Ulvarn facade() {
    return facade_of(methods_of(std::make_unique<ZKernel>(std::string(id), "M1")));
}

TEST(ComputeThroughFacade, SolvesTheRequestAndPassesTheEnginesAnswerThrough) {
    const Ulvarn f = facade();
    const auto result = f.compute(request());
    ASSERT_TRUE(result.has_value()) << json::to_compact(result.error());
    EXPECT_EQ(result->method_id, id);
    EXPECT_EQ(result->size.analysed("n"), 526);

    // Without hooks and with empty ones the answer is the same.
    EXPECT_EQ(f.compute_with(request(), ProgressHooks{}), result);
    // A repeated modifier is applied once.
    EXPECT_EQ(f.compute(request({"dropout", "dropout"})), f.compute(request({"dropout"})));
}

TEST(ComputeThroughFacade, RefusesInTheOrderOfItsChecksBeforeAnyEngineWork) {
    const Ulvarn f = facade();
    // Both the method id and the modifier are wrong; the error names the method, so the method is
    // looked up before the modifiers.
    ComputeRequest unknown = request({"unknown"});
    unknown.method_id = "means-two-sample";
    EXPECT_EQ(f.compute(unknown).error(), ComputeError::unknown_method("means-two-sample"));
    EXPECT_EQ(f.compute(request({"frame", "unknown"})).error(),
              ComputeError::unknown_modifier("unknown"));
    // "assurance" is a registered modifier missing from the kernel's admitted list, so it is
    // refused differently from an unknown id.
    EXPECT_EQ(f.compute(request({"assurance"})).error(),
              ComputeError::modifier_not_admitted(std::string(id), "assurance"));

    // The cancel query reaches the engine, which answers cancelled.
    std::atomic<int> asked = 0;
    ProgressHooks hooks;
    // The lambda holds a reference to asked, so asked must outlive the compute_with call.
    hooks.cancelled = [&asked] {
        ++asked;
        return true;
    };
    EXPECT_EQ(f.compute_with(request(), hooks).error(), ComputeError::cancelled());
    EXPECT_GT(asked, 0);
}

TEST(ComputeThroughFacade, DerivedValuesRefuseAnUnknownMethodWhateverTheValues) {
    const Ulvarn f = facade();
    EXPECT_EQ(f.derived_values("means-two-sample", {}, RawValues{}).error(),
              ComputeError::unknown_method("means-two-sample"));
    const std::vector<ModifierSpec> unknown = {ModifierSpec{"unknown"}};
    EXPECT_EQ(f.derived_values(id, unknown, z_values()).error(),
              ComputeError::unknown_modifier("unknown"));
    EXPECT_TRUE(f.derived_values(id, {}, z_values()).has_value());
}

}  // namespace
}  // namespace sorvelt
