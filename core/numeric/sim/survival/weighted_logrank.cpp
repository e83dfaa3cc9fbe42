/*
 * Computes the weighted log-rank scores and their covariances by walking the distinct times in
 * increasing order and reducing each to four counts: events, second-arm events, second-arm
 * departures and all departures. Both entry points feed these counts to LogrankPass::group, which
 * adds the time's contribution and then shrinks the risk set it keeps between calls.
 * weighted_logrank gets its groups by sorting subjects, logrank_of_sorted_keys by merging two
 * sorted arms. When all weights are plain, the latter uses a merge loop of its own, whose
 * arithmetic has to stay in step with group so that both give the same doubles.
 */
#include "core/numeric/sim/survival/weighted_logrank.hpp"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <string>

#include "core/base/programming_error.hpp"
#include "core/base/saturate.hpp"

namespace sorvelt::sim::survival {
namespace {

// Ŝ^rho·(1 − Ŝ)^gamma, a factor with exponent 0 being exactly 1.
double fleming_harrington(double km, double rho, double gamma) {
    const double early = rho == 0 ? 1.0 : std::pow(km, rho);
    // With gamma > 0 this is 0 until the first event has lowered km from 1. For km = 0.75, rho = 1
    // and gamma = 0.5 the weight is 0.75 · 0.5 = 0.375.
    const double late = gamma == 0 ? 1.0 : std::pow(1 - km, gamma);
    return early * late;
}

// The arguments belong to different moments: at_risk and km stand just before the current time,
// while peto already includes its events. The caller has to update them in that order.
double weight_at(const Weight& w, double at_risk, double peto, double km) {
    switch (w.kind) {
        case Weight::Kind::Logrank:
            return 1.0;
        case Weight::Kind::Gehan:
            return at_risk;
        case Weight::Kind::TaroneWare:
            return std::sqrt(at_risk);
        case Weight::Kind::PetoPrentice:
            return peto;
        case Weight::Kind::ModifiedPetoPrentice:
            return at_risk * peto / (at_risk + 1);
        case Weight::Kind::FlemingHarrington:
            return fleming_harrington(km, w.rho, w.gamma);
    }
    // Every enumerator returns above, so only a value outside the enumeration gets here.
    return 1.0;
}

// The sum is formed in double, which holds every 32-bit total exactly, so it cannot wrap before
// the cast limits it.
std::uint32_t add_saturating(std::uint32_t total, double d) {
    return saturate_cast<std::uint32_t>(static_cast<double>(total) + d);
}

}  // namespace

namespace detail {

// Only a span of the weights is kept, so the array behind it must outlive the pass. An empty list
// leaves only_logrank_ true; events are then still counted.
LogrankPass::LogrankPass(std::span<const Weight> weights, double at_risk, double second_at_risk)
    : weights_(weights), n_(at_risk), y_(second_at_risk) {
    if (weights.size() > max_weights)
        throw ProgrammingError("at most " + std::to_string(max_weights) + " weights per pass");
    out_.weights = static_cast<std::uint32_t>(weights.size());
    for (const Weight& w : weights)
        if (w.kind != Weight::Kind::Logrank) only_logrank_ = false;
}

void LogrankPass::group(double d, double o, double q, double m) {
    if (d > 0) {
        const std::size_t k_count = weights_.size();
        out_.events = add_saturating(out_.events, d);
        const double p = y_ / n_;
        const double expected = p * d;
        // The hypergeometric variance d·p·(1 − p)·(n − d)/(n − 1), where a single subject at risk
        // would give 0/0. With n = 4, d = 2 and y = 2 it is 2 · (0.5 · 1)/3 = 1/3. logrank_only
        // repeats this exact grouping of factors; regrouping one of them alone could change the
        // last bits.
        const double variance = n_ > 1 ? (n_ - d) * ((1 - p) * expected) / (n_ - 1) : 0.0;
        // The plain log-rank weight is 1 and reads neither survival
        // estimate: the products by it, exact, are left out.
        if (only_logrank_) {
            for (std::size_t j = 0; j < k_count; ++j) {
                out_.scores[j] += o - expected;
                for (std::size_t k = 0; k < k_count; ++k)
                    out_.covariance[j * max_weights + k] += variance;
            }
            // Subjects leave only after the sums are done, so one censored at an event time still
            // counts as at risk there.
            n_ -= m;
            y_ -= q;
            return;
        }
        // Updated before the weights are taken, since this estimate includes the current time. One
        // event among three at risk gives a factor of 1 − 1/4.
        peto_ = peto_ * (1 - d / (n_ + 1));
        std::array<double, max_weights> w{};
        for (std::size_t j = 0; j < k_count; ++j)
            w[j] = weight_at(weights_[j], n_, peto_, km_);
        for (std::size_t j = 0; j < k_count; ++j) {
            out_.scores[j] += (o - expected) * w[j];
            for (std::size_t k = 0; k < k_count; ++k)
                out_.covariance[j * max_weights + k] += w[k] * w[j] * variance;
        }
        // Updated after the weights, which must see the estimate just before this time. Moving it
        // up would give the first event a nonzero weight under gamma > 0.
        km_ = km_ * (1 - d / n_);
    }
    n_ -= m;
    y_ -= q;
}

namespace {

// The key at `i` of a sorted arm, or past every key (all bits set) once the
// arm is spent: read from a place inside the arm either way, so that the
// merge below needs no branch on which arm comes next.
struct SortedArm {
    std::span<const std::uint64_t> keys;

