// What a decorating modifier keeps of the method it wraps.

#include <gtest/gtest.h>

#include "core/engine/tests/test_kernels.hpp"
#include "modifiers/decorator.hpp"

namespace sorvelt::modifiers {
namespace {

using engine::testing::Inputs;
using engine::testing::ScriptedKernel;

// The start of an exact search is proved on the wrapped method's own power,
// which a decorator changes: it is not passed on.
TEST(Decorator, OffersNoScanStartForTheWrappedPower) {
    auto kernel = std::make_unique<ScriptedKernel>();
    kernel->kind = SizeSearch::exhaustive;
    kernel->scan_start_fn = [](const PowerContext&, std::string_view,
                               double) -> std::optional<std::int64_t> { return 30; };
    const Inputs in;
    const PowerContext ctx{in.nums, in.choices, in.vectors, in.sizes, Analysis{}};
    EXPECT_EQ(kernel->scan_start(ctx, "n", 0.8), 30);
    const Decorator decorated(std::move(kernel));
    EXPECT_EQ(decorated.size_search({}), SizeSearch::exhaustive);
    EXPECT_FALSE(decorated.scan_start(ctx, "n", 0.8).has_value());
}

}  // namespace
}  // namespace sorvelt::modifiers
