#include "methods/survival/simulated_trial_limit.hpp"

#include <cmath>
#include <cstdint>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/sim/survival/survival_trial.hpp"

namespace sorvelt::survival {
namespace {

constexpr auto most = static_cast<double>(sim::survival::SurvivalTrial::max_participants);

SizeNote limit_of(double largest) {
    return {i18n::render("methods.survival.simulation.trial-limit",
                         "the simulation draws trials of at most {max} participants, both arms "
                         "together; the formula route sizes a larger trial",
                         {{"max", i18n::Arg::integer(static_cast<std::int64_t>(most))}}),
            largest};
}

// The participants of both arms with n in the control arm.
double both_arms(double n, double r) {
    return n + std::ceil(r * n - 1e-9);
}

}  // namespace

SizeNote simulated_total_limit() {
    return limit_of(most);
}

SizeNote simulated_per_arm_limit(double allocation_ratio) {
    const double r = allocation_ratio;
    // A ratio the methods refuse leaves no trial to draw.
    if (!(r >= 0 && std::isfinite(r))) return limit_of(0);
    // n(1 + r) ≤ max leaves both arms within one of the maximum: a step or
    // two from n settles it.
    double n = std::floor(most / (1 + r));
    for (int step = 0; step < 4 && n > 0 && !(both_arms(n, r) <= most); ++step)
        n -= 1;
    for (int step = 0; step < 4 && both_arms(n + 1, r) <= most; ++step)
        n += 1;
    return limit_of(n);
}

std::optional<SizeNote> simulated_route_limit(std::string_view route, std::string_view axis,
                                              std::string_view participants_axis,
                                              const SizeNote& limit) {
    if (route != "simulation" || axis != participants_axis) return std::nullopt;
    return limit;
}

}  // namespace sorvelt::survival
