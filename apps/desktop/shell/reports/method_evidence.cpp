/*
 * Counts how many of a method's validation examples pass, and remembers the counts by method id.
 * EvidenceCache looks in its map first and calls fresh_evidence on a miss.
 */
#include "apps/desktop/shell/reports/method_evidence.hpp"

#include <algorithm>

#include "report/report_input.hpp"

namespace sorvelt::shell {

std::optional<report::ReportEvidence> fresh_evidence(const Ulvarn& catalogue,
                                                     std::string_view method_id,
                                                     std::string_view engine) {
    const auto reports = catalogue.method_validation(method_id);
    if (!reports) return std::nullopt;
    // With 12 reports of which 11 passed, the evidence holds 12 and 11.
    const auto passed = std::ranges::count_if(*reports, &FixtureReport::passed);
    return report::ReportEvidence{std::string(engine), reports->size(),
                                  static_cast<std::uint64_t>(passed)};
}

std::optional<report::ReportEvidence> EvidenceCache::evidence(const Ulvarn& catalogue,
                                                              std::string_view method_id,
                                                              std::string_view engine) {
    {
        const std::lock_guard guard(lock_);
        // The key leaves out the engine, whose text is taken from the present call even when the
        // counts are remembered.
        if (const auto found = counts_.find(method_id); found != counts_.end())
            return report::ReportEvidence{std::string(engine), found->second.first,
                                          found->second.second};
    }
    // Runs without the lock, so other lookups need not wait; two threads missing the same method
    // may both validate it, and the later counts replace the earlier.
    auto fresh = fresh_evidence(catalogue, method_id, engine);
    // A method without evidence is not remembered, so the next call asks the catalogue again.
    if (fresh) {
        const std::lock_guard guard(lock_);
        counts_.insert_or_assign(std::string(method_id),
                                 std::pair{fresh->examples, fresh->reproduced});
    }
    return fresh;
}

}  // namespace sorvelt::shell
