#include "methods/correlation/simplex.hpp"

#include <cmath>
#include <cstring>
#include <limits>

// The row operations (divisions, multiplications and subtractions) run in
// AVX2 vectors where the processor has them; each entry goes through the
// same IEEE operations on either path (the build never contracts them), so
// both give the same doubles.
#if defined(__x86_64__)
#define SIMPLEX_VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define SIMPLEX_VECTOR_CLONES
#endif

namespace sorvelt::correlation {
namespace {

// Four doubles at a time: one AVX2 register, or two SSE2 ones. Rows are
// padded to whole vectors.
using Lanes = double __attribute__((vector_size(32)));
constexpr std::size_t lanes = 4;

SIMPLEX_VECTOR_CLONES
void divide(double* __restrict row, std::size_t stride, double e) {
    const Lanes es = {e, e, e, e};
    for (std::size_t c = 0; c < stride; c += lanes) {
        Lanes a;
        std::memcpy(&a, row + c, sizeof a);
        a /= es;
        std::memcpy(row + c, &a, sizeof a);
    }
}

// row −= g·pivot_row, entry by entry.
SIMPLEX_VECTOR_CLONES
void subtract_multiple(double* __restrict row, const double* __restrict pivot_row,
                       std::size_t stride, double g) {
    const Lanes gs = {g, g, g, g};
    for (std::size_t c = 0; c < stride; c += lanes) {
        Lanes a;
        Lanes b;
        std::memcpy(&a, row + c, sizeof a);
        std::memcpy(&b, pivot_row + c, sizeof b);
        a -= gs * b;
        std::memcpy(row + c, &a, sizeof a);
    }
}

}  // namespace

Simplex::Simplex(std::size_t constraint_rows, std::size_t column_count)
    : constraints(constraint_rows),
      columns(column_count),
      rhs_column(column_count - 1),
      stride((column_count + lanes - 1) / lanes * lanes),
      tableau((constraint_rows + 1) * stride, 0.0),
      basis(constraint_rows, 0) {}

void Simplex::pivot(std::size_t row, std::size_t column) {
    double* const pivot_row = &tableau[row * stride];
    divide(pivot_row, stride, pivot_row[column]);
    for (std::size_t r = 0; r <= constraints; ++r) {
        if (r == row) continue;
        double* const other = &tableau[r * stride];
        const double g = other[column];
        // Not-a-number is eliminated too.
        if (g == 0) continue;
        subtract_multiple(other, pivot_row, stride, g);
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
