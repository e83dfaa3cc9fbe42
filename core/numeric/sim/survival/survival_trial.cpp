#include "core/numeric/sim/survival/survival_trial.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "core/base/programming_error.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/log_grid.hpp"

namespace sorvelt::sim::survival {
namespace {

using i18n::Arg;

// What one drawn trial is held in: each arm's observations, then for the
// statistics either their keys or the two arms joined.
struct TrialBuffers {
    std::vector<Subject> arms[2];
    std::vector<std::uint64_t> keys[2];
    std::vector<Subject> joined;
    // The sort's bucket of each key, the buckets' counts and the keys as it
    // scatters them.
    std::vector<std::uint32_t> slots;
    std::vector<std::uint32_t> counts;
    std::vector<std::uint64_t> scattered;
    // An arm's draw: each participant's entry, the draws whose event and
    // loss times are needed with the participants they belong to, and each
    // participant's censoring time.
    std::vector<double> entries, events, losses, censoring;
    std::vector<std::uint32_t> event_of, loss_of;
};

// The thread's buffers, held for one draw and its statistics. A nested use
// on the same thread (a replicate that itself simulates) gets buffers of its
// own instead of overwriting the ones in use.
class ObservationBuffer {
public:
    ObservationBuffer() : slot_(state()) {
        if (slot_.busy) {
            own_ = true;
        } else {
            slot_.busy = true;
        }
    }
    ~ObservationBuffer() {
        if (!own_) slot_.busy = false;
    }
    ObservationBuffer(const ObservationBuffer&) = delete;
    ObservationBuffer& operator=(const ObservationBuffer&) = delete;

