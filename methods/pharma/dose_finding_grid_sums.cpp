#include "methods/pharma/dose_finding_grid_sums.hpp"

#include <cstring>

// Four nodes a vector; the default clone makes the same operations two
// nodes at a time.
#if defined(__x86_64__)
#define GRID_VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define GRID_VECTOR_CLONES
#endif

namespace sorvelt::pharma::dose_finding {
namespace {

typedef double Four __attribute__((vector_size(4 * sizeof(double))));

// Helpers take and give vectors by reference and are always inlined, so no
// vector crosses a call boundary whatever the instruction set of the caller.
[[gnu::always_inline]] inline void load(Four& v, const double* at) {
    std::memcpy(&v, at, sizeof v);
}

[[gnu::always_inline]] inline void store(double* at, const Four& v) {
    std::memcpy(at, &v, sizeof v);
}

// The first `count` (below 4) entries from `at`, the other lanes 0: a zero
// weight adds +0 to a lane's sums, which leaves them as they were.
[[gnu::always_inline]] inline void load_part(Four& v, const double* at, std::size_t count) {
    v = Four{0.0, 0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < count; ++i)
        v[i] = at[i];
}

[[gnu::always_inline]] inline GridSums joined(const Four& s, const Four& t) {
    return {(s[0] + s[1]) + (s[2] + s[3]), (t[0] + t[1]) + (t[2] + t[3])};
}

// One block of four nodes through the pending factors, in their order.
[[gnu::always_inline]] inline void apply_pending(Four& x, std::span<const PendingRow> pending,
                                                 std::size_t v) {
    Four f;
    for (const PendingRow& p : pending) {
        load(f, p.row + v);
        x = x * (1.0 - p.share * f);
    }
}

}  // namespace

GRID_VECTOR_CLONES
void multiply_nodes(std::span<double> weights, std::span<const double> factors) {
    const std::size_t n = weights.size();
    std::size_t v = 0;
    Four w, f;
    for (; v + 4 <= n; v += 4) {
        load(w, weights.data() + v);
        load(f, factors.data() + v);
        store(weights.data() + v, w * f);
    }
    for (; v < n; ++v)
        weights[v] *= factors[v];
}

GRID_VECTOR_CLONES
GridSums multiply_and_sum(std::span<double> weights, std::span<const double> factors,
                          std::span<const double> grid) {
    const std::size_t n = weights.size();
    Four s{0.0, 0.0, 0.0, 0.0}, t{0.0, 0.0, 0.0, 0.0};
    Four w, f, g;
    std::size_t v = 0;
    for (; v + 4 <= n; v += 4) {
        load(w, weights.data() + v);
        load(f, factors.data() + v);
        load(g, grid.data() + v);
        w = w * f;
        store(weights.data() + v, w);
        s += w * g;
        t += w;
    }
    if (v < n) {
        for (std::size_t i = v; i < n; ++i)
            weights[i] *= factors[i];
        load_part(w, weights.data() + v, n - v);
        load_part(g, grid.data() + v, n - v);
        s += w * g;
        t += w;
    }
    return joined(s, t);
}

GRID_VECTOR_CLONES
void scale_nodes(std::span<double> weights, double scale) {
    const std::size_t n = weights.size();
    std::size_t v = 0;
    Four w;
    for (; v + 4 <= n; v += 4) {
        load(w, weights.data() + v);
        store(weights.data() + v, w * scale);
    }
    for (; v < n; ++v)
        weights[v] *= scale;
}

GRID_VECTOR_CLONES
double largest_weight(std::span<const double> weights) {
    const std::size_t n = weights.size();
    Four m{0.0, 0.0, 0.0, 0.0}, w;
    std::size_t v = 0;
    for (; v + 4 <= n; v += 4) {
        load(w, weights.data() + v);
        m = w > m ? w : m;
    }
    double largest = 0.0;
    for (std::size_t i = 0; i < 4; ++i)
        largest = m[i] > largest ? m[i] : largest;
    for (; v < n; ++v)
        largest = weights[v] > largest ? weights[v] : largest;
    return largest;
}

GRID_VECTOR_CLONES
GridSums pending_sums(std::span<const double> base, std::span<const double> grid,
                      std::span<const PendingRow> pending, std::size_t first, std::size_t last) {
    Four s{0.0, 0.0, 0.0, 0.0}, t{0.0, 0.0, 0.0, 0.0};
    Four x, y, g;
    const std::size_t end = last + 1;
    std::size_t v = first;
    // Two blocks at once, so that their chains of factors overlap; the
    // first block's node is added to each lane before the second's.
    for (; v + 8 <= end; v += 8) {
        load(x, base.data() + v);
        load(y, base.data() + v + 4);
        Four f, h;
        for (const PendingRow& p : pending) {
            load(f, p.row + v);
            load(h, p.row + v + 4);
            x = x * (1.0 - p.share * f);
            y = y * (1.0 - p.share * h);
        }
        load(g, grid.data() + v);
        s += x * g;
        t += x;
        load(g, grid.data() + v + 4);
        s += y * g;
        t += y;
    }
    if (v + 4 <= end) {
        load(x, base.data() + v);
        apply_pending(x, pending, v);
        load(g, grid.data() + v);
        s += x * g;
        t += x;
        v += 4;
    }
    if (v < end) {
        const std::size_t count = end - v;
        load_part(x, base.data() + v, count);
        Four f;
        for (const PendingRow& p : pending) {
            load_part(f, p.row + v, count);
            x = x * (1.0 - p.share * f);
        }
        load_part(g, grid.data() + v, count);
        s += x * g;
        t += x;
    }
    return joined(s, t);
}

}  // namespace sorvelt::pharma::dose_finding
