// The validation of the whole catalogue: one method per piece of work on the
// shared data-parallel pool, the language of the caller carried to every
// worker, the results gathered in the order of the rows; progress after each
// method and the cancel check before each one.

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <atomic>
#include <chrono>
#include <optional>

#include "core/catalogue/ulvarn.hpp"
#include "core/engine/version.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt {
namespace {

std::optional<MethodEvidence> evidence_of(const Ulvarn& facade, MethodSummary& row) {
    const Method* method = facade.find_method(row.id);
    if (method == nullptr) return std::nullopt;
    const auto started = std::chrono::steady_clock::now();
    std::vector<Reference> references = method->references();
    auto reports = facade.method_validation(row.id);
    if (!reports) return std::nullopt;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return MethodEvidence{std::move(row), std::move(references), std::move(*reports), seconds};
}

}  // namespace

std::expected<ValidationRun, ComputeError> Ulvarn::evidence(std::vector<MethodSummary> rows,
                                                            const ProgressHooks& hooks) const {
    const i18n::Lang lang = i18n::current();
    std::uint64_t total = 0;
    for (const MethodSummary& row : rows) {
        if (find_method(row.id) != nullptr) total += row.fixture_count;
    }
    std::atomic<std::uint64_t> done{0};
    std::atomic<bool> stopped{false};
    std::vector<std::optional<MethodEvidence>> found(rows.size());
    // The pool splits the rows adaptively, down to single rows; each slot is
    // written by exactly one piece.
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, rows.size()),
                      [&](const tbb::blocked_range<std::size_t>& piece) {
                          const auto language = i18n::scope(lang);
                          for (std::size_t i = piece.begin(); i != piece.end(); ++i) {
                              if (stopped.load() || (hooks.cancelled && hooks.cancelled())) {
                                  stopped.store(true);
                                  return;
                              }
                              found[i] = evidence_of(*this, rows[i]);
                              if (!found[i] || !hooks.progress) continue;
                              const std::uint64_t so_far = done += found[i]->reports.size();
                              hooks.progress(Progress{"examples", std::nullopt, so_far, total, 0.0, 0.0});
                          }
                      });
    if (stopped.load()) return std::unexpected(ComputeError::cancelled());

    ValidationRun run{std::string(engine::engine_version), {}};
    run.methods.reserve(found.size());
    for (auto& evidence : found) {
        if (evidence) run.methods.push_back(std::move(*evidence));
    }
    return run;
}

ValidationRun Ulvarn::evidence(std::vector<MethodSummary> rows) const {
    return *evidence(std::move(rows), ProgressHooks{});
}

ValidationRun Ulvarn::validation_run() const {
    return evidence(catalogue());
}

}  // namespace sorvelt
