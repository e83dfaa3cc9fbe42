/*
 * Arithmetic passes over per-node arrays, run in blocks of four doubles with a short tail for what
 * is left. Updating passes overwrite the caller's weights; summing passes gather Σ w·g and Σ w in
 * two vectors that joined folds at the end. Control usually runs from largest_weight to a
 * threshold, then to first_above and last_above, whose results serve as the inclusive bounds of a
 * summing pass. No state is kept between calls, and lengths come from the first span alone, so the
 * other arrays must reach at least as far.
 */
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

// Operators on this type work lane by lane, a scalar operand is spread over the four lanes, and a
// comparison gives an integer lane of all ones for true and 0 for false.
typedef double Four __attribute__((vector_size(4 * sizeof(double))));

// Helpers take and give vectors by reference and are always inlined, so no
// vector crosses a call boundary whatever the instruction set of the caller.
[[gnu::always_inline]] inline void load(Four& v, const double* at) {
    // Copying bytes puts no alignment demand on the address, which matters because a stretch may
    // start at any node; reading through a Four pointer would assume 32-byte alignment.
    std::memcpy(&v, at, sizeof v);
}

[[gnu::always_inline]] inline void store(double* at, const Four& v) {
    std::memcpy(at, &v, sizeof v);
}

// The first `count` (below 4) entries from `at`, the other lanes 0: a zero
// weight adds +0 to a lane's sums, which leaves them as they were.
[[gnu::always_inline]] inline void load_part(Four& v, const double* at, std::size_t count) {
    // The zeros must come first, since the loop fills just the lanes below count and reads nothing
    // beyond the last valid entry.
    v = Four{0.0, 0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < count; ++i)
        v[i] = at[i];
}

[[gnu::always_inline]] inline GridSums joined(const Four& s, const Four& t) {
    // The grouping fixes the rounding: adding the lanes in another order could change the last
    // bits of both sums.
    return {(s[0] + s[1]) + (s[2] + s[3]), (t[0] + t[1]) + (t[2] + t[3])};
}

// One block of four nodes through the pending factors, in their order.
[[gnu::always_inline]] inline void apply_pending(Four& x, std::span<const PendingRow> pending,
                                                 std::size_t v) {
    // Here v is a node index from the start of the grid, as rows begin at node 0 whatever stretch
    // is summed. A share of 0.5 and a row entry of 0.2 multiply the lane by 0.9.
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
    // Written as v + 4 <= n because n - 4 would wrap around for fewer than four nodes. With n =
    // 10, blocks start at 0 and 4, and nodes 8 and 9 go to the scalar loop.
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
        // The product is formed once and used for both the store and the sums, so the sums
        // describe the weights as they now stand in memory.
        w = w * f;
        store(weights.data() + v, w);
        s += w * g;
        t += w;
    }
    if (v < n) {
        // The tail is updated one node at a time, because storing a whole vector would write past
        // the end. The updated values are then reloaded: with n = 10, nodes 8 and 9 enter lanes 0
        // and 1, where the next full block would have put them.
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
    // Four running maxima, so that no comparison waits on the one before.
    Four m0{0.0, 0.0, 0.0, 0.0}, m1 = m0, m2 = m0, m3 = m0, w0, w1, w2, w3;
    std::size_t v = 0;
    for (; v + 16 <= n; v += 16) {
        load(w0, weights.data() + v);
        load(w1, weights.data() + v + 4);
        load(w2, weights.data() + v + 8);
        load(w3, weights.data() + v + 12);
        // A NaN weight compares false and so leaves the running maximum as it was.
        m0 = w0 > m0 ? w0 : m0;
        m1 = w1 > m1 ? w1 : m1;
        m2 = w2 > m2 ? w2 : m2;
        m3 = w3 > m3 ? w3 : m3;
    }
    for (; v + 4 <= n; v += 4) {
        load(w0, weights.data() + v);
        m0 = w0 > m0 ? w0 : m0;
    }
    // The four maxima are folded pairwise; taking a maximum does not round, so the order cannot
    // change the value.
    m0 = m1 > m0 ? m1 : m0;
    m2 = m3 > m2 ? m3 : m2;
    m0 = m2 > m0 ? m2 : m0;
    // Starting from 0 gives 0 for an empty span and for weights that are all zero or negative.
    double largest = 0.0;
    for (int i = 0; i < 4; ++i)
        largest = m0[i] > largest ? m0[i] : largest;
    for (; v < n; ++v)
        largest = weights[v] > largest ? weights[v] : largest;
    return largest;
}

GRID_VECTOR_CLONES
std::size_t first_above(std::span<const double> weights, double threshold) {
    const std::size_t n = weights.size();
    std::size_t v = 0;
    Four w;
    for (; v + 4 <= n; v += 4) {
        load(w, weights.data() + v);
        const auto above = w > threshold;
        // Leaving with v at the start of the block lets the scalar loop find the exact node: a
        // first hit in lane 2 of the block at 8 ends at node 10.
        if ((above[0] | above[1] | above[2] | above[3]) != 0) break;
    }
    // The negated comparison also steps over NaN, which <= would stop at.
    while (v < n && !(weights[v] > threshold))
        ++v;
    return v;
}

