/*
 * Reads a report request from JSON in three stages: the five required members, then the modifiers,
 * then the members that may be absent. Each stage writes into one local request, which is returned
 * only when every read has succeeded, so a caller gets a whole request or an error and never a
 * partly filled one. Members left out keep the defaults the struct gives them.
 */
#include "apps/desktop/shell/records/report_request.hpp"

#include <array>

#include "core/json/read.hpp"

namespace sorvelt::json {
namespace {

// The value under key into out, as read reads it, when present and not
// null; none otherwise.
template <class T, class Read>
Result<void> read_optional(const Fields& fields, std::string_view key, std::optional<T>& out, Read read) {
    const Value* member = fields.optional(key);
    // Success without touching out, which therefore keeps the value it came in with; for a new
    // request that is an empty optional.
    if (member == nullptr) return {};
    auto value = read(*member, key);
    if (!value) return std::unexpected(value.error());
    out = std::move(*value);
    return {};
}

// Turns an array of text pairs into label and value rows, keeping their order and any repeated
// labels. An empty array is accepted and gives no rows, while one bad row refuses the whole
// headline.
Result<std::vector<std::pair<std::string, std::string>>> read_headline(const Value& v) {
    if (!v.is_array()) return std::unexpected(invalid_type("headline", Form::array, v));
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Value& row : v.as_array()) {
        auto texts = read_strings(row, "headline row");
        if (!texts) return std::unexpected(texts.error());
        // Checked before the two texts are indexed below: a row such as ["Power"] has size 1, and
        // reading its second text would run past the end.
        if (texts->size() != 2) {
            return std::unexpected(wrong_length(row, "headline row", 2, 2,
                                                "invalid headline row: expected a label and a value, got " +
                                                    std::to_string(texts->size()) + " texts"));
        }
        rows.emplace_back(std::move((*texts)[0]), std::move((*texts)[1]));
    }
    return rows;
}

}  // namespace

Result<shell::ReportRequest> Codec<shell::ReportRequest>::read(const Value& v) {
    auto fields = Fields::open(v, "ReportRequest");
    if (!fields) return std::unexpected(fields.error());
    auto members = fields->required(std::array<std::string_view, 5>{
        "title", "result", "method_title", "references", "headline"});
    if (!members) return std::unexpected(members.error());
    // Bound by position, so this list and the key list above must change together.
    const auto& [title, result, method_title, references, headline] = *members;
    shell::ReportRequest r;
    if (auto read = read_string_into(*title, "title", r.title); !read)
        return std::unexpected(read.error());
    auto computed = Codec<ComputeResult>::read(*result);
    if (!computed) return std::unexpected(computed.error());
    r.result = std::move(*computed);
    if (auto read = read_string_into(*method_title, "method_title", r.method_title); !read)
        return std::unexpected(read.error());
    auto citations = read_strings(*references, "references");
    if (!citations) return std::unexpected(citations.error());
    r.references = std::move(*citations);
    auto rows = read_headline(*headline);
    if (!rows) return std::unexpected(rows.error());
    r.headline = std::move(*rows);

    // Looked up with find, not through read_optional, so that a null member reaches read_list and
    // is refused instead of passing for an absent one.
    if (const Value* modifiers = fields->find("modifiers")) {
        auto list = read_list<ModifierSpec>(*modifiers, "modifiers");
        if (!list) return std::unexpected(list.error());
        r.modifiers = std::move(*list);
    }
    // The whole braced list is evaluated before the loop body first runs, so each reader here has
    // already filled its field of r when the results are checked. With several bad members the one
    // listed first gives the error, whatever their order in the JSON. A new member needs the
    // reader that matches its rule for null: read_present_record for those that refuse it, the
    // optional readers for those that take it as none.
    for (auto read : {read_present_record(*fields, "format", r.format),
                      read_present_record(*fields, "sections", r.sections),
                      read_present_record(*fields, "citation_style", r.citation_style),
                      read_optional_record(*fields, "curve", r.curve),
                      read_optional_record(*fields, "grid", r.grid),
                      read_optional_record(*fields, "estimand", r.estimand),
                      read_optional(*fields, "narrative", r.narrative, read_string),
                      read_optional(*fields, "language", r.language, read_string),
                      read_optional(*fields, "scenario_name", r.scenario_name, read_string),
                      read_optional(*fields, "notice", r.notice, read_string),
                      read_optional_record(*fields, "plan", r.plan),
                      read_optional_record(*fields, "navigator", r.navigator),
                      read_optional_record(*fields, "seal", r.seal),
                      read_optional_record(*fields, "project", r.project),
                      read_optional(*fields, "seal_count", r.seal_count, shell::read_seal_count),
                      read_optional(*fields, "is_primary", r.is_primary, read_bool),
                      read_optional(*fields, "seal_saved", r.seal_saved, read_bool)}) {
        if (!read) return std::unexpected(read.error());
    }
    return r;
}

}  // namespace sorvelt::json
