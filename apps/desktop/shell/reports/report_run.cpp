/*
 * Assembles a run of the catalogue's examples from stored records and fresh runs. The first pass
 * fills a slot for each method that has a record and gathers the others; those are then run
 * together, stored in the records and put into their slots. Reading the slots in order restores
 * the catalogue's order however the work was split.
 */
#include "apps/desktop/shell/reports/report_run.hpp"

#include <algorithm>
#include <map>
#include <optional>

#include "core/engine/version.hpp"

namespace sorvelt::shell {

std::expected<ReportRun, ComputeError> report_run(const Ulvarn& catalogue, ValidationRecords& records,
                                                  const ProgressHooks& hooks) {
    using SystemClock = std::chrono::system_clock;
    // Read once, so that records are looked up and stored under the same language.
    const i18n::Lang lang = i18n::current();
    std::vector<MethodSummary> rows = catalogue.catalogue();
    std::vector<std::optional<MethodEvidence>> slots(rows.size());
    std::vector<MethodSummary> missing;
    std::map<std::string, std::size_t, std::less<>> missing_at;
    std::uint64_t taken_over = 0;
    double seconds = 0.0;
    SystemClock::time_point finished{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Method* method = catalogue.find_method(rows[i].id);
        if (method == nullptr) continue;
        auto record = records.find(lang, rows[i].id);
        if (!record) {
            // The id is copied and its index noted before the row is moved into missing; the index
            // later leads the fresh evidence back to its slot.
            missing_at.emplace(rows[i].id, i);
            missing.push_back(std::move(rows[i]));
            continue;
        }
        taken_over += record->reports.size();
        seconds += record->seconds;
        finished = std::max(finished, record->finished);
        slots[i] = MethodEvidence{std::move(rows[i]), method->references(), std::move(record->reports),
                                  record->seconds};
    }

    // The methods run now count on from the examples taken over.
    std::uint64_t to_run = 0;
    for (const MethodSummary& row : missing) to_run += row.fixture_count;
    ProgressHooks counted{nullptr, hooks.cancelled};
    if (hooks.progress) {
        // With 30 examples taken over and 12 to run, the first report is 30 of 42; when the run
        // then reports 5 of 12, the caller hears 35 of 42.
        counted.progress = [&](Progress p) {
            p.done += taken_over;
            p.total += taken_over;
            hooks.progress(p);
        };
        hooks.progress(Progress{"examples", std::nullopt, taken_over, taken_over + to_run, 0.0, 0.0});
    }
    if (!missing.empty()) {
        const auto started = std::chrono::steady_clock::now();
        auto fresh = catalogue.evidence(std::move(missing), counted);
        // An error, cancelling included, leaves before the loop below, so none of the methods run
        // in this call is stored.
        if (!fresh) return std::unexpected(fresh.error());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        finished = SystemClock::now();
        for (MethodEvidence& evidence : fresh->methods) {
            // The reports are copied into the record because the evidence itself is moved into its
            // slot just after.
            records.keep(lang, evidence.summary.id, MethodRecord{evidence.reports, evidence.seconds, finished});
            const std::size_t at = missing_at.at(evidence.summary.id);
            slots[at] = std::move(evidence);
        }
    }

    if (finished == SystemClock::time_point{}) finished = SystemClock::now();  // a catalogue without methods
    ReportRun out{ValidationRun{std::string(engine::engine_version), {}}, SystemClock::to_time_t(finished),
                  seconds};
    // A slot is still empty when find_method did not know the row's id; such a row is left out.
    for (auto& slot : slots) {
        if (slot) out.run.methods.push_back(std::move(*slot));
    }
    return out;
}

}  // namespace sorvelt::shell
