#include "core/engine/monte_carlo_search.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/saturate.hpp"
#include "core/engine/power_diagnosis.hpp"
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
        if (simulation_ != nullptr) budget_ = simulation_->cap();
        auto value = f_(size);
        if (simulation_ != nullptr) simulation_->preview = false;
        if (phase == Phase::confirm && value && *value < 0) {
            const auto at = std::ranges::lower_bound(short_confirmed_, x);
            if (at == short_confirmed_.end() || *at != x) short_confirmed_.insert(at, x);
        }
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

    // The replicates of the latest evaluation; none without a simulation
    // record.
    std::optional<std::uint64_t> budget() const { return budget_; }

    // What the full budget showed below the answer: every size from the
    // axis's smallest up to it short of the target, those below the floor
    // unevaluable, when the search started at the axis's smallest size.
    SearchedBelow below(std::int64_t answer, std::int64_t floor, std::int64_t start,
                        std::int64_t smallest) const {
        SearchedBelow below{false, std::nullopt, start};
        bool each_short = start <= smallest;
        for (std::int64_t n = answer - 1; n >= floor; --n) {
            const bool short_there = std::ranges::binary_search(short_confirmed_, n);
            if (short_there && !below.short_at) below.short_at = n;
            each_short = each_short && short_there;
            if (!each_short && below.short_at) break;
        }
        below.all_short = each_short;
        return below;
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
    std::optional<std::uint64_t> budget_;
    // The sizes that fell short on the full budget, in increasing order.
    std::vector<std::int64_t> short_confirmed_;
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
    std::string_view limit_reason;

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

    // The answer once the limit (or the ceiling) misses the target: what
    // bounds the search, and the method's reason for its limit. A size past
    // the limit is not asked for: the method refuses it, on the axis the
    // user did not enter.
    ComputeError given_up() const {
        if (!limit) return beyond_ceiling(failure_name);
        const i18n::Arg largest = i18n::Arg::integer(*limit);
        if (limit_reason.empty()) {
            return ComputeError::no_solution(
                std::string(failure_name),
                i18n::render("core.simulation.limit",
                             "the simulated power does not reach the target by {limit}, the "
                             "largest size the design admits",
                             {{"limit", largest}}));
        }
        return ComputeError::no_solution(
            std::string(failure_name),
            i18n::render("core.simulation.limit.reason",
                         "the simulated power does not reach the target by {limit}, the largest "
                         "size the design admits: {reason}",
                         {{"limit", largest}, {"reason", i18n::Arg::from(limit_reason)}}));
    }
};

// Whether a power estimated on `budget` replicates at a larger size, later,
// is no higher than at a smaller one, earlier, beyond twice the standard
// error of their difference (binomial errors, taken as independent: common
// random numbers only make the difference's error smaller).
bool not_risen(double earlier, double later, std::uint64_t budget) {
    const double n = static_cast<double>(budget);
    const auto variance = [n](double p) { return p * (1 - p) / n; };
    return later - earlier <= 2 * std::sqrt(variance(earlier) + variance(later));
}

// The powers of the search phase's doublings, for a power search: flat once
// the latest is not above the one 13 doublings before, or, where the search
// has nowhere left to go (the limit, however near the floor, or the
// ceiling), when the power at the last size it probed is not above the
// floor's.
class FlatWatch {
public:
    FlatWatch(const MonteCarloTerms& terms, std::string_view failure_name)
        : terms_(terms), failure_name_(failure_name) {}

    // Records the value at the floor; no watch without a target power.
    void start(std::int64_t size, double value) {
        if (!terms_.target_power) return;
        probes_.push_back({size, value + *terms_.target_power});
    }

    // Records the value at the next size up, a doubling or the limit; the
    // failure once the power has not risen over the last 13 doublings, when
    // the replicates are known.
    std::optional<ComputeError> rose_to(std::int64_t size, double value, bool doubling,
                                        std::optional<std::uint64_t> budget) {
        if (probes_.empty()) return std::nullopt;
        probes_.push_back({size, value + *terms_.target_power});
        const std::size_t k = probes_.size() - 1;
        constexpr auto span = static_cast<std::size_t>(monte_carlo_flat_doublings);
        if (!doubling || k < span) return std::nullopt;
        return flat_between(probes_[k - span], probes_.back(), budget);
    }

    // The search can probe no larger size: the failure when the power at the
    // last size probed is no higher than at the floor.
    std::optional<ComputeError> at_end(std::optional<std::uint64_t> budget) const {
        if (probes_.size() < 2) return std::nullopt;
        return flat_between(probes_.front(), probes_.back(), budget);
    }

