/*
 * Builds the scripts by appending text to one string, taking the request's members in a fixed
 * order. reproducible_call picks r or python; both pass strings through quoted and values through
 * r_value or python_value, while R argument names go through r_name. The two writers differ mainly
 * in their commas: Python accepts one after the last member, so each member can end with its own,
 * whereas R's list() does not, so r relies on join and CommaLines to leave the last one out. The
 * codec at the end shares the name table with language_name.
 */
#include "core/catalogue/reproducible_call.hpp"

#include <array>
#include <charconv>
#include <optional>

#include "core/json/number_text.hpp"
#include "core/json/read.hpp"
#include "core/json/write.hpp"

namespace sorvelt {
namespace {

// In the order of Language.
constexpr std::array<std::string_view, 2> language_names = {"python", "r"};

}  // namespace
}  // namespace sorvelt

namespace sorvelt::reproduce {
namespace {

// Names R's parser keeps for itself; as argument names they must be quoted.
constexpr std::array<std::string_view, 20> r_reserved = {
    "if",    "else",        "repeat",   "while",         "function",    "for", "next",
    "break", "TRUE",        "FALSE",    "NULL",          "Inf",         "NaN", "NA",
    "in",    "NA_integer_", "NA_real_", "NA_character_", "NA_complex_", "...",
};

// Largest whole number every double below it represents exactly.
constexpr std::uint64_t exact_in_double = std::uint64_t{1} << 53;
// R's integers are 32-bit, the most negative value standing for NA.
constexpr std::int64_t r_integer_max = 2147483647;

// Plain range tests do not depend on the locale and take negative char values, so the bytes of a
// character such as "é" are simply not letters and the name gets backticks.
bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

// "..1", "..2", …: R's references to the arguments of "...".
bool is_dot_dot_number(std::string_view id) {
    // At least one digit must follow the two dots: "..12" matches, ".." is too short, and "..."
    // fails the digit test and is left to the reserved words.
    if (id.size() < 3 || id.substr(0, 2) != "..") return false;
    for (char c : id.substr(2)) {
        if (!is_ascii_digit(c)) return false;
    }
    return true;
}

bool is_bare_r_name(std::string_view id) {
    // The empty test must stay first, since id[0] is read right after it. "_x" and "2x" are
    // refused here by their first character, while "group-1" passes and is refused by the loop
    // below.
    if (id.empty() || !(is_ascii_letter(id[0]) || id[0] == '.')) return false;
    // ".5" and ".5x" start a number.
    if (id[0] == '.' && id.size() > 1 && is_ascii_digit(id[1])) return false;
    for (char c : id) {
        if (!(is_ascii_letter(c) || is_ascii_digit(c) || c == '.' || c == '_')) return false;
    }
    // The comparison is exact, case included: "if" needs backticks, "If" does not.
    for (std::string_view word : r_reserved) {
        if (id == word) return false;
    }
    // "..1" passes every check above, being made of dots and digits with no digit in second place,
    // so it has to be refused separately.
    return !is_dot_dot_number(id);
}

template <class Int>
std::string decimal(Int value) {
    // The longest 64-bit values, -9223372036854775808 and 18446744073709551615, take 20 characters
    // each, so to_chars has room for either and its error code need not be read. It writes no
    // terminating zero, hence the string is built from the two pointers.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string r_integer(std::int64_t value) {
    // The range is symmetric so that NA's bit pattern stays out: 2147483647 gives 2147483647L,
    // while -2147483648 becomes the string "-2147483648".
    if (value >= -r_integer_max && value <= r_integer_max) return decimal(value) + "L";
    return quoted(decimal(value));
}

// Appends items joined by sep, each written by write(out, item).
template <class Range, class Write>
void join(std::string& out, const Range& items, std::string_view sep, Write write) {
    // The separator goes before each item except the first, so one item gets none and an empty
    // range appends nothing.
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += sep;
        first = false;
        write(out, item);
    }
}

// Lines of which every one but the last written ends with a comma.
class CommaLines {
public:
    // Only a reference is kept, so the string must outlive this object.
    explicit CommaLines(std::string& out) : out_(out) {}
    void line(std::string text) {
        // A line is held back until it is known whether another follows. line("a"), line("b"),
        // finish() writes "a,", then "b" without a comma; leaving out finish() would lose "b".
        if (pending_) out_ += *pending_ + ",\n";
        pending_ = std::move(text);
    }
    void finish() {
        if (pending_) out_ += *pending_ + "\n";
        // With nothing pending, a second finish() writes nothing.
        pending_.reset();
    }

private:
    std::string& out_;
    std::optional<std::string> pending_;
};

}  // namespace

