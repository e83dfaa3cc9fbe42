#pragma once
// The bibliography compiled into the program from data/bibliography.json,
// parsed on first use and shared read-only afterwards.

#include <string_view>

#include "core/bibliography/table.hpp"

namespace sorvelt::bibliography {

// The text of data/bibliography.json, embedded at build time.
std::string_view embedded_table_text();

// The table in the text of data/bibliography.json. A document that does not
// read is a defect of the build: ProgrammingError "data/bibliography.json, the
// bibliography compiled into the program, does not read: <the reader's
// description>".
Table read_shipped_table(std::string_view text);

// The process's table. The first call from any thread parses it (a thread
// arriving meanwhile waits for that parse); later calls return the same
// table. A document that does not read throws as read_shipped_table does,
// stores nothing, and the next call tries again.
const Table& table();

}  // namespace sorvelt::bibliography