GRID_VECTOR_CLONES
std::size_t last_above(std::span<const double> weights, double threshold) {
    // Here end is one past the nodes still in question, and blocks are cut from the back: for 10
    // nodes they are 6 to 9, then 2 to 5, then nodes 1 and 0 singly.
    std::size_t end = weights.size();
    Four w;
    for (; end >= 4; end -= 4) {
        load(w, weights.data() + end - 4);
        const auto above = w > threshold;
        if ((above[0] | above[1] | above[2] | above[3]) != 0) break;
    }
    while (end > 0 && !(weights[end - 1] > threshold))
        --end;
    // Node 0 is a valid answer, so "none" is reported as the size, the same value first_above
    // gives; testing either result is enough.
    return end == 0 ? weights.size() : end - 1;
}

GRID_VECTOR_CLONES
GridSums pending_sums(std::span<const double> base, std::span<const double> grid,
                      std::span<const PendingRow> pending, std::size_t first, std::size_t last) {
    Four s{0.0, 0.0, 0.0, 0.0}, t{0.0, 0.0, 0.0, 0.0};
    Four x0, x1, x2, x3, f0, f1, f2, f3, g;
    // Since last is included, it must be a real node: the "none" value of last_above has to be
    // ruled out before the call.
    const std::size_t end = last + 1;
    std::size_t v = first;
    // Four blocks at once: each pending factor is formed for all of them
    // before it is multiplied in, so the chains of products overlap instead
    // of waiting on one another. A lane adds its blocks' nodes in node order.
    for (; v + 16 <= end; v += 16) {
        load(x0, base.data() + v);
        load(x1, base.data() + v + 4);
        load(x2, base.data() + v + 8);
        load(x3, base.data() + v + 12);
        for (const PendingRow& p : pending) {
            load(f0, p.row + v);
            load(f1, p.row + v + 4);
            load(f2, p.row + v + 8);
            load(f3, p.row + v + 12);
            f0 = 1.0 - p.share * f0;
            f1 = 1.0 - p.share * f1;
            f2 = 1.0 - p.share * f2;
            f3 = 1.0 - p.share * f3;
            x0 = x0 * f0;
            x1 = x1 * f1;
            x2 = x2 * f2;
            x3 = x3 * f3;
        }
        // The blocks are added in grid order, exactly as the four-node loop below would add them,
        // so handling sixteen at once leaves the sums unchanged.
        load(g, grid.data() + v);
        s += x0 * g;
        t += x0;
        load(g, grid.data() + v + 4);
        s += x1 * g;
        t += x1;
        load(g, grid.data() + v + 8);
        s += x2 * g;
        t += x2;
        load(g, grid.data() + v + 12);
        s += x3 * g;
        t += x3;
    }
    for (; v + 4 <= end; v += 4) {
        load(x0, base.data() + v);
        apply_pending(x0, pending, v);
        load(g, grid.data() + v);
        s += x0 * g;
        t += x0;
    }
    if (v < end) {
        const std::size_t count = end - v;
        load_part(x0, base.data() + v, count);
        for (const PendingRow& p : pending) {
            // Lanes beyond count have a row entry of 0 and hence a factor of 1, and their base is
            // 0, so they stay 0.
            load_part(f0, p.row + v, count);
            x0 = x0 * (1.0 - p.share * f0);
        }
        load_part(g, grid.data() + v, count);
        s += x0 * g;
        t += x0;
    }
    return joined(s, t);
}

GRID_VECTOR_CLONES
GridSums product_sums(std::span<const double> base, std::span<const double> grid,
                      std::span<const double* const> rows, std::size_t first, std::size_t last) {
    Four s{0.0, 0.0, 0.0, 0.0}, t{0.0, 0.0, 0.0, 0.0};
    Four x0, x1, x2, x3, f0, f1, f2, f3, g;
    const std::size_t end = last + 1;
    // For first = 5 and last = 27, the sixteen-node loop takes 5 to 20, the four-node loop 21 to
    // 24, and the tail 25 to 27. Lane 0 starts at first, not at a multiple of four.
    std::size_t v = first;
    for (; v + 16 <= end; v += 16) {
        load(x0, base.data() + v);
        load(x1, base.data() + v + 4);
        load(x2, base.data() + v + 8);
        load(x3, base.data() + v + 12);
        // Row entries are multiplied in as they stand, so a share must already be worked into
        // them. With no rows the sums are those of base itself.
        for (const double* row : rows) {
            load(f0, row + v);
            load(f1, row + v + 4);
            load(f2, row + v + 8);
            load(f3, row + v + 12);
            x0 = x0 * f0;
            x1 = x1 * f1;
            x2 = x2 * f2;
            x3 = x3 * f3;
        }
        load(g, grid.data() + v);
        s += x0 * g;
        t += x0;
        load(g, grid.data() + v + 4);
        s += x1 * g;
        t += x1;
        load(g, grid.data() + v + 8);
        s += x2 * g;
        t += x2;
        load(g, grid.data() + v + 12);
        s += x3 * g;
        t += x3;
    }
    for (; v + 4 <= end; v += 4) {
        load(x0, base.data() + v);
        for (const double* row : rows) {
            load(f0, row + v);
            x0 = x0 * f0;
        }
        load(g, grid.data() + v);
        s += x0 * g;
        t += x0;
    }
    if (v < end) {
        const std::size_t count = end - v;
        load_part(x0, base.data() + v, count);
        for (const double* row : rows) {
            load_part(f0, row + v, count);
            x0 = x0 * f0;
        }
        load_part(g, grid.data() + v, count);
        s += x0 * g;
        t += x0;
    }
    return joined(s, t);
}

}  // namespace sorvelt::pharma::dose_finding
