#include "methods/correlation/simplex.hpp"

#include <cmath>
#include <limits>

namespace sorvelt::correlation {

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
    for (std::size_t r = 0; r <= constraints; ++r) {
        if (r == row) continue;
        double* const other = &tableau[r * width];
        const double g = other[column];
        // Not-a-number is eliminated too.
        if (g == 0) continue;
        for (std::size_t c = 0; c < width; ++c)
            other[c] -= g * pivot_row[c];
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
