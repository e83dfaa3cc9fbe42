#pragma once
// Rows of a Typst table kept together across pages. Typst cannot keep one
// row with the next, so a table that keeps rows together gets an empty lead
// column 0 pt wide whose unbreakable cells each span a group of rows: the
// first two rows form one group, so a page never ends with the first row
// alone, and the last `last` rows another, so the last page of a table never
// holds fewer than that many rows (a table of at most last + 1 rows is one
// group). The column holds nothing, so the table looks as it would without
// it; the table's cells must be unbreakable (table.cell(breakable: false)).

#include <cstddef>
#include <string>

namespace sorvelt::report::typst_rows {

// Whether a table of this many rows gets the lead column.
bool keeps_rows(std::size_t rows);

// The lead cell that row `row` (from 0) of `rows` starts with, followed by
// ", ", or nothing for a row inside a group that an earlier row opened.
std::string lead_cell(std::size_t row, std::size_t rows, std::size_t last = 2);

}  // namespace sorvelt::report::typst_rows