    std::uint64_t at(std::size_t i) const {
        static constexpr std::uint64_t none = ~std::uint64_t{0};
        // Without this the size minus 1 below would wrap around and index outside the arm.
        if (keys.empty()) return none;
        const std::size_t place = i < keys.size() ? i : keys.size() - 1;
        // Past the end the last key is still read, but OR-ing it with all ones yields the
        // sentinel. No key of a valid time equals it: even infinity with an event stays below.
        return keys[place] | (i < keys.size() ? 0 : none);
    }
};

// The plain log-rank pass over the two arms merged, each group of equal
// times added as LogrankPass::group adds it with weights that are all 1. A
// group without events adds o − expected = 0 − y/n·0 = +0 to the score and
// (n − 0)·((1 − p)·0)/(n − 1) = +0 to the variance, which leave both sums as
// they are (neither is ever −0), so every group is added alike, without a
// branch on whether it has events.
LogrankStatistics logrank_only(SortedArm control, SortedArm treatment, std::size_t weights) {
    double n = static_cast<double>(control.keys.size() + treatment.keys.size());
    double y = static_cast<double>(treatment.keys.size());
    double score = 0.0;
    double variance = 0.0;
    std::uint32_t events = 0;
    const std::size_t total = control.keys.size() + treatment.keys.size();
    std::size_t i = 0;
    std::size_t j = 0;
    std::uint64_t next_control = control.at(0);
    std::uint64_t next_treatment = treatment.at(0);
    double d = 0, o = 0, q = 0, m = 0;
    for (std::size_t taken = 0; taken < total; ++taken) {
        // On equal keys the control arm goes first, which is harmless as the group keeps counts
        // only. A spent arm offers the sentinel and so loses to any real key.
        const bool second = next_treatment < next_control;
        const std::uint64_t key = second ? next_treatment : next_control;
        i += !second;
        j += second;
        next_control = control.at(i);
        next_treatment = treatment.at(j);
        const double event = static_cast<double>(key & 1);
        const double arm = static_cast<double>(second);
        m += 1;
        q += arm;
        d += event;
        o += event * arm;
        // Dropping bit 0 compares times alone, so censorings and events at one time share a group.
        // After the last key both arms offer the sentinel, which matches no time, and the final
        // group is closed.
        if (std::min(next_control, next_treatment) >> 1 == key >> 1) continue;
        events = add_saturating(events, d);
        const double p = y / n;
        const double expected = p * d;
        const double v = n > 1 ? (n - d) * ((1 - p) * expected) / (n - 1) : 0.0;
        score += o - expected;
        variance += v;
        n -= m;
        y -= q;
        d = o = q = m = 0;
    }
    LogrankStatistics out;
    out.weights = static_cast<std::uint32_t>(weights);
    out.events = events;
    for (std::size_t a = 0; a < weights; ++a) {
        out.scores[a] = score;
        for (std::size_t b = 0; b < weights; ++b) out.covariance[a * max_weights + b] = variance;
    }
    return out;
}

}  // namespace

LogrankStatistics logrank_of_sorted_keys(std::span<const std::uint64_t> control,
                                         std::span<const std::uint64_t> treatment,
                                         std::span<const Weight> weights) {
    // Built even when the plain pass takes over, as the constructor checks the number of weights
    // and finds out whether they are all plain.
    LogrankPass pass(weights, static_cast<double>(control.size() + treatment.size()),
                     static_cast<double>(treatment.size()));
    if (pass.only_logrank())
        return logrank_only(SortedArm{control}, SortedArm{treatment}, weights.size());
    // A shifted key has its top bit clear, so a spent arm can never supply the minimum while the
    // other still has keys.
    constexpr std::uint64_t past_the_end = ~std::uint64_t{0};
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < control.size() || j < treatment.size()) {
        const std::uint64_t time =
            std::min(i < control.size() ? control[i] >> 1 : past_the_end,
                     j < treatment.size() ? treatment[j] >> 1 : past_the_end);
        double d = 0, o = 0, q = 0, m = 0;
        for (; i < control.size() && control[i] >> 1 == time; ++i) {
            m += 1;
            d += static_cast<double>(control[i] & 1);
        }
        for (; j < treatment.size() && treatment[j] >> 1 == time; ++j) {
            const double event = static_cast<double>(treatment[j] & 1);
            m += 1;
            q += 1;
            d += event;
            o += event;
        }
        pass.group(d, o, q, m);
    }
    return pass.result();
}

}  // namespace detail