    TrialBuffers& get() { return own_ ? nested_ : slot_.buffers; }

private:
    struct Slot {
        TrialBuffers buffers;
        bool busy = false;
    };
    static Slot& state() {
        thread_local Slot slot;
        return slot;
    }
    Slot& slot_;
    bool own_ = false;
    TrialBuffers nested_;
};

// Times that sort as their bit patterns do: neither negative (−0 included)
// nor NaN. For them equal patterns are equal times, and (pattern << 1) | event
// orders the observations by time with the event flag beside it.
bool orders_by_bits(double time) {
    return !std::signbit(time) && !std::isnan(time);
}

// An arm too small for buckets, or one whose fullest bucket is too full for
// insertion, is left to std::sort.
constexpr std::size_t fewest_for_buckets = 16;
constexpr std::uint32_t most_in_a_bucket = 32;

// Sorts the keys of times in [0, top] into increasing order: scattered by
// the time's share of top into about twice as many buckets as keys (fewer
// keys share a bucket where the times crowd), then put in order by
// insertion, which moves a key only within its bucket. The bucket
// of a time never falls as the time rises, so every key of a bucket lies
// below every key of a later one, and the result is the one sorted order of
// the keys, as std::sort gives it, in about linear time.
void sort_keys(std::vector<std::uint64_t>& keys, double top, TrialBuffers& b) {
    const std::size_t n = keys.size();
    if (n < fewest_for_buckets || !(top > 0) || !std::isfinite(top)) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    const std::size_t buckets = std::bit_ceil(2 * n);
    const double last = static_cast<double>(buckets - 1);
    b.counts.assign(buckets, 0);
    b.slots.resize(n);
    std::uint32_t fullest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double time = std::bit_cast<double>(keys[i] >> 1);
        // The share time/top lies in [0, 1] even when top is so small that
        // buckets/top would overflow; both steps keep the order of the times.
        const double at = time / top * static_cast<double>(buckets);
        const std::size_t k = at < last ? static_cast<std::size_t>(at) : buckets - 1;
        b.slots[i] = static_cast<std::uint32_t>(k);
        fullest = std::max(fullest, ++b.counts[k]);
    }
    if (fullest > most_in_a_bucket) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    // Each count becomes its bucket's first place.
    std::uint32_t start = 0;
    for (std::uint32_t& count : b.counts) start += std::exchange(count, start);
    b.scattered.resize(n);
    for (std::size_t i = 0; i < n; ++i) b.scattered[b.counts[b.slots[i]]++] = keys[i];
    for (std::size_t i = 1; i < n; ++i) {
        const std::uint64_t key = b.scattered[i];
        std::size_t j = i;
        for (; j > 0 && b.scattered[j - 1] > key; --j) b.scattered[j] = b.scattered[j - 1];
        b.scattered[j] = key;
    }
    keys.swap(b.scattered);
}

// The keys of one arm, sorted; false when some time does not order by its
// bits.
bool sorted_keys(const std::vector<Subject>& arm, std::vector<std::uint64_t>& keys,
                 TrialBuffers& b) {
    keys.clear();
    double top = 0.0;
    for (const Subject& s : arm) {
        if (!orders_by_bits(s.time)) return false;
        keys.push_back((std::bit_cast<std::uint64_t>(s.time) << 1) | (s.flags & Subject::event));
        top = std::max(top, s.time);
    }
    sort_keys(keys, top, b);
    return true;
}

double whole(double size) {
    const double r = std::round(size);
    return r > 0 ? r : 0.0;
}

struct Arm {
    const PiecewiseHazard& hazard;
    const PiecewiseHazard& loss;
    double cure;
    std::uint8_t code;
};

// The draws below which a time drawn from the hazard as invert(−ln u) falls
// after the analysis: u < e^(−H(analysis)), less a margin far above the
// rounding of the logarithm and of the inversion. Such a time is never the
// observed one (it is later than every censoring time), so its logarithm is
// not needed; NaN or an infinite cumulative hazard give 0, which skips none.
double beyond_analysis(const PiecewiseHazard& hazard, double analysis) {
    const double limit = std::exp(-hazard.cumulative(analysis)) * (1 - 1e-6);
    return limit > 0 ? limit : 0.0;
}

// −ln u for each u of the list, as the time the hazard reaches then:
// invert(−ln u), which for one piece of positive hazard h is (−ln u)/h
// (the piece starts at 0 and −ln u > 0 for u < 1).
void times_of(std::vector<double>& us, const PiecewiseHazard& hazard) {
    dist::log_in_place(us);
    if (hazard.hazards.size() == 1 && hazard.hazards[0] > 0) {
        const double h = hazard.hazards[0];
        for (double& x : us)
            x = -x / h;
        return;
    }
    for (double& x : us)
        x = hazard.invert(-x);
}

// The draws of every participant of the arm are made in their order first;
// the logarithms they need are then taken together (log_in_place gives
// std::log's doubles, four at a time where it can).
void draw_arm(const Arm& arm, std::uint32_t count, const Accrual& accrual, double analysis,
              Rng& rng, std::vector<Subject>& out, TrialBuffers& b) {
    const bool losses = arm.loss.any_positive();
    // Accrual::sample, its duration read once for the arm.
    const bool staggered = accrual.duration() > 0;
    const double infinity = std::numeric_limits<double>::infinity();
    const double event_after = beyond_analysis(arm.hazard, analysis);
    const double loss_after = losses ? beyond_analysis(arm.loss, analysis) : 0.0;
    b.entries.resize(count);
    b.events.clear();
    b.losses.clear();
    b.event_of.clear();
    b.loss_of.clear();
    for (std::uint32_t k = 0; k < count; ++k) {
        b.entries[k] = staggered ? accrual.at(rng.uniform()) : 0.0;
        const bool cured = arm.cure > 0 && rng.uniform() < arm.cure;
        if (!cured) {
            const double u = rng.uniform();
            if (!(u < event_after)) {
                b.events.push_back(u);
                b.event_of.push_back(k);
            }
        }
        if (losses) {
            const double u = rng.uniform();
            if (!(u < loss_after)) {
                b.losses.push_back(u);
                b.loss_of.push_back(k);
            }
        }
    }
    times_of(b.events, arm.hazard);
    times_of(b.losses, arm.loss);
    // Each participant's censoring time, then whether its event comes first.
    b.censoring.resize(count);
    for (std::uint32_t k = 0; k < count; ++k)
        b.censoring[k] = analysis - b.entries[k];
    for (std::size_t j = 0; j < b.losses.size(); ++j) {
        double& censoring = b.censoring[b.loss_of[j]];
        censoring = std::isnan(censoring) ? b.losses[j] : std::min(b.losses[j], censoring);
    }
    const std::size_t first = out.size();
    for (std::uint32_t k = 0; k < count; ++k) {
        const double administrative = b.censoring[k];
        // Without a loss time the loss is +∞: min(+∞, t) is t, and a NaN
        // administrative time leaves +∞.
        out.push_back(Subject{std::isnan(administrative) ? infinity : administrative, arm.code});
    }
    for (std::size_t j = 0; j < b.events.size(); ++j) {
        Subject& s = out[first + b.event_of[j]];
        const double event = b.events[j];
        // An event never reached (no hazard left) stays censored even when
        // nothing censors it before infinity.
        if (std::isfinite(event) && event <= s.time) s = Subject{event, std::uint8_t(arm.code + 1)};
    }
}

}  // namespace

