/*
 * Stores and looks up method records under lock_, keyed by language and method id; a second keep
 * for the same pair overwrites the first.
 */
#include "apps/desktop/shell/reports/validation_records.hpp"

namespace sorvelt::shell {

void ValidationRecords::keep(i18n::Lang lang, std::string method_id, MethodRecord record) {
    const std::lock_guard guard(lock_);
    records_.insert_or_assign(std::pair{lang, std::move(method_id)}, std::move(record));
}

std::optional<MethodRecord> ValidationRecords::find(i18n::Lang lang, std::string_view method_id) const {
    const std::lock_guard guard(lock_);
    const auto found = records_.find(std::pair{lang, std::string(method_id)});
    if (found == records_.end()) return std::nullopt;
    // The copy is made while the lock is held, so a later keep cannot change what the caller
    // received.
    return found->second;
}

}  // namespace sorvelt::shell
