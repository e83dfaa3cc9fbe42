/*
 * Derives each lead cell from the row's number alone, so no state passes between calls.
 */
#include "report/typst_kept_rows.hpp"

namespace sorvelt::report::typst_rows {

bool keeps_rows(std::size_t rows) {
    return rows >= 2;
}

std::string lead_cell(std::size_t row, std::size_t rows, std::size_t last) {
    const auto spanning = [](std::size_t n) {
        return "table.cell(rowspan: " + std::to_string(n) + ")[], ";
    };
    if (rows <= last + 1) return row == 0 ? spanning(rows) : "";
    // With 5 rows and last 2 this is 3: rows 0 and 3 open groups, row 2 stands alone.
    const std::size_t last_group = rows - last;
    if (row == 0) return spanning(2);
    if (row == last_group) return spanning(last);
    if (row == 1 || row > last_group) return "";
    return "[], ";
}

}  // namespace sorvelt::report::typst_rows
