/*
 * Reads and writes the navigator's answers and the path that contains them. Answers may arrive as
 * an object or as an array; both are first reduced to five pointers in one fixed order, and
 * read_fields does the rest, so the two forms share the same checks. Reading a path calls the
 * reader for answers on its nested member. Errors are passed up unchanged, and the first one ends
 * the reading.
 */
#include "core/values/navigator_path.hpp"

#include <array>

#include "core/json/read.hpp"

namespace sorvelt::json {
namespace {

constexpr std::string_view answers_record = "struct Answers";

// Treats a missing member and an explicit null alike, as no answer. An empty string is a present
// value and goes through read_string, and a value that function refuses is an error.
Result<std::optional<std::string>> read_optional_string(const Value* value, std::string_view field) {
    if (value == nullptr || value->is_null()) return std::optional<std::string>();
    auto text = read_string(*value, field);
    if (!text) return std::unexpected(text.error());
    return std::optional<std::string>(std::move(*text));
}

// The fields in their order, each present or not; both forms read through
// it. record is the value they were read from.
Result<Answers> read_fields(const Value& record, const std::array<const Value*, 5>& fields) {
    // The position of a key here must match the position of its pointer in fields, which for the
    // array form is also the element's position.
    constexpr std::array<std::string_view, 5> keys = {"outcome", "comparison", "claim", "justification",
                                                      "modifiers"};
    Answers out;
    // Both required members are checked for presence before either is read, so a missing
    // comparison is reported even when the outcome is also unreadable.
    for (std::size_t i = 0; i < 2; ++i) {
        if (fields[i] == nullptr) return std::unexpected(missing_member(record, keys[i]));
    }
    auto outcome = read_string(*fields[0], keys[0]);
    if (!outcome) return std::unexpected(outcome.error());
    out.outcome = std::move(*outcome);
    auto comparison = read_string(*fields[1], keys[1]);
    if (!comparison) return std::unexpected(comparison.error());
    out.comparison = std::move(*comparison);
    auto claim = read_optional_string(fields[2], keys[2]);
    if (!claim) return std::unexpected(claim.error());
    out.claim = std::move(*claim);
    auto justification = read_optional_string(fields[3], keys[3]);
    if (!justification) return std::unexpected(justification.error());
    out.justification = std::move(*justification);
    // An absent list leaves out.modifiers empty. Only absence is handled here: a null is handed to
    // read_strings, unlike a null claim or justification.
    if (fields[4] != nullptr) {
        auto modifiers = read_strings(*fields[4], keys[4]);
        if (!modifiers) return std::unexpected(modifiers.error());
        out.modifiers = std::move(*modifiers);
    }
    return out;
}

}  // namespace

Value Codec<Answers>::write(const Answers& answers) {
    Object o;
    put(o, "outcome", Value(answers.outcome));
    put(o, "comparison", Value(answers.comparison));
    put(o, "claim", nullable(answers.claim));
    put(o, "justification", nullable(answers.justification));
    put(o, "modifiers", strings_value(answers.modifiers));
    return Value(std::move(o));
}

Result<Answers> Codec<Answers>::read(const Value& v) {
    // The braces set every pointer to null, which read_fields takes as absent.
    std::array<const Value*, 5> fields{};
    if (v.is_array()) {
        const Array& a = v.as_array();
        if (a.size() < 2 || a.size() > 5) {
            return std::unexpected(wrong_length(v, answers_record, 2, 5,
                                                "invalid length " + std::to_string(a.size()) + ", expected " +
                                                    std::string(answers_record) + " with 2 to 5 elements"));
        }
        // A shorter array leaves the later pointers null: with three elements, outcome, comparison
        // and claim are set, while justification and modifiers count as absent.
        for (std::size_t i = 0; i < a.size(); ++i) fields[i] = &a[i];
        return read_fields(v, fields);
    }
    auto members = Fields::open(v, answers_record);
    if (!members) return std::unexpected(members.error());
    std::size_t i = 0;
    // These keys must stand in the same order as those in read_fields, since only the position
    // links a pointer to its field.
    for (std::string_view key : {"outcome", "comparison", "claim", "justification", "modifiers"})
        fields[i++] = members->find(key);
    return read_fields(v, fields);
}

Value Codec<NavigatorPath>::write(const NavigatorPath& path) {
    Object o;
    put(o, "answers", Codec<Answers>::write(path.answers));
    put(o, "table_version", Value(path.table_version));
    put(o, "recommended", Value(path.recommended));
    return Value(std::move(o));
}

Result<NavigatorPath> Codec<NavigatorPath>::read(const Value& v) {
    auto fields = Fields::open(v, "struct NavigatorPath");
    if (!fields) return std::unexpected(fields.error());
    // The members are used below by their position in this list, so a change of order here must be
    // followed in the three reads.
    auto members = fields->required(std::array<std::string_view, 3>{"answers", "table_version", "recommended"});
    if (!members) return std::unexpected(members.error());
    NavigatorPath out;
    auto answers = Codec<Answers>::read(*(*members)[0]);
    if (!answers) return std::unexpected(answers.error());
    out.answers = std::move(*answers);
    auto version = read_u32(*(*members)[1], "table_version");
    if (!version) return std::unexpected(version.error());
    out.table_version = *version;
    auto recommended = read_string(*(*members)[2], "recommended");
    if (!recommended) return std::unexpected(recommended.error());
    out.recommended = std::move(*recommended);
    return out;
}

}  // namespace sorvelt::json
