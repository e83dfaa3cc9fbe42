/*
 * Converts the navigator's answers, and the stored path that contains them, to and from JSON.
 * Writing builds an object member by member. Reading takes Answers either as an object or as a
 * positional array, and both routes end in the same small helpers, so a field is checked alike
 * whichever form it came in. The path's codec hands its nested answers to the Answers codec. The
 * first member that fails ends the read, and its error is returned instead of a partly filled
 * value.
 */
#include "core/navigator/answers.hpp"

#include <limits>

#include "core/json/read.hpp"

namespace sorvelt::json {
namespace {

Result<void> read_into(const Value& v, std::string_view field, std::string& out) {
    return read_string_into(v, field, out);
}

// An optional answer: null is unanswered, like an absent key.
Result<void> read_into(const Value* v, std::string_view field, std::optional<std::string>& out) {
    // Success without touching out, so the caller must pass an empty optional, as a fresh Answers
    // holds, for null to read as unanswered.
    if (v == nullptr || v->is_null()) return {};
    auto text = read_string(*v, field);
    if (!text) return std::unexpected(text.error());
    out = std::move(*text);
    return {};
}

// A JSON null is not taken as absence here, unlike for claim and justification: it goes to
// read_strings like any other value. Only a null pointer leaves the list as it was.
Result<void> read_modifiers(const Value* v, std::vector<std::string>& out) {
    if (v == nullptr) return {};
    auto list = read_strings(*v, "modifiers");
    if (!list) return std::unexpected(list.error());
    out = std::move(*list);
    return {};
}

Result<Answers> read_sequence(const Array& a) {
    // The lower bound is also what makes a[0] and a[1] below valid to index without a further
    // check.
    if (a.size() < 2 || a.size() > 5) {
        return std::unexpected(Error{"invalid length " + std::to_string(a.size()) +
                                     ", expected struct Answers with 2 to 5 elements"});
    }
    Answers out;
    // A null pointer stands for an element past the end. With three elements, element(3) and
    // element(4) are null, so the justification stays unanswered and the modifiers stay empty.
    const auto element = [&a](std::size_t i) { return i < a.size() ? &a[i] : nullptr; };
    if (auto r = read_into(a[0], "outcome", out.outcome); !r) return std::unexpected(r.error());
    if (auto r = read_into(a[1], "comparison", out.comparison); !r)
        return std::unexpected(r.error());
    if (auto r = read_into(element(2), "claim", out.claim); !r) return std::unexpected(r.error());
    if (auto r = read_into(element(3), "justification", out.justification); !r)
        return std::unexpected(r.error());
    if (auto r = read_modifiers(element(4), out.modifiers); !r) return std::unexpected(r.error());
    return out;
}

Result<std::uint32_t> read_u32(const Value& v, std::string_view field) {
    auto n = read_u64(v, field);
    if (!n) return std::unexpected(n.error());
    // Tested before the cast, which would otherwise wrap silently: 4294967296 would be read as
    // version 0.
    if (*n > std::numeric_limits<std::uint32_t>::max())
        return std::unexpected(Error{"integer out of range for \"" + std::string(field) + "\""});
    return static_cast<std::uint32_t>(*n);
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
    if (v.is_array()) return read_sequence(v.as_array());
    if (!v.is_object()) return std::unexpected(invalid_type("Answers", "struct Answers", v));
    auto fields = Fields::open(v, "Answers");
    if (!fields) return std::unexpected(fields.error());
    // The members are used below by their position in this list, 0 for outcome and 1 for
    // comparison, so a change of order here must be made in the indices too.
    auto required = fields->required(std::array<std::string_view, 2>{"outcome", "comparison"});
    if (!required) return std::unexpected(required.error());
    Answers out;
    if (auto r = read_into(*(*required)[0], "outcome", out.outcome); !r)
        return std::unexpected(r.error());
    if (auto r = read_into(*(*required)[1], "comparison", out.comparison); !r)
        return std::unexpected(r.error());
    if (auto r = read_into(fields->find("claim"), "claim", out.claim); !r)
        return std::unexpected(r.error());
    if (auto r = read_into(fields->find("justification"), "justification", out.justification); !r)
        return std::unexpected(r.error());
    if (auto r = read_modifiers(fields->find("modifiers"), out.modifiers); !r)
        return std::unexpected(r.error());
    return out;
}

Value Codec<NavigatorPath>::write(const NavigatorPath& path) {
    Object o;
    put(o, "answers", Codec<Answers>::write(path.answers));
    put(o, "table_version", Value(static_cast<std::uint64_t>(path.table_version)));
    put(o, "recommended", Value(path.recommended));
    return Value(std::move(o));
}

Result<NavigatorPath> Codec<NavigatorPath>::read(const Value& v) {
    if (!v.is_object())
        return std::unexpected(invalid_type("NavigatorPath", "struct NavigatorPath", v));
    auto fields = Fields::open(v, "NavigatorPath");
    if (!fields) return std::unexpected(fields.error());
    auto members = fields->required(
        std::array<std::string_view, 3>{"answers", "table_version", "recommended"});
    if (!members) return std::unexpected(members.error());
    NavigatorPath out;
    // This reader also accepts the array form, so the answers inside a path may be an array
    // although the path itself must be an object.
    auto answers = Codec<Answers>::read(*(*members)[0]);
    if (!answers) return std::unexpected(answers.error());
    out.answers = std::move(*answers);
    auto version = read_u32(*(*members)[1], "table_version");
    if (!version) return std::unexpected(version.error());
    out.table_version = *version;
    if (auto r = read_string_into(*(*members)[2], "recommended", out.recommended); !r)
        return std::unexpected(r.error());
    return out;
}

}  // namespace sorvelt::json