std::string_view language_name(Language language) {
    // The enumerator's value is the index, so a new language needs its name at the same position
    // in the table.
    return language_names[static_cast<std::size_t>(language)];
}

std::string reproducible_call(const ComputeRequest& request, Language language) {
    return language == Language::r ? r(request) : python(request);
}

std::string quoted(std::string_view text) {
    std::string out;
    json::append_string(out, text);
    return out;
}

std::string real(double value) {
    std::string text = json::shortest_positional(value);
    // A whole number comes back without a point, and "10" would be an integer in Python, so it
    // becomes "10.0"; "0.05" already has its point. The searches for "inf" and "NaN" keep the
    // suffix off non-finite values, "-inf" included.
    if (text.find_first_of(".e") == std::string::npos && text.find("inf") == std::string::npos &&
        text.find("NaN") == std::string::npos) {
        text += ".0";
    }
    return text;
}

std::string r_name(std::string_view id) {
    if (is_bare_r_name(id)) return std::string(id);
    // Inside backticks R reads the escapes of its strings except \u, so a
    // non-ASCII character is copied as it stands and a control as \xhh.
    std::string out = "`";
    // Each source character is escaped once, in a single pass, so a backslash added for a backtick
    // is not itself doubled: a`b becomes `a\`b`.
    for (char c : id) {
        switch (c) {
            case '`':
                out += "\\`";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                // Where char is signed, bytes from 0x80 up are negative and would compare below
                // 0x20; without the cast, UTF-8 text would be cut into \x escapes.
                if (static_cast<unsigned char>(c) < 0x20) {
                    constexpr char hex[] = "0123456789abcdef";
                    out += "\\x";
                    // Both digits are written even when the first is 0. R reads at most two after
                    // \x, so byte 0x01 followed by "a" becomes \x01a and the "a" stays a separate
                    // character.
                    out += hex[(c >> 4) & 0xF];
                    out += hex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '`';
    return out;
}

std::string r_whole(std::uint64_t value) {
    // The bound itself is still exact: 9007199254740992 goes bare, 9007199254740993 is quoted.
    return value <= exact_in_double ? decimal(value) : quoted(decimal(value));
}

std::string r_value(const ParamValue& value) {
    std::string out = "list(kind = " + quoted(kind_name(value.kind())) + ", value = ";
    // Each if_ accessor answers a pointer that is null when the value is of another kind, so the
    // chain tests and fetches in one step.
    if (const double* x = value.if_real()) {
        out += real(*x);
    } else if (const std::int64_t* i = value.if_integer()) {
        out += r_integer(*i);
    } else if (const std::string* choice = value.if_choice()) {
        out += quoted(*choice);
    } else if (const bool* b = value.if_bool()) {
        out += *b ? "TRUE" : "FALSE";
    } else if (const std::vector<double>* v = value.if_vector()) {
        // list() rather than c(): in R c(0.5) is the same thing as 0.5, so a vector of one element
        // would look like a single number.
        out += "list(";
        join(out, *v, ", ", [](std::string& o, double x) { o += real(x); });
        out += ")";
    }
    return out + ")";
}

std::string python_value(const ParamValue& value) {
    std::string out = "{\"kind\": " + quoted(kind_name(value.kind())) + ", \"value\": ";
    if (const double* x = value.if_real()) {
        out += real(*x);
    } else if (const std::int64_t* i = value.if_integer()) {
        // Python's integers are exact at any size.
        out += decimal(*i);
    } else if (const std::string* choice = value.if_choice()) {
        out += quoted(*choice);
    } else if (const bool* b = value.if_bool()) {
        out += *b ? "True" : "False";
    } else if (const std::vector<double>* v = value.if_vector()) {
        out += "[";
        join(out, *v, ", ", [](std::string& o, double x) { o += real(x); });
        out += "]";
    }
    return out + "}";
}

std::string r(const ComputeRequest& request) {
    const RawValues& raw = request.values;
    std::string out = "library(sorvelt)\n\nresult <- sorvelt_compute(list(\n";
    out += "  method_id = " + quoted(request.method_id) + ",\n";
    out += "  modifiers = list(";
    join(out, request.modifiers, ", ",
         [](std::string& o, const ModifierSpec& m) { o += "list(id = " + quoted(m.id) + ")"; });
    out += "),\n";
    out += "  target = " + quoted(target_name(request.target)) + ",\n";
    out += "  values = list(\n";
    out += "    values = list(\n";
    // The separator carries the line break, so the last entry ends without a comma and the newline
    // after the join closes its line. With no entries, list() holds only blank space, which R
    // accepts.
    join(out, raw.values, ",\n", [](std::string& o, const auto& entry) {
        o += "      " + r_name(entry.first) + " = " + r_value(entry.second);
    });
    out += "\n";

    const auto named_texts = [](const IdMap<std::string>& map) {
        std::string o;
        join(o, map, ", ", [](std::string& s, const auto& entry) {
            s += r_name(entry.first) + " = " + quoted(entry.second);
        });
        return o;
    };
    CommaLines maps(out);
    // This parenthesis closes the inner values list and is the first held line, so it gets a comma
    // only when units or variants follow.
    maps.line("    )");
    if (!raw.units.empty()) maps.line("    units = list(" + named_texts(raw.units) + ")");
    if (!raw.variants.empty()) maps.line("    variants = list(" + named_texts(raw.variants) + ")");
    // Must come before tail writes: both objects append to out, and the line still held here
    // belongs inside the outer values list.
    maps.finish();

    CommaLines tail(out);
    tail.line("  )");
    // The test is for presence, not for the number, so a seed of 0 is written too.
    if (request.seed) tail.line("  seed = " + r_whole(*request.seed));
    if (request.simulation) {
        std::string line =
            "  simulation = list(replications = " + r_whole(request.simulation->replications);
        if (request.simulation->target_mc_se)
            line += ", target_mc_se = " + real(*request.simulation->target_mc_se);
        tail.line(line + ")");
    }
    tail.finish();

    // The two parentheses close the request's list( and the sorvelt_compute( call opened in the
    // first line.
    out += "))\ncat(result$justification)\n";
    return out;
}

std::string python(const ComputeRequest& request) {
    const RawValues& raw = request.values;
    std::string out = "import sorvelt\n\nresult = sorvelt.compute({\n";
    out += "    \"method_id\": " + quoted(request.method_id) + ",\n";
    out += "    \"modifiers\": [";
    join(out, request.modifiers, ", ",
         [](std::string& o, const ModifierSpec& m) { o += "{\"id\": " + quoted(m.id) + "}"; });
    out += "],\n";
    out += "    \"target\": " + quoted(target_name(request.target)) + ",\n";
    out += "    \"values\": {\n";
    out += "        \"values\": {\n";
    for (const auto& [id, value] : raw.values)
        out += "            " + quoted(id) + ": " + python_value(value) + ",\n";
    out += "        },\n";

    const auto texts_line = [&out](std::string_view key, const IdMap<std::string>& map) {
        // An empty map leaves its key out altogether, as in the R script.
        if (map.empty()) return;
        out += "        \"" + std::string(key) + "\": {";
        join(out, map, ", ", [](std::string& o, const auto& entry) {
            o += quoted(entry.first) + ": " + quoted(entry.second);
        });
        out += "},\n";
    };
    texts_line("units", raw.units);
    texts_line("variants", raw.variants);
    out += "    },\n";

    // Python's integers are exact at any size: seeds and counts go bare.
    if (request.seed) out += "    \"seed\": " + decimal(*request.seed) + ",\n";
    if (request.simulation) {
        out +=
            "    \"simulation\": {\"replications\": " + decimal(request.simulation->replications);
        if (request.simulation->target_mc_se) {
            out += ", \"target_mc_se\": " + real(*request.simulation->target_mc_se);
        }
        out += "},\n";
    }
    out += "})\nprint(result[\"justification\"])\n";
    return out;
}

}  // namespace sorvelt::reproduce

namespace sorvelt::json {

Value Codec<reproduce::Language>::write(reproduce::Language language) {
    return Value(reproduce::language_name(language));
}

Result<reproduce::Language> Codec<reproduce::Language>::read(const Value& v) {
    // The index is a position in language_names, which follows the enumerators, so "r" at position
    // 1 casts to Language::r. Reordering only one of the two would swap the languages.
    auto index = read_variant(v, "language", language_names);
    if (!index) return std::unexpected(index.error());
    return static_cast<reproduce::Language>(*index);
}

}  // namespace sorvelt::json
