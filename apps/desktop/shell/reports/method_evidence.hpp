#pragma once
// The validation counts a report prints for its method: how many of the
// method's published examples the engine reproduces. An export runs them
// afresh; the live preview asks the process's cache, which runs a method's
// examples the first time it is asked and answers the stored counts after,
// so a preview redrawn on every change does not rerun them.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/catalogue/ulvarn.hpp"

namespace sorvelt::report {
struct ReportEvidence;
}

namespace sorvelt::shell {

// The method's examples run now, in the calling thread's language; none when
// the catalogue has no such method. engine is the version the report names.
std::optional<report::ReportEvidence> fresh_evidence(const Ulvarn& catalogue,
                                                     std::string_view method_id,
                                                     std::string_view engine);

class EvidenceCache {
public:
    // The stored counts of the method, or fresh_evidence stored for the
    // next time. The key is the method id alone. The lock is held only to
    // look up and to store, never while examples run: two callers that miss
    // at once both run them and store the same counts.
    std::optional<report::ReportEvidence> evidence(const Ulvarn& catalogue,
                                                   std::string_view method_id,
                                                   std::string_view engine);

private:
    std::mutex lock_;
    // Method id to (examples, reproduced); entries are never removed.
    std::map<std::string, std::pair<std::uint64_t, std::uint64_t>, std::less<>> counts_;
};

}  // namespace sorvelt::shell
