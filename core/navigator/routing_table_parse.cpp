// Reading the routing table from its TOML text. toml++ reads the syntax (and
// refuses a key given twice); the reader below maps the document onto the
// records field by field, in each record's field order, and keeps the first
// failure only: once a read has failed every later read does nothing, so the
// message names the first missing key, or the first value of the wrong
// kind, in the order the fields are declared. Keys a record does not define
// are ignored at every level. The texts are moved out of the document, which
// is read once.

#include <array>
#include <cstdint>
#include <limits>

#include "core/navigator/routing_table.hpp"
#include "core/navigator/routing_table_read.hpp"
#include "core/navigator/toml_chunks.hpp"

namespace sorvelt {
namespace {

// The kind as it reads after "found" in a message, article included, so wrong_kind can append it
// without further wording.
std::string_view kind_of(const toml::node& node) {
    switch (node.type()) {
        case toml::node_type::table:
            return "a table";
        case toml::node_type::array:
            return "an array";
        case toml::node_type::string:
            return "a string";
        case toml::node_type::integer:
            return "an integer";
        case toml::node_type::floating_point:
            return "a floating-point number";
        case toml::node_type::boolean:
            return "a boolean";
        case toml::node_type::date:
            return "a date";
        case toml::node_type::time:
            return "a time";
        case toml::node_type::date_time:
            return "a date-time";
        // Leaves the switch for the shared fallback below, which also covers a type value outside
        // the listed ones.
        case toml::node_type::none:
            break;
    }
    return "nothing";
}

// Starts with a space so that it can be appended straight after a quoted path. The line is counted
// from the start of the text the parser was given, which is why read_routing_table parses again
// when that text was only a run of the document.
std::string at_line(const toml::node& node) {
    return " at line " + std::to_string(node.source().begin.line);
}

// Holds the first failure and turns every later read into a no-op that gives an empty value or
// null. The read_ functions can therefore run straight through without checking each field;
// read_document asks failed() once at the end and throws the half-filled records away.
class Reader {
public:
    bool failed() const { return error_.has_value(); }
    std::string error() const { return error_.value_or(""); }

    // The member under key; null when absent. A required one that is absent
    // fails the read, naming the key and the record it belongs to.
    toml::node* member(toml::table& table, std::string_view key, bool required,
                             std::string_view record) {
        // Null after a failure even when the key is present. Callers treat that null like an
        // absent key and return an empty value, which is harmless because the whole read is
        // already lost.
        if (failed()) return nullptr;
        toml::node* node = table.get(key);
        if (node == nullptr && required) {
            std::string where = record.empty() ? "the document" : "`" + std::string(record) + "`";
            if (!record.empty()) where += at_line(table);
            fail("missing field `" + std::string(key) + "` in " + where);
        }
        return node;
    }

    std::string string(toml::node& node, std::string_view path) {
        if (failed()) return {};
        // Moves the text out of the node, so each string node may be read only once; a second read
        // of the same document would find moved-from strings.
        if (auto* s = node.as_string()) return std::move(s->get());
        wrong_kind(node, path, "a string");
        return {};
    }

    bool boolean(const toml::node& node, std::string_view path) {
        if (failed()) return false;
        if (const auto* b = node.as_boolean()) return b->get();
        wrong_kind(node, path, "a boolean");
        return false;
    }

    std::uint32_t u32(const toml::node& node, std::string_view path) {
        if (failed()) return 0;
        const auto* i = node.as_integer();
        if (i == nullptr) {
            wrong_kind(node, path, "a 32-bit unsigned integer");
            return 0;
        }
        // TOML integers are signed 64-bit, so the range is checked before the cast, which would
        // otherwise wrap silently: 4294967295 is accepted, while -1 and 4294967296 are refused
        // with the value in the message.
        const std::int64_t value = i->get();
        if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) {
            fail("invalid value for `" + std::string(path) + "`" + at_line(node) +
                 ": expected a 32-bit unsigned integer, found " + std::to_string(value));
            return 0;
        }
        return static_cast<std::uint32_t>(value);
    }

    std::vector<std::string> strings(toml::node& node, std::string_view path) {
        std::vector<std::string> out;
        toml::array* array = as_array(node, path, "an array of strings");
        if (array == nullptr) return out;
        out.reserve(array->size());
        // Stops after the first element that fails. For `absorbs = ["a", 3]` in the first route,
        // "a" is kept, then index 1 fails as `routes[0].absorbs[1]`, expected a string, found an
        // integer; the partial list is dropped with the rest.
        for (std::size_t i = 0; i < array->size() && !failed(); ++i)
            out.push_back(string(*array->get(i), indexed(path, i)));
        return out;
    }

