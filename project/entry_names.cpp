#include "project/entry_names.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "core/base/utf8.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::project {
namespace {

using i18n::Arg;

bool leads_outside(std::string_view name) {
    if (name.empty()) return false;
    if (name.front() == '/' || name.front() == '\\') return true;
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) return true;
    std::size_t start = 0;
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
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(name[pos]));
            readable += escaped;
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
        const bool starts_character = (static_cast<unsigned char>(value[at]) & 0xC0) != 0x80;
        if (starts_character && ++characters > longest_shown) return shown_name(value.substr(0, at)) + "…";
    }
    return shown_name(value);
}

bool is_scenario_entry(std::string_view name) {
    if (name.size() < 10 || !name.starts_with("scenarios/")) return false;
    const std::string_view last = name.substr(name.rfind('/') + 1);
    const std::size_t point = last.rfind('.');
    if (point == std::string_view::npos || point == 0) return false;
    const std::string_view extension = last.substr(point + 1);
    return extension.size() == 4 && std::equal(extension.begin(), extension.end(), "json", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

std::optional<ProjectError> refused_entry_name(std::string_view name) {
    if (!is_valid_utf8(name)) {
        return ProjectError::malformed(i18n::render("project.error.entry-name-unreadable",
                                                    "the name of entry `{entry}` cannot be read: it is not UTF-8 text",
                                                    {{"entry", Arg::from(shown_name(name))}}));
    }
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
    return std::nullopt;
}

}  // namespace sorvelt::project
