#include "core/numeric/sim/simulation.hpp"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_reduce.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/programming_error.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::sim {
namespace {

using Range = tbb::blocked_range<std::uint64_t>;

// The successes among replicates [begin, end). The count is an exact integer,
// so the pool may split and join the range in any way.
std::uint64_t count_successes(const Replicate& replicate, std::uint64_t seed, std::uint64_t begin,
                              std::uint64_t end, i18n::Lang lang) {
    return tbb::parallel_reduce(
        Range(begin, end), std::uint64_t{0},
        [&](const Range& range, std::uint64_t successes) {
            const auto guard = i18n::scope(lang);
            for (std::uint64_t i = range.begin(); i != range.end(); ++i) {
                Rng rng(seed, i);
                if (replicate(rng)) ++successes;
            }
            return successes;
        },
        [](std::uint64_t a, std::uint64_t b) { return a + b; });
}

// Fills records[i - begin] with the counters of replicate i.
void collect_records(const CountingReplicate& replicate, std::uint64_t seed, std::uint64_t begin,
                     std::uint64_t end, i18n::Lang lang,
                     std::vector<std::vector<std::uint64_t>>& records) {
    tbb::parallel_for(Range(begin, end), [&](const Range& range) {
        const auto guard = i18n::scope(lang);
        for (std::uint64_t i = range.begin(); i != range.end(); ++i) {
            std::vector<std::uint64_t>& record = records[i - begin];
            record.clear();
            Rng rng(seed, i);
            replicate(rng, record);
        }
    });
}

double binomial_se(double estimate, std::uint64_t n) {
    return std::sqrt(estimate * (1 - estimate) / static_cast<double>(n));
}

ComputeError wrong_record_length(std::size_t length, std::size_t width) {
    return ComputeError::invalid_parameter(
        "tally", "a replication counted " + std::to_string(length) + " slots where the tally has " +
                     std::to_string(width));
}

}  // namespace

std::uint64_t Simulation::cap() const {
    if (!preview) return spec.replications;
    return std::min(spec.replications, std::max<std::uint64_t>(1000, spec.replications / 10));
}

bool Simulation::cancelled() const {
    return cancel != nullptr && *cancel && (*cancel)();
}

namespace {

// The chunks of a run: count(start, end) runs replicates [start, end) and
// answers their successes, or the error that ends the run.
template <class CountChunk>
std::expected<RunOutcome, ComputeError> run_chunks(Simulation& s, CountChunk&& count) {
    const std::uint64_t total = s.cap();
    if (total == 0)
        throw ProgrammingError("Simulation::run needs a budget of at least one replicate");
    const bool stops_on_target = !s.preview && s.spec.target_mc_se.has_value();
    const double target = stops_on_target ? *s.spec.target_mc_se : 0.0;

    std::uint64_t successes = 0;
    std::uint64_t done = 0;
    bool early_stopped = false;
    for (std::uint64_t start = 0;; start = done) {
        if (s.cancelled()) return std::unexpected(ComputeError::cancelled());
        const std::uint64_t end = std::min(total, start + Simulation::chunk);
        const std::expected<std::uint64_t, ComputeError> counted = count(start, end);
        if (!counted) return std::unexpected(counted.error());
        successes += *counted;
        done = end;
        const double estimate = static_cast<double>(successes) / static_cast<double>(done);
        const double se = binomial_se(estimate, done);
        if (s.progress != nullptr && *s.progress)
            (*s.progress)(Progress{std::string(s.phase), s.size, done, total, estimate, se});
        if (stops_on_target && done >= Simulation::early_stop_from && successes > 0 &&
            successes < done && se <= target) {
            early_stopped = true;
            break;
        }
        if (start + Simulation::chunk >= total) break;
    }
    const double estimate = static_cast<double>(successes) / static_cast<double>(done);
    return RunOutcome{estimate, binomial_se(estimate, done), successes, done, early_stopped};
}

}  // namespace

std::expected<RunOutcome, ComputeError> Simulation::run(const Replicate& replicate) {
    const i18n::Lang lang = i18n::current();
    auto outcome = run_chunks(*this, [&](std::uint64_t start, std::uint64_t end) {
        return std::expected<std::uint64_t, ComputeError>(
            count_successes(replicate, seed, start, end, lang));
    });
    if (!outcome) return outcome;
    last = *outcome;
    counted.reset();
    return outcome;
}

std::expected<RunOutcome, ComputeError> Simulation::run_counted(
    std::string key, std::size_t width, const std::vector<std::size_t>& kept,
    const CountedReplicate& replicate) {
    const i18n::Lang lang = i18n::current();
    Tally tally(width, kept);
    std::vector<std::vector<std::uint64_t>> records(std::min(cap(), chunk));
    for (auto& record : records)
        record.reserve(width);
    std::vector<unsigned char> succeeded(records.size());
    auto outcome = run_chunks(*this, [&](std::uint64_t start, std::uint64_t end)
                                         -> std::expected<std::uint64_t, ComputeError> {
        tbb::parallel_for(Range(start, end), [&](const Range& range) {
            const auto guard = i18n::scope(lang);
            for (std::uint64_t i = range.begin(); i != range.end(); ++i) {
                std::vector<std::uint64_t>& record = records[i - start];
                record.clear();
                Rng rng(seed, i);
                succeeded[i - start] = replicate(rng, record) ? 1 : 0;
            }
        });
        std::uint64_t successes = 0;
        for (std::uint64_t i = start; i < end; ++i) {
            const std::vector<std::uint64_t>& record = records[i - start];
            if (record.size() != width)
                return std::unexpected(wrong_record_length(record.size(), width));
            tally.add(record);
            successes += succeeded[i - start];
        }
        return successes;
    });
    if (!outcome) return outcome;
    last = *outcome;
    counted = KeptCounts{std::move(key), width, kept, *outcome, std::move(tally)};
    return outcome;
}