    // Giving up with the effect on the null: the failure when the power at
    // the last size probed is not above the level beyond its Monte Carlo
    // error (a tiny trial may reject less often than that, so the floor is
    // no measure).
    std::optional<ComputeError> on_null(std::optional<std::uint64_t> budget) const {
        if (terms_.on_null == nullptr || probes_.empty() || !budget || *budget == 0)
            return std::nullopt;
        const Probe& last = probes_.back();
        const double alpha = terms_.on_null->alpha;
        if (!not_risen(alpha, last.power, *budget)) return std::nullopt;
        using i18n::Arg;
        return ComputeError::no_solution(
            std::string(failure_name_),
            i18n::render("core.simulation.on-null",
                         "the simulated power is {power} at {size} ({along}), no higher than the "
                         "significance level {alpha} beyond its Monte Carlo error, so no size the "
                         "simulation can run reaches the target {goal}: {cause}",
                         {{"power", Arg::num(last.power)},
                          {"size", Arg::integer(last.size)},
                          {"along", Arg::from(along_axis(terms_.axis_label))},
                          {"alpha", Arg::num(alpha)},
                          {"goal", Arg::num(*terms_.target_power)},
                          {"cause", Arg::from(on_null_cause(*terms_.on_null, false))}}));
    }

private:
    struct Probe {
        std::int64_t size;
        double power;
    };

    std::optional<ComputeError> flat_between(const Probe& earlier, const Probe& later,
                                             std::optional<std::uint64_t> budget) const {
        if (!budget || *budget == 0 || !not_risen(earlier.power, later.power, *budget))
            return std::nullopt;
        using i18n::Arg;
        return ComputeError::no_solution(
            std::string(failure_name_),
            i18n::render(
                "core.simulation.flat",
                "the simulated power does not rise with the size ({along}): {power_hi} at {hi} "
                "is no higher, beyond its Monte Carlo error, than {power_lo} at {lo}, so the "
                "target {goal} is not reached at any size the simulation can run. The effect "
                "entered may be nil, point the other way, or be too small for a simulated trial; "
                "check it and the other values entered",
                {{"power_hi", Arg::num(later.power)},
                 {"hi", Arg::integer(later.size)},
                 {"along", Arg::from(along_axis(terms_.axis_label))},
                 {"power_lo", Arg::num(earlier.power)},
                 {"lo", Arg::integer(earlier.size)},
                 {"goal", Arg::num(*terms_.target_power)}}));
    }

    const MonteCarloTerms& terms_;
    std::string_view failure_name_;
    std::vector<Probe> probes_;
};

// The search phase: the first passing size from the floor, on the preview
// budget.
std::expected<std::int64_t, ComputeError> located(Phased& f, std::int64_t floor,
                                                  const Bound& bound, FlatWatch& flat) {
    const auto at_floor = f.at(Phase::search, floor);
    if (!at_floor) return std::unexpected(at_floor.error());
    if (*at_floor >= 0) return floor;
    flat.start(floor, *at_floor);
    // Nowhere left to go: an effect on the null or a flat power is the
    // cause, else the bound.
    const auto given_up = [&] {
        if (auto on_null = flat.on_null(f.budget())) return std::move(*on_null);
        if (auto flat_power = flat.at_end(f.budget())) return std::move(*flat_power);
        return bound.given_up();
    };
    std::int64_t lo = floor;
    std::int64_t hi = floor;
    for (;;) {
        if (!bound.limit &&
            (lo > monte_carlo_last_doubled || lo > std::numeric_limits<std::int64_t>::max() / 2)) {
            return std::unexpected(given_up());
        }
        const auto up = bound.next(lo, lo > std::numeric_limits<std::int64_t>::max() / 2
                                           ? std::numeric_limits<std::int64_t>::max()
                                           : 2 * lo);
        if (!up) return std::unexpected(given_up());
        hi = *up;
        const auto value = f.at(Phase::search, hi);
        if (!value) return std::unexpected(value.error());
        if (*value >= 0) break;
        // A size clamped to the limit is no doubling; the limit ends the
        // search next.
        if (auto flat_power = flat.rose_to(hi, *value, hi == 2 * lo, f.budget())) {
            if (auto on_null = flat.on_null(f.budget())) return std::unexpected(std::move(*on_null));
            return std::unexpected(std::move(*flat_power));
        }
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
        if (!up) return std::unexpected(bound.given_up());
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
                                                               std::int64_t smallest,
                                                               const MonteCarloTerms& terms) {
    Phased phased(f, simulation);
    const std::int64_t start = std::max(smallest, monte_carlo_first_size);
    // A limit below the first size searched leaves nothing to simulate.
    if (limit && *limit < start)
        return std::unexpected(Bound{limit, failure_name, terms.limit_reason}.given_up());
    const auto floor =
        phased.floor(start, limit.value_or(saturate_cast<std::int64_t>(size_ceiling)));
    // A limit beyond the ceiling leaves the ceiling in force.
    if (limit && *limit > monte_carlo_ceiling) limit.reset();
    const Bound bound{limit, failure_name, terms.limit_reason};
    if (!floor) return std::unexpected(floor.error());
    FlatWatch flat(terms, failure_name);
    const auto m = located(phased, *floor, bound, flat);
    if (!m) return std::unexpected(m.error());

    const auto confirmed = phased.at(Phase::confirm, *m);
    if (!confirmed) return std::unexpected(confirmed.error());
    const auto answer = *confirmed >= 0 ? walked_down(phased, *floor, *m)
                                        : walked_up(phased, *m, bound);
    if (!answer) return std::unexpected(answer.error());
    return SolvedSize{*answer, static_cast<double>(*answer),
                      phased.below(*answer, *floor, start, smallest)};
}

}  // namespace sorvelt::engine
