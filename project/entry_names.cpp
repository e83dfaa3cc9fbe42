/*
 * Judges entry names by their bytes alone, without opening an archive, and builds the refusals
 * that quote them. refused_entry_name runs its checks in a fixed order and reports the first rule
 * broken, while refused_twins compares names with each other. load_bytes puts every name through
 * both before the ZIP library reads the archive. Names and stored values are quoted through
 * shown_name, so that stray bytes and control characters reach a message only as escapes.
 */
#include "project/entry_names.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>

#include "core/base/utf8.hpp"
#include "core/i18n/render.hpp"
#include "project/composed_form.hpp"

namespace sorvelt::project {
namespace {

using i18n::Arg;

bool leads_outside(std::string_view name) {
    if (name.empty()) return false;
    if (name.front() == '/' || name.front() == '\\') return true;
    // A drive counts even with no separator after it, so "C:x" is refused. The cast is needed
    // because isalpha is undefined for negative values.
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) return true;
    std::size_t start = 0;
    // Both separators split here, and only a whole component counts: "a/.." gives "a" and then
    // "..", while "a..b" passes. A last component ends at name.size(), so start then passes the
    // size and the loop ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

bool has_foreign_character(std::string_view name) {
    return name.find('\\') != std::string_view::npos || has_control_character(name);
}

// Whether a component of the name, the folders it lies in or its last, is
// empty or ".": the "/" that ends a folder's name ends no component.
bool has_passed_over_component(std::string_view name) {
    // Only one "/" comes off: "a/" passes as "a", but "a//" becomes "a/", whose last component is
    // empty. An empty name is one empty component, so it is refused here, having passed
    // leads_outside.
    if (name.ends_with('/')) name.remove_suffix(1);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view component = name.substr(start, end - start);
        if (component.empty() || component == ".") return true;
        if (end == name.size()) return false;
        start = end + 1;
    }
}

}  // namespace

std::string shown_name(std::string_view name) {
    // Each byte that begins no UTF-8 character as \x and its two digits,
    // then each control character as \u and its four.
    std::string readable;
    for (std::size_t pos = 0; pos < name.size();) {
        if (const auto c = decode_utf8(name, pos)) {
            readable.append(name.substr(pos, c->length));
            pos += c->length;
        } else {
            // Four characters and the closing NUL. The cast keeps a byte such as FF from being
            // widened as a negative number.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(name[pos]));
            readable += escaped;
            // Only one byte is skipped, so a valid character right after a stray byte is still
            // shown as itself.
            ++pos;
        }
    }
    return with_controls_replaced(readable, [](unsigned code) {
        char escaped[7];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
        return std::string(escaped);
    });
}

std::string name_read_otherwise(std::string_view name) {
    return i18n::render("project.error.entry-read-otherwise",
                        "the name of entry `{entry}` does not read the same to every ZIP reader",
                        {{"entry", Arg::from(shown_name(name))}});
}

std::string shown_value(std::string_view value) {
    constexpr std::size_t longest_shown = 40;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < value.size(); ++at) {
        // Continuation bytes have the form 10xxxxxx, so each other byte starts a character. The
        // cut falls where the 41st begins: 41 times "é" is 82 bytes, cut at 80, and exactly 40
        // characters are shown whole.
        const bool starts_character = (static_cast<unsigned char>(value[at]) & 0xC0) != 0x80;
        if (starts_character && ++characters > longest_shown) return shown_name(value.substr(0, at)) + "…";
    }
    return shown_name(value);
}

bool is_scenario_entry(std::string_view name) {
    constexpr std::string_view folder = "scenarios/";
    constexpr std::string_view extension = ".json";
    // The stem must hold at least one character: "scenarios/.json" is 10 + 5 = 15 bytes and fails,
    // "scenarios/a.json" is 16. This also keeps the subtraction below from wrapping around.
    if (name.size() <= folder.size() + extension.size() || !name.starts_with(folder) || !name.ends_with(extension)) {
        return false;
    }
    const std::string_view stem = name.substr(folder.size(), name.size() - folder.size() - extension.size());
    return stem.find('/') == std::string_view::npos;
}

std::optional<ProjectError> refused_entry_name(std::string_view name) {
    if (!is_valid_utf8(name)) {
        return ProjectError::malformed(i18n::render("project.error.entry-name-unreadable",
                                                    "the name of entry `{entry}` cannot be read: it is not UTF-8 text",
                                                    {{"entry", Arg::from(shown_name(name))}}));
    }
    // Comes before the backslash check, so "a\..\b" is reported as leading outside and "a\b" as
    // holding a backslash.
    if (leads_outside(name)) {
        return ProjectError::malformed(i18n::render("project.error.entry-outside",
                                                    "entry `{entry}` names a place outside the bundle",
                                                    {{"entry", Arg::from(shown_name(name))}}));
    }
    if (has_foreign_character(name)) {
        return ProjectError::malformed(
            i18n::render("project.error.entry-name", "the name of entry `{entry}` holds a backslash or a control character",
                         {{"entry", Arg::from(shown_name(name))}}));
    }
    if (has_passed_over_component(name)) {
        return ProjectError::malformed(i18n::render(
            "project.error.entry-spelling",
            "the name of entry `{entry}` has an empty or a `.` component, which ZIP readers drop as they unpack it, "
            "so that it would be written under another name, or over another entry",
            {{"entry", Arg::from(shown_name(name))}}));
    }
    return std::nullopt;
}

std::optional<ProjectError> refused_twins(const std::vector<std::string_view>& names) {
    // The values view the caller's names, which must stay alive during the call. Comparing with
    // the first holder of each composed form is enough, since the first name to differ from it
    // ends the search.
    std::map<std::string, std::string_view, std::less<>> by_composed;
    for (const std::string_view name : names) {
        const auto [earlier, first] = by_composed.try_emplace(composed(name), name);
        // The same name twice is refused where the reader looks it up.
        if (first || earlier->second == name) continue;
        return ProjectError::malformed(i18n::render(
            "project.error.names-twice-composed",
            "the names of entries `{first}` and `{second}` differ only in their Unicode form, and are one name once "
            "composed (NFC), so that a ZIP reader or a file system that composes names (libarchive composes many) "
            "would unpack both to one file",
            {{"first", Arg::from(shown_name(earlier->second))}, {"second", Arg::from(shown_name(name))}}));
    }
    return std::nullopt;
}

// Joins the id as it stands: "a/b" gives a name that is_scenario_entry rejects. read_bundle
// compares the result byte for byte with an uncomposed entry name, so composing the id here would
// refuse the bundles that comparison is meant to accept.
std::string scenario_entry_name(std::string_view id) { return "scenarios/" + std::string(id) + ".json"; }

ProjectError name_not_composed(std::string_view name) {
    return ProjectError::malformed(i18n::render(
        "project.error.name-not-composed",
        "the name of entry `{entry}` is not in Unicode's composed form (NFC): a project file writes a name otherwise "
        "only for a scenario's entry named, as earlier releases named it, after the id it holds",
        {{"entry", Arg::from(shown_name(name))}}));
}

}  // namespace sorvelt::project
