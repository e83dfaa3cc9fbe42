#include "methods/correlation/simplex.hpp"

#include <cmath>
#include <cstring>
#include <limits>

// The row operations run in AVX2 vectors where the processor has them; each
// entry goes through the same IEEE multiply and subtract on either path (the
// build never contracts them), so both give the same doubles.
#if defined(__x86_64__)
#define SIMPLEX_VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define SIMPLEX_VECTOR_CLONES
#endif

namespace sorvelt::correlation {
namespace {

// Four doubles at a time: one AVX2 register, or two SSE2 ones.
using Lanes = double __attribute__((vector_size(32)));
constexpr std::size_t lanes = 4;

// The first entries of the blocks of `lanes` entries of the pivot row that
// hold a nonzero entry. A block of zeros leaves every other row as it is
// (x − g·0 = x for a finite g), which saves most of the work on a tableau as
// sparse as the agreement tables'.
void nonzero_blocks(const double* pivot_row, std::size_t blocks_end,
                    std::vector<std::size_t>& out) {
    out.clear();
    for (std::size_t c = 0; c < blocks_end; c += lanes) {
        if (pivot_row[c] != 0 || pivot_row[c + 1] != 0 || pivot_row[c + 2] != 0 ||
            pivot_row[c + 3] != 0)
            out.push_back(c);
    }
}

// row −= g·pivot_row over the listed blocks, then entry by entry from
// blocks_end to the end of the row.
SIMPLEX_VECTOR_CLONES
void subtract_multiple(double* __restrict row, const double* __restrict pivot_row,
                       const std::vector<std::size_t>& blocks, std::size_t blocks_end,
                       std::size_t width, double g) {
    const Lanes gs = {g, g, g, g};
    for (const std::size_t c : blocks) {
        Lanes a;
        Lanes b;
        std::memcpy(&a, row + c, sizeof a);
        std::memcpy(&b, pivot_row + c, sizeof b);
        a -= gs * b;
        std::memcpy(row + c, &a, sizeof a);
    }
    for (std::size_t c = blocks_end; c < width; ++c)
        row[c] -= g * pivot_row[c];
}

}  // namespace

Simplex::Simplex(std::size_t constraint_rows, std::size_t columns)
    : constraints(constraint_rows),
      width(columns),
      rhs_column(columns - 1),
      tableau((constraint_rows + 1) * columns, 0.0),
      basis(constraint_rows, 0) {}

void Simplex::pivot(std::size_t row, std::size_t column) {
    double* const pivot_row = &tableau[row * width];
    const double e = pivot_row[column];
    for (std::size_t c = 0; c < width; ++c)
        pivot_row[c] /= e;
    const std::size_t blocks_end = width - width % lanes;
    nonzero_blocks(pivot_row, blocks_end, blocks_);
    for (std::size_t r = 0; r <= constraints; ++r) {
        if (r == row) continue;
        double* const other = &tableau[r * width];
        const double g = other[column];
        // Not-a-number is eliminated too.
        if (g == 0) continue;
        if (std::isfinite(g)) {
            subtract_multiple(other, pivot_row, blocks_, blocks_end, width, g);
        } else {
            // Every entry, zeros included, takes the infinite or undefined multiple.
            for (std::size_t c = 0; c < width; ++c)
                other[c] -= g * pivot_row[c];
        }
    }
    basis[row] = column;
}

std::optional<std::size_t> Simplex::entering_column(std::size_t column_limit) const {
    for (std::size_t j = 0; j < column_limit; ++j) {
        if (objective(j) > tolerance) return j;
    }
    return std::nullopt;
}

std::optional<std::size_t> Simplex::leaving_row(std::size_t column) const {
    std::optional<std::size_t> chosen;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t r = 0; r < constraints; ++r) {
        const double entry = at(r, column);
        if (!(entry > tolerance)) continue;
        const double ratio = at(r, rhs_column) / entry;
        const bool tied = chosen && std::fabs(ratio - best) <= tolerance;
        if (tied ? basis[r] < basis[*chosen] : ratio < best - tolerance) {
            chosen = r;
            best = ratio;
        }
    }
    return chosen;
}

SimplexEnd Simplex::pivot_loop(std::size_t column_limit) {
    for (int pivots = 0;; ++pivots) {
        const auto column = entering_column(column_limit);
        if (!column) return SimplexEnd::optimal;
        if (pivots == pivot_cap) return SimplexEnd::pivot_limit;
        const auto row = leaving_row(*column);
        if (!row) return SimplexEnd::unbounded;
        pivot(*row, *column);
    }
}

}  // namespace sorvelt::correlation