LogrankStatistics weighted_logrank(std::span<Subject> subjects, std::span<const Weight> weights) {
    // Checked before the sort, so a call that throws leaves the subjects in their given order.
    if (weights.size() > max_weights)
        throw ProgrammingError("at most " + std::to_string(max_weights) + " weights per pass");
    // Not-a-number times sort last, so the order stays a strict weak one.
    std::sort(subjects.begin(), subjects.end(), [](const Subject& a, const Subject& b) {
        return a.time < b.time || (!std::isnan(a.time) && std::isnan(b.time));
    });

    if (subjects.empty()) {
        LogrankStatistics out;
        out.weights = static_cast<std::uint32_t>(weights.size());
        return out;
    }
    double y = 0;
    for (const Subject& s : subjects)
        if (s.flags & Subject::second_arm) y += 1;
    detail::LogrankPass pass(weights, static_cast<double>(subjects.size()), y);

    for (std::size_t first = 0; first < subjects.size();) {
        const double time = subjects[first].time;
        double d = 0, o = 0, q = 0, m = 0;
        std::size_t next = first;
        // The first subject is taken before any comparison. A not-a-number time is unequal even to
        // itself, so testing first would never advance; this way each such subject forms a group
        // of its own.
        do {
            const std::uint8_t flags = subjects[next].flags;
            const bool event = flags & Subject::event;
            const bool second = flags & Subject::second_arm;
            m += 1;
            if (second) q += 1;
            if (event) d += 1;
            if (event && second) o += 1;
            ++next;
        } while (next < subjects.size() && subjects[next].time == time);
        pass.group(d, o, q, m);
        first = next;
    }
    return pass.result();
}

}  // namespace sorvelt::sim::survival
