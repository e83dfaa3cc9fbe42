/*
 * Turns markup and an optional figure into one JSON request, hands it to the shared typesetter
 * process and unpacks the answer. Both public functions go through typeset, which sorts out
 * failures first, so they only pick their part of a successful answer: the raw bytes or the list
 * of pages. The lock is held for the exchange alone; the answer is read after it is released.
 */
#include "report/typesetting.hpp"

#include "core/i18n/render.hpp"
#include "core/json/read.hpp"
#include "core/json/write.hpp"
#include "report/typesetter_process.hpp"

namespace sorvelt::report::world {
namespace {

// Long enough for the validation report of the whole catalogue.
constexpr std::chrono::seconds time_limit{120};

// The line must be an object, which the process checks before it returns an answer.
bool has(const json::Value& line, std::string_view key) {
    for (const json::Member& m : line.as_object())
        if (m.key == key) return true;
    return false;
}

std::expected<WorkerAnswer, ReportError> typeset(std::string_view op, std::string_view markup,
                                                 const std::optional<std::string>& figure,
                                                 const CancelCheck& cancelled = {}) {
    json::Object request;
    json::put(request, "op", json::Value(op));
    json::put(request, "markup", json::Value(markup));
    json::put(request, "figure", figure ? json::Value(*figure) : json::Value(json::Null{}));
    SharedTypesetter& shared = typesetter();
    std::expected<WorkerAnswer, std::string> answer;
    {
        // The process has one socket and one buffer of unread bytes, so overlapping requests would
        // mix up their answers. While a caller waits here its cancelled is not asked, and its time
        // limit has not begun.
        const std::lock_guard guard(shared.lock);
        answer = shared.process.ask(json::compact(json::Value(std::move(request))), time_limit, cancelled);
    }
    if (!answer) return std::unexpected(ReportError{answer.error()});
    const json::Value& line = answer->line;
    // The key alone marks a failure: an error that is not a text, such as null, still fails, with
    // the general message.
    if (has(line, "error")) {
        return std::unexpected(ReportError{answer->text("error").value_or(
            i18n::render("report.error.typst", "unknown Typst error"))});
    }
    if (has(line, "export_error")) {
        return std::unexpected(ReportError{answer->text("export_error").value_or(
            i18n::render("report.error.pdf", "unknown PDF export error"))});
    }
    return std::move(*answer);
}

}  // namespace

std::expected<std::string, ReportError> compile_pdf(std::string_view markup,
                                                    const std::optional<std::string>& figure,
                                                    const CancelCheck& cancelled) {
    auto answer = typeset("pdf", markup, figure, cancelled);
    if (!answer) return std::unexpected(answer.error());
    return std::move(answer->bytes);
}

std::expected<std::vector<std::string>, ReportError> compile_svg(
    std::string_view markup, const std::optional<std::string>& figure) {
    auto answer = typeset("svg", markup, figure);
    if (!answer) return std::unexpected(answer.error());
    for (const json::Member& m : answer->line.as_object()) {
        if (m.key != "pages") continue;
        auto pages = json::read_strings(m.value, "pages");
        if (pages) return std::move(*pages);
    }
    // Reached when no pages member could be read as texts, though the answer named no error.
    return std::unexpected(ReportError{i18n::render("report.error.typst", "unknown Typst error")});
}

}  // namespace sorvelt::report::world
