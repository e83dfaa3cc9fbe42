// What one power evaluation of a size search costs the contract: building
// the power context, reading it, and the virtual calls through the borrowed
// forwarder and a decorator, around a method whose own power is a normal
// approximation.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "core/contract/forwarding_method.hpp"
#include "core/numeric/dist/normal.hpp"

namespace {

using namespace sorvelt;

// Times a closed-form two-sample z test first called directly, then through two layers of virtual
// dispatch, so the gap between the two results is the price of the wrapping. Both runs go through
// one loop that builds a fresh context from a Request prepared outside it, leaving the
// construction of the maps untimed. A third benchmark evaluates no power and times only the
// building of the views and the lookups in them.
constexpr std::array<std::string_view, 1> admitted = {"dropout"};

// Two-sample z test on a difference of means, sized per arm.
class ZTest : public Method {
public:
    std::string_view id() const override { return "bench-z-test"; }
    MethodMeta metadata() const override { return {}; }
    ParameterSchema schema() const override { return {}; }
    // The returned span points into a constant of static storage, so it stays valid after the call
    // and after the method object is gone.
    std::span<const std::string_view> admitted_modifiers() const override { return admitted; }
    std::string_view effect_param() const override { return "difference"; }
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override {
        const auto d = ctx.nums.find("difference");
        const auto sd = ctx.nums.find("standard_deviation");
        const auto n = ctx.sizes.find("participants_per_arm");
        if (d == ctx.nums.end() || sd == ctx.nums.end() || n == ctx.sizes.end()) {
            return std::unexpected(ComputeError::missing_parameter("difference"));
        }
        const double z = dist::norm_quantile(ctx.analysis.alpha / 2.0);
        // The difference in units of its standard error: with the request below, 0.5 / (1.2 ·
        // √(2/64)) ≈ 2.36.
        const double shift = d->second / (sd->second * std::sqrt(2.0 / n->second));
        // Adds the chance of rejecting in either tail, so the sign of the difference does not
        // matter. At alpha 0.05, z is -1.96 and the sum is Φ(0.40) + Φ(-4.32) ≈ 0.65.
        return dist::norm_cdf(shift + z) + dist::norm_cdf(-shift + z);
    }
    std::vector<Reference> references() const override { return {}; }
    std::vector<Fixture> fixtures() const override { return {}; }
    std::string justification(const CanonicalSet&, const DesignSize&, const Reported&,
                              double) const override {
        return {};
    }
};

// A decorator that overrides nothing but keeps a default, as the modifiers' do.
class Decorated : public ForwardingMethod {
public:
    using ForwardingMethod::ForwardingMethod;
    // The qualified call runs the base class's own body and is not dispatched virtually, so the
    // wrapped method is not consulted for this answer.
    bool reads_alpha() const override { return Method::reads_alpha(); }
};

struct Request {
    IdMap<double> nums{
        {"alpha", 0.05}, {"difference", 0.5}, {"power_target", 0.8}, {"standard_deviation", 1.2}};
    IdMap<std::string> choices{{"direction", "higher_better"}, {"tails", "two_sided"}};
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes{{"participants_per_arm", 64.0}};
    CancelCheck cancel = [] { return false; };
};

void power(benchmark::State& state, const Method& method) {
    const Request r;
    for (auto _ : state) {
        const PowerContext ctx{r.nums,     r.choices, r.vectors, r.sizes,
                               Analysis{}, nullptr,   &r.cancel};
        if (ctx.cancelled()) break;
        benchmark::DoNotOptimize(method.power(ctx));
    }
}

void BM_power_direct(benchmark::State& state) {
    const ZTest kernel;
    power(state, kernel);
}
BENCHMARK(BM_power_direct);

void BM_power_through_forwarder_and_decorator(benchmark::State& state) {
    const ZTest kernel;
    // The forwarder only borrows the kernel, so the kernel has to be declared first and destroyed
    // last.
    const Decorated wrapped(std::make_unique<ForwardingMethod>(kernel));
    power(state, wrapped);
}
BENCHMARK(BM_power_through_forwarder_and_decorator);

void BM_view_lookups(benchmark::State& state) {
    const Request r;
    const IdMap<std::string> variants{{"effect", "difference"}};
    for (auto _ : state) {
        const PowerContext ctx{r.nums,     r.choices, r.vectors, r.sizes,
                               Analysis{}, nullptr,   &r.cancel};
        const Values values{r.nums, r.vectors, Selection{variants, r.choices}};
        benchmark::DoNotOptimize(values.num("standard_deviation"));
        benchmark::DoNotOptimize(values.variant("effect", "means"));
        benchmark::DoNotOptimize(ctx.choice("tails", "two_sided"));
        benchmark::DoNotOptimize(ctx.analysis.sidedness(ctx.choices));
    }
}
BENCHMARK(BM_view_lookups);

}  // namespace