    // The caller words `expected`, so the same check can ask for a record by name or describe a
    // table of ids.
    toml::table* table(toml::node& node, std::string_view path, std::string_view expected) {
        if (failed()) return nullptr;
        if (auto* t = node.as_table()) return t;
        wrong_kind(node, path, expected);
        return nullptr;
    }

    toml::array* as_array(toml::node& node, std::string_view path, std::string_view expected) {
        if (failed()) return nullptr;
        if (auto* a = node.as_array()) return a;
        wrong_kind(node, path, expected);
        return nullptr;
    }

    static std::string indexed(std::string_view path, std::size_t i) {
        return std::string(path) + "[" + std::to_string(i) + "]";
    }
    static std::string dotted(std::string_view path, std::string_view key) {
        // The top level has an empty path and gets no leading dot: "" and "version" give
        // "version", while "routes[3]" and "when" give "routes[3].when".
        return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
    }

private:
    void fail(std::string message) {
        // Later messages are dropped, which keeps the reported failure the first one in reading
        // order.
        if (!error_) error_ = std::move(message);
    }
    void wrong_kind(const toml::node& node, std::string_view path, std::string_view expected) {
        fail("invalid type for `" + std::string(path) + "`" + at_line(node) + ": expected " +
             std::string(expected) + ", found " + std::string(kind_of(node)));
    }

    // Empty while every read so far has succeeded; once set it is never cleared, so a Reader
    // serves one pass over one document.
    std::optional<std::string> error_;
};

// The fields of one TOML table, read through the reader under a path that
// names the table in messages ("routes[3].when[0]").
class Fields {
public:
    // Keeps references to the reader and the table, so both must outlive this object. The path is
    // owned, because callers build it as a temporary.
    Fields(Reader& reader, toml::table& table, std::string path)
        : r_(reader), t_(table), path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    std::string required_string(std::string_view key) {
        toml::node* n = r_.member(t_, key, true, path_);
        // For a required key, null means the reader has already failed, so the empty string
        // returned here never passes for a real value. A key present with an empty string is
        // accepted.
        return n ? r_.string(*n, at(key)) : std::string();
    }
    std::string string_or_empty(std::string_view key) {
        toml::node* n = r_.member(t_, key, false, path_);
        return n ? r_.string(*n, at(key)) : std::string();
    }
    std::optional<std::string> optional_string(std::string_view key) {
        toml::node* n = r_.member(t_, key, false, path_);
        // An absent key gives nullopt without a failure, whereas `modifier = ""` gives a present,
        // empty string: the two stay distinct.
        if (n == nullptr || r_.failed()) return std::nullopt;
        std::string s = r_.string(*n, at(key));
        // Needed because string() returns an empty text on a wrong kind, which would otherwise
        // look like a value that was given.
        if (r_.failed()) return std::nullopt;
        return s;
    }
    bool boolean_or_false(std::string_view key) {
        toml::node* n = r_.member(t_, key, false, path_);
        return n ? r_.boolean(*n, at(key)) : false;
    }
    std::uint32_t required_u32(std::string_view key) {
        toml::node* n = r_.member(t_, key, true, path_);
        return n ? r_.u32(*n, at(key)) : 0;
    }
    std::vector<std::string> strings_or_empty(std::string_view key) {
        toml::node* n = r_.member(t_, key, false, path_);
        return n ? r_.strings(*n, at(key)) : std::vector<std::string>();
    }

    // Option id -> sentence.
    Refusals refusals(std::string_view key) {
        Refusals out;
        toml::node* n = r_.member(t_, key, false, path_);
        if (n == nullptr) return out;
        toml::table* t = r_.table(*n, at(key), "a table of option ids to sentences");
        if (t == nullptr) return out;
        // toml++ keeps a table's entries sorted by key, so of two bad sentences under "b" and "a"
        // the one under "a" is reported, whatever their order in the text.
        for (auto& [option, sentence] : *t) {
            if (r_.failed()) break;
            const std::string_view id = option.str();
            // The entry is stored even when its sentence has the wrong kind; the check at the top
            // of the next round ends the loop.
            out.emplace(std::string(id), r_.string(sentence, Reader::dotted(at(key), id)));
        }
        return out;
    }

