/*
 * Sorts what changed between two readings, each a map from a request's key to its answer on one
 * line, into named classes, and prints them. compare walks both maps and passes each pair of
 * differing lines to moves_of, which parses them and, when both were answered, runs the four
 * section comparisons over one shared Moves map. A class name is built from the kind of change, so
 * requests that changed alike meet under the same key. describe then prints the classes, largest
 * first, with a sample of their requests. Values are compared as text, so a change of formatting
 * counts as a move.
 */
#include "apps/desktop/tests/regression/differences.hpp"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string_view>

namespace sorvelt::shell::regression {

namespace {

// Empty parts are kept and the result has at least one part, which is why callers may use front()
// unchecked. When no separator is left, at is npos and substr clamps the count to the end of the
// text. The separator must not be empty, or the search would never advance.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        parts.emplace_back(text.substr(from, at - from));
        if (at == std::string_view::npos) return parts;
        from = at + separator.size();
    }
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator = " ") {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : std::string(separator)) + part;
    return text;
}

// One line of a reading taken apart: its outcome ("answered", "refused
// <kind>", "unreadable request", …), the ids a refusal names, and a
// result's sections as their tokens.
struct Line {
    std::string outcome;
    std::vector<std::string> named;
    std::map<std::string, std::vector<std::string>> sections;
};

// For example, "answered | size n=64 | achieved power=0.8" gives the outcome "answered", a section
// size holding n=64 and a section achieved holding power=0.8. Ids are split off only for a refusal
// with a kind; any other head stays whole.
Line parse(std::string_view text) {
    Line line;
    const std::vector<std::string> sections = split(text, " | ");
    std::vector<std::string> head = split(sections.front(), " ");
    if (head.front() == "refused" && head.size() > 1) {
        line.outcome = "refused " + head[1];
        line.named.assign(head.begin() + 2, head.end());
    } else {
        line.outcome = sections.front();
    }
    for (std::size_t i = 1; i < sections.size(); ++i) {
        std::vector<std::string> tokens = split(sections[i], " ");
        const std::string name = tokens.front();
        // The first token names the section. One with nothing after its name is stored as an empty
        // list, not left out, which the lookups with at() rely on.
        tokens.erase(tokens.begin());
        line.sections[name] = std::move(tokens);
    }
    return line;
}

// Why the program that answered could not read the request, when it could
// not: the request itself, or an input, variant or modifier it did not
// know; the class's name, then what it names.
std::optional<std::pair<std::string, std::string>> unread(const Line& line) {
    if (line.outcome == "unreadable request") return std::pair{"the request", ""};
    for (const char* kind : {"unknown_parameterisation", "unknown_modifier", "modifier_not_admitted"})
        if (line.outcome == std::string("refused ") + kind) return std::pair{kind, joined(line.named)};
    // An unknown input can leave the request answered, so it is looked for among the warnings.
    // Hence find, as a line need not have that section.
    const auto warnings = line.sections.find("warnings");
    if (warnings != line.sections.end() &&
        std::ranges::find(warnings->second, "unknown_input") != warnings->second.end())
        return std::pair{"an input it did not know", ""};
    return std::nullopt;
}

// A token "name=value" (or "id:role=value") as its name and value.
std::pair<std::string, std::string> name_and_value(const std::string& token) {
    const std::size_t at = token.find('=');
    if (at == std::string::npos) return {token, ""};
    return {token.substr(0, at), token.substr(at + 1)};
}

// The differences of one answered request, by class, what moved in each.
using Moves = std::map<std::string, std::vector<std::string>>;

// at() throws when the section is missing, so an answered line must have size, achieved and
// warnings, even if empty. n=64 against n=70 is "size moved"; n=64 against n1=32 n2=32 is "size
// components changed", as is a mere change of order.
void compare_sizes(const Line& before, const Line& after, Moves& moves) {
    const auto& a = before.sections.at("size");
    const auto& b = after.sections.at("size");
    if (a == b) return;
    const auto axes = [](const std::vector<std::string>& tokens) {
        std::vector<std::string> names;
        for (const std::string& token : tokens) names.push_back(name_and_value(token).first);
        return names;
    };
    moves[axes(a) == axes(b) ? "size moved" : "size components changed"].push_back(joined(a) + " → " +
                                                                                 joined(b));
}

