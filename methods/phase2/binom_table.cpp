#include "methods/phase2/binom_table.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/base/saturate.hpp"
#include "core/numeric/dist/binomial.hpp"

namespace sorvelt::phase2 {

std::vector<double> binom_row(std::uint64_t m, double p) {
    std::vector<double> row(m + 1);
    const double first = std::pow(1.0 - p, static_cast<double>(m));
    if (p > 0.0 && p < 1.0 && first > 1e-280) {
        const double odds = p / (1.0 - p);
        row[0] = first;
        for (std::uint64_t x = 0; x < m; ++x)
            row[x + 1] = row[x] * (static_cast<double>(m - x) / static_cast<double>(x + 1) * odds);
        return row;
    }
    for (std::uint64_t x = 0; x <= m; ++x)
        row[x] = dist::binom_pmf(x, m, p);
    return row;
}

namespace {

// mass[i] /= total for every term, four at a time in AVX2 vectors where the
// processor has them; each goes through the same IEEE division either way.
#if defined(__x86_64__)
[[gnu::target_clones("avx2", "default")]]
#endif
void divide_all(double* __restrict mass, std::size_t count, double total) {
    using Lanes = double __attribute__((vector_size(32)));
    const Lanes totals = {total, total, total, total};
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        Lanes four;
        std::memcpy(&four, mass + i, sizeof four);
        four /= totals;
        std::memcpy(mass + i, &four, sizeof four);
    }
    for (; i < count; ++i)
        mass[i] /= total;
}

}  // namespace

// Where a run out from the mode stops, relative to the 1 it starts from:
// the terms beyond would reach the subnormal doubles, whose every operation
// costs a hundred times a normal one's (the last ones even stay at the
// smallest subnormal for hundreds of steps while the ratio exceeds ½), and
// none of them is felt by a probability above 1e-290.
constexpr double faint = 0x1p-1000;