    // Option id -> (choice parameter id -> choice id).
    Presets presets(std::string_view key) {
        Presets out;
        toml::node* n = r_.member(t_, key, false, path_);
        if (n == nullptr) return out;
        toml::table* t = r_.table(*n, at(key), "a table of option ids to choice tables");
        if (t == nullptr) return out;
        for (auto& [option, choices] : *t) {
            if (r_.failed()) break;
            const std::string path = Reader::dotted(at(key), option.str());
            toml::table* inner =
                r_.table(choices, path, "a table of choice parameter ids to choice ids");
            // Checked before the option's entry is made, so a value that isn't a table adds
            // nothing to the result.
            if (inner == nullptr) break;
            // Creates the entry before any choice is read, so an option whose choice table is
            // empty still appears, with no choices. The reference is used only within this round,
            // while nothing else is inserted into the outer map.
            IdMap<std::string>& preset = out[std::string(option.str())];
            for (auto& [param, choice] : *inner) {
                if (r_.failed()) break;
                preset.emplace(std::string(param.str()),
                               r_.string(choice, Reader::dotted(path, param.str())));
            }
        }
        return out;
    }

    // Each element of the array of tables under key, read by read_one, in
    // document order.
    template <class T, class ReadOne>
    std::vector<T> records(std::string_view key, bool required, std::string_view record,
                           ReadOne read_one) {
        std::vector<T> out;
        toml::node* n = r_.member(t_, key, required, path_);
        if (n == nullptr) return out;
        const std::string expected = "an array of " + std::string(record) + " tables";
        toml::array* array = r_.as_array(*n, at(key), expected);
        if (array == nullptr) return out;
        out.reserve(array->size());
        // A failure inside read_one ends the loop here: the incomplete record has been pushed by
        // then, but no later element is read.
        for (std::size_t i = 0; i < array->size() && !r_.failed(); ++i) {
            const std::string path = Reader::indexed(at(key), i);
            toml::table* t = r_.table(*array->get(i), path, "a " + std::string(record) + " table");
            if (t == nullptr) break;
            // Each element gets its own Fields with the indexed path but shares the one reader, so
            // a failure deep in a nested record stops the outer loops too. Nested calls build
            // paths such as "routes[3].when[0].kernel".
            Fields fields(r_, *t, path);
            out.push_back(read_one(fields));
        }
        return out;
    }

    // The table under key read as one record; absent is refused by name.
    template <class T, class ReadOne>
    T record(std::string_view key, std::string_view record, ReadOne read_one) {
        toml::node* n = r_.member(t_, key, true, path_);
        // The key is always required here, so null means a failure is already recorded and the
        // default record is only a placeholder.
        if (n == nullptr) return T{};
        toml::table* t = r_.table(*n, at(key), "a " + std::string(record) + " table");
        if (t == nullptr) return T{};
        Fields fields(r_, *t, at(key));
        return read_one(fields);
    }

private:
    // The full path of a key in this table, as messages quote it.
    std::string at(std::string_view key) const { return Reader::dotted(path_, key); }

