#include "core/bibliography/shipped_table.hpp"

#include <mutex>
#include <optional>

#include "core/base/programming_error.hpp"

namespace sorvelt::bibliography {
namespace {

std::once_flag once;
std::optional<Table> shipped;

}  // namespace

const Table& table() {
    std::call_once(once, [] {
        auto read = read_table(embedded_table_text());
        if (!read) {
            throw ProgrammingError("data/bibliography.json is the table build.py writes: " +
                                   read.error().message);
        }
        shipped.emplace(std::move(*read));
    });
    return *shipped;
}

}  // namespace sorvelt::bibliography
