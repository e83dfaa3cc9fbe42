#include "core/engine/monte_carlo_search.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "core/base/saturate.hpp"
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

    // The floor of the search phase, every probe recorded at the size it
    // starts from.
    std::expected<std::int64_t, ComputeError> floor(std::int64_t start, std::int64_t cap) {
        set(Phase::search, static_cast<double>(start));
        auto floor = size_floor(f_, start, cap);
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

// Where the search stops: the method's declared limit, else the ceiling.
struct Bound {
    std::optional<std::int64_t> limit;
    std::string_view failure_name;

    // The next size up from `from` towards `wanted`, or nothing when the
    // search has nowhere left to go: clamped to the limit, which is probed
    // before giving up; without one, nothing past the ceiling.
    std::optional<std::int64_t> next(std::int64_t from, std::int64_t wanted) const {
        if (limit) {
            if (from >= *limit) return std::nullopt;
            return std::min(wanted, *limit);
        }
        if (wanted > monte_carlo_ceiling) return std::nullopt;
        return wanted;
    }

    // The answer once the limit (or the ceiling) misses the target.
    ComputeError given_up(Phased& f) const {
        if (!limit) return beyond_ceiling(failure_name);
        // The method's own refusal of the first size it does not admit.
        auto past = f.at(Phase::confirm, *limit + 1);
        if (!past) return std::move(past).error();
        return ComputeError::no_solution(
            std::string(failure_name),
            i18n::render("core.simulation.limit",
                         "the simulated power does not reach the target by {limit}, the largest "
                         "size the design admits",
                         {{"limit", i18n::Arg::integer(*limit)}}));
    }
};

// The search phase: the first passing size from the floor, on the preview
// budget.
std::expected<std::int64_t, ComputeError> located(Phased& f, std::int64_t floor,
                                                  const Bound& bound) {
    const auto at_floor = f.at(Phase::search, floor);
    if (!at_floor) return std::unexpected(at_floor.error());
    if (*at_floor >= 0) return floor;
    std::int64_t lo = floor;
    std::int64_t hi = floor;
    for (;;) {
        if (!bound.limit &&
            (lo > monte_carlo_last_doubled || lo > std::numeric_limits<std::int64_t>::max() / 2)) {
            return std::unexpected(bound.given_up(f));
        }
        const auto up = bound.next(lo, lo > std::numeric_limits<std::int64_t>::max() / 2
                                           ? std::numeric_limits<std::int64_t>::max()
                                           : 2 * lo);
        if (!up) return std::unexpected(bound.given_up(f));
        hi = *up;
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
                                                    const Bound& bound) {
    std::int64_t step = 1;
    std::int64_t last = m;
    auto up = bound.next(m, m + 1);
    for (;;) {
        if (!up) return std::unexpected(bound.given_up(f));
        const auto value = f.at(Phase::confirm, *up);
        if (!value) return std::unexpected(value.error());
        if (*value >= 0) return f.halve(Phase::confirm, last, *up);
        step *= 2;
        last = *up;
        up = bound.next(last, last + step);
    }
}

}  // namespace

std::expected<SolvedSize, ComputeError> solve_size_monte_carlo(SizeObjective f,
                                                               std::string_view failure_name,
                                                               std::optional<std::int64_t> limit,
                                                               sim::Simulation* simulation,
                                                               std::int64_t smallest) {
    Phased phased(f, simulation);
    const auto floor = phased.floor(std::max(smallest, monte_carlo_first_size),
                                    limit.value_or(saturate_cast<std::int64_t>(size_ceiling)));
    // A limit beyond the ceiling leaves the ceiling in force.
    if (limit && *limit > monte_carlo_ceiling) limit.reset();
    const Bound bound{limit, failure_name};
    if (!floor) return std::unexpected(floor.error());
    const auto m = located(phased, *floor, bound);
    if (!m) return std::unexpected(m.error());

    const auto confirmed = phased.at(Phase::confirm, *m);
    if (!confirmed) return std::unexpected(confirmed.error());
    const auto answer = *confirmed >= 0 ? walked_down(phased, *floor, *m)
                                        : walked_up(phased, *m, bound);
    if (!answer) return std::unexpected(answer.error());
    return SolvedSize{*answer, static_cast<double>(*answer)};
}

}  // namespace sorvelt::engine
