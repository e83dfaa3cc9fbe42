#pragma once
// The passes over the CRM model's grid that a simulated trial makes at every
// patient, four nodes at a time in vectors (AVX2 where the processor has it).
// Each node goes through the same IEEE operations in the same order as one
// node at a time, and the two sums of a posterior mean keep four
// interleaved partial sums — node v in lane (v − first) mod 4, the lanes
// joined as (0 + 1) + (2 + 3) — so either path gives the same doubles.

#include <cstddef>
#include <span>

namespace sorvelt::pharma::dose_finding {

// Σ wᵥ·gᵥ and Σ wᵥ over a stretch of the grid.
struct GridSums {
    double weighted = 0.0;
    double total = 0.0;
};

// A pending patient's factor row (the likelihood of a DLT at its dose, per
// node) and the share of the observation window seen: the node's weight is
// multiplied by 1 − share·row[v].
struct PendingRow {
    const double* row = nullptr;
    double share = 0.0;
};

// weights[v] ← weights[v]·factors[v] for every node.
void multiply_nodes(std::span<double> weights, std::span<const double> factors);

// The same, then the sums of the updated weights over the grid.
GridSums multiply_and_sum(std::span<double> weights, std::span<const double> factors,
                          std::span<const double> grid);

// weights[v] ← weights[v]·scale for every node.
void scale_nodes(std::span<double> weights, double scale);

// The largest weight, 0 for none.
double largest_weight(std::span<const double> weights);

// The first and the last node whose weight is above the threshold; the
// number of nodes when none is.
std::size_t first_above(std::span<const double> weights, double threshold);
std::size_t last_above(std::span<const double> weights, double threshold);

// The sums over nodes first … last of base[v]·∏ (1 − share·row[v]), the
// pending factors applied in their order.
GridSums pending_sums(std::span<const double> base, std::span<const double> grid,
                      std::span<const PendingRow> pending, std::size_t first, std::size_t last);

// The sums over nodes first … last of base[v] times every row's entry at v,
// the rows multiplied in in their order.
GridSums product_sums(std::span<const double> base, std::span<const double> grid,
                      std::span<const double* const> rows, std::size_t first, std::size_t last);

}  // namespace sorvelt::pharma::dose_finding