    Reader& r_;
    toml::table& t_;
    std::string path_;
};

// The order of these reads decides which failure is reported: an option lacking both id and label
// is refused for its id alone.
Option_ read_option(Fields& f) {
    Option_ o;
    o.id = f.required_string("id");
    o.label = f.required_string("label");
    o.detail = f.string_or_empty("detail");
    o.consequence = f.string_or_empty("consequence");
    o.modifier = f.optional_string("modifier");
    return o;
}

Question read_question(Fields& f) {
    Question q;
    q.id = f.required_string("id");
    q.prompt = f.required_string("prompt");
    q.help = f.string_or_empty("help");
    q.multiple = f.boolean_or_false("multiple");
    // The key must be there, but an empty array passes and gives a question without options.
    q.options = f.records<Option_>("options", true, "Option", read_option);
    return q;
}

// The fields a route and its overrides share, in their common order.
template <class Entry>
void read_recommendation(Fields& f, Entry& e) {
    // Works for Route and Override alike because both name these members identically; a field
    // added to only one of them has to be read in its own function.
    e.kernel = f.required_string("kernel");
    e.alternatives = f.strings_or_empty("alternatives");
    e.why = f.required_string("why");
    e.absorbs = f.strings_or_empty("absorbs");
    e.refuse = f.refusals("refuse");
    e.preset = f.presets("preset");
    e.one_sided = f.boolean_or_false("one_sided");
}

// Each trigger may be left out, and an override with none of the three is still accepted here.
Override read_override(Fields& f) {
    Override w;
    w.claim = f.optional_string("claim");
    w.modifier = f.optional_string("modifier");
    w.justification = f.optional_string("justification");
    read_recommendation(f, w);
    return w;
}

Route read_route(Fields& f) {
    Route r;
    r.outcome = f.required_string("outcome");
    r.comparison = f.required_string("comparison");
    read_recommendation(f, r);
    // Read after the route's own fields, so a fault in the route itself is reported before one in
    // its overrides. Without the key the list is empty.
    r.when = f.records<Override>("when", false, "Override", read_override);
    return r;
}

Unrouted read_unrouted(Fields& f) {
    Unrouted u;
    u.outcome = f.required_string("outcome");
    u.comparison = f.required_string("comparison");
    u.because = f.required_string("because");
    u.suggest = f.strings_or_empty("suggest");
    return u;
}

SearchOnly read_search_only(Fields& f) {
    SearchOnly s;
    s.kernel = f.required_string("kernel");
    s.because = f.required_string("because");
    return s;
}

Heuristic read_heuristic(Fields& f) {
    Heuristic h;
    h.kernel = f.required_string("kernel");
    h.alternatives = f.strings_or_empty("alternatives");
    h.why = f.required_string("why");
    return h;
}

// The one place that adds the prefix, for syntax, field and missing-question failures alike. The
// other two members stay empty because no method has been chosen at this stage.
NavigatorError table_error(std::string_view message) {
    return NavigatorError{"routing table: " + std::string(message), {}, {}};
}

// The records of a parsed document, or the reader's first failure.
std::expected<RoutingTable, std::string> read_document(toml::table& document) {
    Reader reader;
    // The empty path marks the top level: keys are quoted bare and a missing one is reported as
    // missing in "the document".
    Fields root(reader, document, "");
    RoutingTable table;
    // No check is needed between these reads: if `version` is missing, the ones that follow return
    // empty values and leave the first message in place.
    table.version = root.required_u32("version");
    table.questions = root.records<Question>("questions", true, "Question", read_question);
    table.routes = root.records<Route>("routes", false, "Route", read_route);
    table.unrouted = root.records<Unrouted>("unrouted", false, "Unrouted", read_unrouted);
    table.search_only = root.records<SearchOnly>("search_only", false, "SearchOnly", read_search_only);
    table.heuristic = root.record<Heuristic>("heuristic", "Heuristic", read_heuristic);
    // Has to come before the return, since after a failure the table holds placeholders that look
    // like ordinary empty fields.
    if (reader.failed()) return std::unexpected(reader.error());
    return table;
}

}  // namespace

namespace navigator {

// Splits the work into parsing, mapping onto records and checking that the five questions exist;
// each step runs only if the one before succeeded. `chunk_bytes` goes to parse_toml unchanged.
std::expected<RoutingTable, NavigatorError> read_routing_table(std::string_view text,
                                                               std::size_t chunk_bytes) {
    auto document = parse_toml(text, chunk_bytes);
    if (!document) return std::unexpected(table_error(document.error()));
    auto table = read_document(document->table);
    // A document parsed in runs counts its lines from each run's start:
    // the failure is read again from the document in one piece.
    if (!table && document->joined) {
        // The largest size_t as chunk size keeps the document in one piece, so its line numbers
        // count from the top. Parsing again is also needed because the first read has moved
        // strings out of the old document. The slower second pass is taken only on a failure.
        document = parse_toml(text, std::numeric_limits<std::size_t>::max());
        if (!document) return std::unexpected(table_error(document.error()));
        // The second result replaces the first entirely, so the message returned is the one with
        // whole-document lines.
        table = read_document(document->table);
    }
    if (!table) return std::unexpected(table_error(table.error()));

    for (std::string_view id : {"outcome", "comparison", "claim", "justification", "modifiers"}) {
        // Only presence is checked, through the same exact id comparison as any lookup, so "Claim"
        // doesn't count as "claim". A table lacking both "claim" and "modifiers" is refused with
        // "routing table: no `claim` question".
        if (table->question(id) == nullptr)
            return std::unexpected(table_error("no `" + std::string(id) + "` question"));
    }
    // The local result has a different error type, so a new one is built for the return; the move
    // spares copying every record.
    return std::move(*table);
}

}  // namespace navigator

std::expected<RoutingTable, NavigatorError> RoutingTable::parse(std::string_view text) {
    return navigator::read_routing_table(text, navigator::table_chunk_bytes);
}

}  // namespace sorvelt
