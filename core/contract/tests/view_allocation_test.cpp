// A size search builds a power context and reads it dozens of times per
// request: building a view and reading it must not allocate. The global
// allocation functions are replaced here by ones that count, on the calling
// thread, the allocations made while a test asks them to.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "core/contract/forwarding_method.hpp"
#include "core/contract/tests/demo_methods.hpp"

namespace {

thread_local bool counting = false;
thread_local std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

// GCC cannot see that the replaced operator new above is the one that
// allocated what these free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace sorvelt {
namespace {

class CountAllocations {
public:
    CountAllocations() {
        allocations = 0;
        counting = true;
    }
    ~CountAllocations() { counting = false; }
    std::size_t count() const { return allocations; }
};

TEST(ViewAllocation, BuildingAndReadingTheViewsAllocatesNothing) {
    // Ids longer than any short-string buffer, so a lookup that built a
    // std::string key would show.
    const IdMap<double> nums{{"standardised_difference_between_arms", 0.4}};
    const IdMap<std::string> choices{{"continuity_correction_choice", "yates"}, {"tails", "one_sided"}};
    const IdMap<std::string> variants{{"effect_parameterisation_group", "standardised"}};
    const IdMap<std::vector<double>> vectors{{"anticipated_rates_per_period", {0.1, 0.2}}};
    const IdMap<double> sizes{{"participants_per_arm_in_control", 42.0}};
    const std::vector<AssumptionRow> rows(3);
    const CancelCheck go_on = [] { return false; };
    const testing::MinimalMethod kernel;
    const ForwardingMethod forwarded(kernel);

    double sink = 0.0;
    CountAllocations counter;
    for (int i = 0; i < 3; ++i) {
        const PowerContext ctx{nums, choices, vectors, sizes, Analysis{}, nullptr, &go_on};
        const Values values{nums, vectors, Selection{variants, choices}};
        const Reported reported{Selection{variants, choices}, rows, InferenceTarget::power};
        sink += values.num("standardised_difference_between_arms").value_or(0.0);
        sink += static_cast<double>(values.vector("anticipated_rates_per_period")->size());
        sink += static_cast<double>(values.choice("continuity_correction_choice", "none").size());
        sink += static_cast<double>(values.variant("effect_parameterisation_group", "").size());
        sink += static_cast<double>(ctx.choice("continuity_correction_choice", "none").size());
        sink += (*ctx.vector("anticipated_rates_per_period"))[1];
        sink += ctx.cancelled() ? 1.0 : 0.0;
        sink += ctx.analysis.sidedness(ctx.choices) == Sidedness::one_sided ? 1.0 : 0.0;
        sink += ctx.at_sizes(sizes).sizes.find("participants_per_arm_in_control")->second;
        sink += reported.row("alpha_of_each_single_test") == nullptr ? 1.0 : 0.0;
        sink += reported.display("alpha_of_each_single_test").has_value() ? 1.0 : 0.0;
        sink += *forwarded.power(ctx);
    }
    EXPECT_EQ(counter.count(), 0u);
    EXPECT_GT(sink, 0.0);
}

}  // namespace
}  // namespace sorvelt