// The first pass finds quantities gone or moved, the second those only the new line has. Of a name
// given twice, the map keeps the first value.
void compare_achieved(const Line& before, const Line& after, Moves& moves) {
    std::map<std::string, std::string> a, b;
    for (const std::string& token : before.sections.at("achieved")) a.insert(name_and_value(token));
    for (const std::string& token : after.sections.at("achieved")) b.insert(name_and_value(token));
    for (const auto& [name, value] : a) {
        const auto now = b.find(name);
        if (now == b.end())
            moves["achieved " + name + " gone"].push_back(value);
        else if (now->second != value)
            moves["achieved " + name + " moved"].push_back(value + " → " + now->second);
    }
    for (const auto& [name, value] : b)
        if (!a.contains(name)) moves["achieved " + name + " added"].push_back(value);
}

struct Row {
    std::string id;
    std::string role;
    std::string value;
};

// Every section but the size, the quantities and the warnings lists the
// rows of one role.
std::vector<Row> rows_of(const Line& line) {
    std::vector<Row> rows;
    // The sections come in the map's order, by name, and the tokens in the order of the line;
    // by_id numbers repeated ids in that order.
    for (const auto& [role, tokens] : line.sections) {
        if (role == "size" || role == "achieved" || role == "warnings") continue;
        for (const std::string& token : tokens) {
            const auto [id, value] = name_and_value(token);
            rows.push_back({id, role, value});
        }
    }
    return rows;
}

void compare_rows(const Line& before, const Line& after, Moves& moves) {
    const std::vector<Row> a = rows_of(before), b = rows_of(after);
    // A row id given twice is told apart by its place among those of its id.
    const auto by_id = [](const std::vector<Row>& rows) {
        std::map<std::string, const Row*> found;
        std::map<std::string, int> seen;
        for (const Row& row : rows) {
            // The first row of an id keeps it plain, the second becomes id#2, the third id#3.
            const int n = seen[row.id]++;
            found.emplace(n == 0 ? row.id : row.id + "#" + std::to_string(n + 1), &row);
        }
        return found;
    };
    const auto old_rows = by_id(a), new_rows = by_id(b);
    for (const auto& [id, row] : old_rows) {
        const auto now = new_rows.find(id);
        if (now == new_rows.end()) {
            moves["row gone (was " + row->role + ")"].push_back(id);
        } else if (now->second->role != row->role) {
            // Role is tested before value, so a row that changed both is listed under the change
            // of role alone.
            moves["row " + row->role + " → " + now->second->role].push_back(id);
        } else if (now->second->value != row->value) {
            moves["row value moved (" + row->role + ")"].push_back(id + " " + row->value + " → " +
                                                                 now->second->value);
        }
    }
    for (const auto& [id, row] : new_rows)
        if (!old_rows.contains(id)) moves["row added as " + row->role].push_back(id);
}

void compare_warnings(const Line& before, const Line& after, Moves& moves) {
    // Multisets keep repeats and are sorted, as set_difference requires: a warning given twice
    // before and once now counts as one gone.
    std::multiset<std::string> a(before.sections.at("warnings").begin(),
                                 before.sections.at("warnings").end());
    std::multiset<std::string> b(after.sections.at("warnings").begin(),
                                 after.sections.at("warnings").end());
    // Only the code names the class. A warning whose text after the colon changed therefore
    // appears as one gone and one added under the same code.
    const auto code = [](const std::string& token) { return token.substr(0, token.find(':')); };
    std::vector<std::string> gone, added;
    std::ranges::set_difference(a, b, std::back_inserter(gone));
    std::ranges::set_difference(b, a, std::back_inserter(added));
    for (const std::string& token : gone) moves["warning " + code(token) + " gone"].push_back(token);
    for (const std::string& token : added) moves["warning " + code(token) + " added"].push_back(token);
}

// A short account of an outcome, for the classes whose outcome changed.
std::string account(const Line& line, const std::string& text) {
    if (line.outcome != "answered") return text;
    return "answered " + joined(line.sections.at("size"));
}

