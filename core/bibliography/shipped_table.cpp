/*
 * Turns the embedded text into a table and keeps it in one optional guarded by a once flag.
 */
#include "core/bibliography/shipped_table.hpp"

#include <mutex>
#include <optional>

#include "core/base/programming_error.hpp"

namespace sorvelt::bibliography {
namespace {

std::once_flag once;
std::optional<Table> shipped;

}  // namespace

Table read_shipped_table(std::string_view text) {
    auto read = read_table(text);
    if (!read) {
        throw ProgrammingError(
            "data/bibliography.json, the bibliography compiled into the program, does not read: " +
            read.error().message);
    }
    return std::move(*read);
}

const Table& table() {
    // An exception leaves the flag unset and the optional empty, so a failed parse can be
    // repeated.
    std::call_once(once, [] { shipped.emplace(read_shipped_table(embedded_table_text())); });
    return *shipped;
}

}  // namespace sorvelt::bibliography
