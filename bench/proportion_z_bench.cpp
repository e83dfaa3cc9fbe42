// One evaluation of the shared z-test power in each analysis frame, with the
// score-form null standard error of a one-proportion test: what every step
// of a proportion method's size search costs beyond the method's own reads.
#include <benchmark/benchmark.h>

#include <cmath>

#include "methods/shared/z_approximation.hpp"

namespace {

using namespace sorvelt;

void frame_power(benchmark::State& state, Frame frame) {
    const Analysis analysis{frame, 0.05, Direction::higher_better};
    const double p0 = 0.3;
    double n = 40;
    for (auto _ : state) {
        const auto null_se = [&](double null_effect) {
            const double q = p0 + null_effect;
            return std::sqrt(q * (1 - q) / n);
        };
        benchmark::DoNotOptimize(z_approx::two_se_frame_power(null_se, false, analysis, 0.2,
                                                              std::sqrt(0.25 / n), 1 / (2 * n)));
        n = n < 400 ? n + 1 : 40;
    }
}

BENCHMARK_CAPTURE(frame_power, equality, Frame::equality());
BENCHMARK_CAPTURE(frame_power, non_inferiority, Frame::non_inferiority(0.05));
BENCHMARK_CAPTURE(frame_power, equivalence, Frame::equivalence(0.25));

}  // namespace