std::expected<RunOutcome, ComputeError> Simulation::run_nested(std::string key,
                                                               std::uint64_t size,
                                                               std::uint64_t largest,
                                                               const NestedReplicate& replicate) {
    if (size == 0 || largest < size)
        throw ProgrammingError("Simulation::run_nested needs 1 ≤ size ≤ largest");
    const std::uint64_t total = cap();
    // The kept counts serve this budget when they hold every chunk it reads
    // as they stand: whole chunks, or exactly the replicates it reads.
    const bool kept = nested && nested->key == key && size <= nested->largest &&
                      nested->replicates >= total &&
                      (total % chunk == 0 || nested->replicates == total);
    std::expected<RunOutcome, ComputeError> outcome;
    if (kept) {
        const NestedCounts& counts = *nested;
        outcome = run_chunks(*this, [&](std::uint64_t start, std::uint64_t) {
            return std::expected<std::uint64_t, ComputeError>(
                counts.successes[(start / chunk) * counts.largest + size - 1]);
        });
    } else {
        const i18n::Lang lang = i18n::current();
        NestedCounts counts{std::move(key), largest, 0, {}};
        std::vector<std::vector<unsigned char>> passed(std::min(total, chunk));
        outcome = run_chunks(*this, [&](std::uint64_t start, std::uint64_t end) {
            tbb::parallel_for(Range(start, end), [&](const Range& range) {
                const auto guard = i18n::scope(lang);
                for (std::uint64_t i = range.begin(); i != range.end(); ++i) {
                    std::vector<unsigned char>& flags = passed[i - start];
                    flags.assign(largest, 0);
                    Rng rng(seed, i);
                    replicate(rng, largest, flags);
                }
            });
            const std::size_t first = counts.successes.size();
            counts.successes.resize(first + largest, 0);
            for (std::uint64_t i = start; i < end; ++i) {
                const std::vector<unsigned char>& flags = passed[i - start];
                for (std::uint64_t n = 0; n < largest; ++n)
                    counts.successes[first + n] += flags[n];
            }
            counts.replicates = end;
            return std::expected<std::uint64_t, ComputeError>(counts.successes[first + size - 1]);
        });
        if (outcome) nested = std::move(counts);
    }
    if (!outcome) return outcome;
    last = *outcome;
    counted.reset();
    return outcome;
}

std::expected<Tally, ComputeError> Simulation::tally(std::size_t width,
                                                     const std::vector<std::size_t>& kept,
                                                     const CountingReplicate& replicate) {
    const std::uint64_t n = last ? last->replications_used : cap();
    if (n == 0)
        throw ProgrammingError("Simulation::tally needs a budget of at least one replicate");
    const double estimate = last ? last->estimate : 0.0;
    const double se = last ? last->mc_se : 0.0;

    Tally tally(width, kept);
    std::vector<std::vector<std::uint64_t>> records(std::min(n, chunk));
    for (auto& record : records)
        record.reserve(width);
    for (std::uint64_t start = 0;; start += chunk) {
        if (cancelled()) return std::unexpected(ComputeError::cancelled());
        const std::uint64_t end = std::min(n, start + chunk);
        collect_records(replicate, seed, start, end, i18n::current(), records);
        for (std::uint64_t i = start; i < end; ++i) {
            const std::vector<std::uint64_t>& record = records[i - start];
            if (record.size() != width)
                return std::unexpected(wrong_record_length(record.size(), width));
            tally.add(record);
        }
        if (progress != nullptr && *progress)
            (*progress)(Progress{std::string(phase), size, end, n, estimate, se});
        if (start + chunk >= n) break;
    }
    return tally;
}

std::expected<Tally, ComputeError> Simulation::tally(std::string_view key, std::size_t width,
                                                     const std::vector<std::size_t>& kept,
                                                     const CountingReplicate& replicate) {
    const bool kept_by_last_run = counted && last && counted->outcome == *last &&
                                  counted->key == key && counted->width == width &&
                                  counted->kept == kept;
    if (!kept_by_last_run) return tally(width, kept, replicate);
    const std::uint64_t n = last->replications_used;
    for (std::uint64_t start = 0;; start += chunk) {
        if (cancelled()) return std::unexpected(ComputeError::cancelled());
        const std::uint64_t end = std::min(n, start + chunk);
        if (progress != nullptr && *progress)
            (*progress)(Progress{std::string(phase), size, end, n, last->estimate, last->mc_se});
        if (start + chunk >= n) break;
    }
    return counted->tally;
}

}  // namespace sorvelt::sim
