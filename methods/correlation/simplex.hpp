#pragma once
// A small dense simplex tableau for maximisation, pivoting by Bland's rule:
// the entering column is the lowest-indexed one whose reduced cost exceeds
// the tolerance, and among rows whose ratios tie within the tolerance the
// leaving row is the one whose basic column has the lowest index. The rule
// cannot cycle, so on a bounded, feasible programme the loop reaches the
// optimum; an unbounded column or the pivot cap ends it with that outcome,
// which callers must treat as a failure.
//
// The constraint rows come first, then one objective row holding the reduced
// costs (positive: bringing the column in raises the objective) and, in the
// right-hand-side column, the negated objective value.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace sorvelt::correlation {

enum class SimplexEnd : std::uint8_t { optimal, unbounded, pivot_limit };

struct Simplex {
    // Every entry 0, every basic column 0; the right-hand side is the last
    // of `columns` columns.
    Simplex(std::size_t constraint_rows, std::size_t columns);

    double& at(std::size_t row, std::size_t column) { return tableau[row * stride + column]; }
    double at(std::size_t row, std::size_t column) const { return tableau[row * stride + column]; }
    double& objective(std::size_t column) { return at(constraints, column); }
    double objective(std::size_t column) const { return at(constraints, column); }

    // Divides the row by its entry in the column, then removes the column
    // from every other row, the objective row included; the column becomes
    // the row's basic one.
    void pivot(std::size_t row, std::size_t column);

    // The lowest-indexed column below column_limit whose reduced cost
    // exceeds the tolerance; none at the optimum.
    std::optional<std::size_t> entering_column(std::size_t column_limit) const;
    // Among the rows whose entry in the column exceeds the tolerance, the one
    // of least ratio right-hand side / entry, a ratio within the tolerance of
    // the best going to the row of the lower basic column; none when the
    // objective is unbounded along the column.
    std::optional<std::size_t> leaving_row(std::size_t column) const;

    // Pivots until no column below column_limit may enter (optimal), an
    // entering column has no leaving row (unbounded), or pivot_cap pivots
    // have been made with a column still able to enter.
    SimplexEnd pivot_loop(std::size_t column_limit);

    static constexpr double tolerance = 1e-11;
    static constexpr int pivot_cap = 10000;

    std::size_t constraints;
    std::size_t columns;
    std::size_t rhs_column;
    // Row-major, (constraints + 1) rows of stride entries: the columns, then
    // zeros up to a whole number of vectors (no column beyond the right-hand
    // side ever enters, so they stay zero and change nothing).
    std::size_t stride;
    std::vector<double> tableau;
    // The basic column of each constraint row.
    std::vector<std::size_t> basis;
};

}  // namespace sorvelt::correlation
