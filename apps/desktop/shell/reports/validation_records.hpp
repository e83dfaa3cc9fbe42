#pragma once
// The published examples of each method as last run in this process, per
// language (their outcomes carry texts in it): kept by every run of a
// method's examples, whether the Validation view asked for it or the
// Validation Report ran it, so that the report takes over a complete run
// instead of running every example again, and the view can show the run
// the report holds.

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/values/catalogue_rows.hpp"

namespace sorvelt::shell {

struct MethodRecord {
    std::vector<FixtureReport> reports;  // in the method's order
    double seconds = 0.0;                // how long running them took
    std::chrono::system_clock::time_point finished;
};

// One lock over a map from (language, method id) to the method's latest
// record; the lock is held for one lookup or one store, never while
// examples run. Records are replaced, never removed.
class ValidationRecords {
public:
    void keep(i18n::Lang lang, std::string method_id, MethodRecord record);
    std::optional<MethodRecord> find(i18n::Lang lang, std::string_view method_id) const;

private:
    mutable std::mutex lock_;
    std::map<std::pair<i18n::Lang, std::string>, MethodRecord, std::less<>> records_;
};

}  // namespace sorvelt::shell