// The walk of binom_row_from_mode out from the mode for K rates at once:
// from 1 at the mode, f(x + 1) = f(x)·(m − x)/(x + 1)·p/(1 − p) upward and
// f(x − 1) = f(x)·x/(m − x + 1)/(p/(1 − p)) downward, each run until a term
// falls below `faint` or the row ends; the 2K runs are independent, so each
// pass of the loop takes one step of each. Then each row is divided by its
// sum in increasing count (the terms left out would add nothing to it).
template <std::size_t K>
void build_from_mode(std::uint64_t n, const std::array<double, K>& p,
                     const std::array<RowFromMode*, K>& rows) {
    const double dn = static_cast<double>(n);
    struct Run {
        double odds;
        std::uint64_t mode;
        std::uint64_t up_at;
        std::uint64_t down_at;
        bool going_up;
        bool going_down;
        // Room in the storage below the mode's entry, and above it.
        std::size_t below;
        std::size_t above;
    };
    std::array<Run, K> runs;
    for (std::size_t k = 0; k < K; ++k) {
        Run& r = runs[k];
        r.mode = std::min<std::uint64_t>(
            n, saturate_cast<std::uint64_t>(std::floor(static_cast<double>(n + 1) * p[k])));
        r.odds = p[k] / (1 - p[k]);
        r.up_at = r.down_at = r.mode;
        r.going_up = r.mode < n;
        r.going_down = r.mode > 0;
        // Every run has stopped within some 40 standard deviations of the
        // mode; more room is made should a run need it.
        const auto reach =
            saturate_cast<std::uint64_t>(40.0 * std::sqrt(dn * p[k] * (1 - p[k]))) + 64;
        r.below = std::min(reach, r.mode);
        r.above = std::min(reach, n - r.mode);
        std::vector<double>& storage = rows[k]->storage_;
        if (storage.size() < r.below + 1 + r.above) storage.resize(r.below + 1 + r.above);
        storage[r.below] = 1.0;
    }
    const auto make_room = [&](std::size_t k) {
        // Twice the room either way, the terms so far moved with the mode.
        Run& r = runs[k];
        std::vector<double>& storage = rows[k]->storage_;
        const std::size_t more_below = std::min<std::size_t>(r.below, r.mode - r.below);
        const std::size_t more_above = std::min<std::size_t>(r.above, n - r.mode - r.above);
        std::vector<double> wider(r.below + more_below + 1 + r.above + more_above);
        std::copy(storage.begin(),
                  storage.begin() + static_cast<std::ptrdiff_t>(r.below + 1 + r.above),
                  wider.begin() + static_cast<std::ptrdiff_t>(more_below));
        storage.swap(wider);
        r.below += more_below;
        r.above += more_above;
    };
    // The steps run in blocks no longer than the room any run still going
    // has left, so that room is made only between blocks; within one, each
    // run's last term and count stay in registers (the same operations on
    // the same doubles as one step at a time through the storage).
    for (;;) {
        std::size_t block = SIZE_MAX;
        for (std::size_t k = 0; k < K; ++k) {
            Run& r = runs[k];
            if (r.going_up) {
                if (r.up_at - r.mode == r.above) make_room(k);
                block = std::min(block, r.above - (r.up_at - r.mode));
            }
            if (r.going_down) {
                if (r.mode - r.down_at == r.below) make_room(k);
                block = std::min(block, r.below - (r.mode - r.down_at));
            }
        }
        if (block == SIZE_MAX) break;
        std::array<double, K> odds, up_term, down_term;
        std::array<double*, K> up_out, down_out;
        std::array<std::uint64_t, K> up_at, down_at;
        std::array<bool, K> going_up, going_down;
        for (std::size_t k = 0; k < K; ++k) {
            const Run& r = runs[k];
            double* at_mode = rows[k]->storage_.data() + r.below;
            odds[k] = r.odds;
            up_at[k] = r.up_at;
            down_at[k] = r.down_at;
            going_up[k] = r.going_up;
            going_down[k] = r.going_down;
            up_out[k] = at_mode + (r.up_at - r.mode);
            down_out[k] = at_mode - (r.mode - r.down_at);
            up_term[k] = *up_out[k];
            down_term[k] = *down_out[k];
        }
        for (std::size_t step = 0; step < block; ++step) {
            bool going = false;
            // Unrolled over the rates, so that their terms and counts stay in
            // registers rather than in the arrays.
#pragma GCC unroll 4
            for (std::size_t k = 0; k < K; ++k) {
                if (going_up[k]) {
                    const double x = static_cast<double>(up_at[k]);
                    up_term[k] =
                        up_term[k] * (dn - x) / static_cast<double>(up_at[k] + 1) * odds[k];
                    *++up_out[k] = up_term[k];
                    ++up_at[k];
                    going_up[k] = up_at[k] < n && up_term[k] >= faint;
                }
                if (going_down[k]) {
                    const double x = static_cast<double>(down_at[k]);
                    down_term[k] = down_term[k] * x / (dn - x + 1) / odds[k];
                    *--down_out[k] = down_term[k];
                    --down_at[k];
                    going_down[k] = down_at[k] > 0 && down_term[k] >= faint;
                }
                going = going || going_up[k] || going_down[k];
            }
            if (!going) break;
        }
        for (std::size_t k = 0; k < K; ++k) {
            Run& r = runs[k];
            r.up_at = up_at[k];
            r.down_at = down_at[k];
            r.going_up = going_up[k];
            r.going_down = going_down[k];
        }
    }
    for (std::size_t k = 0; k < K; ++k) {
        const Run& r = runs[k];
        RowFromMode& row = *rows[k];
        row.first_ = r.down_at;
        row.offset_ = r.below - (r.mode - r.down_at);
        row.count_ = r.up_at - r.down_at + 1;
        const std::span<double> terms = row.terms();
        double total = 0;
        for (const double mass : terms)
            total += mass;
        divide_all(terms.data(), terms.size(), total);
    }
}

void binom_terms_from_mode(std::uint64_t n, double p, RowFromMode& row) {
    build_from_mode<1>(n, {p}, {&row});
}

void binom_terms_from_mode(std::uint64_t n, std::array<double, 2> p,
                           std::array<RowFromMode*, 2> rows) {
    build_from_mode<2>(n, p, rows);
}

std::vector<double> binom_row_from_mode(std::uint64_t n, double p) {
    RowFromMode row;
    binom_terms_from_mode(n, p, row);
    std::vector<double> f(n + 1, 0.0);
    std::copy(row.terms().begin(), row.terms().end(),
              f.begin() + static_cast<std::ptrdiff_t>(row.first()));
    return f;
}

BinomTable::BinomTable(std::uint64_t max_m, double p) : p_(p) {
    pmf_.reserve(start(max_m + 1));
    cdf_.reserve(start(max_m + 1));
    upper_.reserve(start(max_m + 1));
    ensure(max_m);
}

void BinomTable::ensure(std::uint64_t max_m) {
    while (rows_ <= max_m) {
        const std::vector<double> row = binom_row(rows_, p_);
        double sum = 0.0;
        for (const double mass : row) {
            pmf_.push_back(mass);
            sum += mass;
            cdf_.push_back(std::min(sum, 1.0));
        }
        // P(X > x) summed down from the top count, so that a small upper
        // tail holds its own digits rather than those 1 − cdf leaves.
        upper_.resize(upper_.size() + row.size());
        double above = 0.0;
        for (std::size_t x = row.size(); x-- > 0;) {
            upper_[start(rows_) + x] = std::min(above, 1.0);
            above += row[x];
        }
        ++rows_;
    }
}

}  // namespace sorvelt::phase2
