#include "core/engine/monte_carlo_search.hpp"

#include <limits>
#include <optional>
#include <string>

#include "core/engine/size_floor.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/sim/simulation.hpp"

namespace sorvelt::engine {

namespace {

enum class Phase { search, confirm };

class Phased {
public:
    Phased(SizeObjective f, sim::Simulation* simulation) : f_(f), simulation_(simulation) {}

    // f(x) with the record set for the phase, the preview switch cleared after.
    SizeValue at(Phase phase, std::int64_t x) {
        const double size = static_cast<double>(x);
        set(phase, size);
        auto value = f_(size);
        if (simulation_ != nullptr) simulation_->preview = false;
        return value;
    }

    // The floor of the search phase, every probe recorded at size 2.
    std::expected<std::int64_t, ComputeError> floor(std::int64_t cap) {
        set(Phase::search, 2.0);
        auto floor = size_floor(f_, cap);
        if (simulation_ != nullptr) simulation_->preview = false;
        return floor;
    }

    // Halving between a failing and a passing size: the passing end.
    std::expected<std::int64_t, ComputeError> halve(Phase phase, std::int64_t failing,
                                                    std::int64_t passing) {
        while (passing - failing > 1) {
            const std::int64_t mid = failing + (passing - failing) / 2;
            const auto value = at(phase, mid);
            if (!value) return std::unexpected(value.error());
            (*value >= 0 ? passing : failing) = mid;
        }
        return passing;
    }

private:
    void set(Phase phase, double size) {
        if (simulation_ == nullptr) return;
        simulation_->preview = phase == Phase::search;
        simulation_->phase = phase == Phase::search ? "search" : "confirm";
        simulation_->size = size;
    }

    SizeObjective f_;
    sim::Simulation* simulation_;
};

ComputeError beyond_ceiling(std::string_view failure_name) {
    return ComputeError::no_solution(
        std::string(failure_name),
        i18n::render("core.simulation.cap",
                     "the simulated power does not reach the target by {cap} per axis unit, where "
                     "the search stops",
                     {{"cap", i18n::Arg::integer(monte_carlo_ceiling)}}));
}

// The search phase: the first passing size from the floor, on the preview
// budget.
std::expected<std::int64_t, ComputeError> located(Phased& f, std::int64_t floor,
                                                  std::string_view failure_name) {
    const auto at_floor = f.at(Phase::search, floor);
    if (!at_floor) return std::unexpected(at_floor.error());
    if (*at_floor >= 0) return floor;
    std::int64_t lo = floor;
    std::int64_t hi = floor;
    for (;;) {
        if (lo > monte_carlo_last_doubled || lo > std::numeric_limits<std::int64_t>::max() / 2) {
            return std::unexpected(beyond_ceiling(failure_name));
        }
        hi = 2 * lo;
        const auto value = f.at(Phase::search, hi);
        if (!value) return std::unexpected(value.error());
        if (*value >= 0) break;
        lo = hi;
    }
    return f.halve(Phase::search, lo, hi);
}

// Passing at m on the full budget: the smallest passing size below it, down
// to the floor.
std::expected<std::int64_t, ComputeError> walked_down(Phased& f, std::int64_t floor,
                                                      std::int64_t m) {
    if (m <= floor) return m;
    std::int64_t step = 1;
    for (;;) {
        const bool clamped = !(m - step > floor);
        const std::int64_t d = clamped ? floor : m - step;
        const auto value = f.at(Phase::confirm, d);
        if (!value) return std::unexpected(value.error());
        if (*value < 0) return f.halve(Phase::confirm, d, m);
        if (clamped) return d;
        step *= 2;
        m = d;
    }
}

// Failing at m on the full budget: the first passing size above it.
std::expected<std::int64_t, ComputeError> walked_up(Phased& f, std::int64_t m,
                                                    std::string_view failure_name) {
    std::int64_t up = m + 1;
    if (up > monte_carlo_ceiling) return std::unexpected(beyond_ceiling(failure_name));
    std::int64_t step = 1;
    std::int64_t last = m;
    for (;;) {
        const auto value = f.at(Phase::confirm, up);
        if (!value) return std::unexpected(value.error());
        if (*value >= 0) return f.halve(Phase::confirm, last, up);
        step *= 2;
        last = up;
        up += step;
        if (up > monte_carlo_ceiling) return std::unexpected(beyond_ceiling(failure_name));
    }
}

}  // namespace

std::expected<SolvedSize, ComputeError> solve_size_monte_carlo(SizeObjective f,
                                                               std::string_view failure_name,
                                                               std::int64_t cap,
                                                               sim::Simulation* simulation) {
    Phased phased(f, simulation);
    const auto floor = phased.floor(cap);
    if (!floor) return std::unexpected(floor.error());
    const auto m = located(phased, *floor, failure_name);
    if (!m) return std::unexpected(m.error());

    const auto confirmed = phased.at(Phase::confirm, *m);
    if (!confirmed) return std::unexpected(confirmed.error());
    const auto answer = *confirmed >= 0 ? walked_down(phased, *floor, *m)
                                        : walked_up(phased, *m, failure_name);
    if (!answer) return std::unexpected(answer.error());
    return SolvedSize{*answer, static_cast<double>(*answer)};
}

}  // namespace sorvelt::engine