Moves moves_of(const std::string& old_text, const std::string& new_text) {
    const Line before = parse(old_text), after = parse(new_text);
    Moves moves;
    // A request only the second program can read would otherwise show as a changed outcome or as
    // many moved figures, so it gets one class of its own. If the second cannot read it either,
    // the comparison goes on as usual.
    if (const auto why = unread(before); why && !unread(after)) {
        moves["not readable by the program that answered first: " + why->first].push_back(why->second);
        return moves;
    }
    if (before.outcome == "answered" && after.outcome == "answered") {
        compare_sizes(before, after, moves);
        compare_achieved(before, after, moves);
        compare_rows(before, after, moves);
        compare_warnings(before, after, moves);
        return moves;
    }
    const std::string change = account(before, old_text) + " → " + account(after, new_text);
    if (before.outcome == after.outcome)
        moves[before.outcome + ", naming other ids"].push_back(change);
    else if (before.outcome == "answered")
        moves["answered, now " + after.outcome].push_back(change);
    else if (after.outcome == "answered")
        moves[before.outcome + ", now answered"].push_back(change);
    else
        moves[before.outcome + " → " + after.outcome].push_back(change);
    return moves;
}

// The method is the second word of the key; a key of one word stands for itself.
std::string method_of(const std::string& key) {
    const std::vector<std::string> words = split(key, " ");
    return words.size() > 1 ? words[1] : key;
}

}  // namespace

bool not_readable(const std::string& line) {
    return unread(parse(line)).has_value();
}

Differences compare(const Reading& old_reading, const Reading& new_reading) {
    Differences differences;
    const auto put = [&](const std::string& name, const std::string& key, const std::string& what) {
        DifferenceClass& c = differences[name];
        c.requests.emplace(key, what);
        c.methods.insert(method_of(key));
    };
    for (const auto& [key, line] : old_reading) {
        const auto now = new_reading.find(key);
        if (now == new_reading.end()) {
            put("request left out", key, line);
            continue;
        }
        if (now->second == line) continue;
        // One request can enter several classes, for instance a size that moved and a warning that
        // went, so the class counts may add up to more than the requests changed.
        for (const auto& [name, what] : moves_of(line, now->second))
            put(name, key, joined(what, "; "));
    }
    for (const auto& [key, line] : new_reading)
        if (!old_reading.contains(key)) put("request added", key, line);
    return differences;
}

std::string describe(const Differences& differences, std::size_t shown) {
    std::vector<std::pair<std::string, const DifferenceClass*>> classes;
    for (const auto& [name, c] : differences) classes.emplace_back(name, &c);
    std::ranges::stable_sort(classes, [](const auto& x, const auto& y) {
        return x.second->requests.size() > y.second->requests.size();
    });
    const auto counted = [](std::size_t n, const char* noun) {
        return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
    };
    std::ostringstream text;
    for (const auto& [name, c] : classes) {
        text << counted(c->requests.size(), "request") << " in " << counted(c->methods.size(), "method")
             << ": " << name << '\n';
        // The first request of each method, then the second of each, and so
        // on, so that the requests shown span the methods.
        std::map<std::string, int> seen;
        // Each request is paired with its place within its method, then sorted by it: methods A,
        // A, B get 0, 1, 0 and are shown as A, B, A.
        std::vector<std::pair<int, const std::string*>> order;
        for (const auto& request : c->requests)
            order.emplace_back(seen[method_of(request.first)]++, &request.first);
        std::ranges::stable_sort(order, {}, &std::pair<int, const std::string*>::first);
        for (std::size_t n = 0; n < order.size(); ++n) {
            // Tested before printing: with shown at 0 only the count appears, and a class of
            // exactly shown requests gets no such line.
            if (n == shown) {
                text << "  … and " << order.size() - shown << " more\n";
                break;
            }
            const std::string& what = c->requests.at(*order[n].second);
            text << "  " << *order[n].second << (what.empty() ? "" : ": " + what) << '\n';
        }
    }
    return text.str();
}

}  // namespace sorvelt::shell::regression
