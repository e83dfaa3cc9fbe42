#include "core/numeric/sim/survival/survival_trial.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <variant>

#include "core/base/programming_error.hpp"
#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/log_grid.hpp"

namespace sorvelt::sim::survival {
namespace {

using i18n::Arg;

// One arm as drawn: each participant's observed time and whether it is an
// event, in the participants' order.
struct DrawnArm {
    std::vector<double> times;
    std::vector<std::uint8_t> events;
};

// What one drawn trial is held in: each arm's observations, then for the
// statistics either their keys or the two arms joined.
struct TrialBuffers {
    DrawnArm arms[2];
    std::vector<std::uint64_t> keys[2];
    std::vector<Subject> joined;
    // The sort's bucket of each key, the buckets' counts and the keys as it
    // scatters them.
    std::vector<std::uint32_t> slots;
    std::vector<std::uint32_t> counts;
    std::vector<std::uint64_t> scattered;
    // An arm's draw: its uniform draws in their order, each participant's
    // entry, the draws whose event and loss times are needed with the
    // participants they belong to.
    std::vector<double> draws, entries, events, losses;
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
    const std::size_t buckets = std::bit_ceil(2 * n);
    // A time's bucket is time·(buckets/top): a product by one positive
    // factor never falls as the time rises. A top so small that the factor
    // overflows is left to std::sort.
    const double scale = static_cast<double>(buckets) / top;
    if (n < fewest_for_buckets || !(top > 0) || !std::isfinite(top) || !std::isfinite(scale)) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    const double last = static_cast<double>(buckets - 1);
    b.counts.assign(buckets, 0);
    b.slots.resize(n);
    std::uint32_t fullest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double at = std::bit_cast<double>(keys[i] >> 1) * scale;
        const std::size_t k = at < last ? saturate_cast<std::size_t>(at) : buckets - 1;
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
bool sorted_keys(const DrawnArm& arm, std::vector<std::uint64_t>& keys, TrialBuffers& b) {
    const std::size_t n = arm.times.size();
    keys.resize(n);
    double top = 0.0;
    bool ordered = true;
    for (std::size_t k = 0; k < n; ++k) {
        const double time = arm.times[k];
        ordered = ordered && orders_by_bits(time);
        keys[k] = (std::bit_cast<std::uint64_t>(time) << 1) | arm.events[k];
        top = std::max(top, time);
    }
    if (!ordered) return false;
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

// Accrual::at of each draw in place. Uniform entry over one segment is
// duration·u for every u in (0, 1), as at() gives it, taken here without a
// call per participant.
void entries_of(std::vector<double>& us, const Accrual& accrual) {
    const auto* piecewise = std::get_if<Accrual::Piecewise>(&accrual.form());
    if (piecewise != nullptr && piecewise->cumulative.size() == 1) {
        const double duration = piecewise->duration;
        for (double& u : us) u = duration * u;
        return;
    }
    for (double& u : us) u = accrual.at(u);
}

// The draws of every participant of the arm are made in their order first,
// each kept in its list (an event or loss draw only where its time can fall
// before the analysis, without a branch on it); the entries, logarithms and
// times then follow list by list (log_in_place gives std::log's doubles,
// four at a time where it can).
void draw_arm(const Arm& arm, std::uint32_t count, const Accrual& accrual, double analysis,
              Rng& rng, DrawnArm& out, TrialBuffers& b) {
    const bool losses = arm.loss.any_positive();
    // Accrual::sample, its duration read once for the arm.
    const bool staggered = accrual.duration() > 0;
    const bool cures = arm.cure > 0;
    const double infinity = std::numeric_limits<double>::infinity();
    const double event_after = beyond_analysis(arm.hazard, analysis);
    const double loss_after = losses ? beyond_analysis(arm.loss, analysis) : 0.0;
    b.entries.resize(count);
    b.events.resize(count);
    b.event_of.resize(count);
    b.losses.resize(losses ? count : 0);
    b.loss_of.resize(losses ? count : 0);
    std::size_t events = 0;
    std::size_t lost = 0;
    const auto keep_event = [&](double u, std::uint32_t k) {
        b.events[events] = u;
        b.event_of[events] = k;
        events += !(u < event_after);
    };
    const auto keep_loss = [&](double u, std::uint32_t k) {
        b.losses[lost] = u;
        b.loss_of[lost] = k;
        lost += !(u < loss_after);
    };
    if (!cures) {
        // Every participant takes the same draws: the arm's are made in one
        // run, then read in their order.
        const std::size_t per = std::size_t{staggered} + 1 + std::size_t{losses};
        b.draws.resize(per * count);
        for (double& u : b.draws) u = rng.uniform();
        const double* next = b.draws.data();
        for (std::uint32_t k = 0; k < count; ++k) {
            b.entries[k] = staggered ? *next++ : 0.0;
            keep_event(*next++, k);
            if (losses) keep_loss(*next++, k);
        }
    } else {
        for (std::uint32_t k = 0; k < count; ++k) {
            b.entries[k] = staggered ? rng.uniform() : 0.0;
            const bool cured = rng.uniform() < arm.cure;
            if (!cured) keep_event(rng.uniform(), k);
            if (losses) keep_loss(rng.uniform(), k);
        }
    }
    b.events.resize(events);
    b.losses.resize(lost);
    if (staggered) entries_of(b.entries, accrual);
    times_of(b.events, arm.hazard);
    times_of(b.losses, arm.loss);
    // Each participant's censoring time, then whether its event comes first.
    std::vector<double>& times = out.times;
    times.resize(count);
    for (std::uint32_t k = 0; k < count; ++k) times[k] = analysis - b.entries[k];
    // The loss time where it comes first, or where no administrative time
    // is known (NaN): std::min(loss, t) is loss unless t < loss.
    for (std::size_t j = 0; j < lost; ++j) {
        double& censoring = times[b.loss_of[j]];
        censoring = std::min(b.losses[j], censoring);
    }
    // Without a loss time the loss is +∞: min(+∞, t) is t, and a NaN
    // administrative time leaves +∞.
    for (double& time : times) time = std::isnan(time) ? infinity : time;
    out.events.assign(count, 0);
    for (std::size_t j = 0; j < events; ++j) {
        const std::uint32_t k = b.event_of[j];
        const double event = b.events[j];
        // An event never reached (no hazard left) stays censored even when
        // nothing censors it before infinity.
        const bool observed = std::isfinite(event) & (event <= times[k]);
        // Chosen by a mask: whether the event comes first is a coin toss
        // that a branch would often miss.
        const std::uint64_t take = -static_cast<std::uint64_t>(observed);
        times[k] = std::bit_cast<double>((std::bit_cast<std::uint64_t>(event) & take) |
                                         (std::bit_cast<std::uint64_t>(times[k]) & ~take));
        out.events[k] = observed;
    }
}

// Both arms of the trial, control first, each into its own observations.
void draw_arms(const SurvivalTrial& t, Rng& rng, TrialBuffers& b) {
    const double analysis = t.accrual.duration() + t.follow_up;
    draw_arm(Arm{t.control, t.loss_control, t.cure_control}, t.n_control, t.accrual, analysis, rng,
             b.arms[0], b);
    draw_arm(Arm{t.treatment, t.loss_treatment, t.cure_treatment}, t.n_treatment, t.accrual,
             analysis, rng, b.arms[1], b);
}

// The arm's observations as subjects, appended to `out`.
void append_subjects(const DrawnArm& arm, std::uint8_t code, std::vector<Subject>& out) {
    for (std::size_t k = 0; k < arm.times.size(); ++k)
        out.push_back(Subject{arm.times[k], static_cast<std::uint8_t>(code + arm.events[k])});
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
    return ArmSizes{saturate_cast<std::uint32_t>(whole(control)),
                    saturate_cast<std::uint32_t>(whole(treatment))};
}

void SurvivalTrial::draw(Rng& rng, std::vector<Subject>& observations) const {
    check_size();
    observations.clear();
    observations.reserve(std::uint64_t{n_control} + n_treatment);
    ObservationBuffer buffer;
    TrialBuffers& b = buffer.get();
    draw_arms(*this, rng, b);
    append_subjects(b.arms[0], 0, observations);
    append_subjects(b.arms[1], Subject::second_arm, observations);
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
    draw_arms(*this, rng, b);
    // Each arm sorted alone and the two merged, instead of sorting the whole
    // trial; times that do not order by their bits (none that a trial draws
    // from positive hazards and entries) take the joined trial's sort.
    if (sorted_keys(b.arms[0], b.keys[0], b) && sorted_keys(b.arms[1], b.keys[1], b))
        return detail::logrank_of_sorted_keys(b.keys[0], b.keys[1], weights);
    b.joined.clear();
    append_subjects(b.arms[0], 0, b.joined);
    append_subjects(b.arms[1], Subject::second_arm, b.joined);
    return weighted_logrank(b.joined, weights);
}

Verdict SurvivalTrial::rejects(Rng& rng, const Weight& weight, bool one_sided,
                               double critical) const {
    const LogrankStatistics s = statistics(rng, std::span<const Weight>(&weight, 1));
    const double variance = s.variance(0);
    if (!(variance > 0)) return Verdict::undefined();
    const double z = s.scores[0] / std::sqrt(variance);
    return one_sided ? z <= -critical : std::abs(z) >= critical;
}

}  // namespace sorvelt::sim::survival
