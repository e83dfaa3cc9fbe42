/*
 * Replaces an answer that would show a number that is not finite with a refusal. A result is
 * scanned by first_non_finite_shown, a refusal through the text that reason_of finds in it; an
 * answer with nothing to report goes back unchanged. Both paths then ask extreme_entries for an
 * entered value to blame and fall back to the general text of not_finite_text. An empty quantity
 * means that no row can be named.
 */
#include "core/engine/finite_shown.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/engine/extreme_entries.hpp"
#include "core/i18n/render.hpp"
#include "core/i18n/shown_numbers.hpp"

namespace sorvelt::engine {
namespace {

using i18n::Arg;

bool shows_non_finite(std::string_view text) { return i18n::non_finite_word(text).has_value(); }

// The label of the first assumption row that shows a number that is not
// finite, or the empty text when another part of the result does; nothing
// when the result shows none.
std::optional<std::string> first_non_finite_shown(const ComputeResult& result) {
    // Rows come before warnings and the justification because only a row gives the refusal a label
    // to quote.
    for (const AssumptionRow& row : result.assumptions) {
        // The number and the texts are tested separately, since a row may hold no value and still
        // show such a word in its display or label.
        if ((row.value && !std::isfinite(*row.value)) || shows_non_finite(row.display) ||
            shows_non_finite(row.label))
            return row.label;
    }
    const bool warned = std::ranges::any_of(
        result.warnings, [](const Warning& w) { return shows_non_finite(w.message); });
    // An empty string here still counts as a find; only nullopt tells shown_finite to let the
    // result through.
    if (warned || shows_non_finite(result.justification)) return std::string();
    return std::nullopt;
}

// The text of a refusal that a reader sees beside its kind.
std::string* reason_of(ComputeError& error) {
    // The pointer leads into the caller's error, so it holds only while that error lives and keeps
    // its kind.
    if (auto* e = std::get_if<ComputeError::InvalidParameter>(&error.kind)) return &e->reason;
    if (auto* e = std::get_if<ComputeError::UnsupportedTarget>(&error.kind)) return &e->reason;
    if (auto* e = std::get_if<ComputeError::NoSolution>(&error.kind)) return &e->detail;
    return nullptr;
}

ComputeError too_extreme(const ExtremeEntry& entry, const std::string& quantity) {
    const Arg value = Arg::real(entry.value);
    if (quantity.empty()) {
        return ComputeError::invalid_parameter(
            entry.id, i18n::render("core.result.too-extreme",
                                   "the value {value} is too extreme for this computation: it "
                                   "leads to a number that is not finite",
                                   {{"value", value}}));
    }
    return ComputeError::invalid_parameter(
        entry.id, i18n::render("core.result.too-extreme-row",
                               "the value {value} is too extreme for this computation: "
                               "\u201c{quantity}\u201d would not be a finite number",
                               {{"value", value}, {"quantity", Arg::from(quantity)}}));
}

std::string not_finite_text(const std::string& quantity) {
    if (quantity.empty()) {
        return i18n::render("core.result.leads-to-not-finite",
                            "the values entered lead to a number that is not finite; check them "
                            "for an impossible combination");
    }
    return i18n::render("core.result.row-not-finite",
                        "\u201c{quantity}\u201d would not be a finite number with the values "
                        "entered; check them for an impossible combination",
                        {{"quantity", Arg::from(quantity)}});
}

}  // namespace

std::expected<ComputeResult, ComputeError> shown_finite(
    std::expected<ComputeResult, ComputeError> answer, const EffectiveSchema& schema,
    const RawValues& entered, InferenceTarget target) {
    if (answer) {
        const auto quantity = first_non_finite_shown(*answer);
        if (!quantity) return answer;
        // An entered 1e20 passes the magnitude limit and is refused by its own id; with only 3 and
        // 0.5 entered the list is empty and the target gets no_solution.
        if (const auto entries = extreme_entries(schema, entered); !entries.empty())
            return std::unexpected(too_extreme(entries.front(), *quantity));
        return std::unexpected(
            ComputeError::no_solution(std::string(target_name(target)), not_finite_text(*quantity)));
    }
    // A reference, not a copy: the text written through reason below changes the answer that is
    // returned, and its kind stays.
    ComputeError& error = answer.error();
    std::string* reason = reason_of(error);
    // Kinds without a text of their own give null and pass through untouched.
    if (reason == nullptr || !shows_non_finite(*reason)) return answer;
    if (const auto entries = extreme_entries(schema, entered); !entries.empty())
        return std::unexpected(too_extreme(entries.front(), std::string()));
    *reason = not_finite_text(std::string());
    return answer;
}

}  // namespace sorvelt::engine