std::expected<ArmSizes, ComputeError> SurvivalTrial::arm_sizes(std::string_view param_id,
                                                               double control, double treatment) {
    const double total = whole(control) + whole(treatment);
    if (!(total <= static_cast<double>(max_participants))) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(param_id),
            i18n::render("core.simulation.refusal.trial-size",
                         "a simulated trial can hold at most {max} participant{max||s}; got {got}",
                         {{"max", Arg::integer(static_cast<std::int64_t>(max_participants))},
                          {"got", Arg::real(total)}})));
    }
    return ArmSizes{static_cast<std::uint32_t>(whole(control)),
                    static_cast<std::uint32_t>(whole(treatment))};
}

void SurvivalTrial::draw(Rng& rng, std::vector<Subject>& observations) const {
    check_size();
    observations.clear();
    observations.reserve(std::uint64_t{n_control} + n_treatment);
    const double analysis = accrual.duration() + follow_up;
    ObservationBuffer buffer;
    draw_arm(Arm{control, loss_control, cure_control, 0}, n_control, accrual, analysis, rng,
             observations, buffer.get());
    draw_arm(Arm{treatment, loss_treatment, cure_treatment, Subject::second_arm}, n_treatment,
             accrual, analysis, rng, observations, buffer.get());
}

void SurvivalTrial::check_size() const {
    const std::uint64_t total = std::uint64_t{n_control} + n_treatment;
    if (total > max_participants)
        throw ProgrammingError("SurvivalTrial::draw holds at most " +
                               std::to_string(max_participants) + " participants, got " +
                               std::to_string(total));
}

LogrankStatistics SurvivalTrial::statistics(Rng& rng, std::span<const Weight> weights) const {
    if (weights.size() > max_weights)
        throw ProgrammingError("at most " + std::to_string(max_weights) + " weights per pass");
    check_size();
    ObservationBuffer buffer;
    TrialBuffers& b = buffer.get();
    // The same draws in the same order as draw(), each arm kept apart.
    const double analysis = accrual.duration() + follow_up;
    b.arms[0].clear();
    b.arms[1].clear();
    draw_arm(Arm{control, loss_control, cure_control, 0}, n_control, accrual, analysis, rng,
             b.arms[0], b);
    draw_arm(Arm{treatment, loss_treatment, cure_treatment, Subject::second_arm}, n_treatment,
             accrual, analysis, rng, b.arms[1], b);
    // Each arm sorted alone and the two merged, instead of sorting the whole
    // trial; times that do not order by their bits (none that a trial draws
    // from positive hazards and entries) take the joined trial's sort.
    if (sorted_keys(b.arms[0], b.keys[0], b) && sorted_keys(b.arms[1], b.keys[1], b))
        return detail::logrank_of_sorted_keys(b.keys[0], b.keys[1], weights);
    b.joined.assign(b.arms[0].begin(), b.arms[0].end());
    b.joined.insert(b.joined.end(), b.arms[1].begin(), b.arms[1].end());
    return weighted_logrank(b.joined, weights);
}

bool SurvivalTrial::rejects(Rng& rng, const Weight& weight, bool one_sided, double critical) const {
    const LogrankStatistics s = statistics(rng, std::span<const Weight>(&weight, 1));
    const double variance = s.variance(0);
    const double z = variance > 0 ? s.scores[0] / std::sqrt(variance) : 0.0;
    return one_sided ? z <= -critical : std::abs(z) >= critical;
}

}  // namespace sorvelt::sim::survival
